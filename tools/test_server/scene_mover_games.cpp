/*
 * Offers five scenes that start without timed steps and act only when the sample woodcutter is
 * talked to. TalkAnswer picks the reply from the scene's name and the talk count its caller passes
 * in, so it holds no state. TownTalkAnswer needs no scene name and instead keeps its own turn,
 * handing out the games one after another.
 */
#include "test_server/scene_mover_games.h"

#include <iterator>
#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/contest_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_mover_games.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::mover_games_scene {
namespace {

constexpr std::uint8_t kFourMapEvent = 100, kEventGame = 180;
constexpr std::uint8_t kEventPhase = 1, kEventShown = 1, kEventGameKind = 3;

// Wraps a grant as a finished server record: the event as four bytes, then the effect cut to its
// low 16 bits.
Bytes Granted(std::uint16_t event, std::int32_t effect) {
  const Bytes body = fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body();
  return ServerRecord(play::kSceneEffects, body);
}

}  // namespace

ServerScene Scene(std::string_view name) { return {std::string(name), {}}; }

// Every name listed here needs a row in kRows, or its talk is answered with nothing.
std::vector<ServerScene> Scenes() {
  std::vector<ServerScene> scenes;
  for (const std::string_view name : {kName, kDodgeName, kJumpName, kEagleName, kPaperName}) scenes.push_back(Scene(name));
  return scenes;
}

TalkReply TalkAnswer(std::string_view scene, std::uint16_t map, std::uint16_t event, int talks) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  using fixture::BodyWriter;
  using fixture::EventBody;
  // Only the first talk in this scene starts the bird game, the message with the game's kind going
  // before the one with its values. From the second talk on, the code falls through to the table
  // and grants the paper cutting.
  if (scene == kName && talks == 0) {
    const Bytes kind = EventBody(kFourMapEvent, BodyWriter().U8(kEventPhase).U8(kEventShown).U8(kEventGameKind).Body());
    const Bytes game =
        EventBody(kEventGame, BodyWriter().U16(kEventValues[0]).U16(kEventValues[1]).U16(kEventValues[2]).Body());
    return {{ServerRecord(fixture::kEventMessage, kind), ServerRecord(fixture::kEventMessage, game)},
            "mover games: the talk starts the event's bird game (169/100 kind 3, 169/180)"};
  }
  struct Row {
    std::string_view name;
    std::int32_t effect;
    const char* what;
  };
  // kName and kPaperName lead to the same effect; the first row serves kName's later talks.
  static constexpr Row kRows[] = {{kName, sample::kSamplePaperGameEffect, "the paper cutting"},
                                  {kPaperName, sample::kSamplePaperGameEffect, "the paper cutting"},
                                  {kDodgeName, sample::kSampleDodgeGameEffect, "the dodging"},
                                  {kJumpName, sample::kSampleJumpGameEffect, "the jumping"},
                                  {kEagleName, sample::kSampleEagleGameEffect, "the eagle flight"}};
  for (const Row& r : kRows)
    if (scene == r.name) return {{Granted(event, r.effect)}, std::string("mover games: the talk is granted ") + r.what};
  // A name without a row gets an empty reply with no note.
  return {};
}

std::vector<Bytes> TownTalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  static constexpr std::int32_t kInTurn[] = {sample::kSamplePaperGameEffect, sample::kSampleDodgeGameEffect,
                                             sample::kSampleJumpGameEffect, sample::kSampleEagleGameEffect};
  static std::size_t next = 0;
  // The turn moves on only for a matching talk and is kept for the whole process. The index wraps
  // after four grants, so calls 0 to 3 give paper, dodge, jump and eagle, and call 4 gives paper
  // again.
  const std::int32_t effect = kInTurn[next++ % std::size(kInTurn)];
  return {Granted(event, effect)};
}

}  // namespace xv::test_server::mover_games_scene
