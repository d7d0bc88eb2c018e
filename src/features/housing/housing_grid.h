// The isometric cell grid that the home and the hall editors share: 96 x 32 pixel diamonds over
// 300 x 300 cells, the packed walk mask (304 x 301 bits, one bit per cell, set = blocked) that
// the map, path and character code ask on every step, the view origin over the world's pixel
// size and the scrolling of the editing views.
#pragma once

#include <array>
#include <cstdint>

#include "battle/grid_geometry.h"

namespace xv {

struct MapPoint {
  std::int32_t x = 0, y = 0;
};

class Tqe_PlainPic;

// The screen picture the scenes draw into, none before the display exists.
Tqe_PlainPic* HousingSurface();
// The markers of the editing views (the rows of "Mark12"), drawn with their top left at (x, y).
enum class CellMarker : std::uint8_t { Blocked, Delete, Move };
void DrawCellMarker(CellMarker marker, std::int32_t x, std::int32_t y);

class HousingCellGrid {
 public:
  // Every cell blocked, the phases drawn at random.
  HousingCellGrid();

  static constexpr int kGridCells = 300;
  static constexpr int kMaskGroups = 38, kMaskRows = 301;
  static constexpr int kMaskBytes = kMaskGroups * kMaskRows;
  static constexpr int kLastStoredCol = 303, kLastStoredRow = 300;

  // Coordinates (world pixels; Cell{col, row}).
  MapPoint CellToPoint(Cell cell) const;
  Cell ScreenToCell(std::int32_t x, std::int32_t y) const;
  Cell OriginToCell(std::int32_t originX, std::int32_t originY) const;
  Cell PointToCell(std::int32_t x, std::int32_t y) const;
  MapPoint SnapToCell(std::int32_t x, std::int32_t y) const;
  // A cell outside 0..299 is blocked.
  bool IsBlockedAt(std::int32_t x, std::int32_t y) const;
  bool IsCellBlocked(Cell cell) const;
  // Columns 0..303 and rows 0..300 can be stored; RangeError outside.
  void SetCellBlocked(Cell cell, bool blocked);
  // Every cell of the inclusive rectangle clipped to the grid.
  void SetCellsBlocked(int left, int top, int right, int bottom, bool blocked);
  // Every bit set (all blocked) or cleared (all open).
  void FillMask(bool blocked);
  const std::array<std::uint8_t, kMaskBytes>& Mask() const { return mask_; }

  void SetMousePos(std::int32_t x, std::int32_t y) {
    MouseX = x;
    MouseY = y;
  }
  // The editing views' scrolling: the pointer at a screen edge moves the origin by one cell
  // step; the origin is held inside the world (the upper bound applied last).
  void EdgeScroll();
  // 1 up, 2 down, 3 left, 4 right.
  void ScrollByKey(int direction);

  // The start of a drawn frame: the animation's phase cursor and frame counter step, the view
  // origin taken.
  void BeginFrame(std::int32_t originX, std::int32_t originY) {
    PhaseCursor = 0;
    FrameCounter = (FrameCounter + 1) % 100;
    OriginX = originX;
    OriginY = originY;
  }

  std::int32_t PixelWidth() const { return WorldWidth; }
  std::int32_t PixelHeight() const { return WorldHeight; }

  std::int32_t OriginX = 0, OriginY = 0;
  std::int32_t MouseX = 0, MouseY = 0;
  std::int32_t WorldWidth = 0, WorldHeight = 0;
  // The animation support of the component drawer: random phases, the frame counter (0..99) and
  // the phase cursor of the frame; the cell at the screen's top left.
  static constexpr int kPhases = 1024;
  std::array<std::uint8_t, kPhases> Phases{};
  std::int32_t FrameCounter = 0, PhaseCursor = 0;
  Cell OriginCell;

 private:
  std::array<std::uint8_t, kMaskBytes> mask_{};
};

}  // namespace xv
