// The shared modal message window: a text shown until the player closes it with its OK button,
// optionally with a continuation run when it closes.
#pragma once

#include <functional>
#include <string_view>

#include "screens/shared_dialog.h"

namespace xv {

class Tqe_MessageForm : public SharedDialog {
 public:
  Tqe_MessageForm();

  void Paint() override { PaintBackgroundAndText(Caption); }

  // A second message while one is shown replaces the text and the continuation (the earlier
  // one is never run) and stays modal.
  void ShowMessage(std::string_view text);
  void ShowMessageThen(std::string_view text, std::function<void()> then);
  // The OK button, 250 ms after its press: hidden at once, the modal state and the keyboard
  // focus released, then the continuation (once).
  void CloseMessage();

  const Bytes& Text() const { return Caption; }

  Tqe_Button* OKButton = nullptr;

 private:
  std::function<void()> then_;
};

}  // namespace xv
