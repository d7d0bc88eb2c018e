/*
 * Turns a picked or hovered list row, or the answer to a question, into the matching item request
 * or tool action. ChooseItemListRow and HoverItemListRow dispatch by item id; each handler then
 * turns the row into data held by the form or the role, checks it, and sends a request, opens a
 * question or arms a cursor. The profession item takes two steps in one window: ChooseProfession
 * stores the choice in Context2, and ChooseProfessionTool reads it when the second list is
 * answered. Answers that arrive after a prompt look their entry or count up again, because the
 * items may have changed meanwhile.
 */
#include "windows/item_list_choices.h"

#include <algorithm>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/attribute_weapons.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/item_info_port.h"
#include "ui/weak_handle.h"
#include "windows/choice_list_table.h"
#include "windows/hot_key_use.h"
#include "windows/item_use_steps.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {

namespace {

constexpr std::uint16_t kDevotionItem = 37284;
constexpr std::uint16_t kDeityLevelItem = 37338;
constexpr std::uint8_t kTopDeityLevel = 10;
constexpr std::uint16_t kAncientAttributeItem = 44097;
constexpr std::uint8_t kTopAttributeLevel = 10;
constexpr std::uint16_t kSpecialItemsItem = 37300;
// A special item whose entry carries this value is not upgraded from the list.
constexpr std::uint16_t kFinishedSpecialItem = 1000;
constexpr std::uint16_t kRestoringDoll = 37114;
constexpr std::uint16_t kProfessionItem = 48033;
constexpr std::int32_t kMostFed = 250;
constexpr std::int32_t kEquippedWeapon = 5;

// Rows count from 1 while Values1 counts from 0, so row 2 reads Values1[1]. A missing row gives 0,
// which the callers treat as no deity.
std::int32_t DeitySlotOfRow(const TOds_Form& form, std::int32_t row) {
  return choice_rows::HasRow(form, row, 1) ? form.Values1[static_cast<std::size_t>(row - 1)] : 0;
}

// Takes a 0-based index, unlike the row handlers. An index outside the table and an entry with
// item id 0 both give null, so callers need one test. The pointer leads into the form's own table
// and must not be kept across a refill.
const OdsItemEntry* WeaponEntry(const TOds_Form& form, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(form.EntryTable2.size())) return nullptr;
  const OdsItemEntry& e = form.EntryTable2[static_cast<std::size_t>(index)];
  return e.itemId != 0 ? &e : nullptr;
}

// The tools a profession's list offers, both rows' names (an empty second row is not listed).
struct ProfessionTools {
  std::string_view first, second;
};
// Indexed by profession minus 1, in the same order as kToolActions; a change to one table's order
// must be made in the other too, or a label will start the wrong tool.
constexpr std::array<ProfessionTools, 11> kProfessionTools{{
    {"斧头"_gbk, "烧炭炉"_gbk}, {"锯子"_gbk, "刨刀"_gbk}, {"纺纱"_gbk, "织布"_gbk}, {"针线包"_gbk, {}},
    {"烤炉"_gbk, {}}, {"十字搞"_gbk, "采砂器"_gbk}, {"打铁锤"_gbk, {}}, {"打铁锤"_gbk, {}},
    {"锄头"_gbk, {}}, {"钓竿"_gbk, "渔网"_gbk}, {"锅子"_gbk, "蒸笼"_gbk},
}};
constexpr std::uint16_t kToolHeaderColour = 31, kToolRowColour = 2113;
// A tool taken up from the tools' list carries value 0 and this sub-value.
constexpr std::uint8_t kListedToolSub = 60;

// ToolCursor and ItemCursor arm a cursor with the tool; Recipes and Kinds put the tool in the
// role's Tool record and open a crafting window; None leaves the row without effect.
enum class ToolStep { None, ToolCursor, ItemCursor, Recipes, Kinds };
struct ToolAction {
  ToolStep step = ToolStep::None;
  std::uint16_t id = 0;
};
// Per profession (1..11) what its rows 1 and 2 do.
constexpr std::array<std::array<ToolAction, 2>, 11> kToolActions{{
    {{{ToolStep::ToolCursor, 45010}, {}}},
    {{{ToolStep::Recipes, 45011}, {ToolStep::ItemCursor, 45012}}},
    {{{}, {ToolStep::ItemCursor, 45009}}},
    {{{ToolStep::Kinds, 45006}, {}}},
    {{{}, {}}},
    {{{ToolStep::ToolCursor, 45007}, {}}},
    {{{ToolStep::ItemCursor, 45013}, {}}},
    {{{ToolStep::ItemCursor, 45013}, {}}},
    {{{ToolStep::ToolCursor, 45014}, {}}},
    {{{ToolStep::ToolCursor, 45001}, {ToolStep::ToolCursor, 45002}}},
    {{{ToolStep::ItemCursor, 45003}, {ToolStep::ItemCursor, 45004}}},
}};

void TellToolInHand(std::uint16_t id) {
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendItemCmd95(id, 0, kListedToolSub);
}

}  // namespace

void DeityDevotionChosen(TOds_Form& form, std::int32_t row) {
  const std::int32_t slot = DeitySlotOfRow(form, row);
  if (slot == 0) return;
  choice_rows::Send(choice_rows::Request{0x31, 0xAC}.Word(kDevotionItem).Byte(slot));
}

// Unlike the devotion handler, this one reads the deity's record before sending, so the slot must
// be 1 or 2 to index Hosting at 0 or 1. A level of 10 or more is refused here with a note and
// nothing is sent.
void DeityLevelChosen(TOds_Form& form, std::int32_t row) {
  const std::int32_t slot = DeitySlotOfRow(form, row);
  const Tqe_StageCtrl* stage = StageCtrl();
  if (slot < 1 || slot > 2 || stage == nullptr) return;
  if (stage->Hosting[static_cast<std::size_t>(slot - 1)].level >= kTopDeityLevel)
    return item_use_steps::Note("守护神等级已达上限"_gbk);
  choice_rows::Send(choice_rows::Request{0x31, 0xAC}.Word(kDeityLevelItem).Byte(slot));
}

void WeaponAttributeChosen(TOds_Form& form, std::int32_t row) {
  const OdsItemEntry* e = WeaponEntry(form, row - 1);
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (e == nullptr || ask == nullptr) return;
  Bytes question = GbkString<"确定选择「">();
  question += ItemRecord(e->itemId).name.View();
  question += "」？"_gbk;
  // The tag is the 0-based entry index: row 3 asks with tag 2, and ConfirmWeaponAttributeItem
  // reads EntryTable2[2]. BoundTo ties the callback to the form, since the answer comes after this
  // call has returned.
  ask->AskWithTag(question, row - 1, BoundTo(&form, [](TOds_Form& f, bool ok, std::int32_t entry) {
                    ConfirmWeaponAttributeItem(f, ok, entry);
                  }));
}

// The entry is fetched again from the form rather than carried through the question, so an entry
// emptied in the meantime sends nothing. ContextWord goes first in the request, ahead of the
// chosen item's id, value and quality.
void ConfirmWeaponAttributeItem(TOds_Form& form, bool ok, std::int32_t entry) {
  const OdsItemEntry* e = WeaponEntry(form, entry);
  if (!ok || e == nullptr) return;
  choice_rows::Send(
      choice_rows::Request{0xA3, 0x15}.Word(form.ContextWord).Word(e->itemId).Word(e->value).Byte(e->quality));
}

void ShowEntryTooltip(TOds_Form& form, std::int32_t index) {
  const OdsItemEntry* e = WeaponEntry(form, index);
  // A tip already showing for this same index is left alone; repeated hover calls would otherwise
  // show it again each time.
  if (e == nullptr || (ItemInfoVisible() && index == form.HoverIndex)) return;
  ShowItemInfo(e->itemId, e->value, e->quality, kRowItemTipX, kRowItemTipY, -1);
}

// Rows 1 and 2 stand for the weapon's two attributes. The weapon is read from the equipment at the
// moment of the choice and its Value serves as the serial that finds the record, so a weapon
// swapped while the list was open is judged by its own record.
void AncientWeaponAttributeChosen(TOds_Form& form, std::int32_t row) {
  if (row != 1 && row != 2) return;
  const Tqe_Role* role = Role();
  const Tqe_StageCtrl* stage = StageCtrl();
  if (role == nullptr || stage == nullptr) return;
  const RoleEquipmentSlot& weapon = role->Equipment[kEquippedWeapon];
  // Without the weapon's record the list had no rows to choose.
  const WeaponRecordView record = AncientWeaponRecord(*stage, AncientWeaponBySerial(*stage, weapon.Value));
  if (record.bytes.empty()) return;
  const std::uint8_t kind = row == 1 ? record.Kind1() : record.Kind2();
  const std::uint8_t level = row == 1 ? record.Level1() : record.Level2();
  // Level 0 means the attribute has not been set, so there is nothing to raise; levels 1 to 9
  // pass, and 10 is refused. Both refusals return before CloseList, leaving the list open for
  // another choice.
  if (level == 0) return item_use_steps::Note("尚未设定武器属性"_gbk);
  if (level >= kTopAttributeLevel) return item_use_steps::Note("该属性等级已达上限"_gbk);
  // The request names the attribute by its kind, not by the row number, together with the weapon's
  // serial and the item being spent.
  choice_rows::Send(choice_rows::Request{0x31, 0x72}.Word(weapon.Value).Word(kAncientAttributeItem).Byte(kind));
  form.CloseList();
}

// Works on TooltipEntries, the same table the hover handler indexes, so row 1 and hover index 0
// are the same item. An entry with the finished value is ignored without a note.
void SpecialItemChosen(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(form.TooltipEntries.size())) return;
  const OdsItemEntry& e = form.TooltipEntries[static_cast<std::size_t>(row - 1)];
  if (e.value == kFinishedSpecialItem) return;
  const choice_rows::Request body = choice_rows::Request{0x36}.Word(e.itemId).Word(e.value).Byte(e.quality);
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCmd159(body.bytes());
}

void ArmSpecialItemTooltip(TOds_Form& form, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(form.TooltipEntries.size())) return;
  form.ArmTooltip(index);
}

// Reuses one window for a second list. The profession must be in Context2 before the tools are
// shown, because the tool rows carry only 1 or 2 and ChooseProfessionTool needs both numbers to
// find its action. The item itself is used here, before a tool is picked, so closing the tools'
// list does not take that use back.
void ChooseProfession(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(kProfessionTools.size())) return;
  form.Context2 = row;
  if (Tqe_Role* role = Role()) role->UseItem(3, form.PendingItem, 0);
  if (form.Shown) form.CloseList();
  StartServerList(form, {300, 200, 194, 133, "add009", "工具种类"_gbk, kToolHeaderColour, false, kToolRowColour, 25});
  // From here on a chosen row means a tool, not a profession.
  form.OnRowChosen = BoundTo(&form, [](TOds_Form& f, std::int32_t tool) { ChooseProfessionTool(f, tool); });
  const ProfessionTools& tools = kProfessionTools[static_cast<std::size_t>(row - 1)];
  form.AddLine(Bytes("1.") + Bytes(tools.first));
  if (!tools.second.empty()) form.AddLine(Bytes("2.") + Bytes(tools.second));
  form.ShowList(1);
  form.SetTextTop(56);
  form.SetRowHeight(30);
}

// Profession and row together pick the action: Context2 of 10 with row 2 reads kToolActions[9][1],
// which arms the tool cursor for 45002. Context2 is range-checked because it indexes the table
// directly.
void ChooseProfessionTool(TOds_Form& form, std::int32_t row) {
  if (form.Context2 < 1 || form.Context2 > static_cast<std::int32_t>(kToolActions.size()) || (row != 1 && row != 2)) return;
  const ToolAction& a = kToolActions[static_cast<std::size_t>(form.Context2 - 1)][static_cast<std::size_t>(row - 1)];
  Tqe_Role* role = Role();
  if (a.step == ToolStep::None || role == nullptr) return;
  const HotKeyUsePorts& craft = HotKeyUsePortSet();
  switch (a.step) {
    case ToolStep::ToolCursor:
      role->BeginToolCursor(a.id, 0, kListedToolSub);
      return;
    case ToolStep::ItemCursor:
      // The item cursor and the crafting windows also report the tool in hand through
      // TellToolInHand; the tool cursor case makes no such call here.
      TellToolInHand(a.id);
      role->BeginItemCursor(a.id, 0, kListedToolSub);
      return;
    case ToolStep::Recipes:
    case ToolStep::Kinds:
      // The tool is recorded on the role before the crafting window opens, so the window's code
      // can already find it there. An unset port opens no window, yet the tool stays recorded and
      // is still reported.
      role->Tool.ToolId = a.id;
      role->Tool.ToolValue = 0;
      role->Tool.ToolSubValue = kListedToolSub;
      if (a.step == ToolStep::Recipes && craft.openCraftRecipes) craft.openCraftRecipes(a.id);
      if (a.step == ToolStep::Kinds && craft.openCraftKinds) craft.openCraftKinds(a.id);
      TellToolInHand(a.id);
      return;
    case ToolStep::None: return;
  }
}

// The comma expressions run the handler and then yield true: the result says that the item's list
// is answered here, not that the choice was accepted. A refused or out-of-range row still returns
// true.
bool ChooseItemListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t row) {
  switch (itemId) {
    case kDevotionItem: return DeityDevotionChosen(form, row), true;
    case kDeityLevelItem: return DeityLevelChosen(form, row), true;
    case 37159:
    case 37160:
    case 37161: return WeaponAttributeChosen(form, row), true;
    case kAncientAttributeItem: return AncientWeaponAttributeChosen(form, row), true;
    case kSpecialItemsItem: return SpecialItemChosen(form, row), true;
    case kProfessionItem: return ChooseProfession(form, row), true;
    default: return false;
  }
}

bool HoverItemListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t index) {
  if (itemId >= 37159 && itemId <= 37161) return ShowEntryTooltip(form, index), true;
  if (itemId == kSpecialItemsItem) return ArmSpecialItemTooltip(form, index), true;
  return false;
}

void ConfirmFeedAmount(const ItemKey& item, bool ok, std::int32_t amount) {
  const Tqe_Role* role = Role();
  if (!ok || role == nullptr) return;
  // The count is taken again: entries may have gone while the prompt was open.
  if (amount < 1 || amount > role->CountItemExact(item) || amount > kMostFed)
    return item_use_steps::Note("请输入正确数字"_gbk);
  choice_rows::Send(choice_rows::Request{0x9B, 0x40}.Word(item.id).Word(amount));
}

// The slot holds just a value and a sub-value to search by, so the doll is looked up again when
// the answer arrives. If it is gone, the slot's record is cleared and nothing is used. If it is
// found, the slot is cleared first and the use then goes by the list and index already found, not
// by the slot.
void ConfirmRestoreDollHotKey(bool ok, std::int32_t slot) {
  Tqe_Role* role = Role();
  if (!ok || role == nullptr || slot < 0 || slot >= Tqe_Role::kHotKeySlots) return;
  const HotKeyRecord& key = role->HotKeys[static_cast<std::size_t>(slot)];
  const auto found = role->FindItem({kRestoringDoll, key.Value, key.SubValue});
  if (!found) return role->ClearHotKeySlotRecord(slot);
  role->ClearHotKeySlot(slot);
  role->UseItem(found->list, found->index, 0);
}

void ConfirmRestoreDoll(bool ok, std::int32_t index) {
  if (Tqe_Role* role = Role(); ok && role != nullptr) role->UseItem(3, index, 0);
}

}  // namespace xv
