// The assistant's side windows as the program paints them.
#include "app/assistant_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/side_window.h"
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

}  // namespace
}  // namespace xv::app
