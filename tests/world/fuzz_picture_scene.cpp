// Picture-scene records from arbitrary bytes: a record is either refused whole (the scene as it
// was) or taken within every limit; the scene's questions answer either way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "support/fuzz_target.h"
#include "world/scenemap/lf_scene_handle.h"

namespace {

using xv::TLF_SceneHandle;

// Checks a scene's sizes and layer counts against their limits, then asks its lookups about
// ordinary and outlying places, where mostly it matters only that they return. The fuzz target
// keeps one scene for the whole run, so each record meets the state left by earlier ones, and this
// check follows refused and accepted loads alike.
void PictureSceneCheck(TLF_SceneHandle& scene) {
  if (scene.Rows() > TLF_SceneHandle::kMaxRows || scene.Cols() > TLF_SceneHandle::kMaxCols ||
      scene.GridCount() > TLF_SceneHandle::kMaxGrids)
    std::abort();
  for (std::int32_t layer = 2; layer <= 5; ++layer)
    if (scene.LayerCount(layer) < 0 || scene.LayerCount(layer) > TLF_SceneHandle::kLayerSlots) std::abort();
  // Integer division makes -1 / 2 zero, so only the first coordinate goes negative.
  for (std::int32_t p : {-1, 0, 1, 199, 342, 343, 349, 350})
    (void)scene.IsBlockedCell(p, p / 2);
  std::int32_t x = 30;
  std::int32_t y = 5000;
  (void)scene.FindFreePoint(x, y);
  (void)scene.NearestBattleGrid(x, y);
  std::vector<xv::TPTarray> list;
  std::int32_t count = 0;
  scene.CollectVisible(0, 0, list, count);
  if (static_cast<std::size_t>(count) != list.size() && count != 0) std::abort();
  // The collected entries index layer 3, so each must lie below that layer's count.
  for (const xv::TPTarray& entry : list)
    if (entry.Index < 0 || entry.Index >= scene.LayerCount(3)) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_picture_scene) {
  static const std::unique_ptr<TLF_SceneHandle> scene = std::make_unique<TLF_SceneHandle>();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string before = scene->CurrentName();
  try {
    // Only a GameError counts as a refusal; another exception leaves the target.
    scene->LoadRecord(bytes, "fuzz" + std::to_string(size));
  } catch (const xv::GameError&) {
    if (scene->CurrentName() != before) std::abort();
  }
  PictureSceneCheck(*scene);
  return 0;
}
