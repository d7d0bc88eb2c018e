/*
 * Places pop-up windows, hands them to the menu handler, and runs the scrolling of pop-up lists.
 * FirstRow is the state shared by the buttons and the thumb: a button changes it and then places
 * the thumb, while a drag derives it from the thumb. CreateScrollParts must run after the bounds
 * are set, because the positions and RowsPerPage come from Width and Height.
 */
#include "ui/qe_pop_form.h"

#include <algorithm>
#include <cmath>

#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

constexpr std::int32_t kThumbMinPos = 20;

void MoveTo(Tqe_GrBasic& window, std::int32_t x, std::int32_t y) {
  // A zero in either coordinate leaves the window where it is, even if the other is set.
  if (x == 0 || y == 0) return;
  window.SetLeft(x);
  window.SetTop(y);
}

}  // namespace

void Tqe_PopForm::PopupAt(std::int32_t x, std::int32_t y) {
  MoveTo(*this, x, y);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(this);
}

std::uint8_t PopListRowsPerPage(std::int32_t height) {
  // lrint rounds a half to the even neighbour in the default rounding mode.
  const long rows = std::lrint(static_cast<double>(height) / kPopListRowHeight) - 2;
  // Height 150 gives 7.5, rounded to 8, so 6 rows; height 130 gives 6.5, rounded to 6, so 4. The
  // height must round to at least 2 rows, since the result is an unsigned byte.
  return static_cast<std::uint8_t>(rows);
}

void TOds_PopForm::CreateScrollParts() {
  FirstSlot = VisibleRows = FirstRow = 0;
  MarkedRow = -1;
  TrackPicture = MenuPicture("ash011");
  const std::int32_t w = Width, h = Height;
  UpButton = &NewChild<Tqe_Button>();
  UpButton->SetBounds(w - 18, 4, 15, 15);
  UpButton->Picture = MenuPicture("npg001");
  UpButton->OnClick = BoundTo(this, &TOds_PopForm::ScrollUp);
  DownButton = &NewChild<Tqe_Button>();
  DownButton->SetBounds(w - 18, h - 19, 15, 15);
  DownButton->Picture = MenuPicture("npg002");
  DownButton->OnClick = BoundTo(this, &TOds_PopForm::ScrollDown);
  // At its lower limit, h - 31, the 10-pixel thumb ends at h - 21, just above the down button at h
  // - 19.
  Thumb = &AddVerticalThumb(*this, {w - 15, kThumbMinPos, 10, 10, h - 31}, MenuPicture("scr005"),
                            BoundTo(this, &TOds_PopForm::ThumbMoved), BoundTo(this, &TOds_PopForm::PlaceThumb));
  RowsPerPage = PopListRowsPerPage(h);
  Id = 0;
}

void TOds_PopForm::PopupAt(std::int32_t x, std::int32_t y) {
  MoveTo(*this, x, y);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopList(this);
}

void TOds_PopForm::SetItemCount(std::int32_t n) {
  FirstRow = 0;
  ItemCount = n;
  VisibleRows = std::min<std::int32_t>(n, RowsPerPage);
}

void TOds_PopForm::ScrollUp() {
  if (FirstRow < 1) return;
  --FirstRow;
  PlaceThumb();
}

void TOds_PopForm::ScrollDown() {
  // With 10 items and 6 rows per page, FirstRow stops at 4. If all items fit, the difference is
  // zero or less and nothing scrolls.
  if (FirstRow >= ItemCount - RowsPerPage) return;
  ++FirstRow;
  PlaceThumb();
}

void TOds_PopForm::ThumbMoved() {
  // The thumb is not placed here, so it moves smoothly under the mouse and snaps to its row on
  // release.
  if (Thumb != nullptr) FirstRow = RowOfThumb(*Thumb, ItemCount, RowsPerPage, FirstRow);
}

void TOds_PopForm::PlaceThumb() {
  if (Thumb != nullptr) PlaceThumbAtRow(*Thumb, FirstRow, ItemCount, RowsPerPage);
}

bool IsPopListPart(const Tqe_GrBasic& list, const HitObject* hit, bool& isThumb) {
  const auto* pop = dynamic_cast<const TOds_PopForm*>(&list);
  isThumb = false;
  // Null must be turned away first: before CreateScrollParts the part pointers are null too and
  // would compare equal to it.
  if (pop == nullptr || hit == nullptr) return false;
  if (hit == pop->Thumb) {
    isThumb = true;
    return true;
  }
  return hit == pop->UpButton || hit == pop->DownButton;
}

}  // namespace xv
