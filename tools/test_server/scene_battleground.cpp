/*
 * Writes two fixed timelines of server messages, one that plays a whole battleground round and one
 * that only moves the character to the full-screen map. Both begin with the same map change and
 * scene-ready pair. The round then builds on itself: players and units are introduced first, and
 * later messages refer to them by id and cell. Nothing here reacts to the client, so the order
 * rests on the times alone.
 */
#include "test_server/scene_battleground.h"

#include <string>
#include <vector>

#include "fixture_writers/battlefield_bodies.h"
#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_battleground.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"

namespace xv::test_server {

namespace {

// The own map change to a battleground map at the yard's arrival point, and its scene ready.
void GoToBattlegroundMap(std::vector<SceneStep>& steps, int atMs, std::uint16_t map, const std::string& scene) {
  steps.push_back({atMs, play::kOwnMapChange,
                   fixture::BodyWriter().U16(map).U16(sample::kSamplePictureSceneX).U16(sample::kSamplePictureSceneY).U8(0).Body(),
                   scene + ": the own character goes to map " + std::to_string(map)});
  // Scene ready has an empty body and comes 50 ms after the map change; a caller must place its
  // first battle message later than that.
  steps.push_back({atMs + 50, play::kSceneReady, {}, scene + ": scene ready"});
}

}  // namespace

ServerScene FullScreenBattlegroundScene() {
  using namespace full_battleground_scene;
  ServerScene scene{std::string(kName), {}};
  GoToBattlegroundMap(scene.steps, kMovedMs, sample::kSampleFullScreenBattlegroundMap, std::string(kName));
  return scene;
}

ServerScene BattlegroundScene(std::uint32_t ownId) {
  using namespace battleground_scene;
  using fixture::BattlefieldBody;
  constexpr std::uint8_t kBattlefield = 252;
  const auto own = static_cast<std::int32_t>(ownId);
  // The hero numbers 4 and 9 appear again in the roster below, so change them in both places.
  fixture::BlockA ownHero;
  ownHero.hero = 4;
  ownHero.team = 1;
  ownHero.skillLevels = {1, 1, 0, 0, 0};
  fixture::BlockA otherHero;
  otherHero.hero = 9;
  otherHero.team = 2;
  // Builds one unit's appearance. The same hp fills both values of the hit-point block, so a unit
  // starts undamaged.
  const auto unit = [](std::int32_t id, std::uint8_t row, std::uint8_t col, std::int32_t hp) {
    return BattlefieldBody(35).I32(id).U8(2).U8(row).U8(col).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(hp, hp)).Body();
  };
  ServerScene scene{std::string(kName), {}};
  auto& s = scene.steps;
  // The change goes out at 100 ms and scene ready at 150 ms, ahead of the roster at 300 ms.
  GoToBattlegroundMap(s, 100, sample::kSampleBattlegroundMap, std::string(kName));
  s.push_back({300, kBattlefield, BattlefieldBody(3).U8(3).U8(1).I32(own).U8(4).U8(1).I32(kOtherId).U8(9).Body(),
               "battleground: the roster (252/3)"});
  s.push_back({kStartMs, kBattlefield,
               BattlefieldBody(4).U8(1).Player(own, ownHero, 100, 100, 19, 17).Player(kOtherId, otherHero, 60, 60, 20, 22).Body(),
               "battleground: the round starts (252/4)"});
  s.push_back({kUnitsMs, kBattlefield, unit(kTowerId, 24, 20, 900), "battleground: a tower (252/35)"});
  s.push_back({kUnitsMs, kBattlefield, unit(kCreepId, 25, 18, 50), "battleground: a creep (252/35)"});
  // Each move gives the old cell and then the new one. The old cells repeat where the round start
  // and the creep's appearance put them: (20, 22) and (25, 18).
  s.push_back({kMovesMs, kBattlefield, BattlefieldBody(22).Move(kOtherId, 20, 22, 21, 22).Move(kCreepId, 25, 18, 24, 18).Body(),
               "battleground: the other hero and the creep move (252/22)"});
  // The cell (19, 17), given twice, is where the own hero was placed at the start of the round.
  s.push_back({kActionMs, kBattlefield, BattlefieldBody(24).I32(kOtherId).U16(4090).U16(19).U16(17).U16(19).U16(17).Body(),
               "battleground: the other hero's skill (252/24)"});
  // The numbers are the hit points left, not the damage: the tower drops from 900 to 500, the
  // creep from 50 to 0, which fells it, and the other hero from 60 to 30.
  s.push_back({kHitsMs, kBattlefield, BattlefieldBody(8).I32(kTowerId).I32(500).I32(kCreepId).I32(0).I32(kOtherId).I32(30).Body(),
               "battleground: hits (252/8)"});
  s.push_back({kTowerLostMs, kBattlefield, BattlefieldBody(30).I32(kTowerId).Body(), "battleground: the tower falls (252/30)"});
  // The message names no unit and has nothing after its sub-code, unlike the tower's loss, which
  // carries an id.
  s.push_back({kOwnFallMs, kBattlefield, BattlefieldBody(48).Body(), "battleground: the own hero falls (252/48)"});
  return scene;
}

}  // namespace xv::test_server
