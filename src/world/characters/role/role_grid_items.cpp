#include "world/characters/role/role_grid_items.h"

#include <algorithm>

#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

class RoleItems final : public GridItemSource {
 public:
  std::vector<GridSourceEntry> OwnItems(int list) const override {
    std::vector<GridSourceEntry> out;
    const Tqe_Role* role = Role();
    if (role == nullptr || list < 1 || list > 4) return out;
    const RoleItemList& items = role->ItemList(list);
    const int length = std::clamp(items.Length, 0, RoleItemList::kRoom);
    for (int k = 0; k < length; ++k) {
      const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(k)];
      out.push_back({e.ItemId, e.Value, e.SubValue, e.State});
    }
    return out;
  }
  // No child is kept yet: the own child's lists are empty.
  std::vector<GridSourceEntry> ChildItems(int) const override { return {}; }
  int ListOfCategory(std::uint8_t category) const override {
    const int list = ItemListOfCategory(category);
    return list <= 4 ? list : 0;
  }
};

}  // namespace

GridItemSource& RoleGridItems() {
  static RoleItems items;
  return items;
}

}  // namespace xv
