// Tny_PetItemImage: the 36 x 36 item cell of the pet windows. Its kind (0..7) says which list
// its record comes from and how its index follows from its place in the grid and the owning
// window's first row: 0 the pet store's goods (5 columns), 1 the pet window's food (4), 2 the
// pet trade's offered items (2), 3 the own bag of a window's tab (5), 4 the chosen items (6 x 4),
// 5 the pet bank's pet bag (a column of 25), 6 and 7 the errand window's lists (columns of 34).
// It draws the record's icon, shows its tooltip once per stay after 400 ms and, for kinds 3..7,
// can be dragged; its window binds what a press does.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/hover_item_cell.h"

namespace xv {

// A pet window's item record: id, value (count or durability), sub byte and the extra value
// (a price for the store's goods).
struct PetItemRecord {
  std::uint16_t Id = 0;
  std::uint16_t Value = 0;
  std::uint8_t Sub = 0;
  std::int32_t Extra = 0;
};

class Tny_PetItemImage : public HoverItemCell {
 public:
  Tny_PetItemImage(std::uint8_t kind, std::int32_t column, std::int32_t row);

  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The record index by the kind's formula; -1 beyond its list's range (the cell then shows
  // nothing and its presses do nothing).
  std::int32_t RecordIndex() const;
  // The record shown now: none for an index beyond the range or an empty record.
  const PetItemRecord* Shown() const;

  std::int32_t Side = 0;
  std::int32_t Column = 0, Row = 0;
  std::uint8_t CellKind = 0, DrawKind = 0;
  std::uint16_t Value = 0;
  std::int32_t Extra = 0;

  // Bound by the owning window: its first visible row of the grid, the record at an index (for
  // kinds 5..7 within the cell's column; none when absent), whether the trade window allows
  // editing (kind 2), and the presses on a shown index.
  std::function<std::int32_t()> firstRow;
  std::function<const PetItemRecord*(std::int32_t column, std::int32_t index)> recordAt;
  std::function<bool()> editing;
  std::function<void(std::int32_t index)> leftPressed;
  std::function<void(std::int32_t index)> rightPressed;

 protected:
  std::optional<ItemKey> ShownItem() const override;
};

}  // namespace xv
