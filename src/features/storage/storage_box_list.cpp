/*
 * Keeps the client's copy of one storage box and drives its rows in the shared list window. A
 * content message refills the table, ShowBoxList turns it into rows and hooks up the click and
 * hover functions, and an accepted click ends in QueueTake, which only sends a request. The bags
 * and counts change when the taken message comes back and HandleBoxTaken applies it. The two
 * halves meet in StorageBox().Selected, so that is set before a request goes out. Row n of the
 * list is entry n - 1 of the table, and emptied entries stay in place to keep that true.
 */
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
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/item_table.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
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

constexpr std::string_view kBoxNoRoomOrLoad = "空间或负重不足"_gbk, kBoxNoRoom = "空间不足"_gbk;
constexpr std::string_view kBoxTakeAsk = "您将提领"_gbk, kBoxAmountAsk = "  请输入数量 1.."_gbk;
constexpr std::string_view kBoxNotSoMany = "您没有那么多 "_gbk, kBoxAskAgain = " 请重新输入"_gbk;
constexpr int kBoxCarriedRoom = 300;
constexpr int kBoxNoRoomColour = 2;

// Row 3 gives Entries[2]; row 0, a negative row or one past the end gives null. The pointer leads
// into the vector, so it must not be kept across a content message, which clears and refills the
// table.
const StorageBoxEntry* EntryOfRow(std::int32_t row) {
  const StorageBoxTable& box = StorageBox();
  if (row < 1 || static_cast<std::size_t>(row) > box.Entries.size()) return nullptr;
  return &box.Entries[static_cast<std::size_t>(row - 1)];
}

void Highlight(bool on) {
  if (TOds_Form* list = OdsForm()) list->HoverHighlight = on;
}

// Used when the amount prompt ends without a request: the list gets its modal place back, but only
// if it is still shown.
void ListModalAgain() {
  TOds_Form* list = OdsForm();
  Tqe_MenuHandler* handler = MenuHandler();
  if (list != nullptr && handler != nullptr && list->Shown) handler->SetModal(true, list);
  Highlight(true);
}

// An id whose index is 0 counts as weightless instead of having a record read for it.
std::int64_t WeightOf(std::uint16_t itemId) { return ItemIndexOf(itemId) != 0 ? ItemRecord(itemId).weight : 0; }

// Low byte first: 300 (0x012C) becomes 2C 01.
Bytes Le16(std::uint16_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// The request is the bytes 49 and 120, the box kind, the item id and value in two bytes each, the
// extra byte and then the amount. The caller chooses the amount's width: one byte for a single
// item, two for an entered number.
void QueueTake(const StorageBoxEntry& e, const Bytes& amount) {
  Bytes message("\x31\x78", 2);
  message += static_cast<char>(StorageBox().Kind);
  message += Le16(e.ItemId) + Le16(e.Value) + static_cast<char>(e.Extra) + amount;
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(message);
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
  list->OnRowChosen = TakeOneFromBox;
  list->OnRowRightChosen = AskAmountFromBox;
  list->OnRowHover = ShowBoxItemTooltip;
  list->CloseOnChoice = false;
  list->CloseOnRightChoice = false;
  for (const StorageBoxEntry& e : box.Entries) {
    // Rows.size() is read before AddLine, so it is the index of the row about to be added. Rows
    // from kOdsTooltipCount on still get their line, just no tooltip entry.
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
    // upper_bound places a record behind those with the same id: ids 5, 9, 5 end as 5, 5, 9 with
    // the later 5 second.
    const auto at = std::upper_bound(box.Entries.begin(), box.Entries.end(), r.id,
                                     [](std::uint16_t id, const StorageBoxEntry& e) { return id < e.ItemId; });
    box.Entries.insert(at, {r.id, r.value, r.sub, r.count, CutOnCharacter(ItemName(r.id), StorageBoxEntry::kNameRoom)});
  }
  // Must come before ShowBoxList, which indexes kBoxNames with the kind.
  if (box.Kind >= kBoxNames.size()) throw RangeError("message 169/177: a box kind above 2");
  if (!box.Entries.empty()) box.KindsStored = static_cast<std::int32_t>(box.Entries.size());
  ShowBoxList(box);
}

// Takes the stored items out of the bags once the server reports them. The first byte is read
// past, and the box's table is left as it is.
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
  // Selected may be 0 or beyond the present entries; then the items are still added to the bags,
  // but no row is updated.
  const bool picked = box.Selected >= 1 && static_cast<std::size_t>(box.Selected) <= box.Entries.size();
  BodyCursor in(body);
  in.Byte();
  std::uint16_t last = 0;
  while (in.Remaining() > 0) {
    const StoredItemRecord r = ReadStoredItemRecord(in);
    // AddItem takes one item per call, so a count of 5 makes five calls.
    for (int i = 0; i < r.count; ++i)
      if (Tqe_Role* role = Role()) role->AddItem({r.id, r.value, r.sub}, ItemState::Ready);
    const Bytes name = picked ? box.Entries[static_cast<std::size_t>(box.Selected - 1)].Name : Bytes();
    // The name comes from the picked entry, not from the record. The number is appended after the
    // cut, so a long name cannot push it out of the notice.
    Notice(CutOnCharacter(Bytes(kBoxTakenOut) + name + "x ", kTakenNoticeRoom) + std::to_string(r.count));
    last = r.count;
  }
  if (!picked) return;
  // Only the count of the last record is subtracted: with 10 in the entry and a last record of 3,
  // the row shows 7.
  StorageBoxEntry& chosen = box.Entries[static_cast<std::size_t>(box.Selected - 1)];
  // More than the entry holds empties it rather than wrapping the count round.
  chosen.Count = static_cast<std::uint16_t>(chosen.Count - std::min(last, chosen.Count));
  TOds_Form* list = OdsForm();
  if (list != nullptr && static_cast<std::size_t>(box.Selected) <= list->Rows.size())
    list->Rows[static_cast<std::size_t>(box.Selected - 1)].text = StoredRowText(chosen.Name, chosen.Count);
  // The status line changes only when the entry has run empty and the number of kinds is within 1
  // to 100. The emptied row itself stays, and TakeOneFromBox refuses it by its count of 0.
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

void TakeOneFromBox(std::int32_t row) {
  const StorageBoxEntry* e = EntryOfRow(row);
  const Tqe_Role* role = Role();
  if (e == nullptr || e->Count == 0 || role == nullptr) return;
  if (role->ItemCountWithoutList5() > kBoxCarriedRoom) return Notice(kBoxNoRoomOrLoad), Highlight(true);
  // 299 carried items leave room for one more, 300 do not. The check above excludes list 5 and so
  // gives its own message only from 301 on.
  if (role->ItemCount() + 1 > kBoxCarriedRoom) return Notice(kBoxNoRoom, kBoxNoRoomColour);
  if (role->CurrentLoad() + WeightOf(e->ItemId) > role->MaxLoad()) return Notice(kBoxNoRoomOrLoad), Highlight(true);
  StorageBox().Selected = row;
  QueueTake(*e, Bytes(1, '\x01'));
  Highlight(true);
}

void AskAmountFromBox(std::int32_t row) {
  const StorageBoxEntry* e = EntryOfRow(row);
  Tqe_TextInputForm* prompt = TextInputForm();
  if (e == nullptr || prompt == nullptr) return;
  // The prompt hands back only a number, so the row has to be remembered here for
  // ConfirmTakeFromBox.
  StorageBox().Selected = row;
  prompt->AskNumber(Bytes(kBoxTakeAsk) + e->Name + Bytes(kBoxAmountAsk) + std::to_string(e->Count), 0, ConfirmTakeFromBox);
  Highlight(false);
}

void ConfirmTakeFromBox(bool ok, std::int32_t amount) {
  // Comes before every return, because AskAmountFromBox switched the highlight off for the time of
  // the prompt.
  Highlight(true);
  const StorageBoxEntry* e = EntryOfRow(StorageBox().Selected);
  const Tqe_Role* role = Role();
  if (e == nullptr || role == nullptr) return;
  if (role->ItemCountWithoutList5() >= kBoxCarriedRoom + 1) return Notice(kBoxNoRoomOrLoad);
  // With 298 carried, an amount of 2 reaches 300 and passes, while 3 is refused. The sum is made
  // in 64 bits so that a huge entry cannot overflow it.
  if (static_cast<std::int64_t>(role->ItemCount()) + amount >= kBoxCarriedRoom + 1) return Notice(kBoxNoRoom, kBoxNoRoomColour);
  // The weight of a large amount is counted in 64 bits rather than wrapping round.
  if (role->CurrentLoad() + static_cast<std::int64_t>(amount) * WeightOf(e->ItemId) > role->MaxLoad())
    return Notice(kBoxNoRoomOrLoad);
  StorageBox().Amount = amount;
  if (!ok || amount <= 0) return ListModalAgain();
  if (e->Count < amount) {
    Notice(Bytes(kBoxNotSoMany) + e->Name + Bytes(kBoxAskAgain));
    return ListModalAgain();
  }
  // The amount is now between 1 and the entry's 16-bit count, so the cast loses nothing.
  QueueTake(*e, Le16(static_cast<std::uint16_t>(amount)));
}

void ShowBoxItemTooltip(std::int32_t index) {
  const TOds_Form* list = OdsForm();
  // The hover can report the same row repeatedly; a tooltip already up for it is not built again.
  if (list == nullptr || (ItemInfoVisible() && index == list->HoverIndex)) return;
  // The hover index counts from 0, EntryOfRow from 1.
  const StorageBoxEntry* e = EntryOfRow(index + 1);
  if (e == nullptr) return;
  ShowItemInfo(e->ItemId, e->Value, e->Extra, list->Left - 100, list->Top, -1);
}

void RegisterStorageBoxSubCodes(SubCodeRouter& events) {
  events.Register(kBoxContent, HandleBoxContent);
  events.Register(kBoxTaken, HandleBoxTaken);
  events.Register(kBoxStored, HandleBoxStored);
}

}  // namespace xv
