// The shared one-line text prompt: a question whose answer (ok flag and typed text) goes to a
// continuation once. The least form: what its users call; the input control comes later.
#pragma once

#include <functional>
#include <string_view>

#include "screens/shared_dialog.h"
#include "ui/shared_windows.h"

namespace xv {

using TextPromptAnswer = std::function<void(bool ok, const Bytes& text)>;

class Tqe_TextInputForm : public SharedDialog, public CancellableDialog {
 public:
  void AskText(std::string_view prompt, TextPromptAnswer answer);
  // The player's answer: hidden, the modal state over, the continuation answered (once).
  void Answer(bool ok, std::string_view text);
  // Closes the prompt and answers ok = false.
  void Cancel() override { Answer(false, {}); }

  const Bytes& Prompt() const { return Caption; }

 private:
  TextPromptAnswer answer_;
};

}  // namespace xv
