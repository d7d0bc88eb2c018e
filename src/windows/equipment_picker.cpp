/*
 * Lists the carried items that suit one equipment action and turns a picked row into a request.
 * ShowEquipmentPicker stores the action kind in Context2, copies the fitting items into EntryTable
 * and adds a line for each, so row n reads entry n - 1. The row handlers test the entry against
 * its limit and either show a notice or send its id, value and quality. The lists filled by item
 * use share that table and reach their handlers through ChooseEquipmentListRow and
 * HoverEquipmentListRow.
 */
#include "windows/equipment_picker.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "windows/choice_list_table.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;
using choice_rows::Request;

constexpr std::uint16_t kPickerTitleColour = 2113, kPickerRowColour = 31;
constexpr std::string_view kAtTheLimit = "已经到该物品最大上限无法使用"_gbk;
constexpr std::string_view kHolesMade = "目前该装备打洞数: "_gbk;
constexpr std::string_view kHoleLimit = "该装备洞数上限: "_gbk;
constexpr std::uint8_t kTopRefineValue = 18;
constexpr int kItemLists = 4;

bool Between(std::int32_t v, std::int32_t first, std::int32_t last) { return v >= first && v <= last; }

// The entry of a 1-based row, or none outside the table.
const OdsItemEntry* EntryOfRow(const TOds_Form& form, std::int32_t row) {
  // The bound is the table's full size, not the number of rows shown.
  if (row < 1 || static_cast<std::size_t>(row) > form.EntryTable.size()) return nullptr;
  return &form.EntryTable[static_cast<std::size_t>(row - 1)];
}

const OdsItemEntry* EntryOfIndex(const TOds_Form& form, std::int32_t index) { return EntryOfRow(form, index + 1); }

// Takes only the capacity that ItemFlagNone writes through its second argument; the returned flag,
// which EquipmentFits tests, is ignored here.
std::int32_t HoleCapacity(std::uint16_t id) {
  std::int32_t capacity = 0;
  ItemFlagNone(id, capacity);
  return capacity;
}

// Byte 5 of the inlay record named by the value: the holes punched (0 without a record).
int HolesPunched(std::uint16_t value) {
  // An index of 0 or below counts as no record. The rest array starts at byte 2 of the record, so
  // rest[3] is byte 5.
  const std::int32_t at = FindInlayEntry(value);
  return at > 0 ? InlayTable[static_cast<std::size_t>(at)].rest[3] : 0;
}

// Bytes 10, 14 and 18 of the record: a stone in socket 1, 2, 3.
bool StoneInSocket(std::uint16_t value, int socket) {
  const std::int32_t at = FindInlayEntry(value);
  // Socket 1 reads rest[8], which is byte 10, and socket 3 reads rest[16], byte 18. The socket is
  // not checked here, so callers must pass 1..3.
  return at > 0 && InlayTable[static_cast<std::size_t>(at)].rest[static_cast<std::size_t>(4 + 4 * socket)] != 0;
}

// The hole count sits in bits 2 and 3 of the value, so it is 0..3: value 13 (binary 1101) gives 3,
// value 22 (binary 10110) gives 1. The socket punches count through the inlay record instead.
int HoleCount(std::uint16_t value) { return (value >> 2) & 3; }

// Appends five bytes to the head: id and value as words, then quality. It returns the request by
// value so that a handler can add its own trailing field.
Request ItemRequest(std::initializer_list<std::uint8_t> head, const OdsItemEntry& e) {
  Request r(head);
  r.Word(e.itemId).Word(e.value).Byte(e.quality);
  return r;
}

// The side panel with either the limit text or the holes made and the limit.
void DrawHolePanel(const TOds_Form& form, int holes, int capacity) {
  if (form.Context > 0) DrawMenuPicture(form.Context, form.Left + 298, form.Top, true);
  if (holes >= capacity) {
    DrawSmallText(form.Left + 315, form.Top + 30, kAtTheLimit, LineLook(kPickerRowColour, 168));
    return;
  }
  Bytes made(kHolesMade), most(kHoleLimit);
  made += std::to_string(holes);
  most += std::to_string(capacity);
  // size() counts bytes and a Chinese character takes two in GBK, so the argument grows by 16 for
  // each such character and by 8 for each digit.
  DrawSmallText(form.Left + 312, form.Top + 30, made, LineLook(kPickerRowColour, 8 * static_cast<std::int32_t>(made.size())));
  DrawSmallText(form.Left + 312, form.Top + 60, most, LineLook(kPickerRowColour, 8 * static_cast<std::int32_t>(most.size())));
}

}  // namespace

std::uint8_t RefineItemClass(std::uint16_t id) { return Kind6Order(id); }

// Reads the kind from Context2, so that must be set before any item is tested. The item's value
// plays no part in the choice.
bool EquipmentFits(const TOds_Form& form, std::uint16_t id, std::uint16_t, std::uint8_t quality) {
  const std::int32_t kind = form.Context2;
  if (kind == kPickRepairByNpc || kind == kPickRepairKit || Between(kind, kPickFirstRemover, kPickLastRemover)) {
    std::int32_t capacity = 0;
    return ItemFlagNone(id, capacity) != 0 && capacity != 0;
  }
  if (Between(kind, kPickFirstPunch, kPickLastPunch)) {
    std::int32_t capacity = 0;
    // Each punch kind matches one item flag: 37407 needs flag 1, 37414 needs flag 8. An item with
    // no hole capacity is left out even when its flag matches.
    return ItemFlagNone(id, capacity) == kind - (kPickFirstPunch - 1) && capacity != 0;
  }
  // Maps 37512..37515 to classes 1..4; an item outside the refinable ones has class 0 and so
  // matches no stone.
  if (Between(kind, kPickFirstRefine, kPickLastRefine)) return RefineItemClass(id) == kind - (kPickFirstRefine - 1);
  if (kind == kPickCombination) return id == form.PendingItem && quality == ItemRecord(id).fullValue;
  return false;
}

std::size_t CollectFittingEquipment(TOds_Form& form, const Tqe_Role& role) {
  std::size_t taken = 0;
  for (int list = 1; list <= kItemLists; ++list) {
    const RoleItemList& items = role.ItemList(list);
    // Clamped so that a Length below zero or beyond the array cannot lead the loop outside
    // Entries.
    const int used = std::clamp(items.Length, 0, RoleItemList::kRoom);
    // A full entry table ends the walk quietly; further fitting items are not listed.
    for (int i = 0; i < used && taken < form.EntryTable.size(); ++i) {
      const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
      // Id 0 marks an empty slot. The slot's SubValue is what the picker calls quality.
      if (e.ItemId == 0 || !EquipmentFits(form, e.ItemId, e.Value, e.SubValue)) continue;
      form.EntryTable[taken++] = {e.ItemId, e.Value, e.SubValue};
    }
  }
  return taken;
}

void ShowEquipmentPicker(TOds_Form& form, std::int32_t kind) {
  // The item information window is the default hover; the punch kinds replace it with the hole
  // panel.
  void (*hover)(TOds_Form&, std::int32_t) = ShowRowItemInfo;
  void (*chosen)(TOds_Form&, std::int32_t) = nullptr;
  if (kind == kPickRepairByNpc || kind == kPickRepairKit)
    chosen = RepairEquipment;
  else if (kind == kPickCombination)
    chosen = CombineWithItem;
  else if (Between(kind, kPickFirstPunch, kPickLastPunch))
    hover = DrawSocketInfo, chosen = PunchInlayHole;
  else if (Between(kind, kPickFirstRemover, kPickLastRemover))
    chosen = KnockOutStone;
  else if (Between(kind, kPickFirstRefine, kPickLastRefine))
    chosen = UpgradeSpecialItem;
  else
    return;
  // The combination window stores the required item and the recipe before it asks for the list.
  const std::int32_t required = form.PendingItem, recipe = form.Context4;
  StartServerList(form, {280, 140, 275, 326, "cwugon2", "请选择武器装备"_gbk, kPickerTitleColour, false, kPickerRowColour, 0});
  // Put back before the walk, because the combination filter compares each id with PendingItem.
  // CombineWithItem later sends Context4.
  form.PendingItem = required;
  form.Context4 = recipe;
  // Must come before CollectFittingEquipment, whose filter depends on it; several row handlers
  // read it again when a row is picked.
  form.Context2 = kind;
  if (form.CloseButton != nullptr) form.CloseButton->SetBounds(260, 18, 16, 16);
  const Tqe_Role* role = Role();
  // Without a role the list is still shown, only empty.
  const std::size_t rows = role != nullptr ? CollectFittingEquipment(form, *role) : 0;
  // Lines, value lists and entry table must stay in step: the hover reads Values1..3 by index,
  // while the row handlers read EntryTable by the same position.
  for (std::size_t n = 0; n < rows; ++n) {
    const OdsItemEntry& e = form.EntryTable[n];
    const Bytes name = ItemRecord(e.itemId).name.Text();
    form.AddLine(name);
    form.ValueTexts.push_back(name);
    form.Values1.push_back(e.itemId);
    form.Values2.push_back(e.value);
    form.Values3.push_back(e.quality);
  }
  form.HeaderTop1 = 42;
  if (form.Context == 0) form.Context = MenuPicture("add004");
  // The form is captured by reference and the handler pointer by copy, since the local variable is
  // gone by the time a row is picked.
  form.OnRowChosen = [&form, chosen](std::int32_t row) { chosen(form, row); };
  form.OnRowHover = [&form, hover](std::int32_t index) { hover(form, index); };
  form.ShowList(2);
  form.SetRowHeight(20);
  form.TextTop = 58;
}

void RepairEquipment(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  if (e == nullptr) return;
  if (e->quality >= ItemRecord(e->itemId).fullValue) return choice_rows::Notice("此物品良率完整,无须修复"_gbk);
  // The closing byte tells the two repairs apart: 2 for the kit, 1 for the NPC.
  choice_rows::Send(ItemRequest({0x9F, 0x39}, *e).Byte(form.Context2 == kPickRepairKit ? 0x02 : 0x01));
}

// Needs no quality test of its own, as the filter lists only the required item at full quality.
void CombineWithItem(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  if (e == nullptr) return;
  if (Tqe_MsgSender* s = ListSender()) s->SendCmd27(form.Context4, e->itemId, e->value, e->quality);
}

void PunchInlayHole(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  if (e == nullptr) return;
  // The holes come from the inlay record and the limit from the item id; a value without a record
  // counts as 0 holes.
  if (HolesPunched(e->value) >= HoleCapacity(e->itemId)) return choice_rows::Notice(kAtTheLimit);
  choice_rows::Send(ItemRequest({0x31, 0xBB, 0x01}, *e).Word(form.Context2));
}

void KnockOutStone(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  const std::int32_t kind = form.Context2;
  // The kind test keeps the socket below within 1..3; kind 1, for example, would give socket 37417
  // and index far outside the record.
  if (e == nullptr || !Between(kind, kPickFirstRemover, kPickLastRemover)) return;
  // 37415 empties socket 3, 37416 socket 2, 37417 socket 1.
  const int socket = kPickLastRemover + 1 - kind;
  if (!StoneInSocket(e->value, socket)) return choice_rows::Notice("无法敲除，没有相对应的镶嵌石"_gbk);
  choice_rows::Send(ItemRequest({0x31, 0xBB, 0x02}, *e).Word(kind));
}

void UpgradeSpecialItem(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  if (e == nullptr) return;
  if (e->value >= kTopRefineValue) return choice_rows::Notice("已达上限"_gbk);
  // Here the kind goes before the item's id, value and quality, so ItemRequest, which puts them
  // straight after the head, does not fit.
  choice_rows::Send(Request({0x31, 0xBF}).Word(form.Context2).Word(e->itemId).Word(e->value).Byte(e->quality));
}

void ExchangeGradedEquipment(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  if (e == nullptr) return;
  std::int32_t itemClass = 0;
  const std::uint8_t grade = ItemGradeOf(e->itemId, itemClass);
  // An item without a grade is passed over with no notice and no request.
  if (grade == 0) return;
  if (e->quality < ItemRecord(e->itemId).fullValue) return choice_rows::Notice("完整物品方可置换"_gbk);
  choice_rows::Send(Request({0x31, 0xB9}).Byte(grade).Word(e->itemId).Word(e->value).Byte(e->quality));
}

void AddGradedEquipmentHole(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  if (e == nullptr) return;
  std::int32_t itemClass = 0;
  if (ItemGradeOf(e->itemId, itemClass) == 0) return;
  // The item's class doubles as its hole limit: with class 2, value 4 (one hole) is sent and value
  // 8 (two holes) is refused.
  if (HoleCount(e->value) >= itemClass) return choice_rows::Notice(kAtTheLimit);
  choice_rows::Send(ItemRequest({0x31, 0xB8}, *e));
}

void AddEquipmentHole(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = EntryOfRow(form, row);
  if (e == nullptr) return;
  // The item's hole maximum is its record's 32-bit field at byte 456.
  if (HoleCount(e->value) >= ItemRecord(e->itemId).grade) return choice_rows::Notice(kAtTheLimit);
  // The id travels as two raw bytes, low byte first: 0x1234 becomes 0x34, 0x12.
  const Bytes id{static_cast<char>(e->itemId & 0xFF), static_cast<char>(e->itemId >> 8)};
  if (Tqe_MsgSender* s = ListSender()) s->SendHomeCmd81(id, e->value, e->quality);
}

void DrawSocketInfo(TOds_Form& form, std::int32_t index) {
  const OdsItemEntry* e = EntryOfIndex(form, index);
  if (e == nullptr) return;
  DrawHolePanel(form, HolesPunched(e->value), HoleCapacity(e->itemId));
}

void DrawHoleInfo(TOds_Form& form, std::int32_t index) {
  const OdsItemEntry* e = EntryOfIndex(form, index);
  if (e == nullptr) return;
  std::int32_t itemClass = 0;
  const bool graded = ItemGradeOf(e->itemId, itemClass) != 0;
  // A graded item shows its class as the limit, any other its record's grade field.
  DrawHolePanel(form, HoleCount(e->value), graded ? itemClass : ItemRecord(e->itemId).grade);
}

// True means the item id belongs to one of these lists, even when the handler itself did nothing,
// for instance on a row outside the table.
bool ChooseEquipmentListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t row) {
  if (Between(itemId, 37395, 37401)) return ExchangeGradedEquipment(form, row), true;
  if (itemId == 37402) return AddGradedEquipmentHole(form, row), true;
  if (itemId == 58513) return AddEquipmentHole(form, row), true;
  return false;
}

bool HoverEquipmentListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t index) {
  if (Between(itemId, 37395, 37401)) return ShowRowItemInfo(form, index), true;
  if (itemId == 37402 || itemId == 58513) return DrawHoleInfo(form, index), true;
  return false;
}

}  // namespace xv
