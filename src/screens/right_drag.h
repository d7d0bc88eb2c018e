// The right-button drag the control bar's small buttons share: the press makes the button the
// window manager's dragged widget and the cursor a carrying one; the release hands the button and
// whatever widget lies under the mouse to the button's drop handler.
#pragma once

#include "ui/qe_cursor.h"
#include "ui/qe_gr_basic.h"
#include "ui/qe_menu_handler.h"

namespace xv {

template <class Button>
void BeginRightDrag(Button& button) {
  button.Dragging = 1;
  if (Tqe_MenuHandler* m = MenuHandler()) m->DragWidget = &button;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetCarrying(true);
  if (button.OnDragStart) button.OnDragStart();
}

template <class Button>
void EndRightDrag(Button& button) {
  if (button.Dragging == 0) return;
  button.Dragging = 0;
  Tqe_GrBasic* target = nullptr;
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->DragWidget = nullptr;
    target = dynamic_cast<Tqe_GrBasic*>(m->Hit);
  }
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetCarrying(false);
  if (button.OnDrop) button.OnDrop(button, target);
}

}  // namespace xv
