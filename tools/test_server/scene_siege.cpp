/*
 * Scripts a siege battle on fixed times and reports what the client then does in it. Scene first
 * brings up the battle with its fighters, later adds a bandit and the structures' states and hands
 * the npcs to the client, and at last lets a wall fall. AnswerRequest replies to attacks through
 * the common battle helpers, while npc moves and strikes on structures are only written to the
 * report. The script does not look at the requests, so the wall falls at its set time whatever was
 * struck.
 */
#include "test_server/scene_siege.h"

#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/battle_records.h"
#include "fixture_writers/body_writer.h"

namespace xv::test_server::siege_scene {
namespace {

using fixture::BattleBodyWriter;

constexpr std::uint8_t kBattleEntry = 209, kRoster = 220, kSpeeds = 213, kReady = 223;
constexpr std::uint8_t kAttack = 215, kStrikeStructures = 246;
constexpr std::uint16_t kSerial = 9;
constexpr std::uint8_t kAiMode = 247, kNpcJoin = 233, kHandover = 235, kStructureStates = 250, kStructureHp = 251, kNpcMove = 212;
constexpr std::int32_t kFieldObjectIds = 200000000, kSlotStep = 100000;

// Reads four bytes, low byte first. The caller has to have checked that at + 3 is inside the body.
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
  // The roster is due before the speeds, which name the same three ids: a fighter is introduced
  // first and described afterwards.
  scene.steps.push_back({kStartMs + 40, kRoster, BattleBodyWriter::Roster({self, catapult, ram}, false), "siege: the roster (220)"});
  scene.steps.push_back({kStartMs + 80, kSpeeds,
                         BattleBodyWriter::FighterSpeeds({{own, 30, 4}, {kCatapultId, 20, 1}, {kRamId, 20, 1}}),
                         "siege: the speeds (213)"});
  // The message has no body. It comes last of the opening four, so the own fighter may act only
  // once the roster and speeds have been sent.
  scene.steps.push_back({kStartMs + 120, kReady, {}, "siege: the own fighter may act (223)"});
  fixture::NpcJoinFields bandit;
  bandit.id = kBanditId;
  bandit.row = kBanditRow;
  bandit.col = kBanditColumn;
  bandit.facing = 6;
  bandit.speed = 40;
  bandit.movePoints = 3;
  scene.steps.push_back({kHandoverMs, kNpcJoin, BattleBodyWriter::NpcJoin(bandit), "siege: a bandit joins (233)"});
  // Mode 2 (the strong first) gives the bandit a reach of two cells.
  scene.steps.push_back({kHandoverMs + 10, kAiMode, fixture::BodyWriter().I32(kBanditId).U8(2).Body(),
                         "siege: the bandit's mode (247)"});
  // The engines start at 20 and 1 and are raised to 30 and 3 here. The bandit can be listed
  // because its join is due 20 ms earlier; the own fighter keeps its opening values and is left
  // out.
  scene.steps.push_back({kHandoverMs + 20, kSpeeds,
                         BattleBodyWriter::FighterSpeeds({{kCatapultId, 30, 3}, {kRamId, 30, 3}, {kBanditId, 40, 3}}),
                         "siege: the engines walk 3 (213)"});
  std::vector<fixture::IdValue> structures;
  // An id is the base, the slot times 100000 and a type part: slot 0 gives 200050024, slot 1 gives
  // 200150024, and slot 6, with the other type part, 200650021.
  for (int slot = 0; slot < 7; ++slot)
    structures.push_back({kFieldObjectIds + slot * kSlotStep + (slot == 6 ? 50021 : 50024), 2});
  // One byte of 100 for each of the seven structures, so this count has to follow the loop's. The
  // round brackets matter: with braces the vector would hold just the two values 7 and 100.
  scene.steps.push_back({kHandoverMs + 40, kStructureStates,
                         BattleBodyWriter::StructureStates(structures, std::vector<std::uint8_t>(7, 100)),
                         "siege: the structures are camp 2's (250)"});
  // The handover is the last of its group, 60 ms after the join, so the bandit, its mode, the
  // speeds and the structures are all sent before the client starts to drive the npcs.
  scene.steps.push_back({kHandoverMs + 60, kHandover, BattleBodyWriter::OneByte(1), "siege: the client drives the npcs (235)"});
  scene.steps.push_back({kWallFallsMs, kStructureHp, BattleBodyWriter::IdHpBytes({{kFallingWallId, 0}}),
                         "siege: the wall falls (251)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body) {
  if (code == kAttack) {
    // The report line and the reply are worked out separately from the same body. Both have to
    // succeed; otherwise the attack is left unhandled, with no half answer. The reply brings its
    // own message code and body.
    const auto line = battle_scene::DecodeReport(code, body, ownId);
    const auto answer = battle_scene::AnswerReport(code, body, ownId);
    if (!line || !answer) return std::nullopt;
    return Answer{"siege: " + *line, {{0, answer->first, answer->second, "siege: the attack starts (215)"}}};
  }
  // A body too short for the id and the two cell bytes is still reported, as malformed, so a bad
  // move shows in the report instead of passing for an unknown message.
  if (code == kNpcMove) {
    // The mover, then its destination row and column.
    if (body.size() < 6) return Answer{"siege: npc move malformed", {}};
    return Answer{"siege: npc move of " + std::to_string(DWord(body, 0)) + " to " +
                      std::to_string(static_cast<std::uint8_t>(body[4])) + "," + std::to_string(static_cast<std::uint8_t>(body[5])),
                  {}};
  }
  if (code == kStrikeStructures) {
    // Striker, serial, then the struck structures' ids.
    if (body.size() < 8 || body.size() % 4 != 0) return Answer{"siege: strike on structures malformed", {}};
    std::string note = "siege: strike on structures by " + std::to_string(DWord(body, 0)) + " serial " +
                       std::to_string(DWord(body, 4)) + " on";
    // Starts after the two leading numbers and takes one id per four bytes; the length check above
    // keeps the last read inside the body. A 16-byte strike names two structures, an 8-byte one
    // none.
    for (std::size_t at = 8; at < body.size(); at += 4) note += " " + std::to_string(DWord(body, at));
    return Answer{note, {}};
  }
  return std::nullopt;
}

}  // namespace xv::test_server::siege_scene
