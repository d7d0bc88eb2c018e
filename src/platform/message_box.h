// The message box for fatal start-up problems and fatal errors: GBK title and text,
// shown to the player (SDL) or written to stderr as UTF-8 (null).
#pragma once

#include <string_view>

namespace xv::platform {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Returns when the player has closed it.
  virtual void Show(std::string_view gbkTitle, std::string_view gbkText) = 0;
};

class StderrMessageBox : public MessageBox {
 public:
  void Show(std::string_view gbkTitle, std::string_view gbkText) override;
};

}  // namespace xv::platform
