#include "battle/grid_geometry.h"

#include <cmath>

namespace xv {

void ScreenToCell(int& y, int& x, int px, int py, int ox, int oy, int w, int h) {
  // Rounding to even inverts the cell-centre formula exactly.
  const double fx = std::nearbyint(py / 32.0 + px / 96.0 - oy / 32.0 - w / 192.0 + 3.0 * h / 192.0 - ox / 96.0);
  const double fy = std::nearbyint(py / 16.0 - oy / 16.0 + h / 32.0 - fx - 1.0);
  x = fx < 0 ? 0 : static_cast<int>(fx);
  y = fy < 0 ? 0 : static_cast<int>(fy);
}

}  // namespace xv
