/*
 * Joins the NPC rules to the state kept by windows and tables, by filling two sets of hooks with
 * lambdas: the NPC hooks and the services of the control bar. The lambdas look up their source
 * when they are called, not when the links are made, and where a lookup can yield null they answer
 * false, 0 or an empty record, or do nothing. For a shuffle the NPC hook calls the control bar,
 * which is given one service to read the places and one to write them back. Both services share
 * one walk of the NPC table, so its order pairs places with NPCs.
 */
#include "world/npc_state_links.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// The command menu keeps one switch per single event NPC, in this order.
constexpr std::array<std::uint16_t, 6> kSwitchedNpcs = {60913, 60916, 60935, 60967, 60983, 38414};
// The event marks 13..20 of the control bar belong to the event NPCs 1..8 of maps 17216..17235.
constexpr int kFirstNpcMark = 13;
constexpr int kEventNpcSlots = 8;
// Counted from 0, so index 3 is the fourth switch.
constexpr std::size_t kFourthEdition = 3;
constexpr std::uint8_t kEventFiguresHidden = 2;

// The event reports carry 16-bit words, low byte first.
Bytes EventWord(std::int32_t value) {
  // The cast keeps the low 16 bits: 60032 (0xEA80) goes out as 0x80 0xEA, and anything above 65535
  // loses its upper part.
  const auto v = static_cast<std::uint16_t>(value);
  return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// With no stage the report is dropped, not kept for later.
void QueueEventReport(const Bytes& report) {
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(report);
}

std::uint16_t OwnMapId() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr ? static_cast<std::uint16_t>(men->OwnMan->MapId) : 0;
}

// The type of `none` is also the result type, which is why callers pass a typed zero or cast what
// they read to the same integer type.
template <typename T, typename Read>
T FromBar(T none, Read&& read) {
  const Tqe_ControlForm* bar = ControlForm();
  return bar != nullptr ? read(*bar) : none;
}

// The event NPCs of a shuffle kind in table order, at most `most`.
template <typename Apply>
void ForShuffledNpcs(int kind, std::size_t most, Apply&& apply) {
  const Tqe_NPCManager* npcs = NpcManager();
  if (npcs == nullptr) return;
  // Only matching NPCs count towards the limit, and the limit is tested before each slot, so
  // `most` 0 touches nothing.
  std::size_t found = 0;
  for (int i = 0; i < npcs->UsedSlots() && found < most; ++i)
    if (Tqe_NPC* npc = npcs->NpcAt(i); npc != nullptr && IsShuffledEventNpc(kind, npc->Id)) {
      apply(*npc);
      ++found;
    }
}

}  // namespace

// The hooks capture nothing, so they hold no pointer that could go stale when a window is freed
// and made again.
void ConnectNpcsToWorldState() {
  NpcHooks& h = TheNpcHooks();
  h.eventRunning = [] { return FromBar(false, [](const Tqe_ControlForm& b) { return b.EventActive != 0; }); };
  h.eventKind = [] { return FromBar(std::uint8_t{0}, [](const Tqe_ControlForm& b) { return b.EventKind; }); };
  h.eventCity = [] { return FromBar(0, [](const Tqe_ControlForm& b) { return static_cast<std::int32_t>(b.EventPhase); }); };
  h.eventMapId = [] { return FromBar(0, [](const Tqe_ControlForm& b) { return b.WanderingNpcMap; }); };
  h.gateByte = [] { return FromBar(0, [](const Tqe_ControlForm& b) { return static_cast<std::int32_t>(b.StageKind); }); };
  // Slots count from 1: slot 1 reads EventCounters[0], while slot 0 or one past the end gives 0.
  h.counter = [](int slot) {
    return FromBar(0, [slot](const Tqe_ControlForm& b) {
      if (slot < 1 || static_cast<std::size_t>(slot) > b.EventCounters.size()) return 0;
      return static_cast<std::int32_t>(b.EventCounters[static_cast<std::size_t>(slot - 1)]);
    });
  };
  h.eventHidesNpcs = [] {
    return FromBar(false, [](const Tqe_ControlForm& b) { return b.EventShown == kEventFiguresHidden && b.IsInEventTown(); });
  };
  h.eventFlag = [](int slot) {
    return FromBar(false, [slot](const Tqe_ControlForm& b) {
      if (slot < 1 || slot > kEventNpcSlots) return false;
      // Marks and slots both count from 1, hence the 2 taken off: slot 1 is mark 13 at index 12,
      // slot 8 is mark 20 at index 19.
      return b.EventMarks[static_cast<std::size_t>(kFirstNpcMark + slot - 2)] != 0;
    });
  };
  // The position in kSwitchedNpcs is also the index into EventSwitches, so NPC 60935 reads switch
  // 2; reordering one table alone would give NPCs each other's switches.
  h.commandMenuShows = [](std::uint16_t npcId) {
    for (std::size_t k = 0; k < kSwitchedNpcs.size(); ++k)
      if (kSwitchedNpcs[k] == npcId) return CommandForm().EventSwitches[k] != 0;
    return false;
  };
  // Unlike the slots above, the flag is itself the index, so entry 0 cannot be asked for.
  h.playerNpcFlag = [](int flag) {
    const Tqe_PlayerManager* players = PlayerManager();
    if (players == nullptr || flag < 1 || static_cast<std::size_t>(flag) >= players->NpcPresence.size()) return false;
    return players->NpcPresence[static_cast<std::size_t>(flag)] != 0;
  };
  h.roamingRecord = [](int record) {
    const Tqe_PlayerManager* players = PlayerManager();
    if (players == nullptr || record < 0) return NpcRoamingRecord{};
    const auto r = static_cast<std::size_t>(record);
    // Record numbers run through two tables as if they were one: the first kRoamingListSize belong
    // to RoamingList, the rest to RoamingNpcs. With a list of 10, record 12 would be
    // RoamingNpcs[2].
    const std::size_t listed = Tqe_PlayerManager::kRoamingListSize;
    if (r >= listed + players->RoamingNpcs.size()) return NpcRoamingRecord{};
    const Tqe_PlayerManager::RoamingNpcSlot& s = r < listed ? players->RoamingList[r] : players->RoamingNpcs[r - listed];
    return NpcRoamingRecord{s.Kind, s.Map, s.X, s.Y};
  };
  h.fourthEdition = [] {
    const TForm1* form = Form1();
    return form != nullptr && form->VariantSwitch[kFourthEdition] != 0;
  };
  // With the town event running: in the event of kind 3 the event's token reports a free event
  // NPC (0x31 0x7B); in the others their token reports the NPCs 60032..60063 (0x31 0x33) and
  // starts an event NPC's battle, one already in battle taking a challenge only for the four
  // leaders (60028..60031).
  h.eventNpcClicked = [](Tqe_NPC& npc) {
    constexpr std::uint16_t kReportToken = 64548, kEventToken = 51955, kLastLeader = 60031, kFirstReported = 60032;
    constexpr std::uint8_t kReportKind = 3;
    constexpr std::int32_t kLeaderChallenge = 5;
    Tqe_ControlForm* bar = ControlForm();
    const Tqe_Role* role = Role();
    if (bar == nullptr || role == nullptr || bar->EventActive == 0) return;
    if (bar->EventKind == kReportKind) {
      if (role->CompareItemCount(kReportToken, 0, 1) && npc.BattleFlag == 0)
        QueueEventReport(Bytes{'\x31', '\x7B'} + EventWord(npc.Id) + EventWord(npc.HomeX) + EventWord(npc.HomeY));
      return;
    }
    if (!role->CompareItemCount(kEventToken, 0, 1)) return;
    // The report does not end the click: NPC 60040 with BattleFlag 0 is reported and then has its
    // battle started as well.
    if (npc.Id >= kFirstReported)
      QueueEventReport(Bytes{'\x31', '\x33'} + EventWord(OwnMapId()) + EventWord(npc.HomeX) + EventWord(npc.HomeY) +
                       EventWord(npc.Id));
    // The third argument tells a plain start (0) from a challenge (5). An NPC above 60031 whose
    // BattleFlag is set starts nothing.
    if (npc.BattleFlag == 0) bar->StartEventNpcBattle(npc.Id, npc.HomeX, 0, npc.HomeY);
    else if (npc.Id <= kLastLeader) bar->StartEventNpcBattle(npc.Id, npc.HomeX, kLeaderChallenge, npc.HomeY);
  };
  // The request is stored in the bar instead of being queued, so a later click replaces it.
  h.eventFourNpcClicked = [](const Tqe_NPC& npc) {
    if (Tqe_ControlForm* bar = ControlForm())
      bar->StoredRequest = Bytes{'\x31', '\xBA'} + EventWord(npc.Id) + EventWord(npc.HomeX) + EventWord(npc.HomeY);
  };
  // The control bar shuffles the places of the event NPCs of maps 15195 and 15462..15468.
  h.locateEventNpcs = [](int kind) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->ShuffleNpcPositions(kind);
  };
  ControlFormHooks& bar = ControlFormServices();
  // Reads the current X and Y, not the home place. The list is shorter than `most` when fewer NPCs
  // match.
  bar.eventNpcPlaces = [](int kind, std::size_t most) {
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    ForShuffledNpcs(kind, most, [&](Tqe_NPC& npc) { places.emplace_back(npc.X, npc.Y); });
    return places;
  };
  // Limiting the walk to places.size() keeps places[j] in range: with 5 places and 8 matching
  // NPCs, the last three stay where they are.
  bar.placeEventNpcs = [](int kind, const std::vector<std::pair<std::int32_t, std::int32_t>>& places) {
    std::size_t j = 0;
    ForShuffledNpcs(kind, places.size(), [&](Tqe_NPC& npc) {
      npc.PlaceAt(places[j].first, places[j].second);
      ++j;
    });
  };
  bar.random = NpcRandom;
  // A statue figure placed on a picture scene blocks the cells under it.
  h.showSceneFigure = [](std::uint16_t figure, std::int32_t x, std::int32_t y) {
    if (TLF_SceneHandle* scene = SceneMap()) scene->BlockFootprint(figure, x, y);
  };
}

}  // namespace xv
