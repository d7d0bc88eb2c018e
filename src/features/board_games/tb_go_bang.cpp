/*
 * Runs one five-in-a-row game from clicks, server messages and the frame loop. A click puts the
 * own stone down and reports it at once, while OnMove puts down the moves that arrive; both look
 * for a five, and SetTurn hands the turn over and refills both clocks. A running clock marks the
 * seat to move, so stopping the clocks also blocks clicks. Draw drives all timing: it ticks the
 * clocks and flashes and asks the delayed win question. End reasons wait in Reason until
 * OnGameOver asks about them.
 */
#include "features/board_games/tb_go_bang.h"

#include <string>

#include "client/msg_sender.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

enum GoBangTag : std::int32_t { kFiveResign = 1, kFiveDraw = 2, kFiveAgain = 3, kFiveLeft = 4, kFiveTheirDraw = 12 };

constexpr BoardEndQuestion kFiveEnds[] = {
    {1, "你输了！是否再玩一局？"_gbk, "对方认输了 是否愿意继续下一局"_gbk},
    {2, "对方愿意和局 是否愿意继续下一局"_gbk, "是否再玩一局？"_gbk},
    {4, "时间到！你输了！是否再玩一局？"_gbk, "对方时间到！你赢了！是否再玩一局？"_gbk},
};

// A row's index is its Panel item, so the portrait's row must stay the 5 that the constructor
// hands to the base.
constexpr BoardPanelPlace kFivePanel[6] = {
    {709, 382, 709, 11, 80, 16, true},    // 0 name
    {712, 403, 712, 43, 80, 16, false},   // 1 "目前积分"
    {711, 381, 711, 17, 75, 20, true},    // 2 chips
    {712, 325, 712, 125, 80, 16, false},  // 3 stone count
    {712, 345, 712, 145, 100, 16, false}, // 4 time left
    {718, 409, 718, 37, 65, 64, true},    // 5 portrait
};

Bytes CountText(std::int32_t n) { return Bytes("第"_gbk) + std::to_string(n) + Bytes("手"_gbk); }

bool OnBoard(int x, int y) { return x >= 0 && x < kBoardSide && y >= 0 && y < kBoardSide; }

}  // namespace

TB_GoBang* RunningGoBang() { return dynamic_cast<TB_GoBang*>(RunningMiniGame()); }

TB_GoBang::TB_GoBang() : TB_BoardTable("BWBG2", 719, 235, 5) {
  for (std::int32_t seat = 0; seat < 2; ++seat) {
    Clocks[static_cast<std::size_t>(seat)].Tag = seat;
    Clocks[static_cast<std::size_t>(seat)].OnTimeout = [this](std::int32_t tag) { OnClockExpired(tag); };
  }
  ResignButton = MakeButton("chess3", 705, 186, [this] { ResignClick(); });
  DrawButton = MakeButton("chess2", 705, 250, [this] { DrawClick(); });
}

void TB_GoBang::StopPlay() { SetActive(0); }

void TB_GoBang::SendControl(std::uint8_t what, std::uint8_t answer) const {
  // Seats count from 0 here but from 1 in messages; OnControl takes the 1 off again.
  if (Tqe_MsgSender* sender = Sender()) sender->SendGoBangCmd111(TableNo(), MySeat + 1, what, answer);
}

// --- the board ---

void TB_GoBang::BoardPress(std::int32_t mouseX, std::int32_t mouseY) {
  // SetTurn starts the own clock only for the own turn, so the running clock serves as the turn
  // test.
  if (Clocks[MySeat].Running == 0 || BoxShown()) return;
  const auto point = FreePointAt(mouseX, mouseY);
  if (!point) return;
  const auto [x, y] = *point;
  Cells[x][y].Stone = MyColour;
  // A five returns before SetTurn, so the clock must stop here; left running, it could expire and
  // report a time-out.
  Clocks[MySeat].SetRunning(0);
  TurnLabel.SetVisible(0);
  ++Moves[MySeat];
  Panel[MySeat][3].Text = CountText(Moves[MySeat]);
  const std::uint8_t colour = MyColour == 1 ? 1 : 2;
  Tqe_MsgSender* sender = Sender();
  if (sender != nullptr) sender->SendGoBangMove(TableNo(), MySeat + 1, colour, x, y);
  if (const auto direction = FindFive(x, y, MyColour)) {
    if (sender != nullptr) sender->SendGoBangFive(TableNo(), MySeat + 1, colour, x, y, *direction);
    return;  // the result comes from the server
  }
  SetTurn(MySeat == 0 ? 1 : 0);
}

// Tries the five windows of five points that contain (x, y), which is k = 0. For (7, 7) in
// direction 2, start 1 checks x 4 to 8 on row 7. A longer line counts too, but only its first
// matching window flashes. The index returned goes to the server, so the order of kSteps matters.
std::optional<std::uint8_t> TB_GoBang::FindFive(int x, int y, std::uint8_t colour) {
  constexpr int kSteps[4][2] = {{0, 1}, {-1, 1}, {1, 0}, {1, 1}};
  for (std::uint8_t d = 0; d < 4; ++d) {
    const int dx = kSteps[d][0], dy = kSteps[d][1];
    for (int start = 0; start <= 4; ++start) {
      bool five = true;
      for (int k = start - 4; k <= start && five; ++k) {
        const int px = x + dx * k, py = y + dy * k;
        five = OnBoard(px, py) && Cells[px][py].Stone == colour;
      }
      if (!five) continue;
      for (int k = start - 4; k <= start; ++k) StartFlash(x + dx * k, y + dy * k);
      return d;
    }
  }
  return std::nullopt;
}

void TB_GoBang::StartFlash(int x, int y) {
  // y stays below 100, so the tag is unique and splits again: (3, 12) gives 312, then 312 / 100 =
  // 3 and 312 % 100 = 12.
  const std::int32_t tag = x * 100 + y;
  for (const auto& flash : Flashes)
    if (flash && flash->Tag == tag) return;
  auto timer = std::make_unique<TB_Timer>();
  timer->SetTotal(kFlashHundredths);
  timer->Tag = tag;
  timer->OnTimeout = [this](std::int32_t t) { EndFlash(t); };
  timer->SetRunning(1);
  for (auto& slot : Flashes)
    if (!slot) {
      slot = std::move(timer);
      return;
    }
  Flashes.push_back(std::move(timer));
}

void TB_GoBang::EndFlash(std::int32_t tag) {
  const int x = tag / 100, y = tag % 100;
  // The flash may end in its hidden half, and the stone would then stay undrawn.
  if (OnBoard(x, y)) Cells[x][y].Shown = 1;
  for (auto& slot : Flashes)
    if (slot && slot->Tag == tag) slot.reset();
}

void TB_GoBang::StepFlashes() {
  for (std::size_t i = 0; i < Flashes.size(); ++i) {
    if (!Flashes[i]) continue;
    Flashes[i]->Tick();
    // An ended flash has left its slot (and set the stone shown).
    const TB_Timer* flash = Flashes[i].get();
    if (flash == nullptr) continue;
    const int x = flash->Tag / 100, y = flash->Tag % 100;
    // Remaining is in hundredths, so a stone blinks once a second: 480 leaves 80 and shows it, 430
    // leaves 30 and hides it.
    if (OnBoard(x, y)) Cells[x][y].Shown = flash->Remaining % 100 < 50 ? 0 : 1;
  }
}

void TB_GoBang::SetBothClocks() {
  for (TB_Timer& clock : Clocks) clock.SetTime(0, 0, TableTime(), 0);
}

// Both clocks are refilled at each change of turn, so the time is per move. A seat above 1 refills
// them but starts neither.
void TB_GoBang::SetTurn(std::uint8_t seat) {
  if (seat == MySeat) TurnLabel.SetVisible(1);
  SetBothClocks();
  if (seat > 1) return;
  Clocks[seat].SetRunning(1);
  Clocks[1 - seat].SetRunning(0);
}

void TB_GoBang::CountMove(std::uint8_t seat) {
  ++Moves[seat];
  Panel[seat][3].Text = CountText(Moves[seat]);
  SetTurn(seat == 0 ? 1 : 0);
}

void TB_GoBang::OnMove(std::uint8_t seat, std::uint8_t x, std::uint8_t y, std::uint8_t colour) {
  // An occupied point is skipped, so a move that BoardPress already put down is not counted again.
  if (Cells[x][y].Stone != 0) return;
  const auto [mx, my] = MarkerPosition(Cells[x][y], MarkPic->Width(), MarkPic->Height());
  LastMoveMarker->SetBounds(mx, my, MarkPic->Width(), MarkPic->Height());
  LastMoveMarker->Visible = 1;
  Cells[x][y].Stone = colour;
  CountMove(seat);
  // CountMove has just started the other seat's clock, so this must follow it to leave both
  // stopped.
  if (FindFive(x, y, colour)) SetActive(0);
}

void TB_GoBang::OnClock(std::uint8_t seat, std::uint16_t usedSeconds) {
  TB_Timer& clock = Clocks[seat];
  const std::uint32_t used = usedSeconds * 100u;
  // Excess time gives 0 instead of a difference below it. With a Reload of 3000, 12 used seconds
  // leave 1800.
  clock.SetRemaining(used > clock.Reload ? 0 : clock.Reload - used);
}

void TB_GoBang::SetActive(std::uint8_t on) {
  Active = on;
  if (on != 0) return;
  TurnLabel.SetVisible(0);
  for (TB_Timer& clock : Clocks) clock.SetRunning(0);
}

void TB_GoBang::OnClockExpired(std::int32_t seat) {
  if (seat != MySeat) return;  // the server reports the opponent's time-out
  SendControl(3, 0);
  Ask("时间到！是否再玩一局？"_gbk, 1, kFiveAgain);
  Clocks[MySeat].SetRunning(0);
  SetActive(0);
}

void TB_GoBang::OnResult(std::uint8_t seat) {
  SetActive(0);
  Reason = {0, 0};
  for (TB_Timer& clock : Clocks) clock.SetRunning(0);
  WinPending = 1;
  WinTick = FrameClock;
  WinDelay = kWinDelayMs;
  Winner = seat;
}

void TB_GoBang::WinCheck() {
  // The box waits until more than 3000 ms have passed, so the flashing five is seen first;
  // clearing WinPending makes it ask once.
  if (WinPending == 0 || FrameClock - WinTick <= WinDelay) return;
  WinPending = 0;
  Ask(Winner == MySeat ? "你赢了！是否再玩一局？"_gbk : "你输了！是否再玩一局？"_gbk, 1, kFiveAgain);
}

void TB_GoBang::OnControl(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t sender = in.Byte();
  if (sender == 0 || sender > 2) throw RangeError("five in a row: control from no seat");
  const std::uint8_t kind = in.Byte();
  // Kind 5 is read without an answer byte.
  const std::uint8_t answer = kind == 5 ? 0 : in.Byte();
  const std::uint8_t s = sender - 1;
  switch (kind) {
    case 1:
      Reason[s] = 1;
      SetActive(0);
      break;
    case 2:
      OpponentOffer(s, 2, answer, "要求和局...，同意吗？"_gbk, kFiveTheirDraw);
      break;
    case 3:
      Reason = {0, 0};
      Reason[s] = 4;
      SetActive(0);
      break;
    case 4:
      LeaveTable();
      return;
    case 5:
      SetActive(0);
      Ask("对方已离开此局"_gbk, 2, kFiveLeft);
      break;
    default:
      break;
  }
}

void TB_GoBang::OnGameOver() {
  SetActive(0);
  AskEndQuestion(kFiveEnds, kFiveAgain);
}

void TB_GoBang::OnNewGame(std::uint8_t selector, std::uint32_t chips0, std::uint32_t chips1) {
  SetActive(1);
  WinPending = 0;
  DrawOffers = 0;
  // Without an own seat the table is seen from seat 1. TakeOpeningColours needs the seat first,
  // for the colour and the turn label.
  MySeat = OwnSeat().value_or(1) == 0 ? 0 : 1;
  Moves = {0, 0};
  Reason = {0, 0};
  // Dropped timers never reach EndFlash, so the loop below sets Shown back to 1 itself.
  Flashes.clear();
  TurnLabel.SetVisible(0);
  LastMoveMarker->Visible = 0;
  for (auto& column : Cells)
    for (BoardCell& cell : column) {
      cell.Stone = 0;
      cell.Shown = 1;
    }
  SetBothClocks();
  TakeOpeningColours(*this, selector);
  Panel[0][2].Text = std::to_string(MySeat == 0 ? chips0 : chips1);
  Panel[1][2].Text = std::to_string(MySeat == 0 ? chips1 : chips0);
  ResetPanel();
  LoadPlayers();
}

void TB_GoBang::ResetPanel() {
  for (std::uint8_t seat = 0; seat < 2; ++seat) {
    Panel[seat][3].Text = CountText(0);
    Panel[seat][1].Text = Bytes("目前积分"_gbk);
  }
  // The width change below must come after this, which lays the items out from kFivePanel.
  LayOutPanel(kFivePanel);
  // The player's time left is 80 wide on seat 0.
  if (MySeat == 0) Panel[0][4].Width = 80;
}

// --- drawing ---

void TB_GoBang::Draw() {
  for (TB_Timer& clock : Clocks) clock.Tick();
  StepFlashes();
  WinCheck();
  DrawBoard();
  for (std::uint8_t seat = 0; seat < 2; ++seat)
    Panel[seat][4].Text = Bytes("剩余"_gbk) + std::to_string(Clocks[seat].Remaining / 100 % 60) + Bytes("秒"_gbk);
  DrawPanel(5);
  PaintKit({ResignButton.get(), DrawButton.get()});
  RecordHover();
}

// --- buttons and answers ---

void TB_GoBang::SendAgain(std::uint8_t choice) const {
  if (Tqe_MsgSender* sender = Sender()) sender->SendGoBangAnswer(TableNo(), choice);
}

void TB_GoBang::OnAnswer(std::uint8_t answer, std::int32_t tag) {
  if (AnswerShared(answer, tag, kFiveAgain, kFiveLeft, 3)) return;
  // Any answer other than 1 declines the draw.
  if (tag == kFiveTheirDraw) SendControl(2, answer == 1 ? 1 : 2);
}

}  // namespace xv
