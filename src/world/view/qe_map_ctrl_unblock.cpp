// The map view's help for a character that stopped on a blocked cell.
#include <array>
#include <utility>

#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr std::int32_t kUnblockCell = 16;

// Nearest first: the four sides, the corners, then the rings two and three cells out.
constexpr std::array<std::pair<std::int8_t, std::int8_t>, 28> kUnblockOffsets = {{
    {1, 0},  {0, -1}, {-1, 0}, {0, 1},   {1, 1},   {1, -1},  {-1, 1},  {-1, -1}, {2, 0},  {0, -2},
    {-2, 0}, {0, 2},  {2, 1},  {2, -1},  {1, -2},  {-1, -2}, {-2, -1}, {-2, 1},  {-1, 2}, {1, 2},
    {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},   {0, -3},  {-3, 0},  {0, 3},
}};

}  // namespace

void Tqe_MapCtrl::UnblockTilePoint(std::int32_t& x, std::int32_t& y) const {
  const TVex_Draw* tiles = TileMap();
  if (tiles == nullptr) return;
  const std::int32_t col = x / kUnblockCell, row = y / kUnblockCell;
  if (!tiles->IsBlocked16(col, row)) return;
  for (const auto& [dc, dr] : kUnblockOffsets) {
    if (tiles->IsBlocked16(col + dc, row + dr)) continue;
    x = (col + dc) * kUnblockCell + kUnblockCell / 2;
    y = (row + dr) * kUnblockCell + kUnblockCell / 2;
    return;
  }
}

}  // namespace xv
