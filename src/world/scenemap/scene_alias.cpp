// The scene numbers that load another scene's record: race-map instances, home copies and other
// maps that share a picture scene. A data unit of its own; rows are (first, last, target) and a
// target of a row counts up with the number when `step` is set.
#include <array>

#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

struct AliasRow {
  std::int32_t first;
  std::int32_t last;
  std::int32_t target;
  bool step;  // target + (number - first)
};

constexpr std::array<AliasRow, 16> kSceneAliases = {{
    {67, 69, 15, false},
    {1911, 1913, 1900, false},
    {1914, 1914, 1901, false},
    {15319, 15320, 15028, false},
    {15433, 15433, 15028, false},
    {15451, 15451, 15028, false},
    {17176, 17195, 17152, false},
    {17196, 17215, 17153, false},
    {17216, 17235, 17154, false},
    {17236, 17255, 17155, false},
    {17256, 17275, 17156, false},
    {17276, 17295, 17157, false},
    {17296, 17315, 17158, false},
    {17359, 17361, 17339, true},
    {21001, 21009, 21000, false},
    {22001, 22006, 22000, false},
}};

}  // namespace

void TLF_SceneHandle::SceneAlias(std::int32_t& number) {
  for (const AliasRow& row : kSceneAliases)
    if (number >= row.first && number <= row.last) {
      number = row.step ? row.target + (number - row.first) : row.target;
      return;
    }
}

}  // namespace xv
