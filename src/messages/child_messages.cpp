/*
 * Turns the child rows into changes of the own role, the child table, the kid table and the
 * pregnancy marks, and tells the player and the open child window about them. RegisterChildRows
 * binds the handlers to their sub-codes, and the router then passes each one its body. Role and
 * tables are fetched anew in the handlers and tested for null, so a row that comes while one is
 * absent skips that part. A child's state is held twice, as the map child's Activity and in the
 * kid table, so a handler that changes it has to think of both.
 */
#include "messages/child_messages.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "messages/family_common.h"
#include "messages/sect_child_message.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kAttributeMoney = 60, kAttributeFame = 61, kAttributeChildGift = 69;
constexpr std::int32_t kChildGiftBase = 2000;
constexpr std::size_t kItemRecord = 5, kGainRecord = 4, kKidRecord = TOds_KidManager::kListRecordSize, kLifeSkillBytes = 24;

// A 32-bit id that must not be negative: none when it is (the message is dropped).
std::optional<std::int32_t> ChildIdField(BodyCursor& in) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) return std::nullopt;
  return id;
}

double DoubleField(BodyCursor& in) {
  const std::string_view raw = in.Bytes(8);
  double value = 0;
  // The bytes are copied because a pointer into the body need not be aligned for a double. The
  // value is taken in the host's own byte order.
  std::memcpy(&value, raw.data(), sizeof value);
  return value;
}

TOds_ChildManager* Children() { return ChildManager(); }

// Without an own character the id is 0, and callers pass that on unchecked.
std::int32_t OwnId() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->Id : 0;
}

// The player table comes first; only when there is none is the effect stopped directly on the
// character manager.
void UnmarkPregnant(std::int32_t id) {
  if (Tqe_PlayerManager* players = PlayerManager()) {
    const std::int32_t ids[] = {id};
    players->UnmarkPlayers(ids);
  } else if (const Tqe_ManManager* men = ManManager()) {
    men->StopMarkEffect(id);
  }
}

// (item id, value, byte) records of 5 bytes to the end; a cut record ends the list.
template <typename Each>
void ForItemRecords(std::string_view body, Each each) {
  // Each record gets its own cursor over exactly 5 bytes, so the callback cannot shift the next
  // one. A body of 12 bytes gives two calls and leaves 2 bytes unread.
  while (body.size() >= kItemRecord) {
    BodyCursor in(body.substr(0, kItemRecord));
    const std::uint16_t id = in.Word();
    const std::uint16_t value = in.Word();
    const std::uint8_t byte = in.Byte();
    each(id, value, byte);
    body.remove_prefix(kItemRecord);
  }
}

void ChildBorn(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t sex = in.Byte();
  if (sex == 1) Notice("恭喜你生了一个胖嘟嘟的儿子"_gbk);
  if (sex == 2) Notice("恭喜你生了一个漂亮的女儿"_gbk);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // A start date other than 0 says the own role was the pregnant one, so its date and mark are
  // cleared. With 0 it was the spouse, and the mark comes off there. The birth notice depends on
  // the sex byte, but this step runs for any value of it.
  if (role->Sheet.PregnancyStart != 0) {
    role->Sheet.PregnancyStart = 0;
    UnmarkPregnant(OwnId());
  } else {
    UnmarkPregnant(role->Spouse);
  }
}

// The date in the body is the first on which a new pregnancy is possible. It is shown even when
// there is no role to store it in.
void PregnancyEnded(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const double date = DoubleField(in);
  Notice(DateTimeToGbText(date) + Bytes("之后,才能再怀孕"_gbk));
  if (Tqe_Role* role = Role()) {
    role->Sheet.PregnancyPossibleFrom = date;
    role->Sheet.PregnancyStart = 0;
  }
  UnmarkPregnant(OwnId());
}

void OwnPregnancy(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const double next = DoubleField(in);
  const double end = DoubleField(in);
  if (Tqe_Role* role = Role()) {
    role->Sheet.PregnancyPossibleFrom = next;
    role->Sheet.PregnancyStart = end;
  }
  // The second date was stored as PregnancyStart, where 0 means no pregnancy, so only another
  // value starts the mark. ChildBorn later tests the same field to tell whose pregnancy it was.
  if (end != 0)
    if (const Tqe_ManManager* men = ManManager()) men->StartMarkEffect(OwnId());
}

std::vector<std::int32_t> IdList(std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t count = in.Word();
  std::vector<std::int32_t> ids;
  // The count is a word, so at most 65535 ids are reserved whatever the body says.
  ids.reserve(count);
  for (std::uint16_t k = 0; k < count; ++k) ids.push_back(static_cast<std::int32_t>(in.DWord()));
  return ids;
}

void PlayersPregnant(Tqe_StageCtrl&, std::string_view body) {
  const std::vector<std::int32_t> ids = IdList(body);
  if (Tqe_PlayerManager* players = PlayerManager()) players->MarkPlayers(ids);
}

void PlayersNotPregnant(Tqe_StageCtrl&, std::string_view body) {
  const std::vector<std::int32_t> ids = IdList(body);
  if (Tqe_PlayerManager* players = PlayerManager()) players->UnmarkPlayers(ids);
}

void ChildNamed(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  std::string_view name = in.Rest();
  // The name ends at the first zero byte; without one the whole rest of the body is the name.
  if (const std::size_t end = name.find('\0'); end != std::string_view::npos) name = name.substr(0, end);
  if (TOds_ChildManager* children = Children()) children->RenameChild(id, name);
}

void ChildGiven(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto fame = static_cast<std::int32_t>(in.DWord());
  const auto money = static_cast<std::int32_t>(in.DWord());
  // One negative value drops the whole row, notice included, before either attribute is touched.
  if (fame < 0 || money < 0) return;
  if (Tqe_Role* role = Role()) {
    role->SetAttribute(kAttributeFame, fame);
    role->SetAttribute(kAttributeMoney, money);
    // Only the low 16 bits of the fame count, less 2000: a fame of 5000 gives 3000, 70000 gives
    // 4464 - 2000 = 2464, and 1500 gives -500. The 64-bit type leaves room for the negative
    // result.
    role->SetAttribute(kAttributeChildGift, static_cast<std::int64_t>(fame & 0xFFFF) - kChildGiftBase);
  }
  Notice("已成功将小孩送给系统"_gbk);
}

void OwnChildProfile(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, TOds_ChildManager::kProfileSize, kSectAndChildMessageCode);
  if (TOds_ChildManager* children = Children()) children->ReadOwnChildProfile(body);
}

// Moves items from the own role to its child: each record is added to the child's items and taken
// from the role's. An empty body does nothing and shows no notice.
void ItemsGiven(Tqe_StageCtrl&, std::string_view body) {
  if (!body.empty()) Notice("放置物品成功"_gbk);
  ForItemRecords(body, [](std::uint16_t id, std::uint16_t value, std::uint8_t byte) {
    if (TOds_ChildManager* children = Children()) children->AddChildItem(id, value, byte);
    if (Tqe_Role* role = Role()) {
      const ItemKey key{id, value, byte};
      // The hot keys are tried only when the ready items did not hold the key, so one record never
      // takes the item from both places.
      if (!role->RemoveItem(key, ItemState::Ready)) role->RemoveItem(key, ItemState::OnHotKeys);
    }
  });
}

void ItemsTaken(Tqe_StageCtrl&, std::string_view body) {
  if (!body.empty()) Notice("取出物品成功"_gbk);
  ForItemRecords(body, [](std::uint16_t id, std::uint16_t value, std::uint8_t byte) {
    if (Tqe_Role* role = Role()) role->AddItem({id, value, byte}, ItemState::Ready);
    // FindChildItem takes the byte before the value, the reverse of AddChildItem and of the
    // record's own order.
    if (TOds_ChildManager* children = Children()) children->FindChildItem(1, id, byte, value);
  });
}

struct EquipFields {
  std::int32_t id;
  std::uint16_t item, value;
  std::uint8_t byte, slot;
};

// Shared by the equip and unequip rows, which have the same layout. It returns nothing for a
// negative id or a slot out of range, and both callers then ignore the row.
std::optional<EquipFields> EquipFieldsOf(std::string_view body) {
  BodyCursor in(body);
  const std::optional<std::int32_t> id = ChildIdField(in);
  if (!id) return std::nullopt;
  EquipFields f{*id, in.Word(), 0, 0, 0};
  // These reads follow the order of the fields in the body. Swapping two of them would give every
  // later field the wrong bytes.
  f.value = in.Word();
  f.byte = in.Byte();
  f.slot = in.Byte();
  // Slots count from 1 in the message, so 0 is as invalid as one above kEquipmentSlots.
  if (f.slot < 1 || f.slot > TOds_ChildManager::kEquipmentSlots) return std::nullopt;
  return f;
}

// An unset hook counts as no: the window is then not on its equipment page.
bool OnEquipmentPage() {
  const auto& page = TheChildWindowPorts().onEquipmentPage;
  return page && page();
}

// For the own child the equipment itself changes, and the open window is told. For another
// player's child only the look on the map is set.
void ChildEquipped(Tqe_StageCtrl&, std::string_view body) {
  const std::optional<EquipFields> f = EquipFieldsOf(body);
  TOds_ChildManager* children = Children();
  if (!f || children == nullptr) return;
  if (f->id == children->OwnChildId()) {
    children->EquipChildItem(f->id, f->item, f->slot, f->byte, f->value);
    // The window counts slots from 0, the message from 1: slot 1 in the row is slot 0 on the page.
    if (OnEquipmentPage() && TheChildWindowPorts().showEquipped) TheChildWindowPorts().showEquipped(f->slot - 1, f->item, f->value, f->byte);
    return;
  }
  children->SetChildLook(f->id, f->item, f->slot, f->byte, f->value);
}

void ChildUnequipped(Tqe_StageCtrl&, std::string_view body) {
  const std::optional<EquipFields> f = EquipFieldsOf(body);
  TOds_ChildManager* children = Children();
  if (!f || children == nullptr) return;
  if (f->id == children->OwnChildId()) {
    children->UnequipChildItem(f->id, f->item, f->slot, f->byte, f->value);
    if (OnEquipmentPage() && TheChildWindowPorts().showUnequipped) TheChildWindowPorts().showUnequipped(f->slot - 1, f->item, f->value, f->byte);
    return;
  }
  // Another child's slot is cleared by setting item 0 there; the item named in the row is not
  // needed.
  children->SetChildLook(f->id, 0, f->slot, 0, 0);
}

void LifeSkills(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, kLifeSkillBytes, kSectAndChildMessageCode);
  if (TOds_ChildManager* children = Children()) children->ReadLifeSkills(body);
  // The skills are read before the page opens, so that it comes up with the new values.
  if (const auto& open = TheChildWindowPorts().openSkillsPage) open();
}

void ItemsGained(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The leading byte is read only to step over it; the records start behind it.
  in.Byte();
  if (TOds_ChildManager* children = Children()) children->ReadGainedItems(in.Rest());
}

void ItemsSold(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t money = in.DWord();
  in.Byte();
  // The money is the role's new total and replaces the old one; it is not the price to be added.
  if (Tqe_Role* role = Role()) role->SetAttribute(kAttributeMoney, money);
  if (TOds_ChildManager* children = Children()) children->ReadSoldItems(in.Rest());
}

void ChildState(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::optional<std::int32_t> id = ChildIdField(in);
  if (!id) return;
  const std::uint8_t state = in.Byte();
  TOds_ChildManager* children = Children();
  // The index is kept beside the pointer because StartWhirl wants the place in the table, not the
  // id.
  const int index = children != nullptr ? children->IndexOfId(*id) : -1;
  TOds_ChildMan* child = children != nullptr ? children->ChildAt(index) : nullptr;
  // A child that is not on the map ends the row here, so the kid table keeps its old state too.
  if (child == nullptr) return;
  child->Activity = state;
  if (TOds_KidManager* kids = KidManager()) kids->SetKidState(*id, state);
  if (state == 5 || state == 6) children->StartWhirl(index, 1);
  // Farming is started only for the own child; for others state 4 is just recorded.
  if (state == 4 && child == children->OwnChild) child->StartFarming();
}

void PlotToStageZero(const TOds_ChildMan& child) {
  if (const auto& stage = TheChildHooks().setPlotStage) stage(child.FarmPlot, 0);
}

// Brings a child back to its parent in state 0. The kid table is set first, since that must happen
// even without a child table. A child not yet on the map is shown beside its parent, and one
// already there is taken off its route or its plot.
void ChildBack(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (TOds_KidManager* kids = KidManager()) kids->SetKidState(id, 0);
  TOds_ChildManager* children = Children();
  if (children == nullptr) return;
  int index = children->IndexOfId(id);
  const bool wasOnMap = index >= 0;
  // The index -1 asks for a new place in the table. Further down a child already on the map passes
  // its own index and keeps its place.
  if (!wasOnMap) index = children->ShowWithParent(id, -1);
  if (TOds_ChildMan* child = children->ChildAt(index)) {
    if (child->RouteWalker()) {
      children->StartWhirl(index, 2);
      if (wasOnMap) children->ShowWithParent(id, index);
    } else if (child->Activity == 4) {
      child->Farming = 0;
      PlotToStageZero(*child);
    }
    // The state is cleared last, because the farming branch above still has to see the old 4 to
    // release the plot.
    child->Activity = 0;
  }
  const auto parentId = ManIdOfChild(id);
  if (Tqe_ManManager* men = ManManager(); men != nullptr && parentId)
    if (Tqe_Man* parent = men->ManAt(men->IndexOfId(*parentId))) parent->HasChild = 1;
}

void ChildLeft(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (TOds_ChildManager* children = Children()) children->RemoveChild(id);
  // The parent is worked out from the child's id, so the flag is cleared even when no child table
  // exists.
  if (const auto parentId = ManIdOfChild(id))
    if (Tqe_Player* parent = PlayerOfId(*parentId)) parent->HasKid = 0;
}

void WorkStopped(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  TOds_ChildManager* children = Children();
  if (TOds_ChildMan* child = children != nullptr ? children->ChildOfId(id) : nullptr) {
    // This test has to precede the change to state 7, or a farming child would keep its Farming
    // value and its plot would not go back to stage 0.
    if (child->Activity == 4) {
      child->Farming = 0;
      PlotToStageZero(*child);
    }
    child->Activity = 7;
    if (const auto& end = TheChildHooks().endTargetMode) end();
    children->WorkKind = 0;
    if (child == children->OwnChild) Notice("工具或种子用完，小孩停止做技能"_gbk);
  }
  // The kid table is told in any case, also for a child that is not on the map.
  if (TOds_KidManager* kids = KidManager()) kids->SetKidState(id, 7);
}

void ItemPickedUp(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t item = in.Word();
  // An item with index 0 is dropped before its record or name is asked for.
  if (ItemIndexOf(item) == 0) return;
  // The row names only the item, so it is added with value 0 and the fullValue of its table record
  // as the byte.
  if (TOds_ChildManager* children = Children()) children->AddChildItem(item, 0, ItemRecord(item).fullValue);
  Notice(Bytes("小孩捡到"_gbk) + ItemName(item));
}

void ItemDropped(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t item = in.Word();
  Notice(ItemName(item) + Bytes("掉落地上"_gbk));
}

void ChildrenOnMap(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The leading word is skipped; the rest goes to the child table as it is.
  in.Word();
  if (TOds_ChildManager* children = Children()) children->ReadChildList(in.Rest());
}

void KidWalkedOn(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t code = in.Word();
  if (TOds_KidManager* kids = KidManager()) kids->KidMoved(id, code);
}

void KeepResourcesSet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Only 1 switches the setting on. Any other value switches it off, and that happens without a
  // notice.
  const bool on = in.Byte() == 1;
  if (TOds_ChildManager* children = Children()) children->KeepResources = on ? 1 : 0;
  if (on) Notice("设定技能要保留的资源 完成"_gbk);
}

void PickUpAllSet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const bool on = in.Byte() == 1;
  if (TOds_ChildManager* children = Children()) children->PickUpAll = on ? 1 : 0;
}

// Unlike ItemsGiven, this changes the child's items alone: the role's items stay as they are and
// nothing is shown.
void OneItemAdded(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t byte = in.Byte();
  if (TOds_ChildManager* children = Children()) children->AddChildItem(id, value, byte);
}

void OneItemTaken(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t byte = in.Byte();
  if (TOds_ChildManager* children = Children()) children->FindChildItem(1, id, byte, value);
}

void OwnChildState(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t state = in.Byte();
  TOds_ChildManager* children = Children();
  if (children == nullptr || children->OwnChild == nullptr) return;
  children->OwnChild->Activity = state;
  if (TOds_KidManager* kids = KidManager()) kids->SetKidState(children->OwnChild->Id, 7);
}

// Id, value and old byte together name the item, as in an ItemKey; the new byte is what it changes
// to.
void ItemByteChanged(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t oldByte = in.Byte(), newByte = in.Byte();
  if (TOds_ChildManager* children = Children()) children->ChangeChildItemByte(id, value, oldByte, newByte);
}

void KidRecords(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  std::string_view records = in.Rest();
  // Cuts the list to whole records by integer division, so the reader never meets a partial one at
  // the end: two records and 3 stray bytes become two records.
  records = records.substr(0, records.size() / kKidRecord * kKidRecord);
  if (TOds_KidManager* kids = KidManager()) kids->ReadKidList(records);
}

// Only confirms the choice to the player and stores nothing; a value above 2 shows no notice.
void ResourcePlace(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  switch (in.Byte()) {
    case 0: Notice("设定资源放置小孩身上 完成"_gbk); break;
    case 1: Notice("设定资源放置钱庄 完成"_gbk); break;
    case 2: Notice("设定资源放置保险箱 完成"_gbk); break;
    default: break;
  }
}

// A row that only shows its text.
FamilyHandler NoticeRow(std::string_view text) {
  // The handler keeps the view, not the characters, so the text must live as long as the router's
  // table.
  return [text](Tqe_StageCtrl&, std::string_view) { Notice(text); };
}

}  // namespace

// One set of hooks for the whole program, empty until the window fills it, which is why each use
// tests the hook first.
ChildWindowPorts& TheChildWindowPorts() {
  static ChildWindowPorts ports;
  return ports;
}

void RegisterChildRows(SubCodeRouter& router) {
  router.Register(kChildBorn, ChildBorn);
  router.Register(kPregnancyEnded, PregnancyEnded);
  router.Register(kChildNamed, ChildNamed);
  router.Register(66, ChildGiven);
  router.Register(kOwnChildProfile, OwnChildProfile);
  router.Register(69, ItemsGiven);
  router.Register(70, ItemsTaken);
  router.Register(71, ChildEquipped);
  router.Register(72, ChildUnequipped);
  router.Register(73, LifeSkills);
  router.Register(74, ItemsGained);
  router.Register(75, ItemsSold);
  router.Register(kChildState, ChildState);
  router.Register(77, ChildBack);
  router.Register(78, ChildLeft);
  router.Register(79, WorkStopped);
  router.Register(80, ItemPickedUp);
  router.Register(81, ItemDropped);
  router.Register(kChildrenOnMap, ChildrenOnMap);
  router.Register(83, KidWalkedOn);
  // Shows the same text as KeepResourcesSet but leaves the setting alone; row 90 is the one that
  // changes it.
  router.Register(86, NoticeRow("设定技能要保留的资源 完成"_gbk));
  router.Register(87, NoticeRow("设定战斗时要捡的物品 完成"_gbk));
  router.Register(90, KeepResourcesSet);
  router.Register(91, PickUpAllSet);
  router.Register(92, OneItemAdded);
  router.Register(93, OneItemTaken);
  router.Register(94, OwnChildState);
  router.Register(kOwnPregnancy, OwnPregnancy);
  router.Register(97, NoticeRow("小孩空间或负重不足"_gbk));
  router.Register(98, ItemByteChanged);
  router.Register(kPlayersPregnant, PlayersPregnant);
  router.Register(kPlayersNotPregnant, PlayersNotPregnant);
  router.Register(101, KidRecords);
  router.Register(102, NoticeRow("输入密码或暗码错误"_gbk));
  router.Register(103, ResourcePlace);
}

}  // namespace xv
