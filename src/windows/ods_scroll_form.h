// TOds_ScrollForm: the base of the feature windows that scroll a list of lines with an up
// button, a down button and a draggable thumb, and close through an overridable operation.
// Geometry, pictures, VisibleLines and the thumb's range are the subclass's to set.
#pragma once

#include <cstdint>

#include "screens/qe_close_button.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

class TOds_ScrollForm : public Tqe_Form {
 public:
  // Border width 8, the close button ("cls002"), the two buttons and the vertical thumb bound
  // to the scroll operations, border style 2.
  TOds_ScrollForm();

  // Each subclass closes, hides or frees itself here; the close button calls it.
  virtual void CloseWindow() {}

  // One line up or down; nothing at either end.
  void ScrollUp();
  void ScrollDown();
  // The first line follows the dragged thumb; the thumb stays where the mouse put it.
  void ThumbMoved();
  // The thumb goes to the place of FirstLine (MinPos when nothing scrolls).
  void PlaceThumb();

  std::int32_t VisibleLines = 0;
  std::int32_t TrackPicture = 0;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  std::int32_t TotalLines = 0;
  std::int32_t MarkedRow = -1;
  std::int32_t FirstDrawnRow = 0;
  std::int32_t DrawnRowCount = 0;
  std::int32_t FirstLine = 0;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_CloseButton* CloseButton = nullptr;
};

}  // namespace xv
