/*
 * Converts both texts to UTF-8 for SDL's dialog and, when SDL reports failure, hands the untouched
 * GBK originals to the stderr box.
 */
#include "platform/sdl_message_box.h"

#include <SDL.h>

#include <string>

#include "platform/code_page.h"

namespace xv::platform {

void SdlMessageBox::Show(std::string_view gbkTitle, std::string_view gbkText) {
  std::string title = GbkToUtf8(gbkTitle);
  std::string text = GbkToUtf8(gbkText);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), parent_) != 0) {
    StderrMessageBox().Show(gbkTitle, gbkText);
  }
}

}  // namespace xv::platform
