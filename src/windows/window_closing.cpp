/*
 * Passes a closed window on to the menu handler to be freed later, or keeps it in a static slot
 * when there is no handler.
 */
#include "windows/window_closing.h"

namespace xv {

void FreeClosedWindow(std::unique_ptr<Tqe_GrBasic> window) {
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) {
    static std::unique_ptr<Tqe_GrBasic> closed;
    closed = std::move(window);
    return;
  }
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}

}  // namespace xv
