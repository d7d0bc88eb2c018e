/*
 * Applies the server's changes to roaming event NPCs in two places: a lasting record in the player
 * manager or control bar, and the NPC object itself when it belongs to the map the player is on.
 * Most handlers read a body of repeated entries until it is used up, and write the record whatever
 * the current map is. The encounter handler instead answers the server with a start-battle
 * request, and the appearance handler only prints a notice.
 */
#include "messages/roaming_event_npcs.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/errors.h"
#include "core/roaming_spots.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint8_t kRoamingNpcPlacesSub = 18, kRoamingPresenceOffSub = 19, kRoamingPresenceOnSub = 20, kRoamingCountersSub = 21, kWanderingSpotSub = 92,
                       kEncounterBattleSub = 22, kAppearanceSub = 90;
constexpr std::uint8_t kRoamingArrives = 1, kRoamingLeaves = 2;
constexpr std::int32_t kRoamingCounterMap = 2885;
constexpr std::uint16_t kFirstCounterNpc = 56660, kLastCounterNpc = 56665;

// Gives -1 without an own character. No map in the tables has that number, so the handlers then
// update their records and leave the NPCs alone.
std::int32_t RoamingOwnMap() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->MapId : -1;
}

// The first NPC of the id on the current map; none without an NPC table.
Tqe_NPC* FirstNpcOfId(std::int32_t id) {
  const Tqe_NPCManager* npcs = NpcManager();
  // The range is tested before the cast to 16 bits; otherwise id 65537 would wrap to 1 and find a
  // different NPC.
  if (npcs == nullptr || id < 0 || id > 0xFFFF) return nullptr;
  return npcs->NpcAt(npcs->IndexOfIdNumber(static_cast<std::uint16_t>(id), -1));
}

// Each entry is an id, x, y and a state byte. All four are read before any continue, so a skipped
// entry leaves the cursor at the start of the next.
void HandleRoamingPlaces(Tqe_StageCtrl&, std::string_view body) {
  const std::array<RoamingSpot, kFieldRoamingSpotCount> spots = FieldRoamingSpots();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t x = in.Word();
    const std::uint16_t y = in.Word();
    const std::uint8_t state = in.Byte();
    Tqe_PlayerManager* players = PlayerManager();
    // Only an entry with the same id and position is cleared, so a late leave for an old position
    // cannot erase a newer place of the same NPC. It runs before the spot search and so works for
    // positions that match no spot.
    if (state == kRoamingLeaves && players != nullptr)
      for (auto& entry : players->RoamingList)
        if (entry.Kind == static_cast<std::uint16_t>(id) && entry.X == x && entry.Y == y) {
          entry = {};
          break;
        }
    // The message names no map; it is found from the coordinates, and the first spot with that x
    // and y wins. Unknown coordinates are not recorded.
    const RoamingSpot* spot = nullptr;
    for (const RoamingSpot& s : spots)
      if (static_cast<std::uint16_t>(s.x) == x && static_cast<std::uint16_t>(s.y) == y) {
        spot = &s;
        break;
      }
    if (spot == nullptr) continue;
    if (state == kRoamingArrives && players != nullptr)
      players->RoamingList[Tqe_PlayerManager::RoamingEntryOf(id)] = {static_cast<std::uint16_t>(id), spot->map, x, y};
    if (spot->map != RoamingOwnMap()) continue;
    if (Tqe_NPC* npc = FirstNpcOfId(id)) {
      // Moved before it is switched on, so it does not show at its old position. A state other
      // than 1 or 2 moves the NPC but leaves its visibility as it was.
      npc->PlaceAt(x, y);
      if (state == kRoamingArrives) npc->SetActive(1);
      if (state == kRoamingLeaves) npc->SetActive(0);
    }
  }
}

// The maps of the NPCs 59005..59010 whose presence the server switches.
constexpr std::array<std::int32_t, 6> kRoamingPresenceMaps = {4000, 5000, 6000, 7000, 8000, 9151};

// Shared by sub-codes 19 and 20, which differ only in the flag.
void SwitchPresence(std::string_view body, std::uint8_t flag) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    if (id < 59005 || id > 59010) continue;
    // Slots count from 1 and the map table from 0: id 59005 gives slot 1 and map 4000, id 59010
    // gives slot 6 and map 9151.
    const auto slot = static_cast<std::size_t>(id - 59004);
    if (Tqe_PlayerManager* players = PlayerManager()) players->NpcPresence[slot] = flag;
    if (kRoamingPresenceMaps[slot - 1] != RoamingOwnMap()) continue;
    if (Tqe_NPC* npc = FirstNpcOfId(id)) npc->SetActive(flag);
  }
}

// The counters come whole: all are cleared and the counter NPCs of map 2885 hidden, then each
// counter given switches on the NPC standing at its position.
void HandleCounters(Tqe_StageCtrl&, std::string_view body) {
  Tqe_ControlForm* bar = ControlForm();
  // Cleared first, so a counter that the body leaves out ends at 0.
  if (bar != nullptr) bar->EventCounters = {};
  const bool onMap = RoamingOwnMap() == kRoamingCounterMap;
  const Tqe_NPCManager* npcs = NpcManager();
  // Six ids serve 24 positions, so the id only marks a counter NPC and the caller compares
  // CounterSlot to find the right one. Without an NPC table nothing is visited.
  const auto forCounterNpcs = [npcs](auto&& apply) {
    if (npcs == nullptr) return;
    for (int i = 0; i < npcs->UsedSlots(); ++i)
      if (Tqe_NPC* npc = npcs->NpcAt(i); npc != nullptr && npc->Id >= kFirstCounterNpc && npc->Id <= kLastCounterNpc)
        apply(*npc);
  };
  if (onMap) forCounterNpcs([](Tqe_NPC& npc) { npc.SetActive(0); });
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint8_t position = in.Byte();
    const std::uint16_t value = in.Word();
    // Positions count from 1, hence the index position - 1 below. A bad position stops the
    // message, but the entries before it have already taken effect.
    if (position < 1 || position > 24) throw RangeError("message 50/21: counter position out of range");
    if (bar != nullptr) bar->EventCounters[position - 1u] = value;
    // The value is not looked at: a counter given as 0 still shows its NPC.
    if (onMap) forCounterNpcs([position](Tqe_NPC& npc) {
      if (npc.CounterSlot == position) npc.SetActive(1);
    });
  }
}

void HandleWanderingSpot(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t spot = BodyCursor(body).Byte();
  const std::array<NpcMapPoint, 24>& spots = WanderingNpcSpots();
  const std::int32_t own = RoamingOwnMap();
  Tqe_NPC* npc = FirstNpcOfId(kWanderingNpcId);
  // The NPC is hidden first if any of its spots lies on this map, so it disappears when the new
  // spot is on another map or there is none.
  for (const NpcMapPoint& p : spots)
    if (p.map == own && npc != nullptr) npc->SetActive(0);
  if (spot > spots.size()) throw RangeError("message 50/92: spot out of range");
  // Spot 0 means the NPC stands nowhere, and the recorded map becomes 0.
  if (spot == 0) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->WanderingNpcMap = 0;
    return;
  }
  // Spots count from 1: spot 1 is entry 0 and spot 24 is entry 23.
  const NpcMapPoint& p = spots[spot - 1u];
  if (p.map == own && npc != nullptr) {
    npc->PlaceAt(p.x, p.y);
    npc->SetActive(1);
  }
  // Recorded for whichever map the spot is on, not just the current one.
  if (Tqe_ControlForm* bar = ControlForm()) bar->WanderingNpcMap = p.map;
}

// The encounter battles: choices 1..24, four to each of the NPCs 12021..12026.
void HandleEncounterBattle(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::uint8_t choice = BodyCursor(body).Byte();
  if (choice < 1 || choice > 24) return;
  Tqe_MsgSender* sender = ctrl.MsgSender();
  if (sender == nullptr) return;
  // Integer division groups the choices by four: 1..4 give 12021, 5 gives 12022 and 24 gives 12021
  // + 23 / 4 = 12026.
  const auto npc = static_cast<std::uint32_t>(12021 + (choice - 1) / 4);
  const int key = Ports().random ? Ports().random(99999) : 0;
  // Target 0, request 1, last value 1, the battle kind 3 against the NPC with a random key.
  sender->SendStartBattle(0, 1, 1, 0, 3, 0, 0, npc, static_cast<std::uint32_t>(key), 0, 0);
}

struct AnnouncedMap {
  std::uint16_t map;
  std::string_view name;
};
constexpr std::array<AnnouncedMap, 13> kAnnouncedMaps{{{1000, "蝴蝶谷"_gbk},
                                                       {2000, "恒山"_gbk},
                                                       {3000, "崆峒"_gbk},
                                                       {4000, "衡山"_gbk},
                                                       {5000, "京城"_gbk},
                                                       {6000, "西夏城"_gbk},
                                                       {7000, "泰山"_gbk},
                                                       {8000, "扬州"_gbk},
                                                       {9000, "辽国"_gbk},
                                                       {9151, "大兴安岭"_gbk},
                                                       {9350, "外国市集"_gbk},
                                                       {9351, "大里城"_gbk},
                                                       {9352, "回族市集"_gbk}}};

// Returns an empty view for a map that is not in the table.
std::string_view TableMapName(std::uint16_t map) {
  for (const AnnouncedMap& entry : kAnnouncedMaps)
    if (entry.map == map) return entry.name;
  return {};
}

}  // namespace

// The named maps of 9350..9352 and 9151, else the name of the map's thousand for 1000..9000.
std::string_view AppearanceMapName(std::uint16_t map) {
  if (map >= 9350 && map <= 9352) return TableMapName(map);
  // Rounds down to the thousand, so 4302 is named like 4000. Maps 9001..9150 fall outside this
  // test and have no name.
  if (map >= 1000 && map <= 9000) return TableMapName(static_cast<std::uint16_t>(map / 1000 * 1000));
  if (map == 9151) return TableMapName(map);
  return {};
}

// The maps 2000..5000 are shown on the world grid.
std::pair<std::uint16_t, std::uint16_t> AppearanceGridPoint(std::uint16_t map, std::uint16_t x, std::uint16_t y) {
  // Each map is shifted by its place on the grid: (100, 200) on map 4000 becomes (12900, 9800).
  // Maps not listed keep their own coordinates.
  switch (map) {
    case 2000: return {static_cast<std::uint16_t>(x + 12800), y};
    case 3000: return {x, static_cast<std::uint16_t>(y + 9600)};
    case 4000: return {static_cast<std::uint16_t>(x + 12800), static_cast<std::uint16_t>(y + 9600)};
    case 5000: return {static_cast<std::uint16_t>(x + 25600), y};
    default: return {x, y};
  }
}

namespace {

void HandleAppearance(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t npc = in.Word();
  const std::uint16_t map = in.Word();
  const std::uint16_t x = in.Word();
  const std::uint16_t y = in.Word();
  const std::string_view mapName = AppearanceMapName(map);
  const auto [gridX, gridY] = AppearanceGridPoint(map, x, y);
  // Lengths here are GBK bytes. Name and space are held to 21, and the three characters added next
  // take two bytes each, which gives the limit of 27.
  Bytes text = Bytes(NpcTable[FindNpc(npc)].name.View()) + " ";
  text = text.substr(0, 21) + Bytes("出现在"_gbk);
  text = text.substr(0, 27);
  Notice(text + Bytes(mapName) + std::to_string(gridX) + "," + std::to_string(gridY));
  // The debug line shows the position as received, before the shift onto the grid.
  if (DebugFlag != 0)
    Notice("** " + std::to_string(map) + "-" + std::to_string(x) + "-" + std::to_string(y) + "**", 1);
}

}  // namespace

void RegisterRoamingNpcSubCodes(SubCodeRouter& router) {
  router.Register(kEncounterBattleSub, HandleEncounterBattle);
  router.Register(kAppearanceSub, HandleAppearance);
  router.Register(kRoamingNpcPlacesSub, HandleRoamingPlaces);
  router.Register(kRoamingPresenceOffSub, [](Tqe_StageCtrl&, std::string_view body) { SwitchPresence(body, 0); });
  router.Register(kRoamingPresenceOnSub, [](Tqe_StageCtrl&, std::string_view body) { SwitchPresence(body, 1); });
  router.Register(kRoamingCountersSub, HandleCounters);
  router.Register(kWanderingSpotSub, HandleWanderingSpot);
}

}  // namespace xv
