// TOds_ItemNpcManager, least: the placed objects of category 22, the stalls of players on the
// map, each beside its owner, with the goods bytes it shows, its colour and its texts; the
// owners' stall marks (place, colour, shout texts) are kept with the objects. The campfires
// (kind 1), wish objects (3) and sand castles (6) are kept as plain records; their pictures,
// drawing and clicks come with their features.
#pragma once

#include <array>
#include <bitset>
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

// A placed object of kinds 1, 3 and 6: a campfire's sub-kind is its grill item (255 none) and
// its state the fire size; a castle's state is its build progress. (X, Y) is the point the
// server gave; the picture's top-left and the depth-sort point follow from it by kind.
struct ItemNpc {
  std::uint32_t Id = 0;
  std::uint8_t Kind = 0;
  std::int32_t X = 0, Y = 0;
  std::uint8_t SubKind = 0;
  std::uint8_t State = 0;
  std::uint8_t Grade = 0;  // campfire: night-glow size 1..3
  std::uint16_t Variant = 0;
  bool Finished = false;
  // A castle carries the name of its builder's organisation when that is known.
  Bytes Name;
  std::int32_t Left = 0, Top = 0, AnchorX = 0, AnchorY = 0;
  std::uint32_t LastFrameTick = 0;
  std::uint16_t Frame = 0, Frame2 = 0;
  std::uint8_t FrameCount = 0, Frame2Count = 0;
  std::uint16_t FrameInterval = 0;
};

// The campfire's glow size from its fire size at placing: 0 big gives 2, 1 medium 3, 2 small 1.
std::uint8_t CampfireGradeOfSize(std::uint8_t size);

class TOds_ItemNpcManager {
 public:
  static constexpr int kItemSlots = 2500;

  // Marks the kind's picture set loaded (the pictures come with the kind's feature).
  void LoadKindPictures(std::uint8_t kind) { loadedKinds_.set(kind); }
  bool KindLoaded(std::uint8_t kind) const { return loadedKinds_.test(kind); }
  // The record of the id and kind, -1 when none.
  int IndexOfItemNpc(std::uint32_t id, std::uint8_t kind) const;
  // The new record's index; -1 when all slots are used.
  int AddItemNpc(std::uint32_t id, std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint8_t subKind,
                 std::uint8_t state);
  ItemNpc* ItemNpcOf(std::uint32_t id, std::uint8_t kind);
  // Item 0 becomes 255; nothing for an unknown campfire.
  void SetGrillItem(std::uint32_t id, std::uint8_t item);
  // The fire burns (phase 3) at size 1, else smoulders (phase 1).
  void SetFireState(std::uint32_t id, std::uint8_t size);
  bool RemoveItemNpc(std::uint32_t id, std::uint8_t kind);
  // A wish object at (x - 110, y - 290): picture 0 is picture 46 with kind 255, a picture below
  // 256 is variant 0 with that kind, any other variant picture - 255 with kind 255.
  void AddWishTree(std::uint16_t id, std::uint16_t x, std::uint16_t y, std::uint16_t picture);
  const std::vector<ItemNpc>& ItemNpcs() const { return items_; }
  std::vector<ItemNpc>& ItemNpcs() { return items_; }
  bool OwnCastle = false;

  // A stall of the owner replaces the one before.
  StallObject& AddStall(const StallObject& stall);
  // The object, its owner's stall mark and the goods it shows on the ground; true when the
  // object was there.
  bool RemoveStall(std::uint32_t ownerId);
  const StallObject* StallOf(std::uint32_t ownerId) const;
  // A placed object of the category within its footprint of (x, y): a stall covers the 18 x 9
  // cells of 16 pixels that its own setting-out test scans.
  bool IsNearItemNpc(int x, int y, std::uint8_t category) const;
  bool HasCategory(std::uint8_t category) const { return KindLoaded(category); }
  void EnsureCategory(std::uint8_t category) { LoadKindPictures(category); }
  const std::vector<StallObject>& Stalls() const { return stalls_; }

 private:
  std::vector<StallObject> stalls_;
  std::vector<ItemNpc> items_;
  std::bitset<256> loadedKinds_;
};

// The one manager, none until a placed-object message made it.
TOds_ItemNpcManager* ItemNpcManager();
TOds_ItemNpcManager& EnsureItemNpcManager();
void FreeItemNpcManager();

// Colours of stall kinds 1..10 (0 for other kinds).
std::uint16_t StallColourOfKind(int kind);

}  // namespace xv
