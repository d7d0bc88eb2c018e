// Where the battle grid's cells lie on the screen.
#pragma once

namespace xv {

// A grid cell named column first, so that a swapped (row, column) pair fails to compile where
// routines of different argument orders meet.
struct Cell {
  int col = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell under the screen point (px, py) of a field of pixel size w x h seen at view offset
// (ox, oy): out row y and column x, negative results set to 0, no upper bound.
void ScreenToCell(int& y, int& x, int px, int py, int ox, int oy, int w, int h);

}  // namespace xv
