#include "screens/qe_message_form.h"

namespace xv {

void Tqe_MessageForm::ShowMessage(std::string_view text) { ShowMessageThen(text, nullptr); }

void Tqe_MessageForm::ShowMessageThen(std::string_view text, std::function<void()> then) {
  BeginModal();
  SetCaption(text);
  then_ = std::move(then);
  QueueShowing();
}

void Tqe_MessageForm::CloseMessage() {
  Close();
  std::function<void()> then = std::move(then_);
  then_ = nullptr;
  if (then) then();
}

}  // namespace xv
