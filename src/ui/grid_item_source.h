// What the paged item grid reads from above the toolkit: the own character's and the own
// child's four item lists, and which list an item category belongs to. The world registers its
// source at start-up; without one every list is empty and no category has a list.
#pragma once

#include <cstdint>
#include <vector>

namespace xv {

struct GridSourceEntry {
  std::uint16_t ItemId = 0;  // 0 = empty
  std::uint16_t Value = 0;
  std::uint8_t Sub = 0;
  std::uint8_t State = 0;
};

class GridItemSource {
 public:
  virtual ~GridItemSource() = default;
  // The own character's item list 1..4, its entries in order (at most 515).
  virtual std::vector<GridSourceEntry> OwnItems(int list) const = 0;
  // The own child's item list 1..4, its filled entries in order (empty ones left out).
  virtual std::vector<GridSourceEntry> ChildItems(int list) const = 0;
  // 1..4 for the categories of item lists 1..4 (asked in that order), 0 for any other.
  virtual int ListOfCategory(std::uint8_t category) const = 0;
};

void SetGridItemSource(GridItemSource* source);
// The registered source, or an empty one.
const GridItemSource& GridItems();

// The item's page 1..4 by its category; 0 for a category of no page and for an item without a
// record in the item table.
int GridPageOfItem(std::uint16_t itemId);

}  // namespace xv
