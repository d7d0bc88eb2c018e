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

// The windows' texts are in the system's code page, BIG5 on a traditional Chinese system; the
// glyph renderer is handed them in GBK, traditional characters kept.
TEST(AssistantPainter, TextsReachTheGlyphRendererInGbkOnEitherSystem) {
  const bool kept = SimplifiedSystemFlag;
  struct Case {
    bool simplified;
    const char* topUpLabel;
    const char* hotKeyLabel;
  };
  for (const Case c : {Case{true, "每行一个，卡号与密码之间请保留空格", "移动热键"},
                       Case{false, "每行一個，卡號與密碼之間請保留空格", "移動熱鍵"}}) {
    SCOPED_TRACE(c.simplified);
    SimplifiedSystemFlag = c.simplified;
    test::ToolkitScope scope;
    CreateAssistantWindows(platform::Backend::Null);
    AssistantForm()->Window().SetActivePage(kPageHotKeys);
    for (const auto& [window, shown] : {std::pair{&TopUpForm()->Window(), c.topUpLabel},
                                        std::pair{&AssistantForm()->Window(), c.hotKeyLabel}}) {
      std::vector<std::string> drawn;
      const platform::SideRect place = window->Placement();
      std::vector<std::uint16_t> pixels(static_cast<std::size_t>(place.w * place.h));
      PaintSideWindowWith(*window, pixels.data(), place.w, place.h, place.w,
                          [&drawn](int, int, int, std::string_view gbk, std::uint16_t) { drawn.emplace_back(gbk); });
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), platform::Utf8ToGbk(shown)), drawn.end()) << shown;
    }
    FreeAssistantWindows();
  }
  SimplifiedSystemFlag = kept;
}

}  // namespace
}  // namespace xv::app
