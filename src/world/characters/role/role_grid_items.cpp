/*
 * Gives the item grids flat copies of numbered item lists, 1 to 4 for the own character, and of
 * those of its child. Each call builds a fresh vector, so a caller holds a snapshot that doesn't
 * follow later changes. A missing role or child manager, or a list number out of range, gives an
 * empty vector.
 */
#include "world/characters/role/role_grid_items.h"

#include <algorithm>

#include "world/characters/ods_child_manager.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/world_population.h"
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
    // Clamping keeps a negative or oversized stored length from reading past Entries.
    const int length = std::clamp(items.Length, 0, RoleItemList::kRoom);
    for (int k = 0; k < length; ++k) {
      const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(k)];
      out.push_back({e.ItemId, e.Value, e.SubValue, e.State});
    }
    return out;
  }
  // The own child's list 1..4, its empty entries left out.
  std::vector<GridSourceEntry> ChildItems(int list) const override {
    std::vector<GridSourceEntry> out;
    const TOds_ChildManager* children = ChildManager();
    if (children == nullptr || list < 1 || list > TOds_ChildManager::kLists) return out;
    for (const ChildItem& e : children->ChildItems[static_cast<std::size_t>(list - 1)])
      if (!e.Empty())
        out.push_back({static_cast<std::uint16_t>(e.ItemId), static_cast<std::uint16_t>(e.Value), e.Byte, e.Mark});
    return out;
  }
  // Lists above 4 become 0, which OwnItems and ChildItems answer with an empty vector.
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
