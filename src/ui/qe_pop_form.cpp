#include "ui/qe_pop_form.h"

#include "ui/qe_menu_handler.h"

namespace xv {

void Tqe_PopForm::PopupAt(std::int32_t x, std::int32_t y) {
  if (x != 0 && y != 0) {
    SetLeft(x);
    SetTop(y);
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(this);
}

}  // namespace xv
