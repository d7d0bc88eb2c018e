#include "test_server/scene_siege.h"

#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/battle_records.h"

namespace xv::test_server::siege_scene {
namespace {

using fixture::BattleBodyWriter;

constexpr std::uint8_t kBattleEntry = 209, kRoster = 220, kSpeeds = 213, kReady = 223;
constexpr std::uint8_t kAttack = 215, kStrikeStructures = 246;
constexpr std::uint16_t kSerial = 9;

std::uint32_t DWord(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return v;
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  fixture::BattleEntryFields start;
  start.serial = kSerial;
  // The roster brings every fighter: side select 1 asks for no enemy list of the set-up.
  start.battleId = 0;
  start.fieldB = 1;
  start.kind = kKind;
  start.groundId = kBattleMap;
  const auto own = static_cast<std::int32_t>(ownId);
  // The engines' roster cells are not theirs: the client puts siege engines on their own cells.
  const fixture::RosterEntry self{own, 1, kOwnRow, kOwnColumn, 0, 100, 0, 0, 0, 0};
  const fixture::RosterEntry catapult{kCatapultId, 2, 66, 49, 4, 300, 0, 0, 0, 0};
  const fixture::RosterEntry ram{kRamId, 2, 66, 50, 4, 300, 0, 0, 0, 0};
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kStartMs, kBattleEntry, fixture::BattleEntryBody(start), "siege: the battle starts (209, kind 8 on 990200)"});
  scene.steps.push_back({kStartMs + 40, kRoster, BattleBodyWriter::Roster({self, catapult, ram}, false), "siege: the roster (220)"});
  scene.steps.push_back({kStartMs + 80, kSpeeds,
                         BattleBodyWriter::FighterSpeeds({{own, 30, 4}, {kCatapultId, 20, 1}, {kRamId, 20, 1}}),
                         "siege: the speeds (213)"});
  scene.steps.push_back({kStartMs + 120, kReady, {}, "siege: the own fighter may act (223)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body) {
  if (code == kAttack) {
    const auto line = battle_scene::DecodeReport(code, body, ownId);
    const auto answer = battle_scene::AnswerReport(code, body, ownId);
    if (!line || !answer) return std::nullopt;
    return Answer{"siege: " + *line, {{0, answer->first, answer->second, "siege: the attack starts (215)"}}};
  }
  if (code == kStrikeStructures) {
    // Striker, serial, then the struck structures' ids.
    if (body.size() < 8 || body.size() % 4 != 0) return Answer{"siege: strike on structures malformed", {}};
    std::string note = "siege: strike on structures by " + std::to_string(DWord(body, 0)) + " serial " +
                       std::to_string(DWord(body, 4)) + " on";
    for (std::size_t at = 8; at < body.size(); at += 4) note += " " + std::to_string(DWord(body, at));
    return Answer{note, {}};
  }
  return std::nullopt;
}

}  // namespace xv::test_server::siege_scene
