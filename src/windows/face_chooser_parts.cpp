/*
 * Creates the buttons and slider thumbs of a chooser form, converts between thumb positions and
 * values, and advances a figure's motion on a 100 ms step.
 */
#include "windows/face_chooser_parts.h"

#include <utility>

#include "ui/picture_names.h"

namespace xv {

Tqe_Button& AddChooserButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::string_view picture, std::function<void()> click) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = MenuPicture(picture);
  button.Enabled = true;
  button.OnClick = std::move(click);
  return button;
}

Tqe_ScrollButton& AddChooserThumb(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t min,
                                  std::int32_t max, std::function<void()> moved, std::function<void()> released) {
  Tqe_ScrollButton& thumb = form.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(left, top, 24, 20);
  thumb.Picture = MenuPicture("new009");
  thumb.Orientation = 0;
  thumb.Enabled = true;
  thumb.SetMinPos(min);
  thumb.SetMaxPos(max);
  thumb.OnMove = std::move(moved);
  thumb.OnRelease = std::move(released);
  return thumb;
}

std::int32_t ValueOfChooserThumb(const Tqe_ScrollButton& thumb, std::int32_t first, std::int32_t last) {
  const std::int32_t span = thumb.MaxPos - thumb.MinPos;
  // A track without length would divide by zero, so it reads as the first value.
  if (span <= 0) return first;
  // Multiplies before the truncating division: track 100..200, values 1..5 and Left 160 give 1 +
  // 60 * 4 / 100 = 3.
  return first + (thumb.Left - thumb.MinPos) * (last - first) / span;
}

void PlaceChooserThumb(Tqe_ScrollButton& thumb, std::int32_t value, std::int32_t first, std::int32_t last) {
  // Fewer than two values leave the thumb where it is and avoid a zero divisor.
  if (last <= first) return;
  thumb.Left = thumb.MinPos + (thumb.MaxPos - thumb.MinPos) * (value - first) / (last - first);
}

void ChooserMotion::Step(bool slowFigure, std::uint32_t now) {
  constexpr std::uint32_t kStepMs = 100;
  // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x60 is 112
  // ms.
  if (now - Tick <= kStepMs) return;
  ++Frame;
  std::uint8_t next = Motion;
  const bool acting = Motion >= kFirstAction && Motion <= kLastAction;
  if (slowFigure) {
    // A slow figure stands for 12 frames, then draws one of three consecutive actions.
    if (Motion == kStanding && Frame == 12) next = static_cast<std::uint8_t>(kFirstAction + Draws() % 3);
    else if (Motion == kReturning && Frame == 12) next = kStanding;
    else if (acting && Frame == 15) next = kReturning;
  } else if (Frame > 6) {
    if (Motion == kStanding) next = kFirstAction;
    else if (Motion == kReturning) next = kStanding;
    else if (acting) next = kReturning;
  }
  if (next != Motion) {
    Motion = next;
    // Restarting at 0 makes the frame limits above count from the start of each motion.
    Frame = 0;
  }
  Tick = now;
}

}  // namespace xv
