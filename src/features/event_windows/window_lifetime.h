// The lifetime steps the event windows share: shown in front with the focus and modal, and on
// closing taken out of the window manager and freed once the frame is over (a close runs inside
// one of the window's own clicks).
#pragma once

#include <memory>

#include "ui/qe_gr_basic.h"
#include "windows/window_closing.h"

namespace xv {
class Tqe_Button;
}

namespace xv {

// Visible, focused and modal (mask 1).
void ShowFocusedAndModal(Tqe_GrBasic& window);
// A button of the window at (x, y) inside it, w x h, with the picture number.
Tqe_Button& AddPictureButton(Tqe_GrBasic& window, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                             std::int32_t picture);

}  // namespace xv
