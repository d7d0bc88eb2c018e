// The message box on SDL2: the GBK title and text shown as UTF-8 in a native dialog, or on
// stderr when no dialog can be shown (no desktop).
#pragma once

#include "platform/message_box.h"

struct SDL_Window;

namespace xv::platform {

class SdlMessageBox : public MessageBox {
 public:
  // `parent` may be null (before the window exists).
  explicit SdlMessageBox(SDL_Window* parent) : parent_(parent) {}
  void Show(std::string_view gbkTitle, std::string_view gbkText) override;

 private:
  SDL_Window* parent_;
};

}  // namespace xv::platform
