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

int TOds_ItemNpcManager::IndexOfItemNpc(std::uint32_t id, std::uint8_t kind) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Id == id && items_[i].Kind == kind) return static_cast<int>(i);
  return -1;
}

int TOds_ItemNpcManager::AddItemNpc(std::uint32_t id, std::uint8_t kind, std::int32_t x, std::int32_t y,
                                    std::uint8_t subKind, std::uint8_t state) {
  if (static_cast<int>(items_.size() + stalls_.size()) >= kItemSlots) return -1;
  ItemNpc& item = items_.emplace_back();
  item.Id = id;
  item.Kind = kind;
  item.X = x;
  item.Y = y;
  item.SubKind = subKind;
  item.State = state;
  item.Left = x;
  item.Top = y;
  item.AnchorX = x;
  item.AnchorY = y;
  if (kind == 1) {
    item.Left = x - 52;
    item.Top = y - 76;
    item.Grade = CampfireGradeOfSize(state);
    item.FrameInterval = 120;
    item.FrameCount = 4;
    item.Frame2Count = 6;
  }
  return static_cast<int>(items_.size() - 1);
}

ItemNpc* TOds_ItemNpcManager::ItemNpcOf(std::uint32_t id, std::uint8_t kind) {
  const int i = IndexOfItemNpc(id, kind);
  return i >= 0 ? &items_[static_cast<std::size_t>(i)] : nullptr;
}

void TOds_ItemNpcManager::SetGrillItem(std::uint32_t id, std::uint8_t item) {
  if (ItemNpc* fire = ItemNpcOf(id, 1)) fire->SubKind = item == 0 ? 255 : item;
}

void TOds_ItemNpcManager::SetFireState(std::uint32_t id, std::uint8_t size) {
  if (ItemNpc* fire = ItemNpcOf(id, 1)) {
    fire->State = size;
    fire->Grade = size == 1 ? 3 : 1;
  }
}

bool TOds_ItemNpcManager::RemoveItemNpc(std::uint32_t id, std::uint8_t kind) {
  const int i = IndexOfItemNpc(id, kind);
  if (i < 0) return false;
  items_.erase(items_.begin() + i);
  return true;
}

void TOds_ItemNpcManager::AddWishTree(std::uint16_t id, std::uint16_t x, std::uint16_t y, std::uint16_t picture) {
  constexpr std::uint8_t kWishKind = 3;
  const int at = AddItemNpc(id, kWishKind, x - 110, y - 290, 255, 0);
  if (at < 0) return;
  ItemNpc& wish = items_[static_cast<std::size_t>(at)];
  if (picture == 0) {
    wish.Variant = 46;
  } else if (picture < 256) {
    wish.SubKind = static_cast<std::uint8_t>(picture);
  } else {
    wish.Variant = static_cast<std::uint16_t>(picture - 255);
  }
}

std::uint8_t CampfireGradeOfSize(std::uint8_t size) {
  switch (size) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 1;
    default: return 2;
  }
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
