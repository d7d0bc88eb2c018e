/*
 * Switches event NPCs on and off and keeps the event state shown by the control bar and the
 * command form in step with the server. Each sub-code has a handler that reads its body, updates
 * the bar, switch byte or player table, and then looks for the NPCs concerned in the NPC table.
 * Handlers share state through the bar: the stage stored by HandleSevenStages decides how
 * HandleEventMark files a mark, so the stage has to arrive first. Several handlers touch NPCs only
 * when the own character stands on the event's map.
 */
#include "messages/map_event_npcs.h"

#include <cstdint>
#include <string_view>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/roaming_spots.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint8_t kFourMapEvent = 100, kEventNpcPlacement = 101, kEventRemaining = 102, kEventPhase = 103,
                       kEventNpcUse = 104, kRoamingNpcs = 112, kEventMarkSub = 173, kSevenStages = 174;

// The four-map event's gates: NPCs of kind 60007 switched on at one place and off at another.
struct GatePair {
  // World positions, compared exactly with an NPC's X and Y.
  std::int32_t onX, onY, offX, offY;
};
constexpr std::uint16_t kGateKind = 60007;
// Phase 0 by the own character's map.
struct MapGates {
  std::uint16_t map;
  GatePair gates;
};
constexpr MapGates kClosedGates[] = {{1300, {140, 460, 320, 400}},
                                     {2800, {420, 1400, 540, 1420}},
                                     {3300, {920, 520, 1000, 480}},
                                     {8100, {780, 460, 920, 400}}};
// Phases 1..4 on any of those maps: the phase, not the map, chooses the places.
constexpr GatePair kPhaseGates[] = {
    {1000, 480, 920, 520}, {320, 400, 140, 460}, {540, 1420, 420, 1400}, {920, 400, 780, 460}};
constexpr std::uint16_t kEventMarkKind = 60862;

// The single event NPCs: sub-code, the command menu's switch byte, the map and the NPC kind.
struct SingleEventNpc {
  std::uint8_t subCode;
  std::uint8_t switchIndex;
  std::uint16_t map;
  std::uint16_t kind;
  bool keepsOnTwo;  // a switch of 2 does not clear it
};
// Each row owns one switch byte, so the two events on map 1300 (185 and 205) turn on and off
// independently.
constexpr SingleEventNpc kSingleNpcs[] = {{183, 0, 66, 60913, false},   {185, 1, 1300, 60916, false},
                                          {198, 2, 3300, 60935, false}, {203, 3, 2800, 60967, false},
                                          {205, 4, 1300, 60983, false}, {213, 5, 2801, 38414, true}};

// The NPC of map 2806 that each stage of the seven-stage event shows: kind and number.
struct StageNpc {
  std::uint16_t kind, number;
};
constexpr StageNpc kStageNpcs[] = {{41269, 6},  {41270, 9},  {41271, 7}, {41272, 10},
                                   {41273, 11}, {41274, 12}, {41275, 8}};
constexpr std::uint16_t kSevenStageMap = 2806;

// Without an own man the answer is no, so callers leave the NPCs alone.
bool OwnOnMap(std::uint16_t map) {
  const Tqe_Man* own = OwnMan();
  return own != nullptr && own->MapId == map;
}

// The first NPC (in slot order) that matches; none without an NPC table.
template <typename Match>
Tqe_NPC* FirstNpc(Match&& match) {
  const Tqe_NPCManager* npcs = NpcManager();
  if (npcs == nullptr) return nullptr;
  // Slots may be empty, so the null test comes before the match, which takes a reference.
  for (int i = 0; i < npcs->UsedSlots(); ++i)
    if (Tqe_NPC* npc = npcs->NpcAt(i); npc != nullptr && match(*npc)) return npc;
  return nullptr;
}

// Runs over the whole table instead of stopping at the first hit, because the gate to open and the
// gate to close are different NPCs of the same kind. A gate at neither position keeps its state.
void SwitchGates(const GatePair& gates) {
  const Tqe_NPCManager* npcs = NpcManager();
  if (npcs == nullptr) return;
  for (int i = 0; i < npcs->UsedSlots(); ++i) {
    Tqe_NPC* npc = npcs->NpcAt(i);
    if (npc == nullptr || npc->Id != kGateKind) continue;
    if (npc->X == gates.onX && npc->Y == gates.onY) npc->SetActive(1);
    if (npc->X == gates.offX && npc->Y == gates.offY) npc->SetActive(0);
  }
}

// While the event runs on its four maps every NPC and hunter of the map wears an event look.
void DisguiseEventMap() {
  if (const Tqe_NPCManager* npcs = NpcManager())
    for (int i = 0; i < npcs->UsedSlots(); ++i)
      if (Tqe_NPC* npc = npcs->NpcAt(i); npc != nullptr && TakesEventDisguise(npc->Id, npc->AlternativeFigure))
        npc->AlternativeFigure = NewEventDisguise();
  if (Tqe_HunterManager* hunters = HunterManager()) hunters->DisguiseForEvent();
}

// Phase 0 ends the event: it clears the bar's display, puts the map's gates in their closed
// setting and hides the event NPCs. Phases 1 to 4 store the state in the bar, and then one of
// three things follows: kind 3 shows the mark NPC, an event running on the four maps disguises the
// map, and otherwise the gates are switched.
void HandleFourMapEvent(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t phase = in.Byte();
  const std::uint8_t shown = in.Byte();
  const std::uint8_t kind = in.Byte();
  Tqe_ControlForm* bar = ControlForm();
  const Tqe_Man* own = OwnMan();
  // Without an own man the map is 0, which matches no row, so no gate is switched.
  const std::uint16_t map = own != nullptr ? own->MapId : 0;
  if (phase == 0) {
    if (bar != nullptr) {
      bar->EventShown = 0;
      bar->EventKind = 0;
      bar->EventRemaining = 0;
    }
    for (const MapGates& m : kClosedGates)
      if (m.map == map) SwitchGates(m.gates);
    if (const Tqe_NPCManager* npcs = NpcManager())
      for (int i = 0; i < npcs->UsedSlots(); ++i)
        if (Tqe_NPC* npc = npcs->NpcAt(i); npc != nullptr && ((npc->Id >= 60028 && npc->Id <= 60063) || npc->Id == kEventMarkKind))
          npc->SetActive(0);
    return;
  }
  // Also guards the index phase - 1 into the four phase gates further down.
  if (phase > 4) return;
  if (bar != nullptr) {
    bar->EventActive = 1;
    bar->EventPhase = phase;
    bar->EventShown = shown;
    bar->EventKind = kind;
  }
  if (kind == 3) {
    // The mark NPC appears on map 3300 alone; on other maps kind 3 only updates the bar.
    if (map == 3300)
      if (Tqe_NPC* npc = FirstNpc([](const Tqe_NPC& n) { return n.Id == kEventMarkKind; })) npc->SetActive(1);
    return;
  }
  // The test comes after the bar has its new values, so it can take them into account. The
  // disguise replaces the gate switching.
  if (bar != nullptr && bar->IsEventFourMap()) return DisguiseEventMap();
  // The table serves here only to tell whether this is an event map. Each phase reverses the
  // closed pair of one map: phase 1 that of 3300, 2 of 1300, 3 of 2800 and 4 of 8100. Phase 1 thus
  // opens the gate at 1000, 480 and closes the one at 920, 520.
  for (const MapGates& m : kClosedGates)
    if (m.map == map) SwitchGates(kPhaseGates[phase - 1]);
}

bool EventOnFourMaps() {
  const Tqe_ControlForm* bar = ControlForm();
  return bar != nullptr && bar->IsEventFourMap();
}

// The records of 101 and 104: a count, then records of kind, x, y and one byte. A count beyond
// the records present ends at the first missing one; a record cut short is malformed.
template <typename Apply>
void ForEachCountedRecord(std::string_view body, Apply&& apply) {
  BodyCursor in(body);
  const std::uint16_t count = in.Word();
  for (std::uint16_t k = 0; k < count && in.Remaining() > 0; ++k) {
    // The fields go into locals one by one because C++ leaves the order of evaluating call
    // arguments open; only the last byte is read inside the call.
    const std::uint16_t kind = in.Word();
    const std::uint16_t x = in.Word();
    const std::uint16_t y = in.Word();
    apply(kind, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), in.Byte());
  }
}

void HandleEventNpcPlacement(Tqe_StageCtrl&, std::string_view body) {
  ForEachCountedRecord(body, [](std::uint16_t kind, std::int32_t x, std::int32_t y, std::uint8_t op) {
    // During the four-map event the manager adds or removes NPCs itself; outside it, NPCs already
    // in the table are shown or hidden.
    if (EventOnFourMaps()) {
      if (Tqe_NPCManager* npcs = NpcManager()) npcs->CloneOrRemove(kind, x, y, op);
      return;
    }
    if (op == 1) {
      // Only a hidden NPC of the kind is taken, so one already standing somewhere is not moved
      // away.
      if (Tqe_NPC* npc = FirstNpc([&](const Tqe_NPC& n) { return n.Id == kind && n.Visible == 0; })) {
        // Moved first and switched on second, so it does not become active at its old place.
        npc->PlaceAt(x, y);
        npc->SetActive(1);
      }
    } else if (op == 2) {
      // The position must match too, as several NPCs of one kind may be visible at once.
      if (Tqe_NPC* npc = FirstNpc([&](const Tqe_NPC& n) { return n.Id == kind && n.Visible != 0 && n.X == x && n.Y == y; })) {
        npc->BattleFlag = 0;
        npc->SetActive(0);
      }
    }
  });
}

// The record's last byte is stored as it comes in the NPC's BattleFlag; nothing is shown, hidden
// or moved.
void HandleEventNpcUse(Tqe_StageCtrl&, std::string_view body) {
  ForEachCountedRecord(body, [](std::uint16_t kind, std::int32_t x, std::int32_t y, std::uint8_t state) {
    if (Tqe_NPC* npc = FirstNpc([&](const Tqe_NPC& n) { return n.Id == kind && n.X == x && n.Y == y; }))
      npc->BattleFlag = state;
  });
}

// The two roaming event NPCs: the player table keeps where each stands, and the NPC itself is
// moved when the spot lies on the own character's map.
constexpr std::int32_t kFirstRoamingKind = 60234, kLastRoamingKind = 60235;

// Each record is a kind (u32), x, y and an operation: 1 places the NPC, 2 takes it away. The
// position must be one of the known roaming spots, since only the spot tells which map is meant.
void HandleRoamingNpcs(Tqe_StageCtrl&, std::string_view body) {
  const std::array<RoamingSpot, kRoamingSpotCount> spots = RoamingSpots();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto kind = static_cast<std::int32_t>(in.DWord());
    const std::int32_t x = in.Word();
    const std::int32_t y = in.Word();
    const std::uint8_t op = in.Byte();
    // A kind with the top bit set turns negative in the cast and is refused before any table is
    // touched.
    if (kind < 0) throw RangeError("message 169/112: roaming NPC kind out of range");
    Tqe_PlayerManager* players = PlayerManager();
    // A removal clears the remembered slot before the spot is looked up, so it takes effect even
    // if the position is no known spot. Kind and position must both match, so a removal for an old
    // place leaves a newer one standing.
    if (op == 2 && players != nullptr)
      for (auto& slot : players->RoamingNpcs)
        if (slot.Kind == kind && slot.X == x && slot.Y == y) {
          slot = {};
          break;
        }
    const RoamingSpot* spot = nullptr;
    for (const RoamingSpot& s : spots)
      if (s.x == x && s.y == y) {
        spot = &s;
        break;
      }
    if (spot == nullptr) continue;
    if (op == 1) {
      // The kind becomes the slot index: 60234 gives 0 and 60235 gives 1. Anything else would
      // index outside the two slots.
      if (kind < kFirstRoamingKind || kind > kLastRoamingKind) throw RangeError("message 169/112: no roaming slot for the kind");
      if (players != nullptr)
        players->RoamingNpcs[static_cast<std::size_t>(kind - kFirstRoamingKind)] = {static_cast<std::uint16_t>(kind), spot->map, x, y};
    }
    const Tqe_Man* own = OwnMan();
    // The table above is already up to date for other maps; only the visible NPC depends on the
    // own map.
    if (own == nullptr || spot->map != own->MapId) continue;
    if (Tqe_NPC* npc = FirstNpc([&](const Tqe_NPC& n) { return n.Id == kind; })) {
      npc->PlaceAt(x, y);
      if (op == 1) npc->SetActive(1);
      if (op == 2) npc->SetActive(0);
    }
  }
}

// Marks 13..20 each show one NPC: its kind and which of that kind (1: the first).
struct MarkNpc {
  std::uint16_t kind;
  int nth;
};
constexpr MarkNpc kMarkNpcs[] = {{60777, 1}, {60777, 2}, {60778, 1}, {60779, 1},
                                 {60780, 1}, {60780, 2}, {60781, 1}, {60781, 2}};
constexpr std::uint8_t kFirstNpcMark = 13, kEventMarkCount = 22, kMarkedStage = 5, kLastStageFiveMark = 20;

void HandleEventMark(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t mark = BodyCursor(body).Byte();
  Tqe_ControlForm* bar = ControlForm();
  if (bar == nullptr) return;
  const std::uint8_t stage = bar->StageKind;
  // In these stages marks 1 to 22 fill entries 0 to 21, so mark 1 sets entry 0. Stage 5 is filed
  // differently below.
  if (((stage >= 1 && stage <= 4) || stage == 6 || stage == 7) && mark >= 1 && mark <= kEventMarkCount)
    bar->EventMarks[mark - 1u] = 1;
  // Runs in any stage. Marks 13 to 20 map to rows 0 to 7: mark 14 takes row 1, the second NPC of
  // kind 60777.
  if (mark >= kFirstNpcMark && mark < kFirstNpcMark + std::size(kMarkNpcs))
    if (const Tqe_NPCManager* npcs = NpcManager()) {
      const MarkNpc& shown = kMarkNpcs[mark - kFirstNpcMark];
      if (Tqe_NPC* npc = npcs->NpcAt(npcs->NthOfId(shown.kind, shown.nth))) npc->SetActive(1);
    }
  if (stage != kMarkedStage) return;
  // Stage 5 has its first two entries always set and files its own marks two places further on:
  // mark 1 sets entry 2, mark 20 sets entry 21, the last one.
  bar->EventMarks[0] = 1;
  bar->EventMarks[1] = 1;
  // Mark 21 would land on entry 22, past the 22 marks. The NPC and the two fixed entries have been
  // handled by the time this throws.
  if (mark > kLastStageFiveMark) throw RangeError("message 169/173: event mark out of range");
  bar->EventMarks[mark + 1u] = 1;
}

void HandleEventRemaining(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t remaining = BodyCursor(body).Word();
  if (Tqe_ControlForm* bar = ControlForm()) bar->EventRemaining = remaining;
}

void HandleEventPhase(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t phase = in.Byte();
  const std::uint8_t active = in.Byte();
  if (Tqe_ControlForm* bar = ControlForm()) {
    bar->EventPhase = phase;
    bar->EventActive = active;
  }
}

void HandleSevenStages(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t stage = BodyCursor(body).Byte();
  if (stage < 1 || stage > 7) return;
  // Stored on whatever map the own character is, because HandleEventMark reads it later.
  if (Tqe_ControlForm* bar = ControlForm()) bar->StageKind = stage;
  if (!OwnOnMap(kSevenStageMap)) return;
  // Stage 3 picks row 2, the NPC of kind 41271 with number 7; both must match.
  const StageNpc& wanted = kStageNpcs[stage - 1];
  if (Tqe_NPC* npc = FirstNpc([&](const Tqe_NPC& n) { return n.Id == wanted.kind && n.Number == wanted.number; }))
    npc->SetActive(1);
}

// Value 1 sets the row's switch and 2 clears it, except where the row keeps it. The NPC then
// follows the stored switch, not the received value: sub-code 213 with value 2 leaves a switch of
// 1 as it is and activates the NPC again.
void HandleSingleEventNpc(const SingleEventNpc& entry, std::string_view body) {
  const std::uint8_t value = BodyCursor(body).Byte();
  std::uint8_t& switchByte = CommandForm().EventSwitches[entry.switchIndex];
  if (value == 1) switchByte = 1;
  if (value == 2 && !entry.keepsOnTwo) switchByte = 0;
  // The switch is recorded on any map; only the NPC needs the own character to be there.
  if (!OwnOnMap(entry.map)) return;
  if (Tqe_NPC* npc = FirstNpc([&](const Tqe_NPC& n) { return n.Id == entry.kind; })) npc->SetActive(switchByte);
}

}  // namespace

// Finds the switch through the table row of sub-code 183, so the index is written down in one
// place only.
bool OfferingEventOn() {
  constexpr std::uint8_t kOfferingEvent = 183;
  for (const SingleEventNpc& entry : kSingleNpcs)
    if (entry.subCode == kOfferingEvent) return CommandForm().EventSwitches[entry.switchIndex] != 0;
  return false;
}

void RegisterMapEventSubCodes(SubCodeRouter& router) {
  router.Register(kFourMapEvent, HandleFourMapEvent);
  router.Register(kEventRemaining, HandleEventRemaining);
  router.Register(kEventPhase, HandleEventPhase);
  router.Register(kEventNpcPlacement, HandleEventNpcPlacement);
  router.Register(kEventNpcUse, HandleEventNpcUse);
  router.Register(kRoamingNpcs, HandleRoamingNpcs);
  router.Register(kEventMarkSub, HandleEventMark);
  router.Register(kSevenStages, HandleSevenStages);
  // Capturing by reference is sound here because the rows have static storage and outlive the
  // router's handlers.
  for (const SingleEventNpc& entry : kSingleNpcs)
    router.Register(entry.subCode, [&entry](Tqe_StageCtrl&, std::string_view body) { HandleSingleEventNpc(entry, body); });
}

}  // namespace xv
