// What the characters ask of the diamond-grid renderer of the zone and building maps (scene kind
// 6) and of the homes (kind 8): cells of map points and back, and blocking. The renderer of the
// current kind installs itself; without one the characters plan no walk on these maps.
#pragma once

#include <cstdint>
#include <utility>

namespace xv {

struct DiamondCell {
  std::int32_t U = 0;
  std::int32_t V = 0;
  friend bool operator==(const DiamondCell&, const DiamondCell&) = default;
};

class DiamondGridMap {
 public:
  virtual ~DiamondGridMap() = default;
  virtual DiamondCell PointToCell(std::int32_t x, std::int32_t y) const = 0;
  virtual std::pair<std::int32_t, std::int32_t> CellToPoint(DiamondCell cell) const = 0;
  // The reference point of the point's cell.
  virtual std::pair<std::int32_t, std::int32_t> SnapToCell(std::int32_t x, std::int32_t y) const = 0;
  // Blocked or outside the grid.
  virtual bool IsCellBlocked(std::int32_t row, std::int32_t column) const = 0;
  // The map point in the walk mask (outside counts as blocked).
  virtual bool IsBlockedAt(std::int32_t x, std::int32_t y) const = 0;
};

// The renderer of scene kind 6 or 8, none when not installed. Not owned.
DiamondGridMap* DiamondMapOfKind(std::uint8_t sceneKind);
void SetDiamondMap(std::uint8_t sceneKind, DiamondGridMap* map);

}  // namespace xv
