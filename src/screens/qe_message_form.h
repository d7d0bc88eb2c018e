// The shared modal message window: a text shown until the player closes it, optionally with a
// continuation run when it closes. The least form: what its users call; its face comes later.
#pragma once

#include <functional>
#include <string_view>

#include "screens/shared_dialog.h"

namespace xv {

class Tqe_MessageForm : public SharedDialog {
 public:
  void ShowMessage(std::string_view text);
  void ShowMessageThen(std::string_view text, std::function<void()> then);
  // The player closes it: hidden, the modal state over, then the continuation (once).
  void CloseMessage();

  const Bytes& Text() const { return Caption; }

 private:
  std::function<void()> then_;
};

}  // namespace xv
