#include "features/storage/storage_box_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/qe_util.h"
#include "features/storage/strongbox_messages.h"
#include "messages/family_common.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kBoxContent = 177, kBoxTaken = 178, kBoxStored = 179;
constexpr std::string_view kBoxTitle = "按右键可输入数量"_gbk;
constexpr std::array<std::string_view, 3> kBoxNames{"小型置物箱"_gbk, "大型置物箱"_gbk, "特大型置物箱"_gbk};
constexpr std::string_view kStoredBefore = "目前已存放"_gbk;
constexpr std::string_view kStoredAfter = "种物品"_gbk;
constexpr std::string_view kBoxTakenOut = "已成功提领出:"_gbk;
constexpr std::size_t kTakenNoticeRoom = 34;
constexpr std::uint16_t kBoxTitleColour = 1397, kBoxRowColour = 0xFFFF, kBoxNameColour = 0xFC00,
                        kBoxStatusColour = 2016;
constexpr std::uint8_t kBoxStatusLeft = 240;
constexpr std::uint16_t kBoxStatusTop = 333;

void SetStatus(TOds_Form& list, std::int32_t kinds) {
  list.Header3 = Bytes(kStoredBefore) + std::to_string(kinds) + Bytes(kStoredAfter);
  list.HeaderColour3 = kBoxStatusColour;
  list.HeaderLeft3 = kBoxStatusLeft;
  list.HeaderTop3 = kBoxStatusTop;
}

void PickRow(std::int32_t row, const std::function<void(std::int32_t)>& then) {
  StorageBoxTable& box = StorageBox();
  if (row < 1 || static_cast<std::size_t>(row) > box.Entries.size()) return;
  box.Selected = row;
  if (then) then(row);
}

void ShowBoxList(const StorageBoxTable& box) {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  if (list->Shown) list->CloseList();
  list->PictureName = "get003";
  list->SetBounds(280, 85, 324, 382);
  list->Header1 = Bytes(kBoxTitle);
  list->HeaderColour1 = kBoxTitleColour;
  list->Context = box.Kind;
  list->HeaderTop1 = 23;
  list->RowColour = kBoxRowColour;
  list->Header2 = Bytes(kBoxNames[box.Kind]);
  list->HeaderColour2 = kBoxNameColour;
  list->HeaderLeft1 = 23;
  list->HeaderLeft2 = 23;
  if (!box.Entries.empty()) SetStatus(*list, box.KindsStored);
  list->OnRowChosen = [](std::int32_t row) { PickRow(row, StorageBoxListHookSet().takeOne); };
  list->OnRowRightChosen = [](std::int32_t row) { PickRow(row, StorageBoxListHookSet().askCount); };
  list->ItemTooltips = true;
  list->OnRowHover = ArmStoredItemTooltip;
  list->CloseOnChoice = false;
  list->CloseOnRightChoice = false;
  for (const StorageBoxEntry& e : box.Entries) {
    if (list->Rows.size() < kOdsTooltipCount) list->TooltipEntries[list->Rows.size()] = {e.ItemId, e.Value, e.Extra};
    list->AddLine(StoredRowText(e.Name, e.Count));
    list->Values1.push_back(e.ItemId);
  }
  list->RowLeft = 45;
  list->ShowList(2);
}

void HandleBoxContent(Tqe_StageCtrl&, std::string_view body) {
  StorageBoxTable& box = StorageBox();
  box.Entries.clear();
  box.Kind = body.empty() ? 0 : static_cast<std::uint8_t>(body[0]);
  BodyCursor in(body.empty() ? body : body.substr(1));
  while (in.Remaining() > 0) {
    if (box.Entries.size() == StorageBoxTable::kEntries) throw RangeError("message 169/177: a 101st record");
    const StoredItemRecord r = ReadStoredItemRecord(in);
    const auto at = std::upper_bound(box.Entries.begin(), box.Entries.end(), r.id,
                                     [](std::uint16_t id, const StorageBoxEntry& e) { return id < e.ItemId; });
    box.Entries.insert(at, {r.id, r.value, r.sub, r.count, CutOnCharacter(ItemName(r.id), StorageBoxEntry::kNameRoom)});
  }
  if (box.Kind >= kBoxNames.size()) throw RangeError("message 169/177: a box kind above 2");
  if (!box.Entries.empty()) box.KindsStored = static_cast<std::int32_t>(box.Entries.size());
  ShowBoxList(box);
}

void HandleBoxStored(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  while (in.Remaining() > 0) {
    const StoredItemRecord r = ReadStoredItemRecord(in);
    if (Tqe_Role* role = Role()) role->RemoveItems({r.id, r.value, r.sub}, r.count, ItemState::Ready);
  }
}

void HandleBoxTaken(Tqe_StageCtrl&, std::string_view body) {
  StorageBoxTable& box = StorageBox();
  const bool picked = box.Selected >= 1 && static_cast<std::size_t>(box.Selected) <= box.Entries.size();
  BodyCursor in(body);
  in.Byte();
  std::uint16_t last = 0;
  while (in.Remaining() > 0) {
    const StoredItemRecord r = ReadStoredItemRecord(in);
    for (int i = 0; i < r.count; ++i)
      if (Tqe_Role* role = Role()) role->AddItem({r.id, r.value, r.sub}, ItemState::Ready);
    const Bytes name = picked ? box.Entries[static_cast<std::size_t>(box.Selected - 1)].Name : Bytes();
    Notice(CutOnCharacter(Bytes(kBoxTakenOut) + name + "x ", kTakenNoticeRoom) + std::to_string(r.count));
    last = r.count;
  }
  if (!picked) return;
  StorageBoxEntry& chosen = box.Entries[static_cast<std::size_t>(box.Selected - 1)];
  // More than the entry holds empties it rather than wrapping the count round.
  chosen.Count = static_cast<std::uint16_t>(chosen.Count - std::min(last, chosen.Count));
  TOds_Form* list = OdsForm();
  if (list != nullptr && static_cast<std::size_t>(box.Selected) <= list->Rows.size())
    list->Rows[static_cast<std::size_t>(box.Selected - 1)].text = StoredRowText(chosen.Name, chosen.Count);
  if (chosen.Count != 0 || box.KindsStored < 1 || box.KindsStored > static_cast<std::int32_t>(StorageBoxTable::kEntries))
    return;
  --box.KindsStored;
  if (list != nullptr) SetStatus(*list, box.KindsStored);
}

}  // namespace

StorageBoxTable& StorageBox() {
  static StorageBoxTable box;
  return box;
}

StorageBoxListHooks& StorageBoxListHookSet() {
  static StorageBoxListHooks hooks;
  return hooks;
}

void RegisterStorageBoxSubCodes(SubCodeRouter& events) {
  events.Register(kBoxContent, HandleBoxContent);
  events.Register(kBoxTaken, HandleBoxTaken);
  events.Register(kBoxStored, HandleBoxStored);
}

}  // namespace xv
