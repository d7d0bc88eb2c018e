/*
 * Keeps three holders in step with the server: the own role's bag, the items lying on the ground
 * and the remains held by the body manager. Items with a pick-up, drop or use under way sit in the
 * bag in a pending state until a server message settles them or takes them out. Several messages
 * share the nine-byte place record read by ReadPlace, some behind a character id, and its value
 * field decides between remains and ground items. Skill bonuses and timed effects go out through
 * ports that may be unset.
 */
#include "messages/item_messages.h"

#include <algorithm>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/battle_entry_cleanup.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kItemsRemovedCode = 11;
constexpr std::uint8_t kItemsDroppedCode = 13;
constexpr std::uint8_t kItemPickedUpCode = 16;
constexpr std::uint8_t kGroundObjectChangedCode = 17;
constexpr std::uint8_t kItemListCode = 36;
constexpr std::uint8_t kLootRightCode = 41;
constexpr std::uint8_t kGroundObjectsCode = 53;
constexpr std::uint8_t kGroundItemsCode = 61;
constexpr std::uint8_t kRemainsCode = 66;
constexpr std::uint8_t kRemainsUpdateCode = 131;
constexpr std::uint8_t kRemainsRefusedCode = 132;
constexpr std::uint8_t kPickUpFailedCode = 168;

constexpr std::size_t kItemListSkippedBytes = 9;
// A dropped or taken record with exactly this value goes to the body manager. HandleGroundObjects
// uses a wider test.
constexpr std::uint16_t kRemainsValue = 1;
constexpr std::uint8_t kAntidoteKind = 18;
constexpr std::uint8_t kTimedEffectKind = 27;
constexpr std::uint16_t kBonusItems[] = {58396, 58397, 58398, 37147};
constexpr int kBonusStep = 100;
constexpr std::uint16_t kWorkHotKeyItem = 28007;
constexpr int kWorkHotKeyLimit = 400;
constexpr std::uint16_t kWorkTools[] = {45001, 45007, 45010, 45401, 45403, 45421, 45423};
constexpr std::string_view kLootGranted = "授权你捡取他遗物上的物品"_gbk;
constexpr std::string_view kLootWithdrawn = "取消授权你捡取他遗物上的物品"_gbk;

Tqe_Role* ItemRole() { return Role(); }

bool IsBonusItem(std::uint16_t id) {
  return std::find(std::begin(kBonusItems), std::end(kBonusItems), id) != std::end(kBonusItems);
}

void ChangeBonus(std::uint16_t id, int delta) {
  if (const auto& change = ItemMessagePortSet().changeSkillBonus) change(id, delta);
}

// id u16, value u16, sub u8, x u16, y u16.
GroundPlace ReadPlace(BodyCursor& in) {
  GroundPlace p;
  p.item.id = in.Word();
  p.item.value = in.Word();
  p.item.sub = in.Byte();
  p.x = in.Word();
  p.y = in.Word();
  return p;
}

void SendHomeRequest(int value) {
  Tqe_StageCtrl* stage = StageCtrl();
  // Without a stage or a sender the request is dropped without a notice.
  if (Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr) sender->SendHomeCmd39(value);
}

// A lying ground item (or the own pick-up of it) leaves the map.
void RemoveGroundPlace(const GroundPlace& place, bool gushFallback) {
  Tqe_GdItemManager* ground = GroundItems();
  if (ground == nullptr) return;
  // The manager reports what it removed. If that was a pick-up the own character had asked for,
  // the bag still holds the pending item, which has to go as well or it would wait for an answer.
  switch (ground->RemovePickedUp(place)) {
    case Tqe_GdItemManager::Removed::OwnPickUp:
      if (Tqe_Role* role = ItemRole()) role->RemoveItem(place.item, ItemState::PickUpPending);
      break;
    case Tqe_GdItemManager::Removed::None:
      // Message 53 asks for this fallback and message 17 does not: a place the manager did not
      // hold is offered to the port.
      if (gushFallback)
        if (const auto& gush = ItemMessagePortSet().gushItemRemoved) gush(place);
      break;
    case Tqe_GdItemManager::Removed::Lying:
      break;
  }
}

void AddRemainsRecords(BodyCursor& in) {
  while (in.Remaining() > 0) {
    const std::int32_t owner = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t id = in.Word(), value = in.Word(), x = in.Word(), y = in.Word();
    // A record with id 0 adds nothing, but its twelve bytes have been read by now, so the next
    // record starts in the right place.
    if (id == 0) continue;
    if (Tqe_BodyManager* bodies = Bodies()) bodies->AddBody(owner, id, value, x, y);
  }
}

// The work tool that ran out asks the home for another, by the own work kind.
void AfterWorkItemUsed(Tqe_StageCtrl& ctrl, std::uint16_t id, const Tqe_Role& role) {
  const ItemMessagePorts& ports = ItemMessagePortSet();
  const int work = ports.ownWorkKind ? ports.ownWorkKind() : 0;
  // Only work kinds 3..5 with the advanced skill working go on; an unset port counts as not
  // working.
  if (work < 3 || work > 5 || !ports.advancedSkillWorking || !ports.advancedSkillWorking()) return;
  if (id == kWorkHotKeyItem) {
    const bool onHotKeys = std::any_of(role.HotKeys.begin(), role.HotKeys.end(),
                                       [](const HotKeyRecord& r) { return r.ItemId == kWorkHotKeyItem; });
    if (onHotKeys) return;
    // With none left in the bag the home is asked for more; otherwise the remaining ones are put
    // on the hot keys.
    if (role.CompareItemCount(kWorkHotKeyItem, 2, 0)) SendHomeRequest(4);
    else PutItemsOnHotKeys(ctrl, kWorkHotKeyItem, kWorkHotKeyLimit);
    return;
  }
  if (std::find(std::begin(kWorkTools), std::end(kWorkTools), id) == std::end(kWorkTools)) return;
  // Each listed tool starts the check, but the tool counted depends on the work kind: after using
  // 45421 at kind 4, request 3 goes out only if no 45001 is left.
  auto noneLeft = [&](std::uint16_t tool) { return role.CompareItemCount(tool, 2, 0); };
  if (work == 3 && noneLeft(45010)) SendHomeRequest(2);
  else if (work == 4 && noneLeft(45001)) SendHomeRequest(3);
  else if (work == 5 && noneLeft(45007)) SendHomeRequest(1);
}

}  // namespace

ItemMessagePorts& ItemMessagePortSet() {
  static ItemMessagePorts ports;
  return ports;
}

void ResetItemMessagePorts() { ItemMessagePortSet() = {}; }

void HandleItemsRemoved(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  ItemKey item;
  item.id = in.Word();
  item.value = in.Word();
  item.sub = in.Byte();
  const int count = in.Byte();
  Tqe_Role* role = ItemRole();
  if (role == nullptr) return;
  const std::uint8_t kind = ItemRecord(item.id).kind;
  // Index 0 stands for an id the item table does not hold, and the kind counts only for a known
  // id.
  const bool known = ItemIndexOf(item.id) != 0;
  // For this kind a count of 0 removes nothing and instead puts the item into the bag as Ready.
  if (known && kind == kAntidoteKind && count == 0) role->AddItem(item, ItemState::Ready);
  // Copies whose use is pending go first, then ready ones: a count of 3 with one pending takes
  // that one and two ready.
  for (int n = 0; n < count; ++n)
    if (!role->RemoveItem(item, ItemState::UsePending)) role->RemoveItem(item, ItemState::Ready);
  if (known && kind == kTimedEffectKind)
    if (const auto& start = ItemMessagePortSet().startTimedEffect) start(item.id);
  // Runs last, because it counts what the bag holds after the removal.
  AfterWorkItemUsed(ctrl, item.id, *role);
}

void HandleItemsDropped(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::int32_t owner = static_cast<std::int32_t>(in.DWord());
    const GroundPlace place = ReadPlace(in);
    if (place.item.id == 0) continue;
    if (place.item.value == kRemainsValue) {
      if (Tqe_BodyManager* bodies = Bodies()) bodies->AddBody(owner, place.item.id, place.item.value, place.x, place.y);
      continue;
    }
    if (Tqe_GdItemManager* ground = GroundItems()) ground->AddDropped(owner, place);
    // From here on only the own character's drops matter; items of others touch the ground alone.
    if (owner != static_cast<std::int32_t>(ctrl.OwnId)) continue;
    Tqe_Role* role = ItemRole();
    if (role == nullptr) continue;
    // Settling comes before the count, so the test sees the bag without the dropped item.
    role->SettleDrop(place.item, true);
    if (IsBonusItem(place.item.id) && !role->CompareItemCount(place.item.id, 1, 0)) ChangeBonus(place.item.id, -kBonusStep);
  }
}

void HandleItemPickedUp(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const GroundPlace place = ReadPlace(in);
  if (Tqe_GdItemManager* ground = GroundItems()) ground->PickUpDone(place);
  Tqe_Role* role = ItemRole();
  if (role == nullptr) return;
  // As with drops, the bag is settled before the bonus item is counted.
  role->SettlePickUp(place.item, true);
  if (IsBonusItem(place.item.id) && !role->CompareItemCount(place.item.id, 2, 0)) ChangeBonus(place.item.id, kBonusStep);
}

void HandleGroundObjectChanged(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    in.DWord();  // the character that took it
    const GroundPlace place = ReadPlace(in);
    if (place.item.id == 0) continue;
    if (place.item.value == kRemainsValue) {
      if (Tqe_BodyManager* bodies = Bodies()) bodies->RemoveTaken(place.item.id, place.item.value, place.x, place.y);
      continue;
    }
    RemoveGroundPlace(place, false);
  }
}

void HandleItemList(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // These bytes are passed over unread. After them each item takes 5, so a body of 19 bytes holds
  // two.
  in.Bytes(kItemListSkippedBytes);
  Tqe_Role* role = ItemRole();
  while (in.Remaining() > 0) {
    ItemKey item;
    item.id = in.Word();
    item.value = in.Word();
    item.sub = in.Byte();
    // Items are added to what the bag already holds; nothing is cleared first.
    if (role) role->AddItem(item, ItemState::Ready);
  }
}

void HandleLootRight(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t right = in.Byte();
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* known = players ? players->PlayerAt(players->IndexOfId(player)) : nullptr;
  // A player who is not in the list, or a right other than 1 and 2, shows nothing.
  if (known == nullptr || (right != 1 && right != 2)) return;
  AddStageNote(known->GetName() + Bytes(right == 1 ? kLootGranted : kLootWithdrawn), 0);
}

void HandleGroundObjects(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const GroundPlace place = ReadPlace(in);
    if (place.item.id == 0) continue;
    // Odd values are remains here: 1 and 3 both go to the body manager, 2 to the ground items.
    if (place.item.value % 2 == 1) {
      if (Tqe_BodyManager* bodies = Bodies()) bodies->RemovePickedUp(place.item.id, place.item.value, place.x, place.y);
      continue;
    }
    RemoveGroundPlace(place, true);
  }
}

void HandleGroundItems(Tqe_StageCtrl&, std::string_view body) {
  Tqe_GdItemManager* ground = GroundItems();
  if (ground == nullptr) return;
  Tqe_Role* role = ItemRole();
  // Clearing the ground cuts off the own requests still open, so the bag is settled for each: an
  // item asked for is taken out again, and one being dropped loses its pending mark. This must
  // come before the new records, which fill the same manager.
  for (const Tqe_GdItemManager::OwnFreed& freed : ground->ClearForArea()) {
    if (role == nullptr) continue;
    if (freed.state == Tqe_GroundItem::kPickUpAsked) role->RemoveItem(freed.item, ItemState::PickUpPending);
    else role->ClearItemState(freed.item, ItemState::DropPending);
  }
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const GroundPlace place = ReadPlace(in);
    if (place.item.id != 0) ground->AddItem(place);
  }
}

void HandleRemains(Tqe_StageCtrl&, std::string_view body) {
  // The message is a full list, so the old remains go first and an empty body leaves none.
  // HandleRemainsUpdate only adds.
  if (Tqe_BodyManager* bodies = Bodies()) bodies->Clear();
  BodyCursor in(body);
  AddRemainsRecords(in);
}

void HandleRemainsUpdate(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  AddRemainsRecords(in);
}

void HandleRemainsRefused(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  if (Tqe_BodyManager* bodies = Bodies()) bodies->PickUpRefused(id, value, static_cast<std::int32_t>(ctrl.OwnId));
}

void HandlePickUpFailed(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const GroundPlace place = ReadPlace(in);
  if (Tqe_GdItemManager* ground = GroundItems()) ground->PickUpRefused(place);
  // A refusal has two sides: the ground manager is told, and the pending copy leaves the bag, even
  // when there is no ground manager.
  if (Tqe_Role* role = ItemRole()) role->RemovePendingPickUp(place.item);
}

void RegisterItemHandlers() {
  const std::pair<std::uint8_t, void (*)(Tqe_StageCtrl&, std::string_view)> handlers[] = {
      {kItemsRemovedCode, HandleItemsRemoved},       {kItemsDroppedCode, HandleItemsDropped},
      {kItemPickedUpCode, HandleItemPickedUp},       {kGroundObjectChangedCode, HandleGroundObjectChanged},
      {kItemListCode, HandleItemList},               {kLootRightCode, HandleLootRight},
      {kGroundObjectsCode, HandleGroundObjects},     {kGroundItemsCode, HandleGroundItems},
      {kRemainsCode, HandleRemains},                 {kRemainsUpdateCode, HandleRemainsUpdate},
      {kRemainsRefusedCode, HandleRemainsRefused},   {kPickUpFailedCode, HandlePickUpFailed},
  };
  for (const auto& [code, handler] : handlers) RegisterServerMessageHandler(code, handler);
}

}  // namespace xv
