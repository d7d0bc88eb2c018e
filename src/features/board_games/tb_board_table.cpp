/*
 * Holds what two-player board games share: the grid of points, the two player panels, the buttons,
 * the message box and the questions about resigning, drawing, playing again and leaving. The
 * constructor loads the pictures and lays out the grid; LoadPlayers and LayOutPanel then fill the
 * panels. A press goes to a button, the box or the board, and a question put through Ask comes
 * back through OnAnswer, whose common cases AnswerShared settles. Panel slot 0 is the own player
 * and slot 1 the opponent, while Reason is indexed by seat, so MySeat must be 0 or 1 before the
 * offer and end-question code runs.
 */
#include "features/board_games/tb_board_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/board_games/game_room_table.h"
#include "features/minigames/orb_game_kit.h"
#include "messages/family_common.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kPointLeft = 285, kPointTop = 45, kPointStep = 21;
constexpr std::int32_t kButtonWidth = 86, kButtonHeight = 48;
constexpr std::uint16_t kTurnColour = 0x07FF;
constexpr std::uint16_t kPanelColour = 0xFFFF;
constexpr std::uint16_t kHintText = 0x0841, kHintBack = 0xFFE0;
constexpr std::int32_t kHintHeight = 19;
constexpr std::uint8_t kMaxOffers = 3;
// AnswerShared stores these tags in Reason as they are, so their values are also the reasons for
// resigning and offering a draw.
constexpr std::int32_t kTagResignQuestion = 1, kTagDrawQuestion = 2;

Tqe_PlainPic* TargetPic() { return ScreenPicturesExist() ? &ScreenPic() : nullptr; }

// Halves a doubled value and rounds a tie to the even neighbour: 5 gives 2, 7 gives 4 and -3 gives
// -2. The negative branch is needed because integer division rounds toward zero, not down.
std::int32_t HalfToEven(std::int32_t twice) {
  const std::int32_t floor = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
  if (twice % 2 == 0) return floor;
  return floor % 2 == 0 ? floor : floor + 1;
}

void DrawHint(std::int32_t x, std::int32_t y, std::string_view text) {
  Tqe_PlainPic* target = TargetPic();
  if (target == nullptr || !ChineseExists() || text.empty()) return;
  // Eight pixels are counted per byte, so a two-byte character takes 16. Ten bytes make 84 pixels,
  // and a hint at x = 750 moves left to 716 to end at the 800 edge.
  const std::int32_t width = 8 * static_cast<std::int32_t>(text.size()) + 4;
  if (x + width > 800) x = 800 - width;
  Chinese().DrawStringToPic(x + 2, y + 2, 0, kHintText, kHintBack, width, kHintHeight, text, *target, 0);
}

bool InItem(const TB_Str& item, std::int32_t x, std::int32_t y) {
  return x >= item.X && x < item.X + item.Width && y >= item.Y && y < item.Y + item.Height;
}

}  // namespace

// Point (3, 2) covers 348 to 369 across and 87 to 108 down. The stone sheet holds two stones side
// by side, so a quarter of its width is half a stone, while half its height is half a stone. The
// casts drop the fraction.
BoardCell CellAt(int x, int y, std::int32_t stonesWidth, std::int32_t stonesHeight) {
  BoardCell cell;
  cell.Left = kPointLeft + kPointStep * x;
  cell.Top = kPointTop + kPointStep * y;
  cell.Right = cell.Left + kPointStep;
  cell.Bottom = cell.Top + kPointStep;
  cell.StoneX = static_cast<std::int32_t>((cell.Left + cell.Right) / 2.0 - stonesWidth / 4.0);
  cell.StoneY = static_cast<std::int32_t>((cell.Top + cell.Bottom) / 2.0 - stonesHeight / 2.0);
  return cell;
}

// Works on doubled centres to stay in integers. A marker 20 wide in a cell from 348 to 369 gives
// 697, so 348; in the next cell, 369 to 390, it gives 739, so 370.
std::pair<std::int32_t, std::int32_t> MarkerPosition(const BoardCell& cell, std::int32_t w, std::int32_t h) {
  return {HalfToEven(cell.Left + cell.Right - w), HalfToEven(cell.Top + cell.Bottom - h)};
}

// Each range restarts its numbering at 1 with two digits: 12 gives "bman02" and 130 gives
// "woman03". Values outside the four ranges give an empty name, which LoadPlayers takes as no
// portrait.
Bytes PortraitName(std::uint8_t a) {
  const auto named = [](std::string_view stem, int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits.insert(0, "0");
    return Bytes(stem) + digits;
  };
  if (a >= 1 && a <= 4) return named("man", a);
  if (a >= 11 && a <= 14) return named("bman", a - 10);
  if (a >= 128 && a <= 132) return named("woman", a - 127);
  if (a >= 138 && a <= 142) return named("bwoman", a - 137);
  return {};
}

// Whole seconds are cut, not rounded: 65999 gives "1:05". Negative times show as "0:00".
Bytes ClockText(std::int32_t ms) {
  ms = std::max(0, ms);
  const std::int32_t seconds = ms % 60000 / 1000;
  return std::to_string(ms / 60000) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

TB_BoardTable::TB_BoardTable(std::string_view boardEntry, std::int32_t labelX, std::int32_t labelY,
                             std::int32_t portraitItem)
    : PortraitItem(portraitItem) {
  CreateSGameMsgForm();
  Archive = std::make_unique<Tqe_MrgFile>(kBoardArchive);
  BoardPic = std::make_unique<Tqe_Mem8bit>();
  MarkPic = std::make_unique<Tqe_Mem8bit>();
  StonesPic = std::make_unique<Tqe_Mem8bit>();
  LoadKeyedEntry(*Archive, boardEntry, *BoardPic);
  LoadKeyedEntry(*Archive, "BWSel", *MarkPic);
  LoadKeyedEntry(*Archive, "BWChess", *StonesPic);
  // The stone positions depend on the size of the sheet, so the grid is laid out only after
  // StonesPic is loaded.
  for (int x = 0; x < kBoardSide; ++x)
    for (int y = 0; y < kBoardSide; ++y) Cells[x][y] = CellAt(x, y, StonesPic->Width(), StonesPic->Height());
  // The marker is handed a bare pointer; MarkPic keeps ownership and must not be replaced while
  // the marker is drawn.
  LastMoveMarker = std::make_unique<TB_SGameImage>(MarkPic.get());
  LastMoveMarker->Visible = 0;
  TurnLabel.Text = Bytes("该你啦"_gbk);
  TurnLabel.SetBounds(labelX, labelY, 86, 48);
  TurnLabel.FontColour = kTurnColour;
  TurnLabel.SetBlinking(1);
  TurnLabel.SetVisible(0);
}

void TB_BoardTable::Destroy() { FreeSGameMsgForm(); }

// The coordinates passed in are ignored: the menu handler's current hit and mouse position decide.
// A button or the box takes the press, so it does not also place a stone on the board beneath.
void TB_BoardTable::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) {
  if (button != platform::MouseButton::mbLeft) return;
  Tqe_MenuHandler* menu = MenuHandler();
  if (menu == nullptr) return;
  if (auto* kitButton = dynamic_cast<TB_SGameBtn*>(menu->Hit)) {
    kitButton->MouseDown();
    return;
  }
  if (auto* box = dynamic_cast<TB_SGameMsgForm*>(menu->Hit)) {
    box->Click();
    return;
  }
  BoardPress(menu->MouseX, menu->MouseY);
}

void TB_BoardTable::SendLeaveMessages() const { SendTableLeaveMessages(); }

void TB_BoardTable::LeaveTable() { LeaveGameTable(); }

void TB_BoardTable::ResignClick() {
  if (Active == 0) return;
  Reason = {0, 0};
  Ask("确定要认输？"_gbk, 1, kTagResignQuestion);
}

// DrawOffers grows only when the player confirms in AnswerShared, so backing out of the question
// costs no offer.
void TB_BoardTable::DrawClick() {
  if (Active == 0) return;
  if (DrawOffers >= kMaxOffers) return Ask("求和的次数已超过三次，无法再使用"_gbk, 0, 0);
  Reason = {0, 0};
  Ask("确定要求和？"_gbk, 1, kTagDrawQuestion);
}

// One message serves two purposes. If the own seat already has `pending` as its reason, this is
// the reply to the own offer: 1 stops play and 2 reports a refusal. Otherwise it is a new offer,
// stored under the sender's seat and put to the player. The player's own echo is dropped first.
void TB_BoardTable::OpponentOffer(std::uint8_t s, std::uint8_t pending, std::uint8_t answer, std::string_view question,
                                  std::int32_t tag) {
  if (s == MySeat) return;
  if (Reason[MySeat] == pending) {
    if (answer == 1) StopPlay();
    if (answer == 2) Ask("对方不答应，游戏继续。"_gbk, 2, 0);
    return;
  }
  Reason = {0, 0};
  Reason[s] = pending;
  Ask(question, 1, tag);
}

// The game is ended last, since both messages are sent through this object.
void TB_BoardTable::ConfirmOpponentLeft() {
  SendLeaveMessages();
  SendControl(0, 0);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

// Returns true when the tag was one of the shared questions, even if the answer was no and nothing
// changed; false leaves the tag to the caller. Playing again is the exception where a refusal acts
// too: it tells the server and leaves the table.
bool TB_BoardTable::AnswerShared(std::uint8_t answer, std::int32_t tag, std::int32_t againTag, std::int32_t leftTag,
                                 std::uint8_t againReason) {
  if (tag == againTag) {
    if (answer == 1) {
      SendAgain(1);
      Reason[MySeat] = againReason;
      StopPlay();
    } else {
      SendAgain(2);
      LeaveTable();
    }
    return true;
  }
  if (tag != kTagResignQuestion && tag != kTagDrawQuestion && tag != leftTag) return false;
  if (answer != 1) return true;
  Reason[MySeat] = static_cast<std::uint8_t>(tag);
  if (tag == kTagResignQuestion) {
    StopPlay();
    SendControl(1, 0);
  } else if (tag == kTagDrawQuestion) {
    // An offered draw does not stop play here; that waits for the reply handled in OpponentOffer.
    ++DrawOffers;
    SendControl(2, 0);
  } else {
    ConfirmOpponentLeft();
  }
  return true;
}

// The opponent's reason is looked up before the own one, so it decides the wording when both have
// an entry. With no matching entry nothing is asked.
void TB_BoardTable::AskEndQuestion(std::span<const BoardEndQuestion> questions, std::int32_t tag) {
  const auto find = [&](std::uint8_t reason, bool own) -> std::string_view {
    for (const BoardEndQuestion& q : questions)
      if (q.reason == reason) return own ? q.own : q.theirs;
    return {};
  };
  std::string_view text = find(Reason[1 - MySeat], false);
  if (text.empty()) text = find(Reason[MySeat], true);
  if (!text.empty()) Ask(text, 1, tag);
}

// An item placed by slot puts row 0 at the bottom; any other puts the row equal to MySeat there.
// With MySeat at 1 that is row 1, so the layout must be redone if the seat changes. Places beyond
// kPanelItems are ignored.
void TB_BoardTable::LayOutPanel(std::span<const BoardPanelPlace> places) {
  for (std::size_t item = 0; item < places.size() && item < kPanelItems; ++item) {
    const BoardPanelPlace& p = places[item];
    for (std::uint8_t row = 0; row < 2; ++row) {
      // Slot 0 and the player's seat at the bottom.
      const bool bottom = p.bySlot ? row == 0 : row == MySeat;
      TB_Str& str = Panel[row][item];
      str.X = bottom ? p.bx : p.tx;
      str.Y = bottom ? p.by : p.ty;
      str.Width = p.w;
      str.Height = p.h;
    }
  }
}

// Right and bottom edges are excluded, so x = 369 belongs only to column 4, not to column 3 as
// well. An occupied point gives the same empty result as a press off the board.
std::optional<std::pair<int, int>> TB_BoardTable::FreePointAt(std::int32_t mx, std::int32_t my) const {
  for (int x = 0; x < kBoardSide; ++x)
    for (int y = 0; y < kBoardSide; ++y) {
      const BoardCell& c = Cells[x][y];
      if (c.Stone == 0 && mx >= c.Left && mx < c.Right && my >= c.Top && my < c.Bottom) return std::make_pair(x, y);
    }
  return std::nullopt;
}

// Simplified mode picks the archive entry with an added "s". The button gets a bare pointer to
// Archive, which stays owned by the table.
std::unique_ptr<TB_SGameBtn> TB_BoardTable::MakeButton(std::string_view entry, std::int32_t x, std::int32_t y,
                                                       std::function<void()> click) {
  std::string name(entry);
  if (IsSimplifiedMode(false)) name += 's';
  auto button = std::make_unique<TB_SGameBtn>(Archive.get(), name);
  button->SetBounds(x, y, kButtonWidth, kButtonHeight);
  button->Mode = 2;
  button->OnClick = std::move(click);
  return button;
}

// The callback holds this table by bare pointer, so the box must not deliver an answer after the
// table is gone; Destroy frees the box for that reason. Without a box the question is dropped and
// OnAnswer is not called.
void TB_BoardTable::Ask(std::string_view text, std::uint8_t mode, std::int32_t tag) {
  if (TB_SGameMsgForm* box = SGameMsgForm())
    box->ShowMessage(text, mode, tag, [this](std::uint8_t answer, std::int32_t t) { OnAnswer(answer, t); });
}

bool TB_BoardTable::BoxShown() const {
  const TB_SGameMsgForm* box = SGameMsgForm();
  return box != nullptr && box->Shown != 0;
}

// Painted from back to front: board, stones, the mark under the mouse, the last-move marker and
// the turn label. A stone needs both Stone and Shown set.
void TB_BoardTable::DrawBoard() {
  Tqe_PlainPic* target = TargetPic();
  if (target == nullptr) return;
  if (BoardPic->Width() > 0) target->DrawClipped(BoardX, BoardY, *BoardPic, MakeRect(0, 0, BoardWidth, BoardHeight), 1);
  const std::int32_t half = StonesPic->Width() / 2;
  if (StonesPic->Width() > 0)
    for (const auto& column : Cells)
      for (const BoardCell& c : column) {
        if (c.Stone == 0 || c.Shown == 0) continue;
        // Stone 1 is the left half of the sheet; other nonzero values take the right half.
        const std::int32_t left = c.Stone == 1 ? 0 : half;
        target->DrawClipped(c.StoneX, c.StoneY, *StonesPic, MakeRect(left, 0, left + half, StonesPic->Height()), 1);
      }
  if (Tqe_MenuHandler* menu = MenuHandler(); menu != nullptr && MarkPic->Width() > 0) {
    bool found = false;
    for (int x = 0; x < kBoardSide && !found; ++x)
      for (int y = 0; y < kBoardSide && !found; ++y) {
        const BoardCell& c = Cells[x][y];
        if (menu->MouseX < c.Left || menu->MouseX >= c.Right || menu->MouseY < c.Top || menu->MouseY >= c.Bottom) continue;
        const auto [mx, my] = MarkerPosition(c, MarkPic->Width(), MarkPic->Height());
        target->DrawTo(mx, my, *MarkPic, 1);
        found = true;
      }
  }
  LastMoveMarker->Draw();
  TurnLabel.Draw();
}

// Only the first textItems entries of each slot are written, so the count must not exceed the
// panel's items. Status picture and portraits follow the text, and hints come last to lie on top.
void TB_BoardTable::DrawPanel(int textItems) {
  Tqe_PlainPic* target = TargetPic();
  if (target == nullptr) return;
  if (ChineseExists())
    for (const auto& slot : Panel)
      for (int i = 0; i < textItems; ++i) {
        const TB_Str& item = slot[static_cast<std::size_t>(i)];
        if (item.Text.empty()) continue;
        Chinese().DrawStringToPic(item.X, item.Y, 1, kPanelColour, 0, item.Width, item.Height, item.Text, *target, 1);
      }
  for (int slot = 0; slot < 2; ++slot) {
    const auto& items = Panel[static_cast<std::size_t>(slot)];
    if (StatusPic && StatusPic->Width() > 0) target->DrawTo(items[0].X, items[0].Y, *StatusPic, 1);
    const auto& portrait = Portraits[static_cast<std::size_t>(slot)];
    if (portrait && portrait->Width() > 0)
      target->DrawTo(items[static_cast<std::size_t>(PortraitItem)].X, items[static_cast<std::size_t>(PortraitItem)].Y,
                     *portrait, 1);
  }
  const Tqe_MenuHandler* menu = MenuHandler();
  // Hints wait until the mouse has rested longer than kHintDelayMs. The hover flags they use come
  // from RecordHover.
  if (menu == nullptr || FrameClock - menu->LastMoveTick <= kHintDelayMs) return;
  for (int slot = 0; slot < 2; ++slot) {
    const auto& items = Panel[static_cast<std::size_t>(slot)];
    if (HoverPortrait[static_cast<std::size_t>(slot)] != 0)
      DrawHint(items[static_cast<std::size_t>(PortraitItem)].X, items[static_cast<std::size_t>(PortraitItem)].Y,
               items[0].Text);
    if (HoverChips[static_cast<std::size_t>(slot)] != 0) {
      const Bytes text = Bytes(Currency() == 2 ? "娱乐币"_gbk : "岱川币"_gbk) + ":" + items[2].Text;
      DrawHint(items[2].X, items[2].Y, text);
    }
  }
}

// Item 2 is the chip count. Without a menu handler the flags keep their last values.
void TB_BoardTable::RecordHover() {
  const Tqe_MenuHandler* menu = MenuHandler();
  if (menu == nullptr) return;
  for (std::size_t slot = 0; slot < 2; ++slot) {
    HoverPortrait[slot] = InItem(Panel[slot][static_cast<std::size_t>(PortraitItem)], menu->MouseX, menu->MouseY);
    HoverChips[slot] = InItem(Panel[slot][2], menu->MouseX, menu->MouseY);
  }
}

// The box is painted after the buttons so that it covers them.
void TB_BoardTable::PaintKit(const std::vector<TB_SGameBtn*>& buttons) {
  Tqe_MenuHandler* menu = MenuHandler();
  if (menu == nullptr) return;
  for (TB_SGameBtn* button : buttons) button->PaintAndHitTest(*menu);
  if (TB_SGameMsgForm* box = SGameMsgForm()) box->PaintAndHitTest(*menu);
}

// Portraits are cleared first, so a player who cannot be found shows none instead of an earlier
// one. The loop skips the own id, which puts the other seat's player in slot 1 whichever seat that
// is.
void TB_BoardTable::LoadPlayers() {
  StatusPic = LoadArchivePicture(kOrbGameArchive, "F_status");
  Portraits = {};
  if (const Tqe_Role* role = Role()) Panel[0][0].Text = role->GetName();
  const auto portraitOf = [](const Tqe_Player& player) -> std::unique_ptr<Tqe_Mem8bit> {
    const Bytes name = PortraitName(player.Appearance);
    if (name.empty()) return nullptr;
    return LoadArchivePicture(kOrbGameArchive, name);
  };
  if (Tqe_Player* own = PlayerOfId(static_cast<std::int32_t>(OwnId()))) Portraits[0] = portraitOf(*own);
  for (int seat = 0; seat < 2; ++seat) {
    const std::optional<std::int32_t> id = SeatId(seat);
    if (!id || static_cast<std::uint32_t>(*id) == OwnId()) continue;
    if (Tqe_Player* other = PlayerOfId(*id)) {
      Panel[1][0].Text = other->GetName();
      Portraits[1] = portraitOf(*other);
    }
  }
}

std::uint8_t TB_BoardTable::TableNo() const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->RoomTable : 0;
}

std::uint8_t TB_BoardTable::TableTime() const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->RoomMoveMinutes : 0;
}

// Any stake kind other than 2, or no scene, counts as 1.
std::uint8_t TB_BoardTable::Currency() const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && scene->RoomStakeKind == 2 ? 2 : 1;
}

std::uint32_t TB_BoardTable::OwnId() const {
  if (const Tqe_Role* role = Role()) return static_cast<std::uint32_t>(role->OwnId);
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->OwnId : 0;
}

std::optional<std::int32_t> TB_BoardTable::SeatId(int seat) const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr || seat < 0 || static_cast<std::size_t>(seat) >= scene->RoomPlayers.size()) return std::nullopt;
  return scene->RoomPlayers[static_cast<std::size_t>(seat)];
}

// Empty when neither of the first two seats holds the own id, so callers must handle having no
// seat.
std::optional<std::uint8_t> TB_BoardTable::OwnSeat() const {
  for (std::uint8_t seat = 0; seat < 2; ++seat)
    if (const auto id = SeatId(seat); id && static_cast<std::uint32_t>(*id) == OwnId()) return seat;
  return std::nullopt;
}

Tqe_MsgSender* TB_BoardTable::Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// The names are read from the panel and the callback keeps a bare game pointer. Both are used
// before TablePlayerLeftNotice returns, so neither outlives the game. A null game still gets the
// notice, without a leave.
void BoardPlayerLeftNotice(std::string_view body, TB_BoardTable* game) {
  TablePlayerLeftNotice(body, game != nullptr ? &game->Panel[0][0].Text : nullptr,
                        game != nullptr ? &game->Panel[1][0].Text : nullptr,
                        game != nullptr ? std::function<void()>([game] { game->LeaveTable(); }) : nullptr);
}

}  // namespace xv
