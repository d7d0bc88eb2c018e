#include "features/stalls/stall_objects.h"

#include <algorithm>
#include <memory>

#include "world/characters/ground_items.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

std::unique_ptr<TOds_ItemNpcManager>& ManagerInstance() {
  static std::unique_ptr<TOds_ItemNpcManager> manager;
  return manager;
}

constexpr std::array<std::uint16_t, 10> kStallColours{0xF800, 0x0540, 0x001F, 0xAD60, 0xFC00,
                                                      0xF81F, 0xA815, 0x0015, 0xAAA0, 0xA800};

}  // namespace

StallObject& TOds_ItemNpcManager::AddStall(const StallObject& stall) {
  EnsureCategory(kStallCategory);
  for (StallObject& s : stalls_)
    if (s.OwnerId == stall.OwnerId) return s = stall;
  return stalls_.emplace_back(stall);
}

bool TOds_ItemNpcManager::RemoveStall(std::uint32_t ownerId) {
  const auto before = stalls_.size();
  std::erase_if(stalls_, [&](const StallObject& s) { return s.OwnerId == ownerId; });
  if (Tqe_GdItemManager* ground = GroundItems()) ground->RemoveItems(ownerId, -1);
  return stalls_.size() != before;
}

const StallObject* TOds_ItemNpcManager::StallOf(std::uint32_t ownerId) const {
  for (const StallObject& s : stalls_)
    if (s.OwnerId == ownerId) return &s;
  return nullptr;
}

bool TOds_ItemNpcManager::IsNearItemNpc(int x, int y, std::uint8_t category) const {
  if (category != kStallCategory) return false;
  constexpr int kHalfWidth = 140, kDepth = 140;
  return std::any_of(stalls_.begin(), stalls_.end(), [&](const StallObject& s) {
    return x >= s.X - 2 * kHalfWidth && x <= s.X + 2 * kHalfWidth && y >= s.Y - kDepth && y <= s.Y + kDepth;
  });
}

TOds_ItemNpcManager* ItemNpcManager() { return ManagerInstance().get(); }

TOds_ItemNpcManager& EnsureItemNpcManager() {
  if (!ManagerInstance()) ManagerInstance() = std::make_unique<TOds_ItemNpcManager>();
  return *ManagerInstance();
}

void FreeItemNpcManager() { ManagerInstance().reset(); }

std::uint16_t StallColourOfKind(int kind) {
  return kind >= 1 && kind <= 10 ? kStallColours[static_cast<std::size_t>(kind - 1)] : 0;
}

}  // namespace xv
