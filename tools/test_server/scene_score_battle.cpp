/*
 * Lays out one battle as a fixed timeline with no replies to requests. Entry, roster, speeds and
 * readiness go out from 300 to 420 ms, before the first state event at 600 ms, so the battle is
 * set up by the time its score and boss state arrive. The own id is the one input, and it goes
 * into the roster and the speeds.
 */
#include "test_server/scene_score_battle.h"

#include <string>

#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/battle_records.h"
#include "fixture_writers/body_writer.h"

namespace xv::test_server::score_battle_scene {
namespace {

using fixture::BattleBodyWriter;
using fixture::BodyWriter;

constexpr std::uint8_t kBattleEntry = 209, kRoster = 220, kSpeeds = 213, kReady = 223, kEventCode = 169;
constexpr std::uint16_t kSerial = 12;
constexpr std::uint8_t kKind = 14;

// The body must already begin with the event's own code, such as 122, since this adds just the
// time, the message code and the scene name before the note.
SceneStep Event(int afterMs, const BodyWriter& body, const std::string& note) {
  return {afterMs, kEventCode, body.Body(), std::string(kName) + ": " + note};
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  fixture::BattleEntryFields start;
  start.serial = kSerial;
  start.fieldB = 1;
  start.kind = kKind;
  start.groundId = kScoreBattle;
  // Converted once, so that the roster and the speeds name the same fighter.
  const auto own = static_cast<std::int32_t>(ownId);
  const fixture::RosterEntry self{own, 1, 2, 2, 0, 100, 0, 0, 0, 0};
  ServerScene scene{std::string(kName), {}};
  // The note spells out the kind and the event number, so it must be edited along with kKind or
  // kScoreBattle.
  scene.steps.push_back({kStartMs, kBattleEntry, fixture::BattleEntryBody(start), "scorebattle: the battle starts (209, kind 14 on 211400)"});
  scene.steps.push_back({kStartMs + 40, kRoster, BattleBodyWriter::Roster({self}, false), "scorebattle: the roster (220)"});
  scene.steps.push_back({kStartMs + 80, kSpeeds, BattleBodyWriter::FighterSpeeds({{own, 30, 4}}), "scorebattle: the speeds (213)"});
  scene.steps.push_back({kStartMs + 120, kReady, {}, "scorebattle: the own fighter may act (223)"});
  scene.steps.push_back(Event(kStateMs, BodyWriter().U8(122).U8(2), "the score target (169/122)"));
  scene.steps.push_back(Event(kStateMs + 20, BodyWriter().U8(123).U16(kScore), "the score (169/123)"));
  scene.steps.push_back(Event(kStateMs + 40, BodyWriter().U8(124).U8(1), "the boss stage 1 (169/124)"));
  // Carries the time on through the marks: they fall at 660, 680 and 700, which leaves 720 for the
  // list C cell and 740 for the announcement. A further mark moves both 20 ms later, and they must
  // stay before kBossEndMs.
  int at = kStateMs + 60;
  for (const auto& cell : kMarked) {
    scene.steps.push_back(Event(at, BodyWriter().U8(127).U8(cell[0]).U8(cell[1]), "a verse cell marked (169/127)"));
    at += 20;
  }
  scene.steps.push_back(Event(at, BodyWriter().U8(128).U8(9).U8(9), "a cell of list C (169/128)"));
  scene.steps.push_back(Event(at + 20, BodyWriter().U8(133), "the boss's announcement (169/133)"));
  scene.steps.push_back(Event(kBossEndMs, BodyWriter().U8(129), "the boss battle ends (169/129)"));
  return scene;
}

}  // namespace xv::test_server::score_battle_scene
