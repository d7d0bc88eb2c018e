/*
 * Maps cells to pixels with one linear formula: a column step moves 48 right and 16 down, a row
 * step 48 left and 16 down. CornerX and CornerY hold that formula, and the centre, hit test and
 * visibility routines build on them. ScreenToCell inverts it, then has PointInCell confirm the
 * result or pick a neighbour. Apart from the scene object lookup and an error log entry, nothing
 * here depends on shared state.
 */
#include "battle/grid_geometry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>

#include "battle/gu_fight.h"
#include "core/xv_log.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// The slope of the diamond's edges as the hit test has always used it (not exactly one third).
constexpr double kGeometryEdgeSlope = 0.333;

// The neighbours tried, in order, when the rounded cell does not hold the point.
constexpr std::array<std::array<std::int32_t, 2>, 8> kGeometryNeighbours{{
    {-1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {1, 0}, {0, 1}}};  // {dy, dx}

std::int32_t GeometryRoundHalfEven(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: halves to even
  // Clamped before the cast, because converting a double outside the integer range is undefined.
  if (r > 2147483647.0) return 2147483647;
  if (r < -2147483648.0) return static_cast<std::int32_t>(-2147483647 - 1);
  return static_cast<std::int32_t>(r);
}

}  // namespace

std::int32_t TGUGridGeometry::CornerX(std::int32_t y, std::int32_t x, std::int32_t ox, std::int32_t W) {
  return ox + W / 2 - 96 + 48 * x - 48 * y;
}

std::int32_t TGUGridGeometry::CornerY(std::int32_t y, std::int32_t x, std::int32_t oy, std::int32_t H) {
  return oy - H / 2 + 16 * x + 16 * y;
}

void TGUGridGeometry::CellToPoint(std::int32_t& X, std::int32_t& Y, std::int32_t y, std::int32_t x, std::int32_t ox,
                                  std::int32_t oy, std::int32_t W, std::int32_t H) {
  X = CornerX(y, x, ox, W) + 48;
  Y = CornerY(y, x, oy, H) + 16;
}

bool TGUGridGeometry::PointInCell(std::int32_t y, std::int32_t x, std::int32_t px, std::int32_t py, std::int32_t ox,
                                  std::int32_t oy, std::int32_t W, std::int32_t H) {
  const std::int32_t cx = CornerX(y, x, ox, W);
  const std::int32_t cy = CornerY(y, x, oy, H);
  // The bounding box is tested first; the four edge tests then cut off its corners. At the centre,
  // dx = 48 and dy = 16, the sloped sum is about 31.98, between 16 and 48, and dx lies between 0
  // and 96.
  if (!(cx < px && px < cx + kCellWidth)) return false;
  if (!(cy < py && py < cy + kCellHeight)) return false;
  const double dx = px - cx;
  const double dy = py - cy;
  if (!(kGeometryEdgeSlope * dx + dy > 16)) return false;
  if (!(kGeometryEdgeSlope * dx + dy < 48)) return false;
  if (!(dx > 3 * dy - 48)) return false;
  return dx < 3 * dy + 48;
}

void TGUGridGeometry::ScreenToCell(std::int32_t& y, std::int32_t& x, std::int32_t px, std::int32_t py, std::int32_t ox,
                                   std::int32_t oy, std::int32_t W, std::int32_t H) {
  // The exact inverse of the centre formula: the nearest centre in skewed grid coordinates.
  const double fx = py / 32.0 + px / 96.0 - oy / 32.0 - W / 192.0 + 3.0 * H / 192.0 - ox / 96.0;
  const std::int32_t rx = GeometryRoundHalfEven(fx);
  // The row is derived from the rounded column, not from fx, so the pair stays consistent. With
  // both origins 0 and W = H = 320, the point (160, -96) gives column 2 and then row -6 + 10 - 2 -
  // 1 = 1.
  const std::int32_t ry = GeometryRoundHalfEven(py / 16.0 - oy / 16.0 + H / 32.0 - static_cast<double>(rx) - 1.0);
  y = ry;
  x = rx;
  // Rounding can miss near an edge, so the eight neighbours are tried. A point exactly on an edge
  // may lie in none of them, and the rounded cell then stands.
  if (!PointInCell(ry, rx, px, py, ox, oy, W, H)) {
    for (const auto& [dy, dx] : kGeometryNeighbours) {
      if (PointInCell(ry + dy, rx + dx, px, py, ox, oy, W, H)) {
        y = ry + dy;
        x = rx + dx;
        break;
      }
    }
  }
  if (x < 0) x = 0;
  if (y < 0) y = 0;
}

Cell TGUGridGeometry::ScreenToCell(std::int32_t px, std::int32_t py, std::int32_t ox, std::int32_t oy, std::int32_t W,
                                   std::int32_t H) {
  Cell c;
  ScreenToCell(c.row, c.col, px, py, ox, oy, W, H);
  return c;
}

bool TGUGridGeometry::CellOnScreen(std::int32_t y, std::int32_t x, std::int32_t ox, std::int32_t oy, std::int32_t W,
                                   std::int32_t H, std::int32_t extraRows, std::uint8_t screens) {
  const std::int32_t cx = CornerX(y, x, ox, W);
  const std::int32_t cy = CornerY(y, x, oy, H);
  // Tests the corner, not the whole cell. With 2 screens and 1 extra row the lower limit is 1232.
  return cx >= -296 && cx < 1000 && cy >= -32 && cy < screens * 600 + extraRows * 32;
}

std::uint8_t TGUGridGeometry::GridExtent(std::int32_t /*W*/, std::int32_t H) {
  const std::int32_t e = H / 16;
  // A height of 4000 gives exactly 250 and passes; 4016 gives 251 and is clamped. The check also
  // keeps the result within 8 bits.
  if (e > kLargestExtent) {
    LogError("battle grid of height " + std::to_string(H) + " clamped to extent 250");
    return kLargestExtent;
  }
  return e < 0 ? 0 : static_cast<std::uint8_t>(e);
}

bool TGUGridGeometry::SceneObjectAt(std::int32_t index, std::int32_t& X, std::int32_t& Y, std::int32_t& kind,
                                    std::int16_t& count) {
  TLF_SceneHandle* scene = SceneMap();
  const TGU_Fight* state = BattleState();
  if (!scene || !state || index < 0 || index >= TLF_SceneHandle::kLayerSlots) return false;
  // The battle state keeps the grid's left and top edges negated beside the view offset.
  const TLF_SceneHandle::Info info =
      scene->ElementInfo(-(state->ViewX + state->MapOffsetX), -(state->ViewY + state->MapOffsetY), index);
  X = info.screenX;
  Y = info.screenY;
  std::int64_t number = 0;
  const char* begin = info.name.data();
  const auto [end, ec] = std::from_chars(begin, begin + info.name.size(), number);
  // The whole name has to parse: "12003" gives 3, while "12a" or an empty name gives 0.
  kind = (ec == std::errc() && end == begin + info.name.size()) ? static_cast<std::int32_t>(number % 1000) : 0;
  count = static_cast<std::int16_t>(info.count);
  return true;
}

}  // namespace xv
