// TLF_SceneHandle: the picture scene (maps drawn from whole pictures, 20-pixel cells). Until
// the picture scenes are built it loads nothing and every cell counts as blocked.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class TLF_SceneHandle {
 public:
  void LoadScene(std::string_view /*id*/) {}
  bool IsBlockedCell(std::int32_t /*row*/, std::int32_t /*column*/) const { return true; }
  // Moves the point to a free cell; false when none was found (the point is then unchanged).
  bool FindFreePoint(std::int32_t& /*x*/, std::int32_t& /*y*/) const { return false; }
  std::int32_t PixelWidth() const { return 0; }
  std::int32_t PixelHeight() const { return 0; }
};

// The world's picture scene: made by the world creation, none once freed.
TLF_SceneHandle* SceneMap();
TLF_SceneHandle& CreateSceneMap();
void DestroySceneMap();

}  // namespace xv
