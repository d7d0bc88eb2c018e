// The daily login gift window TDay_Login ("每日登入好礼"): sixteen days of the gift ladder around
// the character's current day, the current day marked, and today's gift claimed once after the
// bag and load checks.
#pragma once

#include <array>
#include <cstdint>

#include "features/prizes/prize_item_cell.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

// The gift day shown as current and whether it counts as claimed, from the stored state (day in
// the low byte, claimed in the high byte), the day it holds for, today and the table's last day.
struct DayLoginView {
  std::int32_t day = 1;
  bool claimed = false;
};
DayLoginView CurrentGiftDay(std::uint16_t giftWord, std::int64_t lastLoginDay, std::int64_t today, std::int32_t lastDay);
// Today as days since 30 December 1899 on the local wall clock.
std::int64_t TodayDayNumber();

class TDay_Login : public Tqe_Form {
 public:
  TDay_Login();
  void ShowModal();
  static void Close();
  void Claim();
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The first day of the list (may lie before day 1) and the rows' days with a gift record.
  std::int32_t FirstListedDay() const;

  Tqe_Button* CloseButton = nullptr;
  // The three fixed items at the window's foot.
  std::array<PrizeItemCell*, 3> FootCells{};
};

TDay_Login* DayLoginWindow();
// Creates the window when there is none, adds it to the window list and shows it modal.
void OpenDayLogin();

}  // namespace xv
