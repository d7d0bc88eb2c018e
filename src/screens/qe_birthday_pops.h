// Tqe_MonthPop and Tqe_DatePop: the birthday pick lists of the new-character screen, months
// 1..12 in a column and days 1..30 in five columns; the value is the pop-up's Id.
#pragma once

#include <cstdint>

#include "screens/new_role_rules.h"
#include "ui/qe_pop_form.h"

namespace xv {

class BirthdayPop : public Tqe_PopForm {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  // Called on a press after the window manager has hidden the pop-up: the value under the
  // point, when there is one, becomes the pop-up's value.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Value() const { return Id; }

 protected:
  BirthdayPop(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
              const char* background, int count, PopCell (*cellOf)(int));

 private:
  int count_;
  PopCell (*cellOf_)(int);
};

class Tqe_MonthPop : public BirthdayPop {
 public:
  Tqe_MonthPop();
};

class Tqe_DatePop : public BirthdayPop {
 public:
  Tqe_DatePop();
};

}  // namespace xv
