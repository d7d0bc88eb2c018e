#include "screens/shared_dialog.h"

#include "ui/qe_menu_handler.h"

namespace xv {

void SharedDialog::BeginModal() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void SharedDialog::QueueShowing() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(this);
}

void SharedDialog::Close() {
  // A show request of this frame must not bring an answered dialog back.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->UnqueueShow(this);
    handler->QueueHide(this);
  }
  EndModal();
}

void SharedDialog::EndModal() {
  // Only this dialog's own modal state: a late answer must not free another modal window.
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr && handler->ModalFlag != 0 && handler->ModalWindow == this) {
    handler->SetModal(false, this);
  }
}

}  // namespace xv
