/*
 * Runs the pop-up menu of a chat line and the operations behind its rows. ConnectNotePop registers
 * a stage part that creates the one pop-up and hands it to the menu handler, and a hook that opens
 * it at a given point. A left click goes from MouseLeftDown through RowAt to ChooseRow, which
 * passes the work to the message window or to the duel rules. The sender and the line are read
 * from the message window's PopupSenderId and PopupLine, so those must be set before a row is
 * chosen. The player's own id, map and party come through hooks that may be empty.
 */
#include "screens/ods_note_pop.h"

#include <array>
#include <memory>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "platform/backend.h"
#include "platform/clipboard.h"
#include "resources/script_setting.h"
#include "screens/ods_ok_cancel_form.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {

using namespace xv::literals;

namespace {

constexpr std::int32_t kNotePopRowPitch = 18;
// This table, the wrap widths and the texts are indexed from 0 while ChooseRow counts from 1, so
// entry 0 belongs to case 1. A further row needs an entry in all three and a case in ChooseRow.
constexpr std::array<std::int32_t, kNotePopRows> kNotePopHoverWidths = {80, 64, 96, 128, 128};
constexpr std::array<std::int32_t, kNotePopRows> kNotePopWrapWidths = {96, 96, 128, 128, 128};
constexpr std::array<std::string_view, kNotePopRows> kNotePopTexts = {
    "设成拒听者"_gbk, "设成好友"_gbk, "设定字型颜色"_gbk, "邀请对方切磋"_gbk, "复制"_gbk};
constexpr std::int32_t kNotePopDuelSeconds = 60;
constexpr std::int32_t kNotePopDuelCancelX = 70;
constexpr std::uint8_t kContestInvite = 20;
// Friends are players above the staff ids.
constexpr std::int32_t kNotePopHighestStaffId = 300;

std::unique_ptr<TOds_NotePop>& NotePopInstance() {
  static std::unique_ptr<TOds_NotePop> pop;
  return pop;
}

const NoteFormHooks& NotePopHooks() { return NoteFormServices(); }

// An unset hook and an unknown player both give no name, so callers have one case to handle.
std::optional<Bytes> OnlineSenderName(std::int32_t id) {
  const auto& hook = NotePopHooks().onlinePlayerName;
  return hook ? hook(id) : std::nullopt;
}

std::int64_t NotePopOwnId() { return NotePopHooks().ownId ? NotePopHooks().ownId() : 0; }

// Without a stage or a message sender the command is dropped silently.
void SendContest(std::uint8_t subCode, std::string_view body) {
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl != nullptr && ctrl->MsgSender() != nullptr) ctrl->MsgSender()->SendContestCommand(subCode, body);
}

bool InNotePopList(std::int32_t map, std::initializer_list<std::int32_t> maps) {
  for (std::int32_t m : maps)
    if (m == map) return true;
  return false;
}

// A failed write leaves the list as it was; the player is not told, as with any file error.
void LogListWriteFailure(std::string_view list) {
  if (TFileLog* log = ErrorLog()) log->AddError("the " + std::string(list) + " list could not be written");
}

}  // namespace

TOds_NotePop::TOds_NotePop() {
  Id = 2;
  Left = 50;
  Top = 150;
  Width = 105;
  Height = 109;
  Picture = MenuPicture("org009");
}

// The bands are 18 pixels apart and include both edges: row 1 covers Top + 12 to Top + 30, row 2
// Top + 30 to Top + 48. The first match wins, so the shared pixel Top + 30 belongs to row 1.
std::int32_t TOds_NotePop::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 1; i <= kNotePopRows; ++i) {
    if (x >= Left + 7 && x <= Left + 87 && y >= Top + kNotePopRowPitch * i - 6 && y <= Top + kNotePopRowPitch * i + 12)
      return i;
  }
  return 0;
}

// The hovered row is worked out afresh on each pass, so no hover state is stored. Rows count from
// 0 here: the third text starts at Top + 12 + 18 * 2 = Top + 48.
void TOds_NotePop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(Picture, Left, Top, true);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::size_t r = 0; r < kNotePopTexts.size(); ++r) {
    const std::int32_t x = Left + 7, y = Top + 12 + kNotePopRowPitch * static_cast<std::int32_t>(r);
    const bool hovered = mx >= x && mx < x + kNotePopHoverWidths[r] && my >= y && my < y + 16;
    TextLook look;
    look.width = kNotePopWrapWidths[r];
    look.transparent = !hovered;
    look.font = hovered ? 0x07E0 : 0x0841;
    look.back = hovered ? 0xF800 : 0;
    DrawSmallText(x, y, kNotePopTexts[r], look);
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// RowAt compares against Left and Top and so needs a screen point, which is taken from the menu
// handler instead of the arguments.
void TOds_NotePop::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  const Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  ChooseRow(RowAt(m->MouseX, m->MouseY));
}

// Rows outside 1 to 5 are ignored, so the 0 that RowAt gives for a miss can be passed straight in.
void TOds_NotePop::ChooseRow(std::int32_t row) {
  Tqe_NoteForm* note = NoteForm();
  if (row < 1 || row > kNotePopRows || note == nullptr) return;
  // The colours, the duel and the copy wait while the cursor is busy with something else.
  const Tqe_Cursor* cursor = GameCursor();
  if (row >= 3 && cursor != nullptr && cursor->Kind != 0) return;
  switch (row) {
    case 1:
      if (note->PopupSenderId > 0) note->IgnoreSender();
      break;
    case 2:
      if (note->PopupSenderId > 0) note->BefriendSender();
      break;
    case 3:
      if (NotePopHooks().openNoteColours) NotePopHooks().openNoteColours();
      break;
    case 4: InviteSenderToDuel(); break;
    default: note->CopyLineToClipboard(); break;
  }
}

// The checks run in order and the first that fails ends the call: map, duelBlocked, sender id,
// party. A leader whose memberCount is above 0 invites by name through a hook and sees no
// question. A player without a party, or a leader whose memberCount is 0, goes on to the timed
// question and the contest command.
void TOds_NotePop::InviteSenderToDuel() {
  const NoteFormHooks& h = NotePopHooks();
  const Tqe_NoteForm* note = NoteForm();
  if (note == nullptr) return;
  const std::int32_t map = h.ownMapId ? h.ownMapId() : 0;
  if (InNotePopList(map, {1741, 1742, 1743, 6457})) {
    AddStageNote("特殊场景不能使用此指令"_gbk);
    return;
  }
  if (InNotePopList(map, {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306, 4385, 5102, 5202, 6460, 6461, 6462, 17108})) {
    AddStageNote("此场景不能使用此指令"_gbk);
    return;
  }
  if (h.duelBlocked && h.duelBlocked()) return;
  const std::int32_t sender = note->PopupSenderId;
  if (sender <= 0) return;
  Bytes question = GbkString<"等待对方回应中">();
  // An unset hook counts as having no party. The test for map 2807 hangs on this condition, so the
  // extra cost is added to the question just for a player without a party.
  if (const std::optional<NotePopParty> party = h.ownParty ? h.ownParty() : std::nullopt) {
    if (party->leaderId != NotePopOwnId()) {
      AddStageNote("你不是队长"_gbk);
      return;
    }
    if (h.isMerchantOnMap && h.isMerchantOnMap(sender)) {
      AddStageNote("无法与商人进行切磋"_gbk);
      return;
    }
    if (party->memberCount > 0) {
      if (const std::optional<Bytes> name = OnlineSenderName(sender); name && h.inviteToDuelByName)
        h.inviteToDuelByName(*name);
      return;
    }
  } else if (map == 2807) {
    question += "，需扣除一张生死帖"_gbk;
  }
  CommandForm().DuelKind = 0;
  if (TOds_OKCancelForm* ask = OdsOKCancelForm()) {
    // AskTimed leaves ShowCountdown alone and the window clears it when time runs out, so it is
    // set here for this question. With OK hidden, Cancel is the button left to the player, and
    // running out of time also answers with ok = false.
    ask->ShowCountdown = true;
    ask->AskTimed(0, question, kNotePopDuelSeconds, [](bool ok, std::int32_t tag) { CommandForm().CancelDuelInvitation(ok, tag); });
    if (ask->OKButton) ask->OKButton->Visible = false;
    if (ask->CancelButton) ask->CancelButton->Left = kNotePopDuelCancelX;
  }
  // Sent once the question is up, and also when there is no question window. The body is the
  // sender's id packed as four bytes.
  SendContest(kContestInvite, PackDWord(static_cast<std::uint32_t>(sender)));
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Families.DuelInvitationSent = true;
}

// ---- the message window's operations on the line's sender ----

void Tqe_NoteForm::IgnoreSender() {
  Tqe_GameSet* set = GameSet();
  const std::optional<Bytes> name = OnlineSenderName(PopupSenderId);
  // The list entry takes the name along with the id, so a sender whose name cannot be found is not
  // listed.
  if (set == nullptr || !name) return;
  bool damaged = false;
  switch (set->AddIgnoredPlayer(NotePopOwnId(), PopupSenderId, *name, damaged)) {
    case PlayerListChange::AlreadyListed: AddStageNote("已经设定过"_gbk); break;
    case PlayerListChange::WriteFailed: LogListWriteFailure("ignore"); break;
    case PlayerListChange::Added: break;
  }
  // Tested apart from the result, so this note can follow any of the three outcomes.
  if (damaged) AddStageNote("读档不完整"_gbk);
}

void Tqe_NoteForm::BefriendSender() {
  Tqe_GameSet* set = GameSet();
  const std::optional<Bytes> name = OnlineSenderName(PopupSenderId);
  // The refusal gives no note: id 300 does nothing, while id 301 goes on to AddFriend.
  if (set == nullptr || !name || PopupSenderId <= kNotePopHighestStaffId) return;
  switch (set->AddFriend(NotePopOwnId(), PopupSenderId, *name)) {
    case PlayerListChange::AlreadyListed: AddStageNote("已经设定过"_gbk); break;
    case PlayerListChange::WriteFailed: LogListWriteFailure("friend"); break;
    case PlayerListChange::Added: break;
  }
}

void Tqe_NoteForm::CopyLineToClipboard() {
  // PopupLine leads to a record and the record's historyIndex to the history entry, which is what
  // gets copied. The check for an empty history below also makes entry 0 a valid fallback.
  if (PopupLine < 0 || PopupLine >= Log.LineCount()) return;
  const auto& history = Log.History;
  if (history.empty()) return;
  const std::int32_t index = Log.Records[static_cast<std::size_t>(PopupLine)].historyIndex;
  // An entry the ring has dropped gives its oldest.
  const std::size_t at = index >= 0 && static_cast<std::size_t>(index) < history.size() ? static_cast<std::size_t>(index) : 0;
  const Bytes text = IsSimplifiedMode(false) ? Big5ToGb(history[at]) : history[at];
  if (NotePopHooks().setClipboardText) {
    NotePopHooks().setClipboardText(text);
  } else {
    platform::OpenClipboard(platform::ChosenBackend())->SetText(text);
  }
}

// ---- the one pop-up ----

TOds_NotePop* NotePopWindow() { return NotePopInstance().get(); }

void ConnectNotePop() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       NotePopInstance() = std::make_unique<TOds_NotePop>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(NotePopInstance().get());
                     },
                     [](Tqe_StageCtrl&) {
                       if (!NotePopInstance()) return;
                       // The handler was given a plain pointer, so the window is taken out before
                       // the object is freed.
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(NotePopInstance().get());
                       NotePopInstance().reset();
                     }});
  // The pop-up is looked up at the time of the call and not captured, so a call before it is built
  // or after it is freed does nothing.
  NoteFormServices().openLinePopup = [](std::int32_t x, std::int32_t y, std::int32_t, int) {
    if (TOds_NotePop* pop = NotePopWindow()) pop->PopupAt(x, y);
  };
}

}  // namespace xv
