// TVex_Work: the gathering and farming areas of the current map (trees, fishing spots, mines,
// farm plots). Until the work areas are built a map has none.
#pragma once

#include <cstdint>

namespace xv {

class TVex_Work {
 public:
  // The number of the area of this type (1 trees, 2 fishing spots, 3 mines, 4 farm plots)
  // containing the map point; -1 for none.
  std::int32_t AreaAt(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*type*/) const { return -1; }
  void FarmStep(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*type*/) {}
  void GrowCrops() {}
  void WorkStep(std::uint16_t /*itemId*/, std::uint16_t /*value*/, std::uint8_t /*subValue*/) {}

  std::uint8_t Kind = 0;
};

TVex_Work* WorkAreas();

// Gives the scene controller the work areas' maker.
void RegisterRoomsWorldParts();

}  // namespace xv
