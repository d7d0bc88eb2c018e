/*
 * Plays a one-fighter battle as a fixed script and then answers the formation report by itself.
 * Scene() lists four server messages with their delays; AnswerRequest() turns one client message
 * into a report line and follow-up steps timed from that moment. No state is kept between the two,
 * so each report is answered from its own bytes and repeated reports get the same reply.
 */
#include "test_server/scene_formation.h"

#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/battle_records.h"
#include "fixture_writers/body_writer.h"
#include "test_server/scene_siege.h"

namespace xv::test_server::formation_scene {
namespace {

using fixture::BattleBodyWriter;

constexpr std::uint8_t kBattleEntry = 209, kRoster = 220, kSpeeds = 213, kReady = 223;
constexpr std::uint8_t kFormationReport = 236, kFormationChange = 226, kComboArt = 229;
constexpr std::uint16_t kSerial = 11;
constexpr std::uint8_t kEstablished = 9;

// Reads the low byte first: 1C 4C 06 00 gives 412700. The inner cast to an unsigned byte stops
// bytes of 0x80 and above from spreading their sign over the higher bits. At least four bytes must
// be there; AnswerRequest() checks the length first.
std::uint32_t FormationDWord(std::string_view b) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i])) << (8 * i);
  return v;
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  fixture::BattleEntryFields start;
  start.serial = kSerial;
  start.battleId = 0;
  start.fieldB = 1;
  start.kind = siege_scene::kKind;
  start.groundId = siege_scene::kBattleMap;
  const auto own = static_cast<std::int32_t>(ownId);
  // The kind, the ground and the fighter's row and column come from the siege scene, so a change
  // there moves this battle too.
  const fixture::RosterEntry self{own, 1, siege_scene::kOwnRow, siege_scene::kOwnColumn, 0, 100, 0, 0, 0, 0};
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kStartMs, kBattleEntry, fixture::BattleEntryBody(start), "formation: the battle starts (209)"});
  scene.steps.push_back({kStartMs + 40, kRoster, BattleBodyWriter::Roster({self}, false), "formation: the roster (220)"});
  scene.steps.push_back({kStartMs + 80, kSpeeds, BattleBodyWriter::FighterSpeeds({{own, 30, 4}}), "formation: the speeds (213)"});
  scene.steps.push_back({kStartMs + 120, kReady, {}, "formation: the own fighter may act (223)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body) {
  if (code != kFormationReport) return std::nullopt;
  // The group formation's own form: the value, then the byte 1.
  if (body.size() != 5 || body[4] != '\x01') return Answer{"formation: report 236 malformed", {}};
  const std::uint32_t value = FormationDWord(body);
  Answer answer{"formation: report 236 value " + std::to_string(value), {}};
  // A value of 0 is noted in the report but changes nothing, so no step follows.
  if (value == 0) return answer;
  const auto own = static_cast<std::int32_t>(ownId);
  // The last two decimal digits are dropped and the rest counted from 4126: 412700 to 412799 all
  // give 4127 and so formation 1.
  const auto formation = static_cast<std::uint8_t>(value / 100 - 4126);
  answer.steps.push_back({0, kFormationChange, BattleBodyWriter::FormationChange(own, formation, kEstablished, 0),
                          "formation: the group formation stands (226)"});
  // Sent 20 ms after the change, so that the formation stands before the art is announced.
  answer.steps.push_back({20, kComboArt, fixture::BodyWriter().I32(own).U16(1027).U8(1).U8(2).Body(),
                          "formation: a cooperation art (229)"});
  return answer;
}

}  // namespace xv::test_server::formation_scene
