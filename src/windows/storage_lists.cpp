/*
 * Builds the medicine box's two lists and handles choices, amounts and tooltips for medicine and
 * sect rows. A row's handler finds its item, updates the row and then sends the withdrawal to the
 * server. An amount goes through AskAmount, whose answer comes back to a Withdraw...Amount
 * function that works on the form's ChosenRow. All of it relies on the form's Rows, Values1 and
 * ValueTexts staying parallel; Values1 holds the item id for medicine rows but the count for sect
 * rows.
 */
#include "windows/storage_lists.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "screens/qe_note_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/member_lists.h"
#include "windows/ods_item_form.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {


constexpr std::uint16_t kStorageBlue = 0x001F;
constexpr std::uint16_t kStorageWhite = 0xFFFF;
constexpr std::uint16_t kStorageDarkGreen = 0x0540;
constexpr std::uint16_t kStorageOrange = 0xFE04;
constexpr int kTakeMedicineSubCode = 0x99;
constexpr int kSectTakeSubCode = 18;
constexpr int kSectListSubCode = 19;
// Widths in bytes, not characters, as PadRight measures the GBK text; a two-byte character uses up
// two of them.
constexpr std::size_t kMedicineNameWidth = 12;
constexpr std::size_t kSectNameWidth = 20;
// The stored-value tooltip's fixed place.
constexpr std::int32_t kValueTipX = 210, kValueTipY = 80;

Bytes ItemName(std::uint16_t itemId) { return Bytes(ItemRecord(itemId).name.View()); }

// Rows count from 1 here, while the hover functions take an index from 0. Both vectors are checked
// because the handlers read the text from one and the value from the other.
bool HasStorageRow(const TOds_Form& form, std::int32_t row) {
  return row >= 1 && row <= static_cast<std::int32_t>(form.Rows.size()) &&
         row <= static_cast<std::int32_t>(form.Values1.size());
}

// This and RowValueOf do no range check: call HasStorageRow, or MedicineOfRow which includes it,
// first.
Bytes& RowTextOf(TOds_Form& form, std::int32_t row) { return form.Rows[static_cast<std::size_t>(row - 1)].text; }
std::int32_t& RowValueOf(TOds_Form& form, std::int32_t row) { return form.Values1[static_cast<std::size_t>(row - 1)]; }

// The medicine box slot of the row's item, or none when the item left the box.
RoleMedicineSlot* MedicineOfRow(TOds_Form& form, std::int32_t row) {
  // The slot is found by the item id kept in Values1, not by the row's position, since the list is
  // sorted and skips empty slots. The result points into the role's own box, so its Count is the
  // stored one, not the one shown in the row.
  Tqe_Role* role = Role();
  if (role == nullptr || !HasStorageRow(form, row)) return nullptr;
  const int slot = role->MedicineSlotOf(static_cast<std::uint16_t>(RowValueOf(form, row)));
  return slot < 0 ? nullptr : &role->MedicineBox[static_cast<std::size_t>(slot)];
}

// A sect row's "id@value@quality".
struct SectItem {
  std::uint16_t id = 0, value = 0;
  std::uint8_t quality = 0;
};

// Parses strictly: "1200@35@2" gives id 1200, value 35 and quality 2, while a missing part, a
// sign, a blank or a fourth part gives nothing. The index counts from 0, so callers with a row
// pass row - 1.
std::optional<SectItem> SectItemOfRow(const TOds_Form& form, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(form.ValueTexts.size())) return std::nullopt;
  std::string_view text = form.ValueTexts[static_cast<std::size_t>(index)];
  std::uint32_t parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The first two parts must end at an '@'; the last takes all that is left, so a further '@' in
    // it fails the full-length test below.
    const std::size_t at = i < 2 ? text.find('@') : text.size();
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view part = text.substr(0, at);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    // After the last part at + 1 is one more than what remains, and remove_prefix past the end is
    // undefined; the min prevents that.
    text.remove_prefix(std::min(text.size(), at + 1));
  }
  // Checked before the casts, which would otherwise wrap: an id of 65537 would turn into 1.
  if (parts[0] > 0xFFFF || parts[1] > 0xFFFF || parts[2] > 0xFF) return std::nullopt;
  return SectItem{static_cast<std::uint16_t>(parts[0]), static_cast<std::uint16_t>(parts[1]),
                  static_cast<std::uint8_t>(parts[2])};
}

// Pads the name so that the counts line up: with width 12, a name of 8 bytes gets 4 blanks before
// the mark. A longer name pushes its count to the right.
Bytes CountedRow(std::uint16_t itemId, std::size_t width, std::string_view mark, std::int32_t count) {
  return PadRight(ItemName(itemId), width) + Bytes(mark) + std::to_string(count);
}

void SendMedicineTaken(std::uint16_t itemId, std::uint16_t amount) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendTableGameCommand(kTakeMedicineSubCode, PackWord(itemId) + PackWord(amount));
}

void SendSectItemTaken(const SectItem& item, std::uint16_t amount) {
  if (Tqe_MsgSender* sender = ListSender())
    sender->SendFactionCommand(kSectTakeSubCode,
                               PackWord(item.id) + PackWord(item.value) + Bytes(1, static_cast<char>(item.quality)) + PackWord(amount));
}

// The prompt is only opened here; the withdrawal happens later, in the answer function. The
// highlight is switched off after the null test, so that a missing prompt doesn't leave the list
// without it; StorageListModalAgain switches it back on.
void AskAmount(TOds_Form& form, std::uint16_t itemId, std::int32_t count, void (*answer)(TOds_Form&, bool, std::int32_t)) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  form.HoverHighlight = false;
  prompt->AskNumber(Bytes("请输入要提领「"_gbk) + ItemName(itemId) + Bytes("」的数量"_gbk) + "(1.." + std::to_string(count) + ")", 0,
                    BoundTo(&form, [answer](TOds_Form& f, bool ok, std::int32_t number) { answer(f, ok, number); }));
}

// Undoes what AskAmount did to the list. Each answer function has to end with it, also after a
// cancel or a refused number, or the list stays without highlight and isn't made modal again.
void StorageListModalAgain(TOds_Form& form) {
  form.HoverHighlight = true;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, &form);
}

// The tooltip shows once per row: not again while it is up for the row of the previous frame.
bool TooltipAlreadyUp(const TOds_Form& form, std::int32_t index) { return ItemInfoVisible() && index == form.HoverIndex; }

void BuildMedicineBoxMenu(TOds_Form& form, std::string_view) {
  // Setting the bounds resets the shared form, so this comes before the rows and the handler.
  StartServerList(form, {290, 115, 274, 184, "cwugon1", "使用药箱"_gbk, kStorageDarkGreen, true, kStorageBlue, 89});
  form.AddLine("1.存放药材"_gbk);
  form.AddLine("2.提领药材"_gbk);
  form.OnRowChosen = BoundTo(&form, &ChooseMedicineBox);
  form.ShowList(1);
}

// The withdraw lists' scroll bar inside the "get003" frame.
void PlaceStorageScrollBar(TOds_Form& form) {
  // Needs the form's height, so it runs after StartServerList: a height of 368 gives a bar of 281.
  form.ScrollBar->SetBounds(361, form.ScrollBar->Up()->Top, 15, form.Height - 87);
  form.SetUpButtonLook(362, 0, 0, 0, {});
  form.SetDownButtonLook(362, 313, 0, 0, {});
  form.SetThumbLook(362, 0, 0, 0, {});
  form.ShiftScrollBar(-2, -28);
}

void BuildMedicineBoxContent(TOds_Form& form, std::string_view) {
  StartServerList(form, {280, 85, 411, 368, "get003", "按右键可输入数量"_gbk, kStorageOrange, false, kStorageWhite, 45});
  form.HeaderTop1 = 22;
  // The list stays open after either kind of choice, so that several items can be taken out one
  // after another.
  form.CloseOnChoice = false;
  form.CloseOnRightChoice = false;
  // Sorting a copy leaves the role's box in its own order. Pairs sort by id first and then by
  // count; slots with item id 0 are empty and are left out.
  std::vector<std::pair<std::uint16_t, std::uint16_t>> slots;
  if (const Tqe_Role* role = Role())
    for (const RoleMedicineSlot& slot : role->MedicineBox)
      if (slot.ItemId != 0) slots.emplace_back(slot.ItemId, slot.Count);
  std::sort(slots.begin(), slots.end());
  for (const auto& [id, count] : slots) {
    form.AddLine(CountedRow(id, kMedicineNameWidth, "x ", count));
    // Pushed once per AddLine and in the same order, because the handlers find the item of a row
    // through it.
    form.Values1.push_back(id);
  }
  PlaceStorageScrollBar(form);
  form.OnRowChosen = BoundTo(&form, &WithdrawOneMedicine);
  form.OnRowRightChosen = BoundTo(&form, &AskMedicineAmount);
  form.OnRowHover = BoundTo(&form, &ShowMedicineTooltip);
  form.ShowList(2);
}

}  // namespace

void RegisterStorageLists() {
  RegisterServerListKind(255, 102, BuildMedicineBoxMenu);
  RegisterServerListKind(255, 103, BuildMedicineBoxContent);
}

// Any row but 1 counts as the request for the content. An empty box gives a note instead of an
// empty list, and without a role it is treated as empty.
void ChooseMedicineBox(TOds_Form&, std::int32_t row) {
  if (row == 1) {
    CreateItemForm(kMedicineDepositLayout).ShowWithData({});
    return;
  }
  const Tqe_Role* role = Role();
  if (role == nullptr || role->MedicineBoxEmpty()) {
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine("药箱是空的"_gbk, 0);
    return;
  }
  BuildServerList(255, 103, {});
}

void WithdrawOneMedicine(TOds_Form& form, std::int32_t row) {
  RoleMedicineSlot* slot = MedicineOfRow(form, row);
  if (slot == nullptr) return;
  const std::uint16_t itemId = slot->ItemId;
  // The last piece removes the row; otherwise the row is rewritten from the stored count, which
  // isn't changed here: a count of 3 shows as 2.
  if (slot->Count <= 1) {
    RemoveListRow(form, row);
  } else {
    RowTextOf(form, row) = CountedRow(itemId, kMedicineNameWidth, "x ", slot->Count - 1);
  }
  SendMedicineTaken(itemId, 1);
}

void AskMedicineAmount(TOds_Form& form, std::int32_t row) {
  if (const RoleMedicineSlot* slot = MedicineOfRow(form, row)) AskAmount(form, slot->ItemId, slot->Count, &WithdrawMedicineAmount);
}

void WithdrawMedicineAmount(TOds_Form& form, bool ok, std::int32_t number) {
  // The row and its slot are looked up anew, since the box may have changed while the prompt was
  // open; a medicine that is gone by then sends nothing.
  const std::int32_t row = form.ChosenRow;
  const RoleMedicineSlot* slot = ok ? MedicineOfRow(form, row) : nullptr;
  if (slot != nullptr && number > 0) {
    const std::uint16_t itemId = slot->ItemId;
    // Caps the request at the stock: 50 asked of 8 takes 8 and removes the row, while 3 of 8
    // leaves 5. Zero and negative numbers never get here.
    const std::int32_t amount = std::min<std::int32_t>(number, slot->Count);
    if (amount == slot->Count) {
      RemoveListRow(form, row);
    } else {
      RowTextOf(form, row) = CountedRow(itemId, kMedicineNameWidth, "X", slot->Count - amount);
    }
    SendMedicineTaken(itemId, static_cast<std::uint16_t>(amount));
  }
  StorageListModalAgain(form);
}

void ShowMedicineTooltip(TOds_Form& form, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(form.Values1.size()) || TooltipAlreadyUp(form, index)) return;
  const auto itemId = static_cast<std::uint16_t>(form.Values1[static_cast<std::size_t>(index)]);
  // Placed to the right of the 411 wide list: with the form at 280, 85 the tooltip goes to 720,
  // 285.
  ShowItemInfo(itemId, 0, ItemRecord(itemId).fullValue, form.Left + 440, form.Top + 200, -1);
}

// Unlike the medicine box, whose content is read from the role, the sect's list has to be
// requested; without a sender nothing happens.
void ChooseSectStorage(TOds_Form&, std::int32_t row) {
  if (row == 1) {
    CreateItemForm(kSectDepositLayout).ShowWithData({});
  } else if (Tqe_MsgSender* sender = ListSender()) {
    sender->SendFactionCommand(kSectListSubCode, {});
  }
}

void WithdrawOneSectItem(TOds_Form& form, std::int32_t row) {
  if (!HasStorageRow(form, row)) return;
  // The item is a copy taken before the row changes, because the send at the end still needs it
  // after the row may have been removed.
  const std::optional<SectItem> item = SectItemOfRow(form, row - 1);
  if (!item) return;
  // A reference into Values1, so the decrement below is kept and the next choice starts from the
  // lower count. It isn't used after RemoveListRow.
  std::int32_t& count = RowValueOf(form, row);
  if (count <= 1) {
    RemoveListRow(form, row);
  } else {
    --count;
    RowTextOf(form, row) = CountedRow(item->id, kSectNameWidth, "x ", count);
  }
  SendSectItemTaken(*item, 1);
}

void AskSectItemAmount(TOds_Form& form, std::int32_t row) {
  if (!HasStorageRow(form, row)) return;
  if (const std::optional<SectItem> item = SectItemOfRow(form, row - 1))
    AskAmount(form, item->id, RowValueOf(form, row), &WithdrawSectItemAmount);
}

void WithdrawSectItemAmount(TOds_Form& form, bool ok, std::int32_t number) {
  const std::int32_t row = form.ChosenRow;
  // The row is tested first, then its text is parsed; a cancel skips both and goes straight to
  // restoring the list.
  const std::optional<SectItem> item = ok && HasStorageRow(form, row) ? SectItemOfRow(form, row - 1) : std::nullopt;
  if (item && number > 0) {
    std::int32_t& count = RowValueOf(form, row);
    // The amount is fixed before count is lowered: 5 asked of 12 sends 5 and leaves 7, 20 asked of
    // 12 sends 12 and removes the row.
    const std::int32_t amount = std::min(number, count);
    if (amount == count) {
      RemoveListRow(form, row);
    } else {
      count -= amount;
      RowTextOf(form, row) = CountedRow(item->id, kSectNameWidth, "X", count);
    }
    SendSectItemTaken(*item, static_cast<std::uint16_t>(amount));
  }
  StorageListModalAgain(form);
}

// Needs no range check of its own, as SectItemOfRow returns nothing for an index outside
// ValueTexts. It shows the row's own value and quality, not the item table's full value.
void ShowValueTextTooltip(TOds_Form& form, std::int32_t index) {
  if (TooltipAlreadyUp(form, index)) return;
  if (const std::optional<SectItem> item = SectItemOfRow(form, index))
    ShowItemInfo(item->id, item->value, item->quality, kValueTipX, kValueTipY, -1);
}

// For rows that keep an item id in Values1, like ShowMedicineTooltip, but placed 100 to the left
// of the form.
void ShowStoredItemTooltip(TOds_Form& form, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(form.Values1.size()) || TooltipAlreadyUp(form, index)) return;
  const auto itemId = static_cast<std::uint16_t>(form.Values1[static_cast<std::size_t>(index)]);
  ShowItemInfo(itemId, 0, ItemRecord(itemId).fullValue, form.Left - 100, form.Top, -1);
}

}  // namespace xv
