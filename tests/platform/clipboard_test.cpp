#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace xv::platform {
namespace {

TEST(Clipboard, NullClipboardKeepsGbkText) {
  auto clipboard = OpenClipboard(Backend::Null);
  EXPECT_EQ(clipboard->Text(), "");
  clipboard->SetText("ab\xD6\xD0");
  EXPECT_EQ(clipboard->Text(), "ab\xD6\xD0");
}

TEST(Clipboard, SdlClipboardWithoutVideoIsEmpty) {
  SdlClipboard clipboard;
  clipboard.SetText("abc");
  EXPECT_EQ(clipboard.Text(), "");
}

// SDL's clipboard holds UTF-8; the game reads and writes GBK. Under SDL's offscreen video the
// clipboard lives inside SDL, so the conversion can be seen both ways.
TEST(Clipboard, SdlClipboardConvertsBetweenUtf8AndGbk) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  SdlClipboard clipboard;
  SDL_SetClipboardText("\xE4\xB8\xAD" "a");  // 中a in UTF-8
  if (!SDL_HasClipboardText()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "this video driver keeps no clipboard";
  }
  EXPECT_EQ(clipboard.Text(), "\xD6\xD0" "a");
  clipboard.SetText("\xCE\xC4");  // 文 in GBK
  char* utf8 = SDL_GetClipboardText();
  EXPECT_STREQ(utf8, "\xE6\x96\x87");
  SDL_free(utf8);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace xv::platform
