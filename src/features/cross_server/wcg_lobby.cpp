/*
 * Shows the list of open cross-server games and lets the player join one or create a new one.
 * FillGames copies the stage controller's games into Rows, and UpdateRowCounts then derives the
 * visible range that painting, hit testing and the scroll thumb share. Joining sends a request at
 * once, while creating passes through a text prompt and a confirmation dialog first. The requests
 * do not touch Rows, which change only on a refill or on closing.
 */
#include <algorithm>
#include <memory>

#include "client/qe_stage.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/small_utils.h"
#include "features/cross_server/wcg_common.h"
#include "features/cross_server/wcg_windows.h"
#include "features/event_windows/window_lifetime.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

// First byte of each request. Join is followed by the creator's id from PackDWord, create by the
// bare bytes of the name.
constexpr std::uint8_t kJoinRequest = 0x21, kCreateRequest = 0x27;
constexpr std::size_t kGameNameRoom = 16;
constexpr std::size_t kServerColumnBytes = 9;
// The step exceeds the height, which leaves a gap between rows: the first row answers from 80 to
// 96 below the window's top, the second from 101 to 117, and 97 to 100 hit nothing.
constexpr std::int32_t kLobbyRowTop = 80, kLobbyRowStep = 21, kLobbyRowHeight = 16, kLobbyRowLeft = 45, kLobbyRowRight = 450;
constexpr std::string_view kNoGames = "请创立新游戏..."_gbk;

// The lobby's server column: the creator's server name up to its first "(", else its first 9
// bytes (never ending inside a character).
Bytes ServerColumn(std::string_view server) {
  // "North(2)" gives "North". Without a bracket, five two-byte characters are cut to four, 8
  // bytes, because a ninth byte would split the fifth.
  const std::size_t paren = server.find('(');
  if (paren != std::string_view::npos) return Bytes(server.substr(0, paren));
  return CutOnCharacter(server, kServerColumnBytes);
}

// The control form's filter also gets an upper-cased copy of the text; without that form the free
// CensorText does the work.
Bytes CensoredName(const Bytes& text) {
  if (const Tqe_ControlForm* control = ControlForm()) return control->CensorText(text, UpcaseLatin(text));
  return CensorText(text);
}

}  // namespace

TRov_WCGForm::TRov_WCGForm() {
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("cser_1");
  CloseButton = &AddPictureButton(*this, 365, 390, 95, 32, wcg::ModePicture("cser_17", "cser_11"));
  CloseButton->OnClick = [this] { CloseLobby(); };
  CreateButton = &AddPictureButton(*this, 202, 390, 95, 32, wcg::ModePicture("cser_16", "cser_10"));
  CreateButton->OnClick = [this] { AskGameName(); };
  JoinButton = &AddPictureButton(*this, 38, 390, 95, 32, wcg::ModePicture("cser_15", "cser_9"));
  JoinButton->OnClick = [this] { JoinSelected(); };
  AddPictureButton(*this, 455, 32, 12, 12, MenuPicture("scr007")).OnClick = [this] { ScrollUp(); };
  AddPictureButton(*this, 455, 370, 12, 12, MenuPicture("scr008")).OnClick = [this] { ScrollDown(); };
  // The first callback turns the thumb's position into FirstRow, the second puts the thumb back on
  // the spot that belongs to FirstRow.
  Thumb = &AddVerticalThumb(
      *this, {453, kThumbTop, 15, 27, kThumbBottom}, MenuPicture("cser_2"), [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  Thumb->SetVisible(true);
}

void TRov_WCGForm::FillGames() {
  Rows.clear();
  const Tqe_StageCtrl* ctrl = StageCtrl();
  const Tqe_ManManager* men = ManManager();
  if (ctrl != nullptr) {
    for (const CrossServerGame& game : ctrl->CrossServer.Games) {
      // A creator id of 0 marks an unused entry. Skipping it means that a row's index need not
      // match the game's, so the row carries the creator's id for the join request.
      if (game.CreatorId == 0) continue;
      LobbyRow row;
      const Tqe_Man* creator = men != nullptr ? men->ManAt(men->IndexOfId(game.CreatorId)) : nullptr;
      // A creator who is not among the known characters has no name to show, so the server text
      // stands in for it.
      row.player = creator != nullptr ? creator->GetName() : game.CreatorServer;
      row.server = ServerColumn(game.CreatorServer);
      row.name = game.Name;
      row.players = game.Players;
      row.mostPlayers = game.MostPlayers;
      row.creatorId = game.CreatorId;
      Rows.push_back(std::move(row));
    }
  }
  UpdateRowCounts();
}

// A refill that leaves fewer rows than the first shown one moves the list back, so that the
// last rows show without scrolling.
void TRov_WCGForm::UpdateRowCounts() {
  const auto total = static_cast<std::int32_t>(Rows.size());
  // The inner max keeps the upper bound at 0 for short lists; std::clamp must not get an upper
  // bound below the lower one.
  FirstRow = std::clamp(FirstRow, 0, std::max(0, total - kPageRows));
  // After the clamp, the second case is reached only when the list is shorter than a page.
  // FirstRow is then 0 and all rows show.
  ShownRows = FirstRow + kPageRows <= total ? kPageRows : total - FirstRow;
  if (Selected >= total) Selected = -1;
  PlaceThumb();
}

void TRov_WCGForm::ShowGames() {
  FillGames();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

void TRov_WCGForm::CloseLobby() {
  Rows.clear();
  wcg::CancelCursorAction();
  // Keep this last: the window is handed over to be freed here, so no member may be used
  // afterwards.
  FreeClosedWindow(TakeWindowInstance(RegisteredWindow::CrossServerBattle));
}

void TRov_WCGForm::JoinSelected() {
  // Tested before the selection, so that an empty list asks for a new game instead of a choice.
  if (Rows.empty()) return wcg::Notice(kNoGames);
  if (Selected < 0 || Selected >= static_cast<std::int32_t>(Rows.size())) return wcg::Notice("请选择欲加入的战役"_gbk);
  const LobbyRow& row = Rows[static_cast<std::size_t>(Selected)];
  if (row.players >= row.mostPlayers) return wcg::Notice("此战役上限人数已满"_gbk);
  // Clearing the selection makes a second press ask for a choice instead of sending the request
  // twice. The row reference stays valid, as Rows is not changed.
  Selected = -1;
  wcg::Send(Bytes(1, static_cast<char>(kJoinRequest)) + PackDWord(static_cast<std::uint32_t>(row.creatorId)));
}

void TRov_WCGForm::AskGameName() {
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskText("请输入游戏名称"_gbk, BoundTo(this, &TRov_WCGForm::GameNameEntered));
}

// The name is measured after censoring: a replaced word can lengthen it past the 16 bytes.
void TRov_WCGForm::GameNameEntered(bool ok, const Bytes& text) {
  const Bytes name = CensoredName(text);
  // The limit counts bytes: eight two-byte characters make 16 and pass, 17 bytes are dropped
  // without a notice.
  if (!ok || name.empty() || name.size() > kGameNameRoom) return;
  // Hidden while the dialog asks; GameNameConfirmed shows the lobby again for either answer.
  SetVisible(false);
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithText(Bytes("确定将游戏名称设定为: 「"_gbk) + name + Bytes("」？"_gbk), name,
                        BoundTo(this, &TRov_WCGForm::GameNameConfirmed));
}

void TRov_WCGForm::GameNameConfirmed(bool ok, const Bytes& name) {
  SetVisible(true);
  Selected = -1;
  if (ok) wcg::Send(Bytes(1, static_cast<char>(kCreateRequest)) + name);
}

void TRov_WCGForm::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
  PlaceThumb();
}

void TRov_WCGForm::ScrollDown() {
  // The cast to a signed number matters: for a list shorter than a page the difference is negative
  // and nothing scrolls, where an unsigned one would wrap to a huge value.
  if (FirstRow < static_cast<std::int32_t>(Rows.size()) - kPageRows) ++FirstRow;
  PlaceThumb();
}

void TRov_WCGForm::ThumbMoved() {
  const auto total = static_cast<std::int32_t>(Rows.size());
  // Maps the thumb's travel onto the possible first rows, multiplying before the division to keep
  // precision. With 5 rows beyond a page, a thumb halfway down gives row 2 and one at the bottom
  // gives row 5.
  if (total > kPageRows) FirstRow = (Thumb->Top - kThumbTop) * (total - kPageRows) / (kThumbBottom - kThumbTop);
}

void TRov_WCGForm::PlaceThumb() {
  const auto total = static_cast<std::int32_t>(Rows.size());
  // The reverse of ThumbMoved. A list that fits one page takes the first case, which also keeps
  // the divisor from being 0.
  Thumb->SetTop(total <= kPageRows ? kThumbTop : kThumbTop + (kThumbBottom - kThumbTop) * FirstRow / (total - kPageRows));
}

// Returns an index into Rows, not a line on the screen: with FirstRow at 3, the second visible
// line gives 4. The result is -1 outside the rows, which a click stores as "nothing selected".
std::int32_t TRov_WCGForm::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 0; i < ShownRows; ++i) {
    const std::int32_t top = Top + kLobbyRowTop + kLobbyRowStep * i;
    if (x >= Left + kLobbyRowLeft && x <= Left + kLobbyRowRight && y >= top && y <= top + kLobbyRowHeight) return FirstRow + i;
  }
  return -1;
}

void TRov_WCGForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  Selected = RowAt(x, y);
}

void TRov_WCGForm::Paint() {
  const std::int32_t L = Left, T = Top;
  DrawMenuPicture(Picture, L, T, true);
  DrawMenuPicture(MenuPicture("cser_3"), L + 24, T + 40, true);
  wcg::Text(L + 150, T + 15, 20, 320, 0, 0x07FF, 0, "跨伺服器对战选单"_gbk, true);
  if (Rows.empty()) {
    wcg::Text(L + 180, T + 130, 20, 320, 0, 0xF81F, 1, kNoGames);
    return;
  }
  constexpr std::uint16_t kHeading = 0xFE04;
  wcg::Text(L + 45, T + 55, 20, 320, 0, kHeading, 1, "伺服器"_gbk);
  wcg::Text(L + 135, T + 55, 20, 320, 0, kHeading, 1, "玩家名称"_gbk);
  wcg::Text(L + 280, T + 55, 20, 320, 0, kHeading, 1, "游戏名称"_gbk);
  wcg::Text(L + 405, T + 55, 20, 320, 0, kHeading, 1, "人数"_gbk);
}

void TRov_WCGForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // In simplified mode the server column moves 10 to the left and the player column 10 to the
  // right, 20 more between them.
  const std::int32_t d = wcg::Simplified() ? 10 : 0;
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  const auto drawRow = [&](std::int32_t entry, std::uint16_t back, std::uint16_t font) {
    const LobbyRow& row = Rows[static_cast<std::size_t>(entry)];
    const std::int32_t y = Top + kLobbyRowTop + kLobbyRowStep * (entry - FirstRow);
    wcg::Text(Left + 45 - d, y, 20, 192, back, font, 0, wcg::TrimSpaces(row.server));
    wcg::Text(Left + 115 + d, y, 20, 192, back, font, 0, wcg::TrimSpaces(row.player));
    wcg::Text(Left + 260, y, 20, 192, back, font, 0, wcg::TrimSpaces(row.name));
    wcg::RightAligned(Left + 420, y, 20, 192, back, font, row.players);
    wcg::Text(Left + 420, y, 20, 192, back, font, 0, "/");
    wcg::RightAligned(Left + 445, y, 20, 192, back, font, row.mostPlayers);
  };
  for (std::int32_t i = 0; i < ShownRows; ++i) {
    const std::int32_t entry = FirstRow + i;
    drawRow(entry, entry == hovered ? wcg::kRed : 0, entry == hovered ? wcg::kYellow : wcg::kWhite);
  }
  // Drawn again after the loop so that the selection's yellow covers the normal text. The range
  // test skips a selection that is scrolled out of view, which would otherwise be painted outside
  // the list.
  if (Selected >= FirstRow && Selected < FirstRow + ShownRows) drawRow(Selected, 0, wcg::kYellow);
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Null when no lobby exists or the registered window is of another type.
TRov_WCGForm* CrossServerLobby() {
  return dynamic_cast<TRov_WCGForm*>(WindowInstance(RegisteredWindow::CrossServerBattle));
}

}  // namespace xv
