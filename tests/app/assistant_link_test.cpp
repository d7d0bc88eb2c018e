// The assistant's side windows as the program paints them.
#include "app/assistant_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "assistant/batch_top_up.h"
#include "assistant/plug_in.h"
#include "core/code_convert.h"
#include "core/gb_big5.h"
#include "resources/glyph_tables.h"
#include "platform/side_window.h"
#include "platform/code_page.h"
#include "support/ui/toolkit_scope.h"

namespace xv::app {
namespace {

// The panel's labels are black, the colour the glyph renderer leaves out: they must still show.
TEST(AssistantPainter, BlackLabelsAreDrawn) {
  test::ToolkitScope scope;
  CreateAssistantWindows(platform::Backend::Null);
  platform::SideWindow window("x", {0, 0, 80, 20});
  for (const std::uint16_t colour : {std::uint16_t{0}, std::uint16_t{0xF800}}) {
    window.At(window.Add("label" + std::to_string(colour), platform::SideControlKind::Label, -1, {0, 0, 80, 20}, "Ab").name)
        .colour = colour;
    std::vector<std::uint16_t> pixels(80 * 20, 0xFFFF);
    platform::SideWindowPainter()(window, pixels.data(), 80, 20, 80);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [colour](std::uint16_t p) {
      return colour == 0 ? p == 0x0841 : p == colour;
    })) << colour;
    window.At("label" + std::to_string(colour)).visible = false;
  }
  FreeAssistantWindows();
}

// The glyphs the renderer draws for a text, as its own walk finds them: each GB pair through the
// game's code table to its BIG5 glyph; a pair without one is drawn as "?" (kGlyphMissing).
std::vector<std::uint16_t> GlyphsOf(std::string_view gbk) {
  std::vector<std::uint16_t> glyphs;
  for (std::size_t p = 0; p < gbk.size();) {
    const auto first = static_cast<std::uint8_t>(gbk[p]);
    if (first < 0x80 || p + 1 == gbk.size()) {
      glyphs.push_back(first);
      ++p;
      continue;
    }
    const auto second = static_cast<std::uint8_t>(gbk[p + 1]);
    const std::uint16_t code = GbToBig5Code(first, second).value_or(static_cast<std::uint16_t>(first << 8 | second));
    glyphs.push_back(GlyphIndexBig5(static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF)));
    p += 2;
  }
  return glyphs;
}

// The windows' texts are in the system's code page, BIG5 on a traditional Chinese system; the
// glyph renderer is handed them as the game's own texts, so that it draws them as it draws those:
// every character with its glyph, the traditional form on a traditional system.
TEST(AssistantPainter, TextsReachTheGlyphRendererAsItReadsThemOnEitherSystem) {
  const bool kept = SimplifiedSystemFlag;
  for (const bool simplified : {true, false}) {
    SCOPED_TRACE(simplified);
    SimplifiedSystemFlag = simplified;
    test::ToolkitScope scope;
    CreateAssistantWindows(platform::Backend::Null);
    struct Shown {
      platform::SideWindow* window;
      int page;
      const char* gbk;  // one of the window's own texts, as the program holds it
    };
    for (const Shown& s : {Shown{&TopUpForm()->Window(), 0, "每行一个，卡号与密码之间请保留空格"},
                           Shown{&AssistantForm()->Window(), kPageHotKeys, "移动热键"},
                           Shown{&AssistantForm()->Window(), kPageMedicine, "战斗内自动"},
                           Shown{&AssistantForm()->Window(), kPageSynthesis, "总坛合成物品"},
                           Shown{&AssistantForm()->Window(), kPageTravel, "记录此地点"},
                           Shown{&AssistantForm()->Window(), kPageBattle, "快速行走"},
                           Shown{&AssistantForm()->Window(), kPageStudy, "自修中.."}}) {
      s.window->SetActivePage(s.page);
      std::vector<std::vector<std::uint16_t>> drawn;
      const platform::SideRect place = s.window->Placement();
      std::vector<std::uint16_t> pixels(static_cast<std::size_t>(place.w * place.h));
      PaintSideWindowWith(*s.window, pixels.data(), place.w, place.h, place.w,
                          [&drawn](int, int, int, std::string_view gbk, std::uint16_t) { drawn.push_back(GlyphsOf(gbk)); });
      for (const std::vector<std::uint16_t>& glyphs : drawn)
        EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), kGlyphMissing), 0);
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), GlyphsOf(platform::Utf8ToGbk(s.gbk))), drawn.end()) << s.gbk;
    }
    FreeAssistantWindows();
  }
  SimplifiedSystemFlag = kept;
}

}  // namespace
}  // namespace xv::app
