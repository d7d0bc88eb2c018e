/*
 * Supplies the layout, hit testing and painting of a paged list of characters, while a derived
 * class supplies the data through the virtual methods. Page selects the rows: FirstRoleOfPage and
 * RowsOfPage turn it into role numbers, which RoleAt returns for a click and PaintRowNames draws.
 * RowHovered is the one place that decides whether a point lies on a row, so highlight and click
 * agree. A derived class stores the picked role in Chosen and calls the protected painters from
 * its own paint code.
 */
#include "features/event_windows/role_picker.h"

#include <string>

#include "core/gbk_text.h"
#include "features/event_windows/event_paint.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

namespace ep = event_paint;
// The arrows are placed in screen coordinates and ignore Left and Top, whereas the row values are
// offsets from the window. Moving the window therefore moves the rows but not the arrows.
constexpr std::int32_t kPickerArrowX = 640, kPickerPrevY = 140, kPickerNextY = 380, kPickerArrowSize = 25;
constexpr std::int32_t kPickerRowX = 80, kPickerRowY = 80, kPickerRowStep = 25;
constexpr std::uint32_t kPickerFrameMs = 150;
constexpr std::uint8_t kPickerFrames = 7;

}  // namespace

PagedRolePicker::PagedRolePicker() {
  SetBounds(100, 60, 599, 422);
  Picture = MenuPicture("merc02");
  // The buttons get no action here; a derived constructor sets OnClick, which it can do because
  // this constructor has already created them.
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(165, 350, 56, 30);
  OkButton->Picture = MenuPicture("saf001");
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(365, 350, 56, 30);
  CancelButton->Picture = MenuPicture("saf002");
  PrevArrow = MenuPicture("map013");
  NextArrow = MenuPicture("map014");
  StartTick = FrameClock;
  FrameTick = FrameClock;
}

bool PagedRolePicker::TurnPage(std::int32_t x, std::int32_t y) {
  const auto pages = static_cast<std::uint8_t>(PageCount());
  const bool inColumn = x >= kPickerArrowX && x <= kPickerArrowX + kPickerArrowSize;
  if (inColumn && y >= kPickerNextY && y <= kPickerNextY + kPickerArrowSize) {
    // With three pages, next on page 3 gives 1, and previous on page 1 gives 3. Pages count from
    // 1.
    Page = Page >= pages ? 1 : static_cast<std::uint8_t>(Page + 1);
    return true;
  }
  if (inColumn && y >= kPickerPrevY && y <= kPickerPrevY + kPickerArrowSize) {
    Page = Page <= 1 ? pages : static_cast<std::uint8_t>(Page - 1);
    return true;
  }
  return false;
}

bool PagedRolePicker::RowHovered(std::int32_t row, std::int32_t mouseX, std::int32_t mouseY) const {
  const auto n = static_cast<std::int32_t>(RoleName(FirstRoleOfPage() + row - 1).size());
  // Rows count from 1, so with Top at 60 the first row starts at 60 + 80 + 25 = 165. It takes 16
  // pixels of the 25 pixel step, leaving a gap between rows that hits nothing.
  const std::int32_t top = Top + kPickerRowY + kPickerRowStep * row;
  return mouseX >= Left + kPickerRowX && mouseX <= Left + kPickerRowX + 16 * n && mouseY >= top && mouseY <= top + 16;
}

std::int32_t PagedRolePicker::RoleAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t row = 1; row <= RowsOfPage(); ++row)
    if (RowHovered(row, x, y)) return FirstRoleOfPage() + row - 1;
  return 0;
}

void PagedRolePicker::PaintFrame(std::int32_t pagesShown) const {
  ep::Picture(Picture, Left, Top);
  ep::Part(PrevArrow, 0, 0, kPickerArrowSize, kPickerArrowSize, kPickerArrowX, kPickerPrevY);
  ep::Part(NextArrow, 0, 0, kPickerArrowSize, kPickerArrowSize, kPickerArrowX, kPickerNextY);
  ep::Text(586, 155, std::to_string(Page) + "/" + std::to_string(pagesShown), {.lineHeight = 12, .wrap = 40});
}

void PagedRolePicker::PaintRowNames(std::int32_t mouseX, std::int32_t mouseY,
                                    std::string_view (*second)(const PagedRolePicker&, std::int32_t role)) const {
  for (std::int32_t row = 1; row <= RowsOfPage(); ++row) {
    const std::int32_t role = FirstRoleOfPage() + row - 1;
    const std::string_view name = RoleName(role);
    const std::int32_t y = Top + kPickerRowY + kPickerRowStep * row;
    const bool red = RowHovered(row, mouseX, mouseY) || role == Chosen;
    ep::Text(Left + kPickerRowX, y, name,
             {.lineHeight = 12, .wrap = 16 * static_cast<std::int32_t>(name.size()), .font = red ? ep::kRed : ep::kYellow});
    ep::Text(Left + 190, y, second(*this, role), {.lineHeight = 12, .wrap = 100});
  }
}

void PagedRolePicker::PaintChosen(std::string_view name, std::string_view skill, std::int32_t figure) {
  ep::Text(390, 170, name, {.lineHeight = 20, .wrap = 200, .font = ep::kGreen, .large = true});
  ep::Text(460, 340, skill, {.lineHeight = 20, .wrap = 200, .font = ep::kLightOrange, .large = true});
  ep::Text(400, 320, "比武特技"_gbk, {.lineHeight = 20, .wrap = 100, .font = ep::kLightOrange});
  // The clock is compared once per paint and FrameTick restarts from the present, so a long pause
  // advances the figure by one frame instead of skipping ahead. Changing Frame is why this painter
  // is not const.
  if (FrameClock - FrameTick > kPickerFrameMs) {
    Frame = static_cast<std::uint8_t>((Frame + 1) % kPickerFrames);
    FrameTick = FrameClock;
  }
  ep::Figure(525, 300, figure, Frame, 4, 1);
}

}  // namespace xv
