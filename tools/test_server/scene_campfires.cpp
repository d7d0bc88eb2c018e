/*
 * Lists four campfires beside each other in one message, then changes one and removes another by
 * the ids given in that list.
 */
#include "test_server/scene_campfires.h"

#include <string>

#include "fixture_writers/campfire_bodies.h"

namespace xv::test_server::campfires_scene {
namespace {

constexpr std::uint8_t kMiniGame = 184;
constexpr std::uint8_t kFish = 3, kBig = 0, kMedium = 1, kUnlit = 255;

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  // The list must come first: the two later steps name only a fire's id, without its place. The
  // medium fire is listed as kMedium so that kBig is a visible change, and the fire to be removed
  // has to be lit and listed here.
  scene.steps.push_back({kListedMs, kMiniGame,
                         fixture::CampfireListBody({{kFishFire, kFishX, kFishY, kFish, kBig},
                                                    {kMediumFire, kMediumX, kMediumY, 0, kMedium},
                                                    {kUnlitFire, kUnlitX, kUnlitY, 0, kUnlit},
                                                    {kGoneFire, kGoneX, kGoneY, 0, kBig}}),
                         "campfires: four campfires (184/20)"});
  scene.steps.push_back({kChangedMs, kMiniGame, fixture::CampfireSizeBody(kMediumFire, kBig),
                         "campfires: a fire burns big (184/23)"});
  scene.steps.push_back({kRemovedMs, kMiniGame, fixture::CampfireRemovedBody(kGoneFire),
                         "campfires: a campfire put out (184/25)"});
  return scene;
}

}  // namespace xv::test_server::campfires_scene
