// The window benchmarks' toolkit: a menu picture archive, pattern glyphs and the UI system
// painting onto an 800 x 600 back surface, with 30 windows of a test class (each with its
// picture and a caption of 67 glyphs) and/or the control bar (four gauges, eight quick buttons,
// eight hot-key cells with item icons, the clock, position, date and place texts) or the
// battleground panel. Shared by bench_frame and bench_world_frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "support/common/temp_dir.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/test_windows.h"

namespace xv::bench {

constexpr int kWindows = 30;
constexpr int kCaptionBytes = 67;  // 30 x 67 = 2,010 glyphs a frame

struct UiWorldParts {
  bool windows = false;
  bool controlBar = false;
  // The battleground panel in its place: the own hero with 12 status icons, 12 item-effect
  // icons, six items, its buttons and skills, and the mouse over the attack button's help.
  bool battlegroundPanel = false;
  // The video memory class that sizes the glyph cache and the menu picture surfaces.
  std::int32_t videoMemoryClass = 2;
};

class UiWorld {
 public:
  // Writes its files into `root` and makes it the resource root; paints onto `back`.
  UiWorld(const test::TempDir& root, platform::BackSurface& back, UiWorldParts parts);
  ~UiWorld();
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  // The windows' paint of a frame and the picture cache's ageing, as the frame loop does it.
  void Paint();

 private:
  std::vector<std::unique_ptr<test::PictureWindow>> windows_;
  std::unique_ptr<test::ItemIconScope> icons_;
  bool controlBar_;
  bool panel_;
};

}  // namespace xv::bench
