/*
 * Shows a grid of numbered cells and keeps the picked number in Id. Painting and pressing both ask
 * PopValueAt with the same count and cell function, so the highlighted cell is the one a press
 * picks; the two subclasses differ only in the bounds, picture, count and cell function they pass.
 */
#include "screens/qe_birthday_pops.h"

#include "screens/screen_drawing.h"

namespace xv {

BirthdayPop::BirthdayPop(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height, const char* background, int count,
                         PopCell (*cellOf)(int))
    : count_(count), cellOf_(cellOf) {
  SetBounds(left, top, width, height);
  Picture = MenuPicture(background);
  // Gives Value() a valid month or day before anything is picked.
  Id = 1;
}

void BirthdayPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(Picture, Left, Top, false);
  // Cells are laid out relative to the window, hence the subtraction of Left and Top.
  const int hovered =
      PopValueAt(count_, cellOf_, handler.PaintMouseX() - Left, handler.PaintMouseY() - Top);
  for (int i = 1; i <= count_; ++i) {
    const PopCell c = cellOf_(i);
    TextLook look;
    look.width = 20;
    if (i == hovered) {
      look.transparent = false;
      look.back = 0xF800;
      look.font = 2016;
    }
    DrawSmallText(Left + c.textX, Top + c.textY, TwoCharNumber(i), look);
  }
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) {
    handler.ClaimHit(this);
  }
  Tqe_Form::PaintAndHitTest(handler);
}

void BirthdayPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int value = PopValueAt(count_, cellOf_, x - Left, y - Top);
  // Zero means no cell was hit, and the earlier pick then stays.
  if (value != 0) Id = value;
}

Tqe_MonthPop::Tqe_MonthPop() : BirthdayPop(194, 187, 40, 220, "new011", kMonthValues, MonthCell) {}

Tqe_DatePop::Tqe_DatePop() : BirthdayPop(313, 187, 130, 150, "new012", kDayValues, DayCell) {}

}  // namespace xv
