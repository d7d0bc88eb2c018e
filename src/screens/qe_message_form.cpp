/*
 * Keeps one text and one optional continuation for the shared message window, both replaced by
 * each ShowMessageThen and consumed by CloseMessage.
 */
#include "screens/qe_message_form.h"

#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"

namespace xv {

Tqe_MessageForm::Tqe_MessageForm() {
  SetBounds(300, 200, 196, 144);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add004");
  OKButton = &AddDialogButton<Tqe_DoCloseButton>(64, 98, "yes001");
  OKButton->OnClick = [this] { CloseMessage(); };
}

void Tqe_MessageForm::ShowMessage(std::string_view text) { ShowMessageThen(text, nullptr); }

void Tqe_MessageForm::ShowMessageThen(std::string_view text, std::function<void()> then) {
  BeginModal();
  SetCaption(text);
  SetTextOrigin(text);
  then_ = std::move(then);
  QueueShowing();
}

void Tqe_MessageForm::CloseMessage() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->UnqueueShow(this);
    handler->SetWindowVisible(this, false);
  }
  EndModal();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(nullptr);
  // The continuation is moved out before it is called, so it may show another message here without
  // losing that message's continuation. Running last also lets it set a focus that stays.
  std::function<void()> then = std::move(then_);
  then_ = nullptr;
  if (then) then();
}

}  // namespace xv
