// Picture-strip buttons: frame 0 normal, frame 1 pressed, each as wide as the button. A press
// fires at once and shows the pressed frame for 250 ms of game time; only opaque pixels of the
// frame on show take the mouse. The drag button follows the mouse and fires a drop or a click.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/qe_gr_basic.h"

namespace xv {

inline constexpr std::uint32_t kButtonPressMs = 250;

class Tqe_Button : public Tqe_GrBasic {
 public:
  Tqe_Button();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState, std::int32_t, std::int32_t) override {}
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // Stores the four values as given (no clamping), then centres the caption.
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;

  // The base setters (negative becomes 0), then the caption is centred again.
  void SetTop(std::int32_t v);
  void SetLeft(std::int32_t v);
  void SetWidth(std::int32_t v);
  void SetHeight(std::int32_t v);
  void SetCaption(std::string_view text);
  // Sets the cell size of kinds 0..2; does not centre the caption again.
  void SetFontSize(std::uint8_t kind);
  // TextX and TextY from the parent's client origin: the caption's bytes centred in cells.
  void CenterCaption();

  std::uint8_t FontSizeKind = 0;
  std::uint32_t PressTime = 0;
  std::int32_t State = 0;
  std::function<void()> OnClick;
  std::function<void()> OnRightClick;
  std::function<void(std::int32_t id)> OnClickId;
  std::int32_t CharWidth = 8;
  std::int32_t CharHeight = 15;

 protected:
  // Ends the pressed look once 250 ms have passed; true when it ended in this call.
  bool EndPressIfDue();
  // The frame `State` of the picture strip at the button's place.
  void DrawFrame(bool transparent) const;
  void DrawCaption() const;
  // Queues the button's window for hiding (nothing for a button without a parent).
  void QueueParentHide() const;
};

// When its pressed look ends, its window is queued for hiding: a dialog's handler runs at the
// press and the dialog goes 250 ms later.
class Tqe_ModalButton : public Tqe_Button {
 public:
  void Paint() override;
};

// Its picture is keyed only when the widget's Transparent is set; it never hides its window.
class Tqe_ModalButton2 : public Tqe_Button {
 public:
  void Paint() override;
};

// A press fires nothing; when the pressed look ends its window is queued for hiding and then
// OnClick fires. No caption is drawn.
class Tqe_DoCloseButton : public Tqe_Button {
 public:
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

class Tqe_DragButton : public Tqe_GrBasic {
 public:
  Tqe_DragButton();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // A release after a drag fires OnDrop with the widget under the mouse (or none), any other
  // release OnClick with the id and X.
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The button's centre follows the mouse (screen coordinates).
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::uint8_t Moved = 0;
  std::uint32_t PressTime = 0;
  std::int32_t State = 0;
  std::function<void(std::int32_t id, std::int32_t x)> OnClick;
  std::function<void(Tqe_DragButton& button, Tqe_GrBasic* target)> OnDrop;
};

// A button child of `parent` at the given place that shows the named menu picture.
Tqe_Button& AddPictureButton(Tqe_GrBasic& parent, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::string_view picture);

}  // namespace xv
