// TB_SelectForm: the second widget kit's drop-down list, a pop-up that the window manager
// routes presses to by its own rule while it is the current pop-up.
#pragma once

#include "ui/qe_pop_form.h"

namespace xv {

class TB_SelectForm : public Tqe_PopForm {
 public:
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }
};

}  // namespace xv
