// TOds_ItemNpcManager: the placed objects of the map in a table of 2500 slots that never moves
// a record (a slot stays valid while its record lives), with the lookups by id and kind, the
// placing and walking checks and the wish tree's light pattern. The stalls of players on the map
// are also kept beside their owners, with the goods bytes they show, their colour and texts, and
// each has its record of kind 22. Pictures, drawing and clicks belong to the placed objects'
// feature.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/hit_object.h"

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

// A placed object (kind 1 campfire, 3 wish tree, 6 sand castle, 21 work area, 22 stall): its id
// is the owner's player id, the map id (tree), the builder's id (castle), the work-area id or the
// stall owner's id. A campfire's sub-kind is its grill item (255 none) and its state the fire
// size (255 unlit); a castle's sub-kind is its variant 1..3 and its state its completion; a work
// area's state is 1 trees, 2 fishing, 3 ore, 4 field and its sub-kind the picture variant; a
// stall's sub-kind is its stall kind. (X, Y) is the point the server gave; the picture's top-left
// and the depth-sort point follow from it by kind. The mouse finds it through its drawing.
struct ItemNpc : HitObject {
  struct TilePoint {
    std::int16_t x = 0, y = 0;
  };
  std::uint32_t Id = 0;
  std::uint8_t Kind = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t Left = 0, Top = 0, AnchorX = 0, AnchorY = 0;
  std::int32_t SignX = 0, SignY = 0;  // stall: where the sign board is drawn
  std::uint32_t LastFrameTick = 0;
  std::uint32_t LastSecondTick = 0;  // wish tree: the counter's last step
  std::uint8_t FloatStep = 0;        // castle: rise of the floating number, 0..40
  std::uint16_t Frame = 0, Frame2 = 0;
  std::uint8_t FrameCount = 0, Frame2Count = 0;  // castle: Frame2Count counts the finishing steps
  std::uint16_t FrameInterval = 0;
  std::uint8_t SubKind = 0;
  std::uint8_t State = 0;
  std::uint8_t Grade = 0;  // campfire: night-glow size 1..3; castle: building stage 1..6
  bool EffectOn = false;   // castle: the finishing effect plays
  // A castle carries the name of its builder's organisation when that is known; a work area
  // the name of its resource item.
  Bytes Name;
  std::int16_t FloatNumber = 0;  // castle: last completion change; tree: seconds since the last wish
  std::uint16_t Variant = 0;     // wish object: the picture variant of its message
  std::uint16_t ResourceItemId = 0;
  std::array<TilePoint, 3> TilePoints{};
  std::uint8_t TileCount = 0;
  std::uint8_t ShapeRow = 0;
  std::array<Bytes, 5> SignLines{};
  std::uint8_t HasSign = 0, SignLine = 0;
  std::uint32_t SignTick = 0;
  std::uint16_t SignColour = 0;
  Bytes OwnerName;
  std::uint32_t OwnerId = 0;
  std::array<std::uint32_t, 4> Workers{};
};

// The campfire's glow size from its fire size at placing: 0 big gives 2, 1 medium 3, 2 small 1.
std::uint8_t CampfireGradeOfSize(std::uint8_t size);
// A castle's building stage 1..6 from its completion; 0 above 120.
std::uint8_t CastleGradeOfCompletion(std::uint8_t completion);
// The work areas' shape offsets (dx1, dy1, dx2, dy2) of rows 0..5.
std::array<std::int16_t, 4> WorkAreaShape(std::uint8_t row);

inline constexpr std::uint8_t kCampfireKind = 1, kWishTreeKind = 3, kSandCastleKind = 6, kWorkAreaKind = 21,
                              kStallItemKind = 22;

class TOds_ItemNpcManager {
 public:
  static constexpr int kItemSlots = 2500;

  TOds_ItemNpcManager();
  ~TOds_ItemNpcManager();
  TOds_ItemNpcManager(const TOds_ItemNpcManager&) = delete;
  TOds_ItemNpcManager& operator=(const TOds_ItemNpcManager&) = delete;

  // Marks the kind's picture set loaded (the pictures come with the kind's feature).
  void LoadKindPictures(std::uint8_t kind) { loadedKinds_.set(kind); }
  bool KindLoaded(std::uint8_t kind) const { return loadedKinds_.test(kind); }
  // Every item and the stalls freed, no kind loaded.
  void Clear();
  // The item in slot 0..2499, null otherwise.
  ItemNpc* ItemNpcAt(int slot) const;
  // The first empty slot, -1 when all are used.
  int FindFreeSlot() const;
  // One past the highest occupied slot: loops over the items run up to it.
  int HighWater() const { return highWater_; }
  int Count() const;
  // The slot of the first item of the id and kind, -1 when none.
  int IndexOfItemNpc(std::uint32_t id, std::uint8_t kind) const;
  // A new record with the kind's defaults and placement at (x, y); its slot, -1 when all are used.
  int AddItemNpc(std::uint32_t id, std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint8_t subKind,
                 std::uint8_t state);
  ItemNpc* ItemNpcOf(std::uint32_t id, std::uint8_t kind) const;
  // Item 0 becomes 255; nothing for an unknown campfire.
  void SetGrillItem(std::uint32_t id, std::uint8_t item);
  // The fire's glow size becomes 3 at size 1, else 1.
  void SetFireState(std::uint32_t id, std::uint8_t size);
  // A castle's completion: the change floats, the stage follows; at the threshold a castle of
  // another organisation than `ownOrganisation` (when that is known) starts its finishing effect.
  void SetItemNpcValue(std::uint8_t kind, std::uint32_t id, std::uint8_t value, std::uint8_t threshold,
                       const Bytes* ownOrganisation);
  // Frees the record (not a castle whose finishing effect plays); true when one went.
  bool RemoveItemNpc(std::uint32_t id, std::uint8_t kind);
  // A wish object at (x - 110, y - 290): picture 0 is picture 46 with kind 255, a picture below
  // 256 is variant 0 with that kind, any other variant picture - 255 with kind 255.
  void AddWishTree(std::uint16_t id, std::uint16_t x, std::uint16_t y, std::uint16_t picture);
  bool OwnCastle = false;

  // The placing check: the point lies near a castle, an ore area or a stall.
  bool IsNearItemNpc(std::int32_t x, std::int32_t y) const;
  // A walk tile (16 pixels) inside a work area's footprint: 5 tiles wide and 2 high from each
  // of its points.
  bool IsWorkAreaTile(std::int32_t tx, std::int32_t ty) const;

  // A stall of the owner replaces the one before; its record (kind 22) stands at (x, y + 60).
  StallObject& AddStall(const StallObject& stall);
  // The object, its owner's stall mark and the goods it shows on the ground; true when the
  // object was there.
  bool RemoveStall(std::uint32_t ownerId);
  const StallObject* StallOf(std::uint32_t ownerId) const;
  bool HasCategory(std::uint8_t category) const { return KindLoaded(category); }
  void EnsureCategory(std::uint8_t category) { LoadKindPictures(category); }
  const std::vector<StallObject>& Stalls() const { return stalls_; }

  // The wish tree's lights: the lit light numbers, the chase and its direction (1 up, 2 down).
  std::vector<std::uint8_t> LitLights;
  bool ChaseRunning = false;
  std::uint8_t ChaseDirection = 0;
  // A new light pattern with `random(n)` giving 0..n-1; the chase's next step.
  void NewLightPattern(const std::function<int(int)>& random);
  void NextLightStep();

 private:
  std::vector<StallObject> stalls_;
  std::array<std::unique_ptr<ItemNpc>, kItemSlots> slots_;
  int highWater_ = 0;
  std::bitset<256> loadedKinds_;
};

// The one manager, none until a placed-object message made it.
TOds_ItemNpcManager* ItemNpcManager();
TOds_ItemNpcManager& EnsureItemNpcManager();
void FreeItemNpcManager();

// The ground items a stall's goods become: of the first ten 3-byte goods (kind byte, item id),
// the item id, the state (the kind byte + 20) and the map point by the stall kind's layout
// around the owner's point. None for stall kinds outside 1..10.
struct StallGoodsPlace {
  std::uint16_t itemId = 0;
  std::uint8_t state = 0;
  std::int32_t x = 0, y = 0;
};
std::vector<StallGoodsPlace> StallGoodsPlaces(const StallObject& stall);

// Colours of stall kinds 1..10 (0 for other kinds).
std::uint16_t StallColourOfKind(int kind);

}  // namespace xv
