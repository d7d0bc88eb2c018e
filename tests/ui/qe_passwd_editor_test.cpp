#include "ui/qe_passwd_editor.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

TEST(PasswdEditor, StarsPerByteAndThePaintCountedCaret) {
  test::ToolkitScope scope;
  test::PictureWindow window;
  window.Picture = -1;
  window.SetBounds(0, 0, 300, 100);
  auto& input = window.NewChild<Tqe_PasswdEditor>();
  input.SetFontSize(0);
  input.SetBounds(20, 10, 140, 26);
  input.FontColor = 0xFFE0;
  for (char c : std::string("abc\xC4\xE3")) input.CharInput(c);
  EXPECT_EQ(input.TextLength, 5);  // kept as typed, one byte a star
  input.Paint();
  EXPECT_EQ(input.Masked, "*****");
  // The stars are drawn, the typed letters are not: the first star's cell has the font colour.
  bool starDrawn = false;
  for (int y = 10; y < 36 && !starDrawn; ++y) {
    for (int x = input.TextStart; x < input.TextStart + 8 && !starDrawn; ++x) {
      starDrawn = scope.canvas().Pixel(x, y) == 0xFFE0;
    }
  }
  EXPECT_TRUE(starDrawn);
  std::uint16_t back = platform::VK_BACK;
  input.KeyDown(back, 0);  // the double-byte character goes whole
  input.Paint();
  EXPECT_EQ(input.Masked, "***");

  input.Focused = true;
  input.BlinkTime = 0;
  input.BlinkPhase = 0;
  std::vector<int> phases;
  FrameClock = 1000;  // the game tick stands still: the caret blinks all the same
  for (int i = 0; i < 12; ++i) {
    input.Paint();
    phases.push_back(input.BlinkPhase);
  }
  EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}));
}

}  // namespace
}  // namespace xv
