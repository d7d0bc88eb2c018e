#include "messages/roaming_event_npcs.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/roaming_spots.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint8_t kRoamingNpcPlacesSub = 18, kRoamingPresenceOffSub = 19, kRoamingPresenceOnSub = 20, kRoamingCountersSub = 21, kWanderingSpotSub = 92;
constexpr std::uint8_t kRoamingArrives = 1, kRoamingLeaves = 2;
constexpr std::int32_t kRoamingCounterMap = 2885;
constexpr std::uint16_t kFirstCounterNpc = 56660, kLastCounterNpc = 56665;

std::int32_t RoamingOwnMap() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->MapId : -1;
}

// The first NPC of the id on the current map; none without an NPC table.
Tqe_NPC* FirstNpcOfId(std::int32_t id) {
  const Tqe_NPCManager* npcs = NpcManager();
  if (npcs == nullptr || id < 0 || id > 0xFFFF) return nullptr;
  return npcs->NpcAt(npcs->IndexOfIdNumber(static_cast<std::uint16_t>(id), -1));
}

void HandleRoamingPlaces(Tqe_StageCtrl&, std::string_view body) {
  const std::array<RoamingSpot, kFieldRoamingSpotCount> spots = FieldRoamingSpots();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t x = in.Word();
    const std::uint16_t y = in.Word();
    const std::uint8_t state = in.Byte();
    Tqe_PlayerManager* players = PlayerManager();
    if (state == kRoamingLeaves && players != nullptr)
      for (auto& entry : players->RoamingList)
        if (entry.Kind == static_cast<std::uint16_t>(id) && entry.X == x && entry.Y == y) {
          entry = {};
          break;
        }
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
      npc->PlaceAt(x, y);
      if (state == kRoamingArrives) npc->SetActive(1);
      if (state == kRoamingLeaves) npc->SetActive(0);
    }
  }
}

// The maps of the NPCs 59005..59010 whose presence the server switches.
constexpr std::array<std::int32_t, 6> kRoamingPresenceMaps = {4000, 5000, 6000, 7000, 8000, 9151};

void SwitchPresence(std::string_view body, std::uint8_t flag) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    if (id < 59005 || id > 59010) continue;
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
  if (bar != nullptr) bar->EventCounters = {};
  const bool onMap = RoamingOwnMap() == kRoamingCounterMap;
  const Tqe_NPCManager* npcs = NpcManager();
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
    if (position < 1 || position > 24) throw RangeError("message 50/21: counter position out of range");
    if (bar != nullptr) bar->EventCounters[position - 1u] = value;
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
  for (const NpcMapPoint& p : spots)
    if (p.map == own && npc != nullptr) npc->SetActive(0);
  if (spot > spots.size()) throw RangeError("message 50/92: spot out of range");
  if (spot == 0) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->WanderingNpcMap = 0;
    return;
  }
  const NpcMapPoint& p = spots[spot - 1u];
  if (p.map == own && npc != nullptr) {
    npc->PlaceAt(p.x, p.y);
    npc->SetActive(1);
  }
  if (Tqe_ControlForm* bar = ControlForm()) bar->WanderingNpcMap = p.map;
}

}  // namespace

void RegisterRoamingNpcSubCodes(SubCodeRouter& router) {
  router.Register(kRoamingNpcPlacesSub, HandleRoamingPlaces);
  router.Register(kRoamingPresenceOffSub, [](Tqe_StageCtrl&, std::string_view body) { SwitchPresence(body, 0); });
  router.Register(kRoamingPresenceOnSub, [](Tqe_StageCtrl&, std::string_view body) { SwitchPresence(body, 1); });
  router.Register(kRoamingCountersSub, HandleCounters);
  router.Register(kWanderingSpotSub, HandleWanderingSpot);
}

}  // namespace xv
