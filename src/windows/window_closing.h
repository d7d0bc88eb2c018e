// Closing a window of one global instance: hidden, its modal state given up, out of the window
// manager and freed once the frame is done with it; the instance reference cleared.
#pragma once

#include <memory>
#include <utility>

#include "ui/qe_gr_basic.h"
#include "ui/qe_menu_handler.h"

namespace xv {

// A closed window taken from its owner: the modal state released when it is the window's, the
// window removed from the window manager and freed after the frame (without a window manager,
// at the next close: a close runs inside one of the window's own clicks).
void FreeClosedWindow(std::unique_ptr<Tqe_GrBasic> window);

template <typename Window>
void CloseWindowOf(std::unique_ptr<Window>& instance) {
  if (!instance) return;
  instance->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->ModalWindow == instance.get()) handler->SetModal(false, nullptr);
    handler->RemoveWindow(instance.get());
    handler->QueueFree(std::move(instance));
  }
  instance.reset();
}

}  // namespace xv
