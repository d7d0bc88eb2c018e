/*
 * Grants a table game when the woodcutter is talked to and reports when the player leaves it. The
 * game is found by the place of its name in kNames, either from the running scene or, in the town,
 * from a counter that moves on with each talk.
 */
#include "test_server/scene_table_games.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_table_games.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::table_games_scene {

std::vector<ServerScene> Scenes() {
  std::vector<ServerScene> scenes;
  // The scenes have no timed steps; everything they send comes from TalkAnswer.
  for (const std::string_view name : kNames) scenes.push_back({std::string(name), {}});
  return scenes;
}

std::vector<Bytes> TalkAnswer(std::string_view scene, std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] != scene) continue;
    // The effect number is the first game's plus the index, so "inner_force" at index 2 gets
    // kSampleTableGameEffect + 2. Reordering kNames would grant the wrong games.
    const auto effect = static_cast<std::uint16_t>(sample::kSampleTableGameEffect + static_cast<std::int32_t>(i));
    return {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).U16(effect).Body())};
  }
  return {};
}

std::vector<Bytes> TownTalkAnswer(std::uint16_t map, std::uint16_t event) {
  // The counter lives as long as the process and is shared by all callers. It advances even when
  // the map or event does not match; the sixth call is back at "odd_even".
  static std::size_t talks = 0;
  return TalkAnswer(kNames[talks++ % std::size(kNames)], map, event);
}

std::optional<std::string> LeaveNote(std::uint8_t code, std::string_view b) {
  constexpr std::uint8_t kTableGame = 0x98, kLeaveTable = 0xBE, kLeaveRoom = 0x16;
  if (code != kTableGame || b.empty()) return std::nullopt;
  if (static_cast<std::uint8_t>(b[0]) == kLeaveTable) return "table game: the player leaves the table (0x98 0xBE)";
  if (static_cast<std::uint8_t>(b[0]) == kLeaveRoom) return "table game: the player leaves the room (0x98 0x16)";
  return std::nullopt;
}

}  // namespace xv::test_server::table_games_scene
