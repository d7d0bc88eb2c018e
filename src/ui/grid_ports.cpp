// The grid's item source and the item tooltip hook.
#include "core/item_table.h"
#include "ui/grid_item_source.h"
#include "ui/item_info_port.h"

namespace xv {
namespace {

// Stands in while no source is registered, so GridItems has something to refer to and callers need
// no null test. Its list 0 makes GridPageOfItem answer 0 for every item.
class EmptySource final : public GridItemSource {
 public:
  std::vector<GridSourceEntry> OwnItems(int) const override { return {}; }
  std::vector<GridSourceEntry> ChildItems(int) const override { return {}; }
  int ListOfCategory(std::uint8_t) const override { return 0; }
};

GridItemSource* g_source = nullptr;

// Built on first use, so a hook can be set during static initialisation, whatever the order of the
// source files.
ItemInfoHook& Hook() {
  static ItemInfoHook hook;
  return hook;
}

std::function<bool()>& ItemInfoVisibleSlot() {
  static std::function<bool()> hook;
  return hook;
}

}  // namespace

// The source is not owned and must outlive its registration; null brings the empty one back.
void SetGridItemSource(GridItemSource* source) { g_source = source; }

const GridItemSource& GridItems() {
  static const EmptySource empty;
  if (g_source != nullptr) return *g_source;
  return empty;
}

int GridPageOfItem(std::uint16_t itemId) {
  const std::uint16_t index = ItemIndexOf(itemId);
  // Index 0 is the record of no item; indexes past the table's room are no records either.
  if (index == 0 || index >= kItemTableRoom) return 0;
  const int list = GridItems().ListOfCategory(ItemTable[index].kind);
  // A list number outside 1 to 4 becomes 0, so 5 gives no page.
  return list >= 1 && list <= 4 ? list : 0;
}

void SetItemInfoHook(ItemInfoHook hook) { Hook() = std::move(hook); }

void SetItemInfoVisibleHook(std::function<bool()> hook) { ItemInfoVisibleSlot() = std::move(hook); }

// Without a hook the answer is false; calling an empty std::function would throw.
bool ItemInfoVisible() { return ItemInfoVisibleSlot() && ItemInfoVisibleSlot()(); }

void ShowItemInfo(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y,
                  std::int32_t price) {
  if (Hook()) Hook()(itemId, value, sub, x, y, price);
}

}  // namespace xv
