/*
 * Draws the daily gift ladder and sends the claim for it, working from the stage's DailyGift state
 * and the day table. The window keeps no copy of that state: Paint, FirstListedDay and Claim fetch
 * it afresh, so a change shows at the next paint. CurrentGiftDay turns the stored word and date
 * into the day to mark, FirstListedDay places the list around it, and a press on the painted claim
 * text leads to Claim. One static cell owns the window; OpenDayLogin fills it and Close hands it
 * to FreeWindowCell.
 */
#include "features/prizes/day_login_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/date_time.h"
#include "core/day_login_table.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/lottery/lottery_common.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kDayRows = 16;
// The limit is exclusive: held items plus the gift's items must stay below it.
constexpr int kDayHeldLimit = 300;
constexpr std::uint16_t kDayFootItems[3] = {37435, 37473, 37474};
constexpr std::string_view kDayClaimFailed = "领取失败，请确认空间负重。"_gbk;

std::unique_ptr<TDay_Login>& DayLoginCell() {
  static std::unique_ptr<TDay_Login> window;
  return window;
}

const DailyGiftState* DayGiftState() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? &stage->Families.DailyGift : nullptr;
}

// 0 without a table; CurrentGiftDay then wraps to day 1 and FirstListedDay goes negative.
std::int32_t DayLastDay() { return DayLoginItemTBManager != nullptr ? DayLoginItemTBManager->MaxDay() : 0; }

const DayLoginItemRecord* DayRecord(std::int32_t day) {
  return DayLoginItemTBManager != nullptr ? DayLoginItemTBManager->FindDay(day) : nullptr;
}

// A gift slot with a zero item or a zero count is empty and is left out of the row text.
bool DayGiftCounts(const DayLoginGift& g) { return g.itemId != 0 && g.count != 0; }

}  // namespace

// The ladder advances only when the last claim was made yesterday. With a last day of 30, day 4
// claimed yesterday gives day 5 unclaimed, and day 30 claimed yesterday wraps to day 1. A gap of
// two days, or a day left unclaimed yesterday, starts again at day 1.
DayLoginView CurrentGiftDay(std::uint16_t giftWord, std::int64_t lastLoginDay, std::int64_t today, std::int32_t lastDay) {
  const auto [day, claimed] = TDayLoginItemTBManager::SplitWord(giftWord);
  const std::int64_t d = today - lastLoginDay;
  if (d == 0) return {day, claimed != 0};
  if (d == 1 && claimed != 0) return {day + 1 > lastDay ? 1 : day + 1, false};
  return {1, false};
}

// Dropping the fraction, the time of day, makes the number change at midnight, so differences
// count calendar days and not spans of 24 hours.
std::int64_t TodayDayNumber() { return static_cast<std::int64_t>(std::floor(NowDateTime())); }

TDay_Login* DayLoginWindow() { return DayLoginCell().get(); }

void OpenDayLogin() {
  auto& cell = DayLoginCell();
  if (!cell) {
    cell = std::make_unique<TDay_Login>();
    // Registered only on creation, so reopening an existing window does not add it twice. The
    // handler gets a plain pointer; the cell stays the owner.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->ShowModal();
}

TDay_Login::TDay_Login() {
  SetBounds(160, 35, 500, 450);
  SetBorderWidth(8);
  Picture = MenuPicture("cser_1");
  Enabled = true;
  Visible = true;
  CloseButton = &lottery::AddButton(*this, MenuPicture("cls002"), 470, 0, 16, 16);
  CloseButton->OnClick = [] { Close(); };
  for (std::size_t k = 0; k < FootCells.size(); ++k) {
    PrizeItemCell& cell = NewChild<PrizeItemCell>();
    cell.SetBounds(200 + 40 * static_cast<std::int32_t>(k), 387, 36, 36);
    cell.Item = kDayFootItems[k];
    cell.Visible = true;
    FootCells[k] = &cell;
  }
}

void TDay_Login::ShowModal() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TDay_Login::Close() { lottery::FreeWindowCell(DayLoginCell()); }

void TDay_Login::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The claim control is no button but this area, which matches the text and underline drawn at
  // the end of Paint; move them together.
  if (x >= Left + 355 && x < Left + 455 && y >= Top + 400 && y < Top + 425) Claim();
}

void TDay_Login::Claim() {
  const Tqe_Role* role = Role();
  const DailyGiftState* state = DayGiftState();
  if (role == nullptr || state == nullptr) return;
  const auto [day, claimed] = TDayLoginItemTBManager::SplitWord(state->GiftWord);
  if (TodayDayNumber() - static_cast<std::int64_t>(state->ClaimDate) == 0 && claimed != 0)
    return AddStageNote("今日奖励已经领取!"_gbk, 0);
  const DayLoginItemRecord* record = DayRecord(day);
  if (record == nullptr) return AddStageNote(kDayClaimFailed, 0);
  std::int64_t weight = 0, number = 0;
  for (const DayLoginGift& g : record->gifts) {
    weight += static_cast<std::int64_t>(g.count) * ItemRecord(g.itemId).weight;
    // Counts single items, not stacks: a gift of 5 needs room for 5.
    number += g.count;
  }
  // Both tests are strict. With 290 items held, a gift of 9 passes (299) and one of 10 is refused
  // (300).
  if (role->MaxLoad() > role->CurrentLoad() + weight && role->HeldItemCount(false) + number < kDayHeldLimit) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendDayLoginClaim();
    return;
  }
  AddStageNote(kDayClaimFailed, 0);
}

std::int32_t TDay_Login::FirstListedDay() const {
  const DailyGiftState* state = DayGiftState();
  if (state == nullptr) return 1;
  const DayLoginView view = CurrentGiftDay(state->GiftWord, state->ClaimDate, TodayDayNumber(), DayLastDay());
  // Keeps the last row at the table's last day. With 30 days, day 3 lists 3 to 18, while day 20
  // lists 15 to 30.
  return std::min(view.day, DayLastDay() - (kDayRows - 1));
}

void TDay_Login::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("cser_3"), Left + 24, Top + 40, true);
  DrawLargeText(Left + 170, Top + 15, "每日登入好礼"_gbk, LineLook(0x07FF, 200));
  DrawSmallText(Left + 70, Top + 50, "连续登入天数"_gbk, LineLook(0xFFE0, 200));
  DrawSmallText(Left + 230, Top + 50, "奖励内容"_gbk, LineLook(0xFFE0, 200));
  const DailyGiftState* state = DayGiftState();
  if (Role() != nullptr && state != nullptr) {
    const DayLoginView view = CurrentGiftDay(state->GiftWord, state->ClaimDate, TodayDayNumber(), DayLastDay());
    const std::int32_t first = FirstListedDay();
    std::int32_t row = 0;
    for (std::int32_t day = first; day < first + kDayRows; ++day) {
      const DayLoginItemRecord* record = DayRecord(day);
      if (record == nullptr) continue;
      // The row advances only for days with a record, so skipped days leave no gap.
      const std::int32_t y = Top + 70 + 19 * row++;
      std::uint16_t colour = 0xFFFF;
      if (day == view.day) {
        // The spaces lay a coloured bar across the row and must be drawn before its text.
        DrawSmallText(Left + 70, y, std::string(46, ' '), LineLook(0xFFFF, 500, 0xF800));
        colour = view.claimed ? 0xFC00 : 0xFFE0;
      }
      char head[64];
      std::snprintf(head, sizeof head, "%.2d", day);
      DrawSmallText(Left + 70, y, Bytes("第 "_gbk) + head + Bytes(" 天可得到："_gbk), LineLook(colour, 500));
      Bytes gifts;
      for (const DayLoginGift& g : record->gifts) {
        if (!DayGiftCounts(g)) continue;
        if (!gifts.empty()) gifts += "+";
        gifts += Bytes(ItemRecord(g.itemId).name.View()) + "X" + std::to_string(g.count);
      }
      DrawSmallText(Left + 230, y, gifts, LineLook(colour, 200));
    }
  }
  DrawSmallText(Left + 24, Top + 400, "奖励限当天领取"_gbk, LineLook(0xFC00, 200));
  DrawSmallText(Left + 24, Top + 420, "登入以凌晨0点为基准"_gbk, LineLook(0xFC00, 200));
  DrawLargeText(Left + 355, Top + 400, "领取奖励"_gbk, LineLook(0xFFE0, 200));
  DrawMenuPictureClipped(MenuPicture("Life07"), {0, 0, 100, 2}, Left + 355, Top + 425, true);
}

void TDay_Login::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
