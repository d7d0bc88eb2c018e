#include "test_server/scene_economy_windows.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_economy_windows.h"

namespace xv::test_server::economy_windows_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kEventFamily = 169, kMazeCellsSubCode = 98;

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kEventFamily, BodyWriter().U8(kMazeCellsSubCode).U8(1).U8(7).U8(18).U8(19).Body(),
                         "economy windows: the maze cells 1, 7, 18 (169/98)"});
  return scene;
}

std::vector<items_scene::WorldItem> Items() {
  return {{sample::kSampleMazeMapItem, 0, 1},
          {sample::kSampleRefiningItem, 0, 1},
          {sample::kSampleFirstCrystal, 0, 1},
          {sample::kSampleSecondCrystal, 0, 1}};
}

}  // namespace xv::test_server::economy_windows_scene
