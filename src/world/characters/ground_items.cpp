/*
 * Keeps the tables of items and remains lying on the ground and steps them through their states.
 * An item asked for goes from lying to kPickUpAsked and is then removed or, on refusal, lies
 * again; an own drop waits in kOwnDropWaiting until AddDropped confirms it. Remains use state 0
 * for lying and 1 for asked. The cursor holds a plain pointer to the object it carries, so an
 * object that may be carried has to be released from it before its slot is freed. CollectVisible
 * hands the objects near the view to the map's draw list.
 */
#include "world/characters/ground_items.h"

#include <memory>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/scene_link.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kGroundRemainsSuffix = "的遗物"_gbk;
constexpr std::string_view kGroundSomeoneRemains = "某人的遗物"_gbk;
constexpr std::string_view kGroundNamelessRemains = "无名遗物"_gbk;
constexpr std::string_view kGroundNoLoad = "负重不足无法捡取"_gbk;
constexpr std::string_view kGroundNoRight = "你无权捡取此遗物"_gbk;
constexpr std::string_view kGroundTakenByOther = "物品已被别人捡走"_gbk;

// The cursor stops carrying `object`; true when it carried it.
bool GroundLetGoOf(const HitObject* object) {
  Tqe_Cursor* cursor = GameCursor();
  // Comparing the object first keeps the removal of one object from emptying a cursor that carries
  // another.
  if (cursor == nullptr || object == nullptr || cursor->CarriedObject != object) return false;
  cursor->SetCarrying(false);
  cursor->DrawCarried = false;
  cursor->CarriedObject = nullptr;
  return true;
}

// The half-open rectangle around the view in which a table's objects join the draw list, by
// scene kind; none for scenes without a map view of their own.
struct GroundMargins {
  std::int32_t left, top, right, bottom;
};

const GroundMargins* GroundMarginsOf(std::uint8_t sceneKind, const GroundMargins& tile, const GroundMargins& scene) {
  if (sceneKind == 0) return &tile;
  if (sceneKind == 1 || sceneKind == 6 || sceneKind == 8) return &scene;
  return nullptr;
}

bool GroundInView(const GroundMargins& m, std::int32_t vx, std::int32_t vy, std::int32_t x, std::int32_t y) {
  // With the view at x = 1000 and margins of -14 and 814, objects from 986 to 1813 are in; 1814 is
  // out.
  return x >= vx + m.left && x < vx + m.right && y >= vy + m.top && y < vy + m.bottom;
}

// Items are matched by their full description and state, as the place carries no slot number. Of
// two identical items on one spot either may be found, which makes no visible difference.
bool AtPlace(const Tqe_GroundItem& g, const GroundPlace& p, std::uint8_t state) {
  return g.ItemId == p.item.id && g.Value == p.item.value && g.Sub == p.item.sub && g.X == p.x && g.Y == p.y &&
         g.State == state;
}

// Without a stage the answer is -1.
std::int64_t GroundOwnId() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage ? static_cast<std::int64_t>(stage->OwnId) : -1;
}

}  // namespace

// Frees the items for a change of area and returns the own ones whose pick-up or drop was still
// unanswered, so that the caller can settle them.
std::vector<Tqe_GdItemManager::OwnFreed> Tqe_GdItemManager::ClearForArea() {
  const bool keepPlaced = keepPlacedItems && keepPlacedItems();
  std::vector<OwnFreed> ownFreed;
  for (int i = 0; i < items_.Top(); ++i) {
    const Tqe_GroundItem* g = items_.At(i);
    // When placed items are kept, those above kPlacedBase stay; one exactly at kPlacedBase is
    // freed. An unset hook keeps none.
    if (g == nullptr || (keepPlaced && g->State > Tqe_GroundItem::kPlacedBase)) continue;
    // The key and state are copied out now, since g is gone after Free.
    if (g->State == Tqe_GroundItem::kPickUpAsked || g->State == Tqe_GroundItem::kOwnDropWaiting)
      ownFreed.push_back({g->Key(), g->State});
    // A reload takes the carried item quietly: nobody took it.
    DropCarriedOf(i);
    items_.Free(i, true);
  }
  items_.LowerTop();
  return ownFreed;
}

Tqe_GroundItem* Tqe_GdItemManager::AddItem(const GroundPlace& place) {
  return AddPlacedItem(place, Tqe_GroundItem::kLying, 0);
}

Tqe_GroundItem* Tqe_GdItemManager::AddDropped(std::int32_t ownerId, const GroundPlace& place) {
  if (ownerId == GroundOwnId()) {
    // The own drop is already on the ground, waiting. Confirming it in place avoids a second copy
    // of the same item.
    if (const int slot = FindAt(place, Tqe_GroundItem::kOwnDropWaiting); slot >= 0) {
      Tqe_GroundItem* g = items_.At(slot);
      g->State = Tqe_GroundItem::kLying;
      return g;
    }
  }
  // A dropped item takes no hole below a full high-water mark.
  if (items_.Top() >= kSlots) return nullptr;
  return AddItem(place);
}

// Returns null when no slot is free; otherwise the table owns the item and the pointer is
// borrowed.
Tqe_GroundItem* Tqe_GdItemManager::AddPlacedItem(const GroundPlace& place, std::uint8_t state, std::int64_t ownerKey) {
  const int slot = items_.FirstFree();
  if (slot < 0) return nullptr;
  auto g = std::make_unique<Tqe_GroundItem>();
  g->X = place.x;
  g->Y = place.y;
  g->Sub = place.item.sub;
  g->ItemId = place.item.id;
  g->Value = place.item.value;
  // An owner key of -1 marks an own drop and overrides the state passed in. The parameter is 64
  // bits wide so that the unsigned key 4294967295 remains distinct from -1.
  if (ownerKey == -1) {
    g->State = Tqe_GroundItem::kOwnDropWaiting;
  } else {
    g->State = state;
    g->OwnerKey = static_cast<std::uint32_t>(ownerKey);
  }
  return &items_.Put(slot, std::move(g));
}

Tqe_GdItemManager::Removed Tqe_GdItemManager::RemovePickedUp(const GroundPlace& place) {
  // A lying item is preferred to one asked for. If both match, the lying one goes and the own
  // request stays open; the result tells the caller which it was.
  if (const int lying = FindAt(place, Tqe_GroundItem::kLying); lying >= 0) {
    RemoveAt(lying);
    return Removed::Lying;
  }
  if (const int asked = FindAt(place, Tqe_GroundItem::kPickUpAsked); asked >= 0) {
    RemoveAt(asked);
    return Removed::OwnPickUp;
  }
  return Removed::None;
}

void Tqe_GdItemManager::PickUpDone(const GroundPlace& place) {
  // An item that is already gone, for instance after a change of area, is passed over.
  if (const int slot = FindAt(place, Tqe_GroundItem::kPickUpAsked); slot >= 0) RemoveAt(slot);
}

bool Tqe_GdItemManager::PickUpRefused(const GroundPlace& place) {
  const int slot = FindAt(place, Tqe_GroundItem::kPickUpAsked);
  if (slot < 0) return false;
  // Lying again, the item returns to the draw list and can be asked for anew.
  items_.At(slot)->State = Tqe_GroundItem::kLying;
  return true;
}

void Tqe_GdItemManager::RemoveOwnDrop(const ItemKey& item) {
  // Matches by item key alone, without a place, and takes the first waiting drop of that key.
  const int slot = items_.FindFirst([&](const Tqe_GroundItem& g) {
    return g.Key() == item && g.State == Tqe_GroundItem::kOwnDropWaiting;
  });
  if (slot >= 0) items_.Free(slot, true);
}

bool Tqe_GdItemManager::RequestPickUp(Tqe_GroundItem& item) {
  // Only an item held in this table and still lying can be asked for, so a second request for it
  // answers false.
  if (IndexOf(item) < 0 || item.State != Tqe_GroundItem::kLying) return false;
  item.State = Tqe_GroundItem::kPickUpAsked;
  return true;
}

bool Tqe_GdItemManager::DropCarriedOf(int slot) {
  const Tqe_GroundItem* g = items_.At(slot);
  if (g == nullptr) return false;
  if (CarriedSlot == slot) CarriedSlot = -1;
  // The cursor is released first, whatever the flag says; true means the item was carried by
  // either account. Call this before freeing the slot, or the cursor keeps a pointer to a dead
  // item.
  return GroundLetGoOf(g) || g->OnCursor != 0;
}

void Tqe_GdItemManager::RemoveAt(int slot) {
  if (items_.At(slot) == nullptr) return;
  // The note appears only when the item was taken from the player's cursor; other removals are
  // silent.
  if (DropCarriedOf(slot)) AddStageNote(kGroundTakenByOther, 0);
  items_.Free(slot);
}

void Tqe_GdItemManager::CollectVisible(std::int32_t originX, std::int32_t originY) {
  static constexpr GroundMargins kTile{-14, -14, 814, 554};
  static constexpr GroundMargins kScene{-18, -18, 818, 558};
  Tqe_MapCtrl* view = MapView();
  const GroundMargins* m = GroundMarginsOf(TheSceneLink().SceneKind(), kTile, kScene);
  if (view == nullptr || m == nullptr) return;
  items_.ForEach([&](Tqe_GroundItem& g) {
    // An item asked for disappears at once, before the answer arrives; PickUpRefused brings it
    // back.
    if (g.State != Tqe_GroundItem::kPickUpAsked && GroundInView(*m, originX, originY, g.X, g.Y))
      view->AddDrawItem(&g, DrawKind::GroundItem, 0, g.X, g.Y);
  });
}

void Tqe_GdItemManager::RemoveItems(std::uint32_t ownerKey, int kind) {
  // Kind -1 removes the owner's placed items of every kind; another value removes the first one of
  // that kind. The single removal goes through RemoveAt and may leave a note, while the loop below
  // stays quiet.
  if (kind != -1) {
    if (const int slot = FindOwned(ownerKey, kind); slot >= 0) RemoveAt(slot);
    return;
  }
  for (int i = 0; i < items_.Top(); ++i) {
    const Tqe_GroundItem* g = items_.At(i);
    // The state test spares items that merely lie on the ground: AddItem gives them owner key 0,
    // which could equal the key asked for.
    if (g == nullptr || g->OwnerKey != ownerKey || g->State < Tqe_GroundItem::kPlacedBase) continue;
    DropCarriedOf(i);
    items_.Free(i, true);
  }
  items_.LowerTop();
}

int Tqe_GdItemManager::FindOwned(std::uint32_t ownerKey, int kind) const {
  return items_.FindFirst([&](const Tqe_GroundItem& g) {
    // The kind is stored in the state as an offset: kind 2 is state kPlacedBase + 2. Comparing as
    // int keeps a large kind from wrapping into a valid state.
    return g.OwnerKey == ownerKey && static_cast<int>(g.State) == kind + Tqe_GroundItem::kPlacedBase;
  });
}

int Tqe_GdItemManager::FindAt(const GroundPlace& place, std::uint8_t state) const {
  return items_.FindFirst([&](const Tqe_GroundItem& g) { return AtPlace(g, place, state); });
}

int Tqe_GdItemManager::IndexOf(const Tqe_GroundItem& item) const {
  // Compares addresses, not contents, so an identical item in another slot does not count.
  return items_.FindFirst([&](const Tqe_GroundItem& g) { return &g == &item; });
}

void Tqe_Body::Setup(std::int32_t ownerId, std::uint16_t itemId, std::uint16_t value, std::uint16_t x, std::uint16_t y) {
  OwnerId = ownerId;
  ItemId = itemId;
  Value = value;
  X = x;
  Y = y;
  State = 0;
  // Owner id 0 means remains without an owner, and no player is looked up.
  if (ownerId == 0) {
    Label = Bytes(kGroundNamelessRemains);
    return;
  }
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* owner = players ? players->PlayerAt(players->IndexOfId(ownerId)) : nullptr;
  // The name is resolved here and stored, so an owner absent from the player list at this moment
  // leaves the general label, even if he appears later.
  Label = owner ? Tqe_ManManager::CleanName(owner->GetName()) + Bytes(kGroundRemainsSuffix) : Bytes(kGroundSomeoneRemains);
}

void Tqe_BodyManager::AddBody(std::int32_t ownerId, std::uint16_t itemId, std::uint16_t value, std::uint16_t x,
                              std::uint16_t y) {
  const int slot = bodies_.FirstFree();
  // With the table full the new remains are dropped without notice.
  if (slot < 0) return;
  auto body = std::make_unique<Tqe_Body>();
  body->Setup(ownerId, itemId, value, x, y);
  bodies_.Put(slot, std::move(body));
}

void Tqe_BodyManager::Clear() {
  // The cursor lets go before the remains are destroyed, since it would otherwise point at freed
  // memory.
  bodies_.ForEach([](Tqe_Body& b) { GroundLetGoOf(&b); });
  bodies_.Clear();
}

void Tqe_BodyManager::RemoveAt(int slot) {
  const Tqe_Body* body = bodies_.At(slot);
  if (body == nullptr) return;
  // The release comes first in the condition, so it happens even when OnCursor is already set.
  if (GroundLetGoOf(body) || body->OnCursor != 0) AddStageNote(kGroundTakenByOther, 0);
  bodies_.Free(slot);
}

int Tqe_BodyManager::IndexOf(const Tqe_Body& body) const {
  return bodies_.FindFirst([&](const Tqe_Body& b) { return &b == &body; });
}

void Tqe_BodyManager::CollectVisible(std::int32_t originX, std::int32_t originY) {
  // The margins are wider than those of the items: 39 px instead of 14 at the sides on tile maps.
  static constexpr GroundMargins kTile{-39, -15, 839, 555};
  static constexpr GroundMargins kScene{-53, -20, 853, 560};
  Tqe_MapCtrl* view = MapView();
  const GroundMargins* m = GroundMarginsOf(TheSceneLink().SceneKind(), kTile, kScene);
  if (view == nullptr || m == nullptr) return;
  bodies_.ForEach([&](Tqe_Body& b) {
    if (b.State != 1 && GroundInView(*m, originX, originY, b.X, b.Y)) view->AddDrawItem(&b, DrawKind::Body, 0, b.X, b.Y);
  });
}

void Tqe_BodyManager::RemovePickedUp(std::uint16_t itemId, std::uint16_t value, std::uint16_t x, std::uint16_t y) {
  // Lying remains are tried first, then those asked for, so one call covers both another player's
  // pick-up and the own one.
  int slot = FindAt(itemId, value, 0, x, y);
  if (slot < 0) slot = FindAt(itemId, value, 1, x, y);
  if (slot >= 0) RemoveAt(slot);
}

void Tqe_BodyManager::PickUpRefused(std::uint16_t itemId, std::uint16_t value, std::int32_t ownId) {
  // The refusal names no place, so the first remains with this id and value are taken, in whatever
  // state they are.
  const int slot = bodies_.FindFirst([&](const Tqe_Body& b) { return b.ItemId == itemId && b.Value == value; });
  if (slot < 0) return;
  Tqe_Body* body = bodies_.At(slot);
  if (body->State == 1) body->State = 0;
  // The reason is worked out from the owner: the player's own remains can only have been too
  // heavy, those of others were not his to take.
  AddStageNote(body->OwnerId == ownId ? kGroundNoLoad : kGroundNoRight, 0);
}

bool Tqe_BodyManager::RequestPickUp(Tqe_Body& body) {
  // Remains already asked for or not in this table are turned down, leaving their state alone.
  if (body.State != 0 || IndexOf(body) < 0) return false;
  body.State = 1;
  return true;
}

int Tqe_BodyManager::FindAt(std::uint16_t itemId, std::uint16_t value, std::uint8_t state, std::uint16_t x,
                            std::uint16_t y) const {
  return bodies_.FindFirst([&](const Tqe_Body& b) {
    return b.ItemId == itemId && b.Value == value && b.State == state && b.X == x && b.Y == y;
  });
}

}  // namespace xv
