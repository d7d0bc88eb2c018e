/*
 * Ends a due press while painting and, if HidesOwner is set, queues the parent's hiding.
 */
#include "screens/qe_close_button.h"

#include "ui/qe_menu_handler.h"

namespace xv {

Tqe_CloseButton::Tqe_CloseButton() { CursorKind = 9; }

void Tqe_CloseButton::Paint() {
  // EndPressIfDue is tested first so the press also ends where HidesOwner is false.
  if (EndPressIfDue() && HidesOwner) QueueParentHide();
  DrawFrame(true);
}

}  // namespace xv
