// The items lying on the ground of the map and the remains fallen players leave: two fixed-slot
// tables filled and emptied by the server's ground messages, found by their place (keys and
// position). Drawing and carrying them on the cursor come with the item cursor.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/byte_string.h"
#include "core/item_key.h"
#include "ui/hit_object.h"
#include "world/characters/slot_table.h"

namespace xv {

// A ground item is a hit object: the window manager finds it under the mouse and the cursor
// carries it; both are told when it is freed, so neither keeps a reference past its slot.
struct Tqe_GroundItem : HitObject {
  static constexpr std::uint8_t kLying = 0;
  static constexpr std::uint8_t kPickUpAsked = 1;
  static constexpr std::uint8_t kOwnDropWaiting = 16;
  static constexpr std::uint8_t kPlacedBase = 20;  // + the placed object's kind

  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  std::uint8_t Sub = 0;
  std::uint8_t State = 0;
  std::uint8_t OnCursor = 0;
  std::uint32_t OwnerKey = 0;
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;

  ItemKey Key() const { return {ItemId, Value, Sub}; }

  // The item on the cursor and let go of it; these belong to the own character's item rules and
  // are defined with them. An item of a placed object asks its owner's offer instead; only a
  // lying item is carried.
  void TakeOnCursor();
  // The cursor lets go of it over `object` (what is under the mouse).
  void DropFromCursor(const HitObject* object);
  // Asked for only when `object` is the own man and the load allows the item's weight.
  void RequestPickUp(const HitObject* object);
  // The draw-list entry: the picture with the mouse test (the carried item at the mouse, on top
  // of the frame) and, while the control bar's item labels are on, the name that also takes the
  // mouse.
  void HitTestAndLabel(std::int32_t viewX, std::int32_t viewY);
  // The plain name above the item while the item labels are off.
  void DrawName(std::int32_t viewX, std::int32_t viewY) const;
};

// A place on the ground: the item's keys and its position.
struct GroundPlace {
  ItemKey item;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
};

class Tqe_GdItemManager {
 public:
  static constexpr int kSlots = 10000;
  // What a removal by place found.
  enum class Removed { None, Lying, OwnPickUp };

  Tqe_GdItemManager() : items_(kSlots) {}

  // What an area reload freed of the own character's: a pick-up asked for or a drop waiting.
  struct OwnFreed {
    ItemKey item;
    std::uint8_t state = 0;
  };
  // Frees every item but the placed objects' (above state 20) while `keepPlacedItems` answers
  // true; the own pick-ups and drops freed are returned for the own lists to settle.
  std::vector<OwnFreed> ClearForArea();
  Tqe_GroundItem* AddItem(const GroundPlace& place);
  // An item dropped by `ownerId`: the own drop waiting at that place lies from now on.
  Tqe_GroundItem* AddDropped(std::int32_t ownerId, const GroundPlace& place);
  // Owner key -1 is the own drop waiting for the server (state 16).
  Tqe_GroundItem* AddPlacedItem(const GroundPlace& place, std::uint8_t state, std::int64_t ownerKey);
  Removed RemovePickedUp(const GroundPlace& place);
  Removed RemoveTaken(const GroundPlace& place) { return RemovePickedUp(place); }
  void PickUpDone(const GroundPlace& place);
  bool PickUpRefused(const GroundPlace& place);
  // The first own drop waiting with these keys is freed.
  void RemoveOwnDrop(const ItemKey& item);
  // Only an item of the table lying on the ground: it waits for the pick-up's answer.
  bool RequestPickUp(Tqe_GroundItem& item);
  // A carried item leaves the cursor with the notice that someone else took it.
  void RemoveAt(int slot);
  // The items a placed world object (its owner key) shows: kind -1 all of them, else the one in
  // state kind + 20. Lying items carry no owner and are never removed here.
  void RemoveItems(std::uint32_t ownerKey, int kind);
  int FindOwned(std::uint32_t ownerKey, int kind) const;
  int FindAt(const GroundPlace& place, std::uint8_t state) const;
  int IndexOf(const Tqe_GroundItem& item) const;
  Tqe_GroundItem* At(int slot) const { return items_.At(slot); }
  int Count() const { return items_.Count(); }
  int Top() const { return items_.Top(); }
  // The items near the view (all but the own pick-ups asked for) into the map view's list.
  void CollectVisible(std::int32_t originX, std::int32_t originY);

  // The placed-objects table shows its items (kept over an area reload); none keeps nothing.
  std::function<bool()> keepPlacedItems;
  // A press on a stall's goods on the ground: another player's stall and goods slot are kept as
  // the ones the purchase window buys from and the goods are asked for (stall command 47); the
  // own stall offers nothing to its owner. Defined with the own character's item rules.
  void RequestStallGoods(std::uint32_t ownerId, std::uint8_t slot);
  // A placed object's item asks its owner's offer: the goods of the owner's stall in that slot.
  void OpenOwnerOffer(std::uint32_t ownerKey, int kind) { RequestStallGoods(ownerKey, static_cast<std::uint8_t>(kind)); }
  // The slot of the item the cursor carries, or -1.
  int CarriedSlot = -1;

 private:
  // The cursor lets go of the item of `slot` when it carries it; true when it did.
  bool DropCarriedOf(int slot);

  SlotTable<Tqe_GroundItem> items_;
};

struct Tqe_Body : HitObject {
  std::int32_t OwnerId = 0;
  Bytes Label;
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t State = 0;  // 0 lying, 1 asked for by the own character
  std::uint8_t OnCursor = 0;

  // Stores the fields and builds the label from the player table.
  void Setup(std::int32_t ownerId, std::uint16_t itemId, std::uint16_t value, std::uint16_t x, std::uint16_t y);
  // The window manager's left press: lying remains go onto the cursor with the remains icon.
  void PickOntoCursor();
  // The mouse-up or the cursor's cancel: off the cursor, then asked for when let go over
  // `object`, the own man.
  void DropFromCursor(const HitObject* object);
  void DropOn(const HitObject* object);
  // The draw-list entry with the mouse test; the label in the overlay pass.
  void Draw(std::int32_t viewX, std::int32_t viewY);
  void DrawLabel(std::int32_t viewX, std::int32_t viewY) const;
};

class Tqe_BodyManager {
 public:
  static constexpr int kSlots = 2800;
  Tqe_BodyManager() : bodies_(kSlots) {}

  // Carried remains leave the cursor quietly.
  void Clear();
  void AddBody(std::int32_t ownerId, std::uint16_t itemId, std::uint16_t value, std::uint16_t x, std::uint16_t y);
  void RemovePickedUp(std::uint16_t itemId, std::uint16_t value, std::uint16_t x, std::uint16_t y);
  void RemoveTaken(std::uint16_t itemId, std::uint16_t value, std::uint16_t x, std::uint16_t y) {
    RemovePickedUp(itemId, value, x, y);
  }
  // The first remains of the keys asked for go back to the ground; the refusal's notice names
  // whether they were the own man's.
  void PickUpRefused(std::uint16_t itemId, std::uint16_t value, std::int32_t ownId);
  bool RequestPickUp(Tqe_Body& body);
  // Carried remains leave the cursor with the notice that someone else took them.
  void RemoveAt(int slot);
  int FindAt(std::uint16_t itemId, std::uint16_t value, std::uint8_t state, std::uint16_t x, std::uint16_t y) const;
  int IndexOf(const Tqe_Body& body) const;
  Tqe_Body* At(int slot) const { return bodies_.At(slot); }
  int Count() const { return bodies_.Count(); }
  int Top() const { return bodies_.Top(); }
  void CollectVisible(std::int32_t originX, std::int32_t originY);

 private:
  SlotTable<Tqe_Body> bodies_;
};

}  // namespace xv
