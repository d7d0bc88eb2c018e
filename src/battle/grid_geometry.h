// The battle field's diamond cells (96 by 32 pixels) turned into screen points and back. Pure
// arithmetic over the numbers the caller passes (view offset, grid width and height), so the
// house and hall editors use the same routines with their own origins; only SceneObjectAt reads
// the current scene and the battle state.
#pragma once

#include <cstdint>

namespace xv {

// A battle cell named at the boundaries between routines that order rows and columns
// differently: brace-initialising it column first makes a swapped call site stand out.
struct Cell {
  std::int32_t col = 0;
  std::int32_t row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The geometry routines of the battle controller; TGU derives from it so that they are
// reached as TGU::CellToPoint and so on.
class TGUGridGeometry {
 public:
  static constexpr std::int32_t kCellWidth = 96;
  static constexpr std::int32_t kCellHeight = 32;
  // The battle state's cells end at index 250; a taller grid is clamped to it.
  static constexpr std::uint8_t kLargestExtent = 250;

  // The top left of the bounding box of cell (x, y).
  static std::int32_t CornerX(std::int32_t y, std::int32_t x, std::int32_t ox, std::int32_t W);
  static std::int32_t CornerY(std::int32_t y, std::int32_t x, std::int32_t oy, std::int32_t H);
  // The centre of cell (x, y).
  static void CellToPoint(std::int32_t& X, std::int32_t& Y, std::int32_t y, std::int32_t x, std::int32_t ox,
                          std::int32_t oy, std::int32_t W, std::int32_t H);
  // Strictly inside the cell's diamond (a point on an edge is in no cell).
  static bool PointInCell(std::int32_t y, std::int32_t x, std::int32_t px, std::int32_t py, std::int32_t ox,
                          std::int32_t oy, std::int32_t W, std::int32_t H);
  // The cell under a screen point; negative coordinates become 0, there is no upper bound.
  static void ScreenToCell(std::int32_t& y, std::int32_t& x, std::int32_t px, std::int32_t py, std::int32_t ox,
                           std::int32_t oy, std::int32_t W, std::int32_t H);
  static Cell ScreenToCell(std::int32_t px, std::int32_t py, std::int32_t ox, std::int32_t oy, std::int32_t W,
                           std::int32_t H);
  // The cell's corner lies in the band drawn this frame.
  static bool CellOnScreen(std::int32_t y, std::int32_t x, std::int32_t ox, std::int32_t oy, std::int32_t W,
                           std::int32_t H, std::int32_t extraRows, std::uint8_t screens);
  // The largest cell index along both axes: H div 16, clamped to the state's 250 (W unused).
  static std::uint8_t GridExtent(std::int32_t W, std::int32_t H);
  // Object `index` (0..200) of the current scene's battle objects in battle-view pixels, its
  // kind (name as a decimal number, mod 1000; an unnamed or non-numeric name counts 0) and the
  // number of scene objects. False, with nothing written, without a scene or battle state or
  // for an index the scene does not keep.
  static bool SceneObjectAt(std::int32_t index, std::int32_t& X, std::int32_t& Y, std::int32_t& kind,
                            std::int16_t& count);
};

}  // namespace xv
