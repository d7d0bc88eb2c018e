/*
 * Builds a scene of a single timed step, whose three-byte body holds the sub-code, the weather
 * code and the strength in that order: 64, 2, 2.
 */
#include "test_server/scene_weather.h"

#include <string>

#include "fixture_writers/body_writer.h"

namespace xv::test_server::weather_scene {
namespace {

constexpr std::uint8_t kEstate = 188, kWeather = 64, kRain = 2, kMiddleStrength = 2;

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kRainAfterMs, kEstate, fixture::BodyWriter().U8(kWeather).U8(kRain).U8(kMiddleStrength).Body(),
                         "weather: rain on the own map (188/64)"});
  return scene;
}

}  // namespace xv::test_server::weather_scene
