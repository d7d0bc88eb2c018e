// What the bank, mail and auction windows share: the empty door that stands for a feature in the
// window registry (its windows belong to the feature's own state), and the drop of a window of
// an ended visit, and the message builder they send through.
#pragma once

#include <memory>

#include "client/qe_stage.h"
#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"

namespace xv {

// The message builder while the stage controller exists.
inline Tqe_MsgSender* EconomySender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// A registry row's instance for a feature that owns its windows itself: it never shows.
class EconomyRegistryDoor : public Tqe_Form {
 public:
  void Paint() override {}
  void PaintAndHitTest(PaintHandler&) override {}
};

// The window out of the window manager (modal state and queues included) and freed after the
// frame; freed at once without a window manager.
template <typename W>
void DropEconomyWindow(std::unique_ptr<W>& window) {
  if (!window) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) {
    window.reset();
    return;
  }
  handler->UnqueueShow(window.get());
  handler->UnqueueHide(window.get());
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  window->SetVisible(false);
  handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(window.release()));
}

}  // namespace xv
