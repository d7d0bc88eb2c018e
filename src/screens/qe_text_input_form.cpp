#include "screens/qe_text_input_form.h"

namespace xv {

void Tqe_TextInputForm::AskText(std::string_view prompt, TextPromptAnswer answer) {
  BeginModal();
  SetCaption(prompt);
  answer_ = std::move(answer);
  QueueShowing();
}

void Tqe_TextInputForm::Answer(bool ok, std::string_view text) {
  Close();
  TextPromptAnswer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(ok, Bytes(text));
}

}  // namespace xv
