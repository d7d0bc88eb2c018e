/*
 * Carries out what the player picks in the member, punishment and shipyard lists. An Ask function
 * checks the row and puts a yes/no question; its Confirm partner sends the command, updates the
 * list in place and makes it modal again, whatever the answer was. Between the two the row is kept
 * in the form itself, in HoverIndex for pardons and in ChosenRow for the expulsions. Rows are
 * 1-based here, while the vectors behind them are 0-based and run in parallel, so a removal has to
 * touch them all.
 */
#include "windows/member_lists.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "client/data_checksums.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "screens/qe_note_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/ods_main_sel_form.h"
#include "windows/server_list.h"

namespace xv {
namespace {

constexpr int kPardonSubCode = 15;
constexpr int kExpelVoteSubCode = 35;
constexpr int kPunishListSubCode = 5;
// Travels as the first byte of the command body, ahead of the packed member id, unlike the numeric
// sub codes that are passed as an argument.
constexpr char kExpelTraineeSubCode = '*';
constexpr int kShipErrand = 27;
constexpr int kShipBuy = 66;
// The blacklist row: name and warning columns, then the agree votes right-aligned in 6 bytes.
constexpr std::size_t kVotesAt = 40;
// The votes fill bytes 40 to 45 of the row text; whatever follows from byte 46 on is kept when the
// count is rewritten.
constexpr std::size_t kVotesWidth = 6;

// Row 0 and negative rows mean no row; the last valid row equals the number of rows.
bool HasRow(const TOds_Form& form, std::int32_t row) {
  return row >= 1 && row <= static_cast<std::int32_t>(form.Rows.size());
}

// Needs a row that HasRow has accepted, as the index is not checked here. The width cuts off the
// columns behind the name, and a shorter text is taken whole.
Bytes NameOfRow(const TOds_Form& form, std::int32_t row, std::size_t width) {
  return SqueezeText(std::string_view(form.Rows[static_cast<std::size_t>(row - 1)].text).substr(0, width));
}

// The member id kept with the row, or none when the list holds no value for it.
const std::int32_t* IdOfRow(const TOds_Form& form, std::int32_t row) {
  // Checked against Values1 and not Rows, because a list may hold fewer values than rows. The
  // returned pointer goes into the vector and is void once a row is erased.
  if (row < 1 || row > static_cast<std::int32_t>(form.Values1.size())) return nullptr;
  return &form.Values1[static_cast<std::size_t>(row - 1)];
}

// Highlighting is switched off while the question is open, and ModalAgain switches it back on. If
// there is no dialog the form is left untouched.
void Ask(TOds_Form& form, std::string_view question, std::string_view name, void (*confirm)(TOds_Form&, bool)) {
  Tqe_OKCancelForm* dialog = OKCancelForm();
  if (dialog == nullptr) return;
  form.HoverHighlight = false;
  dialog->AskWithTag(Bytes(question) + Bytes(name), 0,
                     BoundTo(&form, [confirm](TOds_Form& f, bool ok, std::int32_t) { confirm(f, ok); }));
}

void ModalAgain(TOds_Form& form) {
  form.HoverHighlight = true;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, &form);
}

}  // namespace

// Row 3 erases index 2 in Rows and in each parallel vector long enough to have that entry, so
// later rows keep their own ids and values. The scroll position moves up by one unless it is
// already at the top, and the bar gets its new count last, when Rows has its final size.
void RemoveListRow(TOds_Form& form, std::int32_t row) {
  if (!HasRow(form, row)) return;
  const auto at = static_cast<std::size_t>(row - 1);
  form.Rows.erase(form.Rows.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < form.RowLefts.size()) form.RowLefts.erase(form.RowLefts.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < form.Values1.size()) form.Values1.erase(form.Values1.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < form.ValueTexts.size()) form.ValueTexts.erase(form.ValueTexts.begin() + static_cast<std::ptrdiff_t>(at));
  if (form.ScrollBar->TopRow > 0) --form.ScrollBar->TopRow;
  form.ScrollBar->SetCount(static_cast<std::int32_t>(form.Rows.size()));
}

void AskPardon(TOds_Form& form, std::int32_t row) {
  if (!HasRow(form, row)) return;
  // The pardon list has no hover callback, so the row can wait here for the answer.
  form.HoverIndex = static_cast<std::int16_t>(row);
  Ask(form, "确定要特赦"_gbk, NameOfRow(form, row, 16), ConfirmPardon);
}

void ConfirmPardon(TOds_Form& form, bool ok) {
  const std::int32_t row = form.HoverIndex;
  if (ok) {
    if (const std::int32_t* id = IdOfRow(form, row)) {
      // The id must be packed before RemoveListRow, which erases the element that the pointer
      // refers to.
      if (Tqe_MsgSender* sender = ListSender())
        sender->SendFactionCommand(kPardonSubCode, PackDWord(static_cast<std::uint32_t>(*id)));
      RemoveListRow(form, row);
    }
  }
  ModalAgain(form);
}

void AskExpelVote(TOds_Form& form, std::int32_t row) {
  if (!HasRow(form, row)) return;
  const auto at = static_cast<std::size_t>(row - 1);
  // Only the text "1" lets the player vote on this row; a row without an entry is refused as well.
  if (at >= form.ValueTexts.size() || form.ValueTexts[at] != "1") {
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine("此人已投过或无权投票"_gbk, 0);
    return;
  }
  Ask(form, "确定要投同意开除"_gbk, NameOfRow(form, row, 20), ConfirmExpelVote);
}

// The row stays in the list after a vote. Its entry turns to "0", so AskExpelVote refuses a second
// vote, and the shown count is raised locally without waiting for an answer from the server.
void ConfirmExpelVote(TOds_Form& form, bool ok) {
  const std::int32_t row = form.ChosenRow;
  const std::int32_t* id = IdOfRow(form, row);
  if (ok && id != nullptr && HasRow(form, row)) {
    if (Tqe_MsgSender* sender = ListSender())
      sender->SendFactionCommand(kExpelVoteSubCode, PackDWord(static_cast<std::uint32_t>(*id)));
    const auto at = static_cast<std::size_t>(row - 1);
    if (at < form.ValueTexts.size()) form.ValueTexts[at] = "0";
    Bytes& text = form.Rows[at].text;
    // A text shorter than 40 bytes has no votes column and stays as it is.
    if (text.size() >= kVotesAt) {
      std::string_view column = std::string_view(text).substr(kVotesAt, kVotesWidth);
      while (!column.empty() && column.front() == ' ') column.remove_prefix(1);
      // Leading spaces are gone by now, since from_chars does not skip them. A column of "    12"
      // is read as 12 and written back as 13, padded to six bytes; a blank column leaves 0 and
      // becomes 1.
      std::int32_t votes = 0;
      std::from_chars(column.data(), column.data() + column.size(), votes);
      const Bytes rest = text.size() > kVotesAt + kVotesWidth ? text.substr(kVotesAt + kVotesWidth) : Bytes();
      text = text.substr(0, kVotesAt) + PadLeft(std::to_string(votes + 1), kVotesWidth) + rest;
    }
  }
  ModalAgain(form);
}

void AskExpelTrainee(TOds_Form& form, std::int32_t row) {
  if (!HasRow(form, row)) return;
  Ask(form, "确定要开除"_gbk, NameOfRow(form, row, 20), ConfirmExpelTrainee);
}

void ConfirmExpelTrainee(TOds_Form& form, bool ok) {
  const std::int32_t row = form.ChosenRow;
  if (ok) {
    if (const std::int32_t* id = IdOfRow(form, row)) {
      if (Tqe_MsgSender* sender = ListSender())
        sender->SendCmd153(Bytes(1, kExpelTraineeSubCode) + PackDWord(static_cast<std::uint32_t>(*id)));
      RemoveListRow(form, row);
    }
  }
  ModalAgain(form);
}

void ConfirmPunishList(TOds_Form& form) {
  form.CloseList();
  if (Tqe_MsgSender* sender = ListSender()) sender->SendFactionCommand(kPunishListSubCode, {});
}

void ChooseShipyardService(TOds_Form& form, std::int32_t row) {
  Tqe_MsgSender* sender = ListSender();
  if (row == 1) {
    // The marker is recorded even when there is no sender and no command goes out.
    form.Values1.push_back(kShipyardErrandMarker);
    if (sender != nullptr) sender->SendShipCommand(kShipErrand, {});
  } else if (row == 2) {
    if (sender != nullptr) sender->SendShipCommand(kShipBuy, {});
  }
}

void ConfirmShipPurchase(TOds_Form& form) {
  TOds_MainSelForm* menu = MainSelForm();
  // SelectedRow is 0-based, unlike the list rows above. The -1 for an absent menu makes the first
  // comparison below fail, so the menu pointer is not followed.
  const std::int32_t row = menu != nullptr ? menu->SelectedRow : -1;
  const bool forSale = row >= 0 && row < static_cast<std::int32_t>(menu->ShipIds.size()) &&
                       row < static_cast<std::int32_t>(menu->RowTexts.size()) &&
                       menu->ShipIds[static_cast<std::size_t>(row)] == menu->AskedShipId &&
                       MarketRowName(menu->RowTexts[static_cast<std::size_t>(row)]) == menu->AskedShipName;
  // Both id and name must still match what was asked about, because the row may hold another ship
  // by the time the player confirms.
  if (forSale) {
    if (Tqe_TextInputForm* prompt = TextInputForm())
      prompt->AskText("请为你买下的船取名"_gbk, BoundTo(menu, &TOds_MainSelForm::OnBoughtShipName));
    return;
  }
  if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine("船已售出"_gbk, 0);
  CancelShipPurchase(form);
}

void CancelShipPurchase(TOds_Form& form) {
  form.CloseList();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, MainSelForm());
}

// The hovered index is 0-based and Values1 holds 1-based rows, hence the search for index + 1. In
// mode 2 the index counts from the top of the whole list: index 12 with TopRow 10 looks for 13 and
// draws at slot 2. In other modes the index is already the slot on screen.
void DrawMemberOnline(TOds_Form& form, std::int32_t index) {
  if (std::find(form.Values1.begin(), form.Values1.end(), index + 1) == form.Values1.end() || !ChineseExists()) return;
  const std::int32_t slot = form.Mode == 2 ? index - form.ScrollBar->TopRow : index;
  constexpr std::uint16_t kOnlineFont = 0xFFFF, kOnlineBack = 0x0841;
  constexpr std::int32_t kOnlineWrap = 150, kOnlineLineStep = 18;
  Chinese().DrawString(form.Left - 23, form.Top + form.TextTop + form.RowHeight * slot, 0, kOnlineFont, kOnlineBack,
                       kOnlineWrap, kOnlineLineStep, "上线中"_gbk, GameBackSurface(), 0);
}

}  // namespace xv
