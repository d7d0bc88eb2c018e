// Tqe_TabButton: a picture-strip button that stays pressed while selected and, when pressed,
// stores its Id in its parent window's Id, so the window knows which tab was chosen.
#pragma once

#include <cstdint>

#include "ui/qe_button.h"

namespace xv {

class Tqe_TabButton : public Tqe_Button {
 public:
  // The strip frame follows State alone: a selected tab keeps its pressed frame.
  void Paint() override;
  // Hit on opaque pixels of the frame on show.
  void PaintAndHitTest(PaintHandler& handler) override;
  // Pressing the selected tab only stores the Id: the button's press fires nothing in State 1.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void SetSelected(bool flag);

  bool Selected = false;
};

}  // namespace xv
