/*
 * Starts siege and arena battles by sending a scene change to the battle map, then a request for
 * the battle, and then marking the scene. Siege starts read the map from ChosenMap, refuse numbers
 * outside 9601..9613 and draw an entry point by area through TGU::RandomSiegeEntryPoint; arena
 * starts use one fixed map and draw their own point. The attack start can end in a choice of siege
 * engines instead, and then requests nothing itself.
 */
#include "battle/siege_starts.h"

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "ui/game_clock.h"
#include "ui/chosen_map.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::int32_t kFirstInnerCastleMap = 9601, kLastInnerCastleMap = 9606;
constexpr std::int32_t kArenaMap = 6111;
constexpr std::uint32_t kArenaBattle = 611100;
constexpr int kSceneChangeToBattle = 7;

std::int32_t ChosenCastleMap() { return ChosenMap(); }

bool IsCastleMap(std::int32_t map) { return map >= kFirstCastleMap && map <= kLastCastleMap; }

std::int32_t R(std::int32_t n) { return BattleCtrl().Random(n); }

// Steps 3 to 5 of every start: the move to the battle map, the battle request, the scene's flag
// (so it neither sends a second request nor sends the player off the castle map meanwhile).
void RequestBattleAt(std::int32_t map, std::int32_t x, std::int32_t y, int side, int value4, int kind,
                     std::uint32_t battle) {
  // Without a stage or a sender the messages are skipped, yet the scene is still marked as having
  // asked.
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr) stage->SendSceneChange(map, x, kSceneChangeToBattle, y);
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendStartBattle(0, 1, side, 1, value4, 0, kind, battle, static_cast<std::uint32_t>(R(65535)), 0, 0);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    scene->FightRequested = 1;
    scene->FightRequestTime = FrameClock;
  }
}

void RequestSiegeBattle(std::int32_t area, int side, int kind) {
  const std::int32_t map = ChosenCastleMap();
  std::uint16_t x = 0, y = 0;
  BattleCtrl().RandomSiegeEntryPoint(area, x, y);
  RequestBattleAt(map, x, y, side, 5, kind, static_cast<std::uint32_t>(map));
}

void StartSiegeBattle(std::int32_t area, int side, int kind) {
  if (BattleCtrl().MemoryNotEnough(1) || !IsCastleMap(ChosenCastleMap())) return;
  RequestSiegeBattle(area, side, kind);
}

void StartArena(int kind) {
  if (BattleCtrl().MemoryNotEnough(1)) return;
  // y is drawn before x, and neither is scaled to cells as the siege points are.
  const std::int32_t y = 2600 + R(200);
  const std::int32_t x = 820 + R(200);
  RequestBattleAt(kArenaMap, x, y, 1, 7, kind, kArenaBattle);
}

}  // namespace

void TGU::RandomSiegeEntryPoint(std::int32_t area, std::uint16_t& x, std::uint16_t& y) {
  const std::int32_t map = ChosenCastleMap();
  std::int32_t rx = 0, ry = 0;
  if (map >= kFirstInnerCastleMap && map <= kLastInnerCastleMap) {
    rx = area == 0 ? 700 + Random(500) : area == 1 ? 1200 + Random(550) : 150 + Random(550);
    ry = Random(80) + (rx - 150) / 3 + 1185;
  } else if (area == 0) {
    // The other castles leave this area's row open: ours is the diagonal of area 2, in the
    // middle of its band.
    rx = 700 + Random(500);
    ry = 40 + (rx - 150) / 3 + 2700;
  } else if (area == 1) {
    rx = 3800 + Random(350);
    ry = 1250 + Random(80);
  } else {
    rx = 90 + Random(350);
    // rx may lie below 150 here, so the slope is worked out in signed numbers: an rx of 90 gives
    // -20 before 2700 is added.
    ry = Random(80) + (rx - 150) / 3 + 2700;
  }
  // Whole steps of 20 become whole steps of 48, so the point lands on a multiple of 48: an rx of
  // 730 gives 36 * 48 = 1728.
  x = static_cast<std::uint16_t>(static_cast<std::uint32_t>(rx) / 20 * 48);
  y = static_cast<std::uint16_t>(static_cast<std::uint32_t>(ry) / 20 * 48);
}

void StartSiegeAttack() {
  if (BattleCtrl().MemoryNotEnough(1)) return;
  if (!IsCastleMap(ChosenCastleMap())) return;
  const auto& count = BattlePortSet().ownItemCount;
  // With the item-count port unset neither engine counts as owned, and the battle is requested
  // directly.
  const bool ram = count && count(kSiegeRam) >= 1;
  const bool crossbow = count && count(kCrossbowCart) >= 1;
  if (ram || crossbow) {
    // Both engines give 3 and 11, the ram alone 2 and 12, the crossbow cart alone 2 and 13. This
    // path returns without a request even when the port that shows the list is unset.
    const std::uint8_t lines = ram && crossbow ? 3 : 2;
    const std::uint8_t list = ram && crossbow ? 11 : ram ? 12 : 13;
    if (const auto& show = BattlePortSet().showSiegeEngines) show(lines, list);
    return;
  }
  RequestSiegeBattle(2, 2, 5);
}

void StartSiegeSideOneBattle() { StartSiegeBattle(1, 1, 5); }
void StartSiegeKindSixBattle() { StartSiegeBattle(0, 1, 6); }
void StartArenaBattle() { StartArena(8); }
void StartArenaKindSixBattle() { StartArena(6); }

}  // namespace xv
