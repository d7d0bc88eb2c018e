// The agreement window as the player meets it before the drawing surfaces exist: painted,
// scrolled through, answered.
#include "app/agreement_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "resources/qe_chinese.h"
#include "resources/script_setting.h"
#include "support/resources/resource_scope.h"
#include "support/ui/test_glyphs.h"

namespace xv::app {
namespace {

using namespace xv::literals;

constexpr int kWidth = 800, kHeight = 600;
constexpr std::uint16_t kInk = 0x0841;  // the side windows' black text

// Bottom and right are exclusive, and the index assumes rows of exactly kWidth pixels. Only the
// exact ink value counts, so the white fill never matches.
bool InkInRows(const std::vector<std::uint16_t>& pixels, int top, int bottom, int left, int right) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (pixels[static_cast<std::size_t>(y * kWidth + x)] == kInk) return true;
  return false;
}

TEST(AgreementWindow, IsPaintedBeforeTheSurfacesExistAndScrollsToItsLastLine) {
  test::ResourceScope resources;
  test::WritePatternGlyphs(resources.dir().path());
  SetScriptMode(0);
  ASSERT_FALSE(ChineseExists());
  ASSERT_FALSE(platform::SideWindowPainter());
  std::vector<Bytes> lines;
  for (int i = 0; i < 60; ++i) lines.push_back("line " + std::to_string(i));
  // The memo takes 98 bytes a line: 150 becomes 98 + 52. In the next text 97 + 2 would make 99, so
  // the double-byte character moves down whole. That gives 60 + 2 + 2 = 64 lines.
  lines.push_back(Bytes(150, 'x'));
  lines.push_back(Bytes(97, 'a') + Bytes("中"_gbk));
  // Declared before the window because the callback holds it by reference and must not outlive it.
  std::vector<bool> answers;
  const std::unique_ptr<platform::SideWindow> window =
      MakeAgreementWindow(lines, [&answers](bool accepted) { answers.push_back(accepted); });
  platform::SideControl& memo = window->At("Memo1");
  // A line wider than the memo goes on in the next one, a double-byte character kept whole.
  ASSERT_EQ(memo.lines.size(), 64u);
  EXPECT_EQ(memo.lines[60], std::string(98, 'x'));
  EXPECT_EQ(memo.lines[61], std::string(52, 'x'));
  EXPECT_EQ(memo.lines[62], std::string(97, 'a'));
  EXPECT_EQ(memo.lines[63], Bytes("中"_gbk));
  EXPECT_EQ(window->At("Button1").caption, Bytes("同意"_gbk));
  EXPECT_EQ(window->At("Button2").caption, Bytes("不同意"_gbk));
  {
    // The inner block ends the scope early, so that the checks after it see the painter gone while
    // the window still lives.
    const SidePaintingScope painting;
    ASSERT_TRUE(platform::SideWindowPainter());
    std::vector<std::uint16_t> pixels;
    const auto paint = [&] {
      // Refilled before each paint, so a difference between two frames comes from the painter
      // alone.
      pixels.assign(static_cast<std::size_t>(kWidth * kHeight), 0xFFFF);
      platform::SideWindowPainter()(*window, pixels.data(), kWidth, kHeight, kWidth);
    };
    paint();
    EXPECT_TRUE(InkInRows(pixels, 0, 16, 0, 100)) << "the first line is drawn";
    const std::vector<std::uint16_t> top = pixels;
    window->ScrollLines("Memo1", 1000);
    // The scroll of 1000 stops at the end: (600 - 89) / 16 gives 31 whole rows, so the top line is
    // 64 - 31 = 33.
    EXPECT_EQ(memo.topLine, 64 - (600 - 89) / 16);
    paint();
    EXPECT_NE(pixels, top);
  }
  EXPECT_FALSE(ChineseExists()) << "made for the window, gone with it";
  EXPECT_FALSE(platform::SideWindowPainter());
  window->Show();
  window->Click("Button2");
  window->Click("Button1");
  // Closing without a button counts as a refusal, hence the last false.
  window->Close();
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace xv::app
