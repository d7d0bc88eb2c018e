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
constexpr std::int32_t kMostFed = 250;
constexpr std::int32_t kEquippedWeapon = 5;

std::int32_t DeitySlotOfRow(const TOds_Form& form, std::int32_t row) {
  return choice_rows::HasRow(form, row, 1) ? form.Values1[static_cast<std::size_t>(row - 1)] : 0;
}

const OdsItemEntry* WeaponEntry(const TOds_Form& form, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(form.EntryTable2.size())) return nullptr;
  const OdsItemEntry& e = form.EntryTable2[static_cast<std::size_t>(index)];
  return e.itemId != 0 ? &e : nullptr;
}

}  // namespace

void DeityDevotionChosen(TOds_Form& form, std::int32_t row) {
  const std::int32_t slot = DeitySlotOfRow(form, row);
  if (slot == 0) return;
  choice_rows::Send(choice_rows::Request{0x31, 0xAC}.Word(kDevotionItem).Byte(slot));
}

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
  ask->AskWithTag(question, row - 1, BoundTo(&form, [](TOds_Form& f, bool ok, std::int32_t entry) {
                    ConfirmWeaponAttributeItem(f, ok, entry);
                  }));
}

void ConfirmWeaponAttributeItem(TOds_Form& form, bool ok, std::int32_t entry) {
  const OdsItemEntry* e = WeaponEntry(form, entry);
  if (!ok || e == nullptr) return;
  choice_rows::Send(
      choice_rows::Request{0xA3, 0x15}.Word(form.ContextWord).Word(e->itemId).Word(e->value).Byte(e->quality));
}

void ShowEntryTooltip(TOds_Form& form, std::int32_t index) {
  const OdsItemEntry* e = WeaponEntry(form, index);
  if (e == nullptr || (ItemInfoVisible() && index == form.HoverIndex)) return;
  ShowItemInfo(e->itemId, e->value, e->quality, 80, 210, 0);
}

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
  if (level == 0) return item_use_steps::Note("尚未设定武器属性"_gbk);
  if (level >= kTopAttributeLevel) return item_use_steps::Note("该属性等级已达上限"_gbk);
  choice_rows::Send(choice_rows::Request{0x31, 0x72}.Word(weapon.Value).Word(kAncientAttributeItem).Byte(kind));
  form.CloseList();
}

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

bool ChooseItemListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t row) {
  switch (itemId) {
    case kDevotionItem: return DeityDevotionChosen(form, row), true;
    case kDeityLevelItem: return DeityLevelChosen(form, row), true;
    case 37159:
    case 37160:
    case 37161: return WeaponAttributeChosen(form, row), true;
    case kAncientAttributeItem: return AncientWeaponAttributeChosen(form, row), true;
    case kSpecialItemsItem: return SpecialItemChosen(form, row), true;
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
