/*
 * Converts between the cells, world points and screen positions of the housing map, keeps the walk
 * mask and scrolls the edit view. OriginX and OriginY are the shared state: scrolling moves them
 * and the screen conversions use them, so a cell found under the mouse holds only for the current
 * origin. The mask packs eight columns into a byte and starts fully blocked, so cells have to be
 * opened explicitly.
 */
#include "features/housing/housing_grid.h"

#include <algorithm>
#include <random>
#include <string>

#include "core/errors.h"
#include "resources/qe_cache_pic_db.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

constexpr std::int32_t kViewWidth = 800, kEditViewHeight = 512;
constexpr std::int32_t kEdgeLow = 5, kEdgeRight = 794, kEdgeBottom = 506;
constexpr std::int32_t kStepX = 96, kStepY = 32;

// A world of 2400 in a view of 800 allows origins 0 to 1600, so 1650 becomes 1600.
std::int32_t ClampOrigin(std::int32_t v, std::int32_t world, std::int32_t view) {
  if (v < 0) v = 0;
  if (v >= world - view) v = world - view;
  return v;
}

// The marker rows of "Mark12": blocked cells, delete, move.
constexpr PixelRect kMarkerRows[] = {{0, 33, 96, 66}, {0, 66, 96, 99}, {0, 99, 96, 132}};

}  // namespace

HousingCellGrid::HousingCellGrid() {
  FillMask(true);
  std::mt19937 random(std::random_device{}());
  // The distribution works on int because the standard does not allow it for 8-bit types; 0 to 99
  // fits the byte.
  std::uniform_int_distribution<int> phase(0, 99);
  for (std::uint8_t& p : Phases) p = static_cast<std::uint8_t>(phase(random));
}

Tqe_PlainPic* HousingSurface() {
  const auto& screen = SceneMapHookSet().screen;
  return screen ? screen() : nullptr;
}

// The marker's value picks the row in kMarkerRows, so both orders must stay the same.
void DrawCellMarker(CellMarker marker, std::int32_t x, std::int32_t y) {
  Tqe_PlainPic* surface = HousingSurface();
  if (surface == nullptr || !CachePicDBExists()) return;
  CachePicDB().DrawToPlainPicClipped(CachePicDB().PictureByName("Mark12"), *surface,
                                     kMarkerRows[static_cast<std::size_t>(marker)], x, y, true);
}

MapPoint HousingCellGrid::CellToPoint(Cell cell) const {
  MapPoint p;
  TGUGridGeometry::CellToPoint(p.x, p.y, cell.col, cell.row, 0, 0, WorldWidth, WorldHeight);
  return p;
}

// The geometry's first cell index is the grid's column (x falls as it grows).
Cell HousingCellGrid::ScreenToCell(std::int32_t x, std::int32_t y) const {
  Cell c;
  TGUGridGeometry::ScreenToCell(c.col, c.row, x, y, -OriginX, -OriginY, WorldWidth, WorldHeight);
  return c;
}

Cell HousingCellGrid::OriginToCell(std::int32_t originX, std::int32_t originY) const {
  Cell c;
  TGUGridGeometry::ScreenToCell(c.col, c.row, 0, 0, -originX, -originY, WorldWidth, WorldHeight);
  return c;
}

// The origin taken off here is put back by ScreenToCell: with origin 200, world x 500 becomes
// screen x 300 and is read as 500 again.
Cell HousingCellGrid::PointToCell(std::int32_t x, std::int32_t y) const { return ScreenToCell(x - OriginX, y - OriginY); }

MapPoint HousingCellGrid::SnapToCell(std::int32_t x, std::int32_t y) const { return CellToPoint(PointToCell(x, y)); }

bool HousingCellGrid::IsBlockedAt(std::int32_t x, std::int32_t y) const { return IsCellBlocked(PointToCell(x, y)); }

bool HousingCellGrid::IsCellBlocked(Cell cell) const {
  // Outside the grid counts as blocked, while SetCellBlocked throws there.
  if (cell.col < 0 || cell.col >= kGridCells || cell.row < 0 || cell.row >= kGridCells) return true;
  // Column 10, row 3 lies in byte kMaskRows + 3 under bit 0x80 >> 2, which is 0x20.
  return (mask_[static_cast<std::size_t>((cell.col / 8) * kMaskRows + cell.row)] & (0x80 >> (cell.col % 8))) != 0;
}

void HousingCellGrid::SetCellBlocked(Cell cell, bool blocked) {
  if (cell.col < 0 || cell.col > kLastStoredCol || cell.row < 0 || cell.row > kLastStoredRow)
    throw RangeError("walk mask: cell (" + std::to_string(cell.col) + ", " + std::to_string(cell.row) + ") outside");
  std::uint8_t& byte = mask_[static_cast<std::size_t>((cell.col / 8) * kMaskRows + cell.row)];
  const auto bit = static_cast<std::uint8_t>(0x80 >> (cell.col % 8));
  byte = static_cast<std::uint8_t>(blocked ? (byte | bit) : (byte & ~bit));
}

void HousingCellGrid::SetCellsBlocked(int left, int top, int right, int bottom, bool blocked) {
  for (int c = std::max(0, left); c <= std::min(kGridCells - 1, right); ++c)
    for (int r = std::max(0, top); r <= std::min(kGridCells - 1, bottom); ++r) SetCellBlocked({c, r}, blocked);
}

void HousingCellGrid::FillMask(bool blocked) { mask_.fill(blocked ? 0xFF : 0x00); }

// Positions up to 5, from 795 across or from 507 down scroll one step per call, and a corner moves
// both axes. Clamping comes last, so a step past the border ends exactly on it.
void HousingCellGrid::EdgeScroll() {
  if (MouseX <= kEdgeLow) OriginX -= kStepX;
  if (MouseX > kEdgeRight) OriginX += kStepX;
  if (MouseY <= kEdgeLow) OriginY -= kStepY;
  if (MouseY > kEdgeBottom) OriginY += kStepY;
  OriginX = ClampOrigin(OriginX, WorldWidth, kViewWidth);
  OriginY = ClampOrigin(OriginY, WorldHeight, kEditViewHeight);
}

void HousingCellGrid::ScrollByKey(int direction) {
  switch (direction) {
    case 1: OriginY -= kStepY; break;
    case 2: OriginY += kStepY; break;
    case 3: OriginX -= kStepX; break;
    case 4: OriginX += kStepX; break;
    default: return;
  }
  OriginX = ClampOrigin(OriginX, WorldWidth, kViewWidth);
  OriginY = ClampOrigin(OriginY, WorldHeight, kEditViewHeight);
}

}  // namespace xv
