#include "test_server/scene_clock_games.h"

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

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  const std::int32_t effect = talks < 0                ? sample::kSampleToadGameEffect
                             : talks % 2 == 0 ? sample::kSampleCatchGameEffect
                                              : sample::kSampleBladeGameEffect;
  const Bytes body = fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body();
  return {ServerRecord(play::kSceneEffects, body)};
}

}  // namespace xv::test_server::clock_games_scene
