// Tqe_CloseButton: the standard close button of a window. Its click (the owner's handler) fires
// at the press; 250 ms later it returns to its released look and hides its window.
#pragma once

#include "ui/qe_button.h"

namespace xv {

class Tqe_CloseButton : public Tqe_Button {
 public:
  Tqe_CloseButton();

  void Paint() override;

  // Windows that close themselves from their click handlers (the service list and the
  // martial-arts study window) clear this.
  bool HidesOwner = true;
};

}  // namespace xv
