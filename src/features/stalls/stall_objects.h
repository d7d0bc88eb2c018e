// TOds_ItemNpcManager, least: the placed objects of category 22, the stalls of players on the
// map, each beside its owner, with the goods bytes it shows, its colour and its texts; the
// owners' stall marks (place, colour, shout texts) are kept with the objects. The other
// categories come with their features.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::uint8_t kStallCategory = 22;

struct StallObject {
  std::uint32_t OwnerId = 0;
  std::uint16_t MapId = 0;
  std::int32_t X = 0, Y = 0;
  Bytes Goods;  // the goods as shown, 3 bytes each
  std::uint8_t Kind = 0;
  bool Rented = false;
  std::uint16_t Colour = 0;
  std::uint8_t TextCount = 0;
  std::array<Bytes, 5> Texts{};
  Bytes Name;  // rented stalls
  std::uint32_t ValueB = 0, ValueC = 0;
  std::uint8_t SecondByte = 0;
};

class TOds_ItemNpcManager {
 public:
  // A stall of the owner replaces the one before.
  StallObject& AddStall(const StallObject& stall);
  // The object, its owner's stall mark and the goods it shows on the ground; true when the
  // object was there.
  bool RemoveStall(std::uint32_t ownerId);
  const StallObject* StallOf(std::uint32_t ownerId) const;
  // A placed object of the category within its footprint of (x, y): a stall covers the 18 x 9
  // cells of 16 pixels that its own setting-out test scans.
  bool IsNearItemNpc(int x, int y, std::uint8_t category) const;
  bool HasCategory(std::uint8_t category) const { return category == kStallCategory && categoryLoaded_; }
  void EnsureCategory(std::uint8_t category) { categoryLoaded_ = categoryLoaded_ || category == kStallCategory; }
  const std::vector<StallObject>& Stalls() const { return stalls_; }

 private:
  std::vector<StallObject> stalls_;
  bool categoryLoaded_ = false;
};

// The one manager, none until a placed-object message made it.
TOds_ItemNpcManager* ItemNpcManager();
TOds_ItemNpcManager& EnsureItemNpcManager();
void FreeItemNpcManager();

// Colours of stall kinds 1..10 (0 for other kinds).
std::uint16_t StallColourOfKind(int kind);

}  // namespace xv
