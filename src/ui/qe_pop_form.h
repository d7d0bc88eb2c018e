// Tqe_PopForm: the base of the drop-downs and information pop-ups, a window shown at a point as
// the window manager's current pop-up and closed by the next press elsewhere.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tqe_PopForm : public Tqe_Form {
 public:
  // With both coordinates non-zero the window moves there first; then it becomes the current
  // pop-up (the previous one is hidden) and is queued for showing.
  void PopupAt(std::int32_t x, std::int32_t y);
};

}  // namespace xv
