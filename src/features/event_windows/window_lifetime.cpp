/*
 * Makes a window visible and gives it focus and modal state, and creates picture buttons as
 * children whose click handlers the caller sets.
 */
#include "features/event_windows/window_lifetime.h"

#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"

namespace xv {

void ShowFocusedAndModal(Tqe_GrBasic& window) {
  window.SetVisible(true);
  // Without a menu handler the window is shown but takes no focus.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&window);
    handler->SetModal(true, &window);
  }
}

Tqe_Button& AddPictureButton(Tqe_GrBasic& window, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                             std::int32_t picture) {
  Tqe_Button& b = window.NewChild<Tqe_Button>();
  b.SetBounds(x, y, w, h);
  b.Picture = picture;
  return b;
}

}  // namespace xv
