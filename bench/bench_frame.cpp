// One frame's window painting: 30 windows of a test class, each with its picture from the menu
// picture cache and its caption, about 2,000 glyphs in all, painted by the window manager onto
// the 800 x 600 back surface and followed by the cache's ageing, as the frame loop does it.
// Once with picture surface copies (the largest video memory class) and once drawing straight
// from the cache's block (the smallest).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/display.h"
#include "resources/game_surfaces.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "support/resources/mrg_writer.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_glyphs.h"
#include "support/ui/test_windows.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace {

using namespace xv;

constexpr int kWindows = 30;
constexpr int kCaptionBytes = 67;  // 30 x 67 = 2,010 glyphs a frame

class PaintingWorld {
 public:
  explicit PaintingWorld(std::int32_t videoMemoryClass) : back_(800, 600) {
    root_ = std::filesystem::temp_directory_path() /
            ("xv_bench_frame_" + std::to_string(videoMemoryClass));
    std::filesystem::create_directories(root_ / "pic");
    std::vector<test::MrgEntrySpec> pictures;
    for (int i = 0; i < kWindows; ++i) {
      const std::int32_t w = 160 + 8 * (i % 5), h = 110 + 6 * (i % 4);
      pictures.push_back({"w" + std::to_string(100 + i),
                          test::SeededMenuPicture(w, h, static_cast<std::uint16_t>(1 + 37 * i))});
    }
    std::ofstream(root_ / "pic" / "menu.mrg", std::ios::binary) << test::BuildMrgArchive(pictures);
    test::WritePatternGlyphs(root_);
    ResolveResourceRoot(root_.string() + "/");
    SetChineseType(0);
    SetScriptMode(0);
    CreateChinese(GlyphCacheConfigFor(videoMemoryClass));
    CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(2));
    const MenuSurfaceBudget budget = MenuSurfaceBudgetFor(videoMemoryClass);
    CachePicDB().SetSurfaceBudget(budget.bytes, budget.direct);
    SetGameBackSurface(ViewOf(back_));
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    std::string caption;
    for (int c = 0; c < kCaptionBytes; ++c) caption += static_cast<char>('!' + (c * 7) % 94);
    for (int i = 0; i < kWindows; ++i) {
      auto window = std::make_unique<test::PictureWindow>();
      window->SetBounds(20 * (i % 6) + 110 * (i % 5), 15 * (i / 6) + 70 * (i % 7), 200, 130);
      window->SetBorderWidth(4);
      window->TitleHeight = 10;
      window->Picture = CachePicDB().PictureByName("w" + std::to_string(100 + i));
      window->Transparent = static_cast<std::uint8_t>(i % 2);
      window->SetCaption(caption);
      window->SetFontColor(0xFFFF);
      MenuHandler()->AddWindow(window.get());
      MenuHandler()->QueueShow(window.get());
      windows_.push_back(std::move(window));
    }
    MenuHandler()->ProcessQueues();
    MenuHandler()->SetMousePos(400, 300);
  }

  ~PaintingWorld() {
    windows_.clear();
    DestroyUiSystem();
    SetGameBackSurface({});
    DestroyCachePicDB();
    DestroyChinese();
    FreeGlyphFiles();
    ResetResourceRootsForTests();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  void Frame() {
    ++FrameClock;
    back_.Fill(0);
    MenuHandler()->TrackHover();
    MenuHandler()->PaintWindows();
    CachePicDB().AgeCache();
  }

  platform::BackSurface& back() { return back_; }

 private:
  std::filesystem::path root_;
  platform::BackSurface back_;
  std::vector<std::unique_ptr<test::PictureWindow>> windows_;
};

void BM_PaintThirtyWindows(benchmark::State& state) {
  PaintingWorld world(static_cast<std::int32_t>(state.range(0)));
  world.Frame();  // pictures loaded and glyphs cached, as after the first frames of a game
  for (auto _ : state) {
    world.Frame();
    benchmark::DoNotOptimize(world.back().pixels());
  }
  state.SetItemsProcessed(state.iterations() * kWindows);
  state.counters["glyphs_per_frame"] = kWindows * kCaptionBytes;
}
BENCHMARK(BM_PaintThirtyWindows)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
