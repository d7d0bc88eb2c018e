/*
 * Keeps one scroll position, FirstLine, in step with a draggable thumb. The buttons change
 * FirstLine and then move the thumb to match. Dragging works the other way: the thumb's Top sets
 * FirstLine, and the release snaps the thumb to that line's exact place.
 */
#include "windows/ods_scroll_form.h"

#include "ui/picture_names.h"
#include "ui/weak_handle.h"

namespace xv {

TOds_ScrollForm::TOds_ScrollForm() {
  SetBorderWidth(8);
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  // Virtual, so that a subclass's close runs.
  CloseButton->OnClick = BoundTo(this, [](TOds_ScrollForm& form) { form.CloseWindow(); });
  UpButton = &NewChild<Tqe_Button>();
  UpButton->OnClick = BoundTo(this, &TOds_ScrollForm::ScrollUp);
  DownButton = &NewChild<Tqe_Button>();
  DownButton->OnClick = BoundTo(this, &TOds_ScrollForm::ScrollDown);
  Thumb = &NewChild<Tqe_ScrollButton>();
  Thumb->Orientation = 1;
  Thumb->OnMove = BoundTo(this, &TOds_ScrollForm::ThumbMoved);
  Thumb->OnRelease = BoundTo(this, &TOds_ScrollForm::PlaceThumb);
  LoadBorderStyle2();
}

void TOds_ScrollForm::ScrollUp() {
  if (FirstLine < 1) return;
  --FirstLine;
  PlaceThumb();
}

void TOds_ScrollForm::ScrollDown() {
  if (FirstLine >= TotalLines - VisibleLines) return;
  ++FirstLine;
  PlaceThumb();
}

void TOds_ScrollForm::ThumbMoved() {
  if (VisibleLines >= TotalLines) return;
  const std::int32_t travel = Thumb->MaxPos - Thumb->MinPos;
  if (travel == 0) return;  // a thumb without travel stands for no line
  FirstLine = static_cast<std::int32_t>(static_cast<std::int64_t>(Thumb->Top - Thumb->MinPos) *
                                        (TotalLines - VisibleLines) / travel);
}

void TOds_ScrollForm::PlaceThumb() {
  if (VisibleLines >= TotalLines) {
    Thumb->Top = Thumb->MinPos;
    return;
  }
  // The return above keeps the divisor at 1 or more.
  Thumb->Top = Thumb->MinPos +
               static_cast<std::int32_t>(static_cast<std::int64_t>(Thumb->MaxPos - Thumb->MinPos) *
                                         FirstLine / (TotalLines - VisibleLines));
}

}  // namespace xv
