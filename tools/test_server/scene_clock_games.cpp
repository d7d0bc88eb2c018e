/*
 * Grants a timed game by sending a scene-effects record made of the event id and an effect number.
 * The scenes have no steps, and no talk count is kept here, so the caller's count alone decides
 * the game.
 */
#include "test_server/scene_clock_games.h"

#include <iterator>
#include <string>

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_clock_games.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::clock_games_scene {

ServerScene Scene() { return {std::string(kName), {}}; }
ServerScene ToadScene() { return {std::string(kToadName), {}}; }
ServerScene CatchScene() { return {std::string(kCatchName), {}}; }

namespace {
bool WoodcutterTalk(std::uint16_t map, std::uint16_t event) {
  return map == sample::kSampleMapId && event == static_cast<std::uint16_t>(sample::kSampleNpcEvent);
}
Bytes GrantBody(std::uint16_t event, std::int32_t effect) {
  return fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body();
}
}  // namespace

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks) {
  if (!WoodcutterTalk(map, event)) return {};
  // The negative test must come first, because -1 % 2 is -1 and would pick the blade duel. Talks
  // 0, 1, 2 give catch, blade, catch.
  const std::int32_t effect = talks < 0                ? sample::kSampleToadGameEffect
                             : talks % 2 == 0 ? sample::kSampleCatchGameEffect
                                              : sample::kSampleBladeGameEffect;
  return {ServerRecord(play::kSceneEffects, GrantBody(event, effect))};
}

std::vector<Bytes> CatchTalkAnswer(std::uint16_t map, std::uint16_t event, int talks, int& game) {
  if (!WoodcutterTalk(map, event)) return {};
  constexpr int kVariants = static_cast<int>(std::size(sample::kSampleCatchVariantGames));
  // The count must not be negative, or the index falls before the array. With three variants, talk
  // 4 gives turn 1.
  const int turn = talks % kVariants;
  game = sample::kSampleCatchVariantGames[turn];
  // One turn picks both game and effect, so the effects must be numbered consecutively in the
  // array's order.
  return {ServerRecord(play::kSceneEffects, GrantBody(event, sample::kSampleCatchVariantEffect + turn))};
}

}  // namespace xv::test_server::clock_games_scene
