/*
 * Guards SDL's clipboard with a check that video is running: without it, reading gives empty text
 * and writing does nothing.
 */
#include "platform/clipboard.h"

#include <SDL.h>

#include "platform/code_page.h"

namespace xv::platform {

std::string SdlClipboard::Text() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return {};
  char* utf8 = SDL_GetClipboardText();
  if (utf8 == nullptr) return {};
  std::string text = Utf8ToGbk(utf8);
  // SDL allocated this buffer, so SDL must free it, once the converted copy exists.
  SDL_free(utf8);
  return text;
}

void SdlClipboard::SetText(std::string_view gbk) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_SetClipboardText(GbkToUtf8(gbk).c_str());
}

std::unique_ptr<Clipboard> OpenClipboard(Backend backend) {
  if (backend == Backend::Null) return std::make_unique<NullClipboard>();
  return std::make_unique<SdlClipboard>();
}

}  // namespace xv::platform
