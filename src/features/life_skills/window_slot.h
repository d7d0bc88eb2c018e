// The lifetime steps the life-skill windows share: one instance a window kind, shown in front
// with the focus and modal, and on closing taken out of the window manager and freed once the
// frame is over (a close runs inside one of the window's own clicks).
#pragma once

#include <memory>

#include "ui/qe_menu_handler.h"

namespace xv {

// Visible, focused and modal (mask 1).
inline void ShowFocusedModal(Tqe_GrBasic& window) {
  window.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&window);
    handler->SetModal(true, &window);
  }
}

// The slot's window hidden, out of the modal state and the window manager, freed after the
// frame; false when the slot was empty.
template <typename Window>
bool FreeWindowSlot(std::unique_ptr<Window>& slot) {
  if (!slot) return false;
  slot->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->ModalWindow == slot.get()) handler->SetModal(false, nullptr);
    handler->RemoveWindow(slot.get());
    handler->QueueFree(std::move(slot));
  }
  slot.reset();
  return true;
}

}  // namespace xv
