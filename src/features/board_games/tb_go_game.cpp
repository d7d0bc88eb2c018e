/*
 * Runs one Go game, taking captures and ko points from the server instead of working them out. A
 * click puts the own stone down, reports it and closes the own turn; counting the move and opening
 * the next turn happen in OnMove. ToMove marks the seat whose clock TickClocks charges on each
 * Draw, and OnClock replaces that local time with the server's figure. Confirmed questions are
 * acted on in OnAnswer, and end reasons wait in Reason for OnGameOver.
 */
#include "features/board_games/tb_go_game.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kMovesPerRound = 25;
constexpr std::uint8_t kMaxRequests = 3;

// Tags of the message box's questions.
enum GoTag : std::int32_t {
  kTagResign = 1,
  kTagDraw = 2,
  kTagPass = 3,
  // OnAnswer also stores this tag in Reason, so it must equal the abort row's code in kGoEnds.
  kTagAbort = 4,
  kTagAgain = 5,
  kTagLeft = 6,
  kTagTheirDraw = 12,
  kTagTheirAbort = 14,
};

constexpr BoardEndQuestion kGoEnds[] = {
    {1, "你输了！是否再玩一局？"_gbk, "对方认输了 是否愿意继续下一局"_gbk},
    {2, "对方愿意和局 是否愿意继续下一局"_gbk, "是否再玩一局？"_gbk},
    {4, "对方答应中止。是否再玩一局？"_gbk, "是否再玩一局？"_gbk},
    {6, "时间到！你输了！是否再玩一局？"_gbk, "对方时间到！你赢了！是否再玩一局？"_gbk},
    {7, "你的子已到181颗，你赢了！是否再玩一局？"_gbk, "对方的子已到181颗，你输了！是否再玩一局？"_gbk},
};

constexpr BoardPanelPlace kGoPanel[TB_BoardTable::kPanelItems] = {
    {709, 362, 709, 11, 80, 16, true},    // 0 name
    {712, 403, 713, 43, 80, 16, false},   // 1 "目前积分"
    {711, 361, 711, 17, 75, 20, true},    // 2 chips
    {705, 345, 705, 125, 80, 16, false},  // 3 move counter
    {742, 345, 742, 125, 80, 16, false},  // 4 clock
    {712, 457, 712, 109, 80, 16, false},  // 5 captures
    {718, 389, 718, 37, 65, 64, true},    // 6 portrait
};

Bytes MovesText(std::int32_t n) { return std::to_string(n) + Bytes("手"_gbk); }

}  // namespace

TB_GoGame* RunningGoGame() { return dynamic_cast<TB_GoGame*>(RunningMiniGame()); }

TB_GoGame::TB_GoGame() : TB_BoardTable("BWBG1", 458, 450, 6) {
  Active = 1;
  ResignButton = MakeButton("chess3", 705, 147, [this] { ResignClick(); });
  DrawButton = MakeButton("chess2", 705, 195, [this] { DrawClick(); });
  PassButton = MakeButton("BWHand", 705, 243, [this] { PassClick(); });
  AbortButton = MakeButton("BWStop", 705, 291, [this] { AbortClick(); });
  // While this box is open no stone can be placed, because BoardPress refuses clicks under a shown
  // box.
  if (TB_SGameMsgForm* box = SGameMsgForm())
    box->ShowMessage("胜利条件\r1.食子数大于对手\r或\r2.已方总棋子数>180"_gbk, 2, 0, nullptr);
}

void TB_GoGame::StopPlay() { Active = 0; }

void TB_GoGame::SendControl(std::uint8_t what, std::uint8_t answer) const {
  if (Tqe_MsgSender* sender = Sender()) sender->SendGoCmd82(TableNo(), MySeat + 1, what, answer);
}

// --- the board ---

void TB_GoGame::BoardPress(std::int32_t mouseX, std::int32_t mouseY) {
  // Active is tested as well because ToMove can stay set after the game ends: StopPlay and
  // OnControl clear only Active.
  if (ToMove[MySeat] == 0 || BoxShown() || Active == 0) return;
  const auto point = FreePointAt(mouseX, mouseY);
  if (!point) return;
  const auto [x, y] = *point;
  // KoSet is needed because (0, 0) is both the reset value and a real point.
  if (KoSet != 0 && x == KoX && y == KoY) {
    Notice("此点为打劫点，下一手才能下"_gbk);
    return;
  }
  Cells[x][y].Stone = MyColour;
  if (Tqe_MsgSender* sender = Sender()) sender->SendGoMove(TableNo(), MySeat + 1, MyColour == 1 ? 1 : 2, x, y);
  KoSet = 0;
  // This stops the own clock and keeps a second stone from being placed in the same turn.
  ToMove[MySeat] = 0;
  TurnLabel.SetVisible(0);
}

void TB_GoGame::SetTurn(std::uint8_t seat) {
  if (seat > 1) return;
  if (seat == MySeat) TurnLabel.SetVisible(1);
  ToMove = {static_cast<std::uint8_t>(seat == 0), static_cast<std::uint8_t>(seat == 1)};
  // Measuring starts now, so the time the other seat spent is not charged to this one.
  ClockTick[seat] = FrameClock;
}

void TB_GoGame::CountMove(std::uint8_t seat) {
  // The counter runs from 25 down to 1 and then back to 25, so 0 is never shown.
  MovesLeft[seat] = MovesLeft[seat] == 1 ? kMovesPerRound : MovesLeft[seat] - 1;
  Panel[seat][3].Text = MovesText(MovesLeft[seat]);
}

void TB_GoGame::OnMove(std::uint8_t seat, std::uint8_t x, std::uint8_t y, std::uint8_t colour) {
  // A ko ban lasts one move, so a new ko point must arrive after the move that causes it, or this
  // would wipe it.
  KoSet = 0;
  const auto [mx, my] = MarkerPosition(Cells[x][y], MarkPic->Width(), MarkPic->Height());
  LastMoveMarker->SetBounds(mx, my, MarkPic->Width(), MarkPic->Height());
  LastMoveMarker->Visible = 1;
  Cells[x][y].Stone = colour;
  CountMove(seat);
  SetTurn(seat == 0 ? 1 : 0);
}

// With a table time of 30 minutes and 90 used seconds, 1,800,000 - 90,000 leaves 1,710,000 ms,
// shown as 28:30.
void TB_GoGame::OnClock(std::uint8_t seat, std::uint16_t usedSeconds) {
  // Used time beyond the table's leaves no time, not a negative one.
  ClockMs[seat] = std::max<std::int32_t>(0, TableTime() * 60000 - usedSeconds * 1000);
  Panel[seat][4].Text = ClockText(ClockMs[seat]);
}

void TB_GoGame::WriteCaptures() {
  for (std::size_t seat = 0; seat < 2; ++seat) Panel[seat][5].Text = Bytes("食子:"_gbk) + std::to_string(Captures[seat]);
}

void TB_GoGame::OnCaptured(std::string_view pairs) {
  BodyCursor in(pairs);
  while (in.Remaining() > 0) {
    const std::uint8_t x = in.Byte(), y = in.Byte();
    if (x > kBoardMax || y > kBoardMax) throw RangeError("Go: captured point outside the board");
    BoardCell& cell = Cells[x][y];
    // A point the server names twice, or one that never held a stone, has nothing to take.
    if (cell.Stone == 0) continue;
    // The count goes to the seat that took the stone: with the player on seat 0 as colour 1, a
    // removed 2 adds to Captures[0] and a removed 1 to Captures[1]. The colour must be read before
    // the cell is cleared.
    ++Captures[cell.Stone == MyColour ? 1 - MySeat : MySeat];
    cell.Stone = 0;
  }
  WriteCaptures();
}

void TB_GoGame::OnPass(std::uint8_t p) {
  KoSet = 0;
  // p is the passing seat counted from 1. Tag 0 belongs to no question, so answering this notice
  // changes nothing.
  if (p != MySeat + 1) Ask("对方放弃这一手"_gbk, 2, 0);
  if (p == 1) SetTurn(1);
  if (p == 2) SetTurn(0);
}

void TB_GoGame::OnKoPoint(std::string_view body) {
  if (body.size() < 2) return;
  const auto x = static_cast<std::uint8_t>(body[0]), y = static_cast<std::uint8_t>(body[1]);
  if (x > kBoardMax || y > kBoardMax) return;
  KoSet = 1;
  KoX = x;
  KoY = y;
}

void TB_GoGame::OnControl(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t sender = in.Byte();
  if (sender == 0 || sender > 2) throw RangeError("Go: control from no seat");
  const std::uint8_t kind = in.Byte();
  const std::uint8_t answer = body.size() > 2 ? in.Byte() : 0;
  const std::uint8_t s = sender - 1;
  switch (kind) {
    case 1:
      Reason[s] = 1;
      Active = 0;
      break;
    case 2:
      OpponentOffer(s, 2, answer, "要求和局...，同意吗？"_gbk, kTagTheirDraw);
      break;
    case 3:
      // An abort travels as control kind 3, but its reason code is 4.
      OpponentOffer(s, 4, answer, "对方要求中止，同意吗？"_gbk, kTagTheirAbort);
      break;
    case 4:
      // Both reasons are cleared first, so an earlier request cannot decide the end question.
      Reason = {0, 0};
      Reason[s] = 6;
      Active = 0;
      break;
    case 5:
      LeaveTable();
      return;
    case 6:
      Active = 0;
      Ask("对方已离开此局"_gbk, 2, kTagLeft);
      SendLeaveMessages();
      break;
    case 7:
      Reason = {0, 0};
      Reason[s] = 7;
      Active = 0;
      break;
    default:
      break;
  }
}

void TB_GoGame::OnGameOver() {
  Active = 0;
  AskEndQuestion(kGoEnds, kTagAgain);
}

void TB_GoGame::OnNewGame(std::uint8_t selector, std::uint32_t chips0, std::uint32_t chips1) {
  Active = 1;
  TurnLabel.SetVisible(0);
  LastMoveMarker->Visible = 0;
  DrawOffers = AbortRequests = 0;
  KoSet = KoX = KoY = 0;
  if (const auto seat = OwnSeat()) MySeat = *seat;
  for (std::size_t seat = 0; seat < 2; ++seat) {
    MovesLeft[seat] = kMovesPerRound;
    Captures[seat] = 0;
    ClockTick[seat] = FrameClock;
    ClockMs[seat] = TableTime() * 60000;
    Reason[seat] = 0;
  }
  TakeOpeningColours(*this, selector);
  for (auto& column : Cells)
    for (BoardCell& cell : column) cell.Stone = 0;
  // ResetPanel shows the fresh ClockMs and clears the chips text, so it runs after the clocks are
  // set and before the chips are written.
  ResetPanel();
  Panel[0][2].Text = std::to_string(MySeat == 0 ? chips0 : chips1);
  Panel[1][2].Text = std::to_string(MySeat == 0 ? chips1 : chips0);
  LoadPlayers();
}

void TB_GoGame::ResetPanel() {
  for (std::uint8_t seat = 0; seat < 2; ++seat) {
    Panel[seat][3].Text = MovesText(kMovesPerRound);
    Panel[seat][4].Text = ClockText(ClockMs[seat]);
    Panel[seat][5].Text = Bytes("食子:0"_gbk);
    Panel[seat][1].Text = Bytes("目前积分"_gbk);
    Panel[seat][2].Text.clear();
  }
  Panel[0][0].Text = Bytes("我方"_gbk);
  Panel[1][0].Text = Bytes("对方"_gbk);
  LayOutPanel(kGoPanel);
}

// --- clocks ---

void TB_GoGame::TickClocks() {
  if (Active == 0) return;
  for (std::uint8_t seat = 0; seat < 2; ++seat) {
    if (ToMove[seat] == 0 || FrameClock < ClockTick[seat]) continue;
    const std::int32_t elapsed = static_cast<std::int32_t>(FrameClock - ClockTick[seat]);
    // Time is up only when more has passed than was left: 1000 ms left and 1000 elapsed gives 0,
    // and a later frame reports it.
    if (elapsed > ClockMs[seat]) {
      ClockMs[seat] = 0;
      // The opponent's clock just rests at 0; that time-out arrives as control kind 4, the same
      // kind sent here.
      if (seat == MySeat) {
        Reason = {0, 0};
        Reason[MySeat] = 6;
        SendControl(4, 0);
        Active = 0;
        ToMove[MySeat] = 0;
      }
    } else {
      ClockMs[seat] -= elapsed;
    }
    Panel[seat][4].Text = ClockText(ClockMs[seat]);
    ClockTick[seat] = FrameClock;
    if (Active == 0) return;
  }
}

// --- drawing ---

void TB_GoGame::Draw() {
  TickClocks();
  DrawBoard();
  DrawPanel(6);
  PaintKit({ResignButton.get(), DrawButton.get(), PassButton.get(), AbortButton.get()});
  RecordHover();
}

// --- buttons and answers ---

void TB_GoGame::PassClick() {
  if (Active == 0 || ToMove[MySeat] == 0) return;
  Reason = {0, 0};
  Ask("确定要放弃这一手？"_gbk, 1, kTagPass);
}

void TB_GoGame::AbortClick() {
  if (Active == 0) return;
  // Requests are counted on a yes in OnAnswer, so backing out of the question costs nothing. After
  // three in a game, further clicks get this refusal.
  if (AbortRequests >= kMaxRequests) return Ask("中断的次数已超过三次，无法再使用"_gbk, 0, 0);
  Reason = {0, 0};
  Ask("确定要中止？"_gbk, 1, kTagAbort);
}

void TB_GoGame::SendAgain(std::uint8_t choice) const {
  if (Tqe_MsgSender* sender = Sender()) sender->SendGoAnswer(TableNo(), choice);
}

void TB_GoGame::OnAnswer(std::uint8_t answer, std::int32_t tag) {
  if (AnswerShared(answer, tag, kTagAgain, kTagLeft, 5)) return;
  if (tag == kTagTheirDraw || tag == kTagTheirAbort) {
    SendControl(tag == kTagTheirDraw ? 2 : 3, answer == 1 ? 1 : 2);
    // Accepting ends the game by agreement, so the next question follows at once, without waiting
    // for OnGameOver.
    if (answer == 1) Ask("是否再玩一局？"_gbk, 1, kTagAgain);
    return;
  }
  if (answer != 1 || (tag != kTagPass && tag != kTagAbort)) return;
  Reason[MySeat] = static_cast<std::uint8_t>(tag);
  if (tag == kTagPass) {
    // A pass lifts the ko ban just as a move does; the turn is handed over in OnPass.
    KoSet = 0;
    if (Tqe_MsgSender* sender = Sender()) sender->SendGoCmd81(TableNo(), MySeat + 1);
    TurnLabel.SetVisible(0);
  } else {
    ++AbortRequests;
    SendControl(3, 0);
  }
}

}  // namespace xv
