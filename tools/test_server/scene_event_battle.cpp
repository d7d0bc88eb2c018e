/*
 * Scripts a whole field game as one list of timed steps, with no reaction to the player. The
 * entry, roster, speeds and ready messages go out 40 ms apart from 300 to 420 ms. The event
 * messages follow from 600 ms, once the battle has its fighters. The cells used later are all
 * worked out from the own fighter's place, so moving kOwnRow or kOwnColumn moves the items and
 * marks with it.
 */
#include "test_server/scene_event_battle.h"

#include <string>

#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/battle_records.h"
#include "fixture_writers/body_writer.h"

namespace xv::test_server::event_battle_scene {
namespace {

using fixture::BattleBodyWriter;
using fixture::BodyWriter;

constexpr std::uint8_t kEventCode = 169;
constexpr std::uint8_t kBattleEntry = 209, kRoster = 220, kSpeeds = 213, kReady = 223;
constexpr std::uint8_t kFieldItems = 58, kFieldCast = 55, kShowMark = 57, kFieldTally = 59, kFieldState = 70;
constexpr std::uint16_t kSerial = 13;
constexpr std::uint8_t kFieldGameKind = 15;

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  fixture::BattleEntryFields start;
  start.serial = kSerial;
  start.fieldB = 1;
  start.kind = kFieldGameKind;
  start.groundId = kHallMap;
  // The roster and speeds take signed ids, so the own id is converted once and used for both; the
  // two messages must name the same fighter.
  const auto own = static_cast<std::int32_t>(ownId);
  const fixture::RosterEntry self{own, 1, kOwnRow, kOwnColumn, 0, 100, 0, 0, 0, 0};
  const fixture::RosterEntry enemy{kEnemyId, 2, kEnemyRow, kEnemyColumn, 4, 300, 0, 0, 0, 0};
  scene.steps.push_back({kStartMs, kBattleEntry, fixture::BattleEntryBody(start), "event-battle: the field game starts (209, kind 15)"});
  scene.steps.push_back({kStartMs + 40, kRoster, BattleBodyWriter::Roster({self, enemy}, false), "event-battle: the roster (220)"});
  scene.steps.push_back({kStartMs + 80, kSpeeds, BattleBodyWriter::FighterSpeeds({{own, 30, 4}, {kEnemyId, 20, 1}}),
                         "event-battle: the speeds (213)"});
  scene.steps.push_back({kStartMs + 120, kReady, {}, "event-battle: the own fighter may act (223)"});
  scene.steps.push_back({kFeedMs, kEventCode, BodyWriter().U8(kFieldTally).U16(kTally).Body(), "event-battle: the tally (169/59)"});
  // Each item is a triple of row, column and value: cell (41, 66) gets 1 and cell (40, 67) gets 9.
  scene.steps.push_back({kFeedMs + 20, kEventCode,
                         BodyWriter().U8(kFieldItems)
                             .U8(kOwnRow + 1).U8(kOwnColumn).U8(1)
                             .U8(kOwnRow).U8(kOwnColumn + 1).U8(9)
                             .Body(),
                         "event-battle: the items on the cells (169/58)"});
  // The mark goes to cell (41, 67), diagonal to the own fighter and free of the items above. The
  // step at kMarkShownMs names the same cell.
  scene.steps.push_back({kFeedMs + 40, kEventCode,
                         BodyWriter().U8(kFieldCast).U32(kUnknownPlayer).U8(kOwnRow + 1).U8(kOwnColumn + 1).U8(5).Body(),
                         "event-battle: a mark by an unknown player (169/55)"});
  scene.steps.push_back({kBannerMs, kEventCode, BodyWriter().U8(kFieldState).U8(10).Body(), "event-battle: the banner (169/70 state 10)"});
  scene.steps.push_back({kMarkShownMs, kEventCode, BodyWriter().U8(kShowMark).U8(kOwnRow + 1).U8(kOwnColumn + 1).Body(),
                         "event-battle: the mark shown on the battle cell (169/57)"});
  scene.steps.push_back({kSlowMs, kEventCode, BodyWriter().U8(kFieldState).U8(8).Body(), "event-battle: the wide range (169/70 state 8)"});
  return scene;
}

}  // namespace xv::test_server::event_battle_scene
