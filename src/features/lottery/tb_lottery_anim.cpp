/*
 * Plays the lottery draw as a chain of animation callbacks, with the player's purchases listed
 * beside it. Start resets the state and calls DropBall; the machine's end event calls RollBall,
 * the ball's path reports to BallWaypoint, and the end of the landing picture calls BallLanded,
 * which drops the next ball or stamps the finish. Painting serves as the timer that ends the draw.
 * Both windows are owned by function-local cells, while the menu handler gets plain pointers.
 */
#include "features/lottery/tb_lottery_anim.h"

#include <memory>
#include <string>

#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "features/lottery/lottery_common.h"
#include "features/lottery/tb_num_gift_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_animation.h"
#include "ui/tb_list_box.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kDrawChatKind = 12;
constexpr std::uint8_t kBallSpeed = 130;
const std::vector<std::uint16_t> kReleaseOrder = {3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0};
const std::vector<std::uint16_t> kRollOrder = {3, 4, 5, 6, 7, 8, 9};
const std::vector<ScreenPoint> kTrack = {{49, 1}, {22, 3}, {20, 31}, {143, 54}, {142, 83}, {80, 95}, {8, 97}};
constexpr ScreenPoint kBallStart{49, -30};
constexpr std::int32_t kLastWaypoint = 6, kLastBall = 6;

std::unique_ptr<TB_LotteryAnim>& AnimCell() {
  static std::unique_ptr<TB_LotteryAnim> window;
  return window;
}

std::unique_ptr<TB_DataForm>& DataCell() {
  static std::unique_ptr<TB_DataForm> window;
  return window;
}

// Gives up the modal state together with the hide; without a menu handler nothing happens.
void HideWindow(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window);
    handler->QueueHide(window);
  }
}

}  // namespace

TB_LotteryAnim* LotteryAnim() { return AnimCell().get(); }
TB_DataForm* DataForm() { return DataCell().get(); }

void AddDrawResultLines(std::uint16_t period, const std::array<std::uint8_t, 7>& numbers) {
  AddStageChatLine(GbkString<"乐透讯息:第">() + std::to_string(period) + GbkString<"期乐透彩开奖结果">(), kDrawChatKind, 1, -1);
  Bytes row;
  for (std::size_t i = 0; i < 6; ++i) row += std::to_string(numbers[i]) + ",";
  AddStageChatLine(row + GbkString<"特别号:">() + std::to_string(numbers[6]), kDrawChatKind, 1, -1);
}

// ---- the purchase list ----

TB_DataForm::TB_DataForm() {
  SetBounds(520, 120, 200, 200);
  Enabled = true;
  List = &TB_ListBox::Create(*this);
  List->MoveTo(0, 0);
  Visible = false;
}

TB_DataForm* TB_DataForm::Open() {
  Close();
  auto& cell = DataCell();
  cell = std::make_unique<TB_DataForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  return cell.get();
}

void TB_DataForm::ShowPurchases(std::uint8_t kind, std::uint16_t count, std::string_view data) {
  for (const Bytes& row : PurchaseRows(kind, count, data, {true, nullptr})) List->AddItem(row);
}

void TB_DataForm::Hide() { HideWindow(this); }
void TB_DataForm::Close() { lottery::FreeWindowCell(DataCell()); }

// ---- the draw ----

TB_LotteryAnim::TB_LotteryAnim() {
  SetBounds(320, 170, 199, 172);
  Picture = MenuPicture("lote10");
  NumberSheet = MenuPicture("lote_k1");
  Enabled = true;
  Ball = &NewChild<TB_Animation>();
  Ball->SetBounds(0, 0, 35, 35);
  Ball->Visible = false;
  Machine = &NewChild<TB_Animation>();
  Machine->SetBounds(0, 0, 84, 63);
  Machine->Setup(1, 10, 150, {MenuPicture("lote07")});
  Visible = false;
}

TB_LotteryAnim* TB_LotteryAnim::Open() {
  Close();
  auto& cell = AnimCell();
  cell = std::make_unique<TB_LotteryAnim>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  TB_DataForm::Open();
  return cell.get();
}

void TB_LotteryAnim::Start() {
  // A draw that ended by its delay is only hidden; the next period's draw plays it again from
  // the first ball.
  BallIndex = 0;
  Shown = {};
  Finished = 0;
  FinishedTick = 0;
  // Rearms PaintAndHitTest, which does nothing more for a draw whose lines are written.
  ResultWritten = false;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
  DropBall();
  if (TB_DataForm* data = DataForm()) {
    // The list kept by a hidden draw holds an earlier period's purchases; this period's are
    // asked for after the start.
    data->List->Clear();
    data->SetVisible(true);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetWindowVisible(data, true);
  }
}

// May come before or after Start, which leaves both fields alone, but must come before the first
// ball reaches the last waypoint, where BallWaypoint copies from Drawn.
void TB_LotteryAnim::SetResult(std::uint16_t period, const std::array<std::uint8_t, 7>& numbers) {
  Period = period;
  Drawn = numbers;
}

void TB_LotteryAnim::Hide() {
  HideWindow(this);
  if (TB_DataForm* data = DataForm()) data->Hide();
}

void TB_LotteryAnim::Close() {
  TB_DataForm::Close();
  lottery::FreeWindowCell(AnimCell());
}

void TB_LotteryAnim::DropBall() {
  Ball->SetVisible(false);
  Ball->SetBounds(0, 0, 35, 35);
  Ball->Id = BallIndex;
  Ball->OnPointReached = [this](std::int32_t, std::int32_t point) { BallWaypoint(point); };
  Ball->StopAnim();
  Ball->Looping = 1;
  Machine->SetFrameOrder(kReleaseOrder);
  // With looping off the release order runs out, and its end event lets the ball go.
  Machine->Looping = 0;
  Machine->Backwards = 0;
  Machine->OnAnimEnd = [this](std::int32_t) { RollBall(); };
  Machine->RestartAnim();
}

void TB_LotteryAnim::RollBall() {
  Ball->Setup(1, 8, 40, {MenuPicture("lote09")});
  Ball->Looping = 1;
  Ball->Backwards = 0;
  // The previous ball's landing left its BallLanded call here; the rolling picture must not count
  // as a landing.
  Ball->OnAnimEnd = nullptr;
  Ball->SetSpeed(kBallSpeed);
  Ball->SetX(kBallStart.x);
  Ball->SetY(kBallStart.y);
  Ball->SetPath(kTrack);
  Ball->StartMove();
  Ball->FramePos = 0;
  Ball->SetVisible(true);
  Machine->SetFrameOrder(kRollOrder);
  Machine->Looping = 1;
  Machine->OnAnimEnd = nullptr;
  Machine->RestartAnim();
}

void TB_LotteryAnim::BallWaypoint(std::int32_t point) {
  if (point == 0) Ball->StartAnim();
  // The picture runs backwards while the track leads left (points 0 to 2 and 4 to 6) and forwards
  // from 2 to 4, where it leads right.
  if (point == 0 || point == 4) Ball->Backwards = 1;
  if (point == 2) Ball->Backwards = 0;
  if (point != kLastWaypoint) return;
  Ball->SetBounds(0, 0, 37, 24);
  Ball->Setup(1, 1, 1000, {MenuPicture("lote08")});
  Ball->Looping = 0;
  Ball->Backwards = 0;
  Ball->OnAnimEnd = [this](std::int32_t) { BallLanded(); };
  Ball->StopMove();
  Ball->StartAnim();
  // The number appears as its ball lands: the third ball has index 2 and shows Drawn[2]. The check
  // keeps the index inside the seven entries.
  if (BallIndex >= 0 && BallIndex <= kLastBall) Shown[static_cast<std::size_t>(BallIndex)] = Drawn[static_cast<std::size_t>(BallIndex)];
}

void TB_LotteryAnim::BallLanded() {
  Ball->SetVisible(false);
  // Indexes 0 to 5 call for another ball; after index 6 the time is stamped and PaintAndHitTest
  // takes over.
  if (BallIndex < kLastBall) {
    ++BallIndex;
    DropBall();
    return;
  }
  Finished = 1;
  FinishedTick = FrameClock;
}

void TB_LotteryAnim::WriteResultLines() {
  // The delay, a battle and a click can each lead here, so the flag lets only the first one write.
  if (ResultWritten) return;
  ResultWritten = true;
  AddDrawResultLines(Period, Drawn);
}

void TB_LotteryAnim::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  for (std::size_t i = 0; i < 7; ++i) {
    // Zero stands for a ball not landed yet. Number 7 is cut from x 175 to 200 of the sheet; the
    // first six places run from 10 to 135, and the special number stands apart at 165.
    if (Shown[i] == 0) continue;
    const std::int32_t x = i < 6 ? 10 + 25 * static_cast<std::int32_t>(i) : 165;
    DrawMenuPictureClipped(NumberSheet, {25 * Shown[i], 0, 25 * (Shown[i] + 1), 24}, Left + x, Top + 135, true);
  }
}

void TB_LotteryAnim::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  PaintWindow(handler);
  if (ResultWritten) return;
  // A battle can end the draw at any ball, and the lines still carry all seven numbers because
  // they come from Drawn, not Shown. Otherwise a draw finished at tick 10000 goes at the first
  // paint after 13000.
  if (BattleExists() || (Finished != 0 && FrameClock - FinishedTick > kCloseDelayMs)) {
    WriteResultLines();
    Hide();
  }
}

void TB_LotteryAnim::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  // The lines need Period and Drawn, so they are written before Close gives up the window.
  WriteResultLines();
  Close();
}

}  // namespace xv
