// Pop-up windows: Tqe_PopForm, the base of the drop-downs and information pop-ups, shown at a
// point as the window manager's current pop-up and closed by the next press elsewhere; and
// TOds_PopForm, the base of the pop-up lists, with an up button, a down button and a thumb
// along its right edge scrolling rows 20 pixels apart.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

class Tqe_PopForm : public Tqe_Form {
 public:
  // With both coordinates non-zero the window moves there first; then it becomes the current
  // pop-up (the previous one is hidden) and is queued for showing.
  void PopupAt(std::int32_t x, std::int32_t y);
};

inline constexpr std::int32_t kPopListRowHeight = 20;

class TOds_PopForm : public Tqe_Form {
 public:
  // The scroll parts for the window's present bounds; subclasses may re-skin them. Called once,
  // after the bounds are set.
  virtual void CreateScrollParts();
  // The same as Tqe_PopForm's, as the current pop-up list.
  void PopupAt(std::int32_t x, std::int32_t y);

  // Back to the first row; the thumb stays where it is.
  void SetItemCount(std::int32_t n);
  void ScrollUp();
  void ScrollDown();
  // The thumb's OnMove: the first row follows the thumb.
  void ThumbMoved();
  // The thumb's OnRelease and the end of every button scroll: the thumb follows the first row.
  void PlaceThumb();

  std::int32_t ItemCount = 0;
  std::int32_t MarkedRow = -1;
  std::int32_t FirstSlot = 0;
  std::int32_t VisibleRows = 0;
  std::int32_t FirstRow = 0;
  std::int32_t TrackPicture = -1;
  std::uint8_t RowsPerPage = 0;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

// Rows that fit a list window `height` high: height / 20 rounded half to even, minus 2.
std::uint8_t PopListRowsPerPage(std::int32_t height);

// True when `hit` is one of the list's scroll parts; `isThumb` tells the thumb.
bool IsPopListPart(const Tqe_GrBasic& list, const HitObject* hit, bool& isThumb);

}  // namespace xv
