// One frame of the world map window on the page of the first column: its two 800 x 600 canvas
// pieces, the 76 place labels of a place file, the four city markers and ten position marks,
// beside a plain blit of the same two pieces: what the labels, markers and page rules cost over
// the pictures themselves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/world_map_table.h"
#include "platform/cursor.h"
#include "platform/display.h"
#include "resources/game_surfaces.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_glyphs.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "windows/vex_map_form.h"

namespace {

using namespace xv;

class MapBenchHandler final : public PaintHandler {
 public:
  std::int32_t PaintMouseX() const override { return 400; }
  std::int32_t PaintMouseY() const override { return 300; }
  void ClaimHit(HitObject* object) override { hit = object; }
  HitObject* hit = nullptr;
};

// The map's pictures and a place file of 76 labels in a resource root, the glyphs and the
// picture cache over an 800 x 600 back surface.
class MapBenchWorld {
 public:
  MapBenchWorld() : back_(800, 600) {
    std::vector<test::MrgEntrySpec> pictures;
    std::uint16_t seed = 5;
    for (const char* name : {"Map030", "Map031"}) pictures.push_back({name, test::SeededMenuPicture(800, 600, seed += 53)});
    for (const char* name : {"Map018", "inf005", "inf006", "fpoint"})
      pictures.push_back({name, test::SeededMenuPicture(24, 12, seed += 53)});
    for (const char* name : {"map011", "map012", "map013", "map014"})
      pictures.push_back({name, test::SeededMenuPicture(50, 25, seed += 53)});
    root_.Write("pic/menu.mrg", test::BuildMrgArchive(pictures));
    WorldMapTable places = BuiltInWorldMap();
    for (int i = 0; places.labels.size() < 76; ++i)
      places.labels.push_back({400 + (i * 37) % 800, (i * 53) % 600, 0xFFFF, "\xC7\xE0\xCA\xAF\xD5\xF2"});
    root_.Write("dat/WorldMap.txt", FormatWorldMap(places));
    test::WritePatternGlyphs(root_.path());
    ResolveResourceRoot(root_.path().string() + "/");
    SetChineseType(0);
    SetScriptMode(0);
    CreateChinese(GlyphCacheConfigFor(2));
    CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(2));
    const MenuSurfaceBudget budget = MenuSurfaceBudgetFor(2);
    CachePicDB().SetSurfaceBudget(budget.bytes, budget.direct);
    SetGameBackSurface(ViewOf(back_));
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ResetWorldMapPlaces();
    map_ = std::make_unique<TVex_MapForm>();
    map_->SetVisible(true);
    map_->PageX = 1;
    map_->PageY = 0;
    map_->PageChosen = true;
    std::vector<MapMark> marks;
    for (std::uint16_t i = 0; i < kMostMapMarks; ++i) marks.push_back({1000, static_cast<std::uint16_t>(1000 * i), 3000});
    map_->SetMarks(marks);
  }
  ~MapBenchWorld() {
    map_.reset();
    ResetWorldMapPlaces();
    DestroyUiSystem();
    SetGameBackSurface({});
    DestroyCachePicDB();
    DestroyChinese();
    FreeGlyphFiles();
    ResetResourceRootsForTests();
  }
  void Frame() {
    ++FrameClock;
    back_.Fill(0);
    map_->PaintAndHitTest(handler_);
    CachePicDB().AgeCache();
  }
  void PlainBlit() {
    ++FrameClock;
    back_.Fill(0);
    for (const TVex_MapForm::Piece& piece : map_->PagePieces())
      DrawMenuPicture(MenuPicture(piece.name), piece.at.x - map_->OriginX(), piece.at.y - map_->OriginY(), false);
    CachePicDB().AgeCache();
  }
  platform::BackSurface& back() { return back_; }

 private:
  test::TempDir root_;
  platform::BackSurface back_;
  std::unique_ptr<TVex_MapForm> map_;
  MapBenchHandler handler_;
};

void BM_WorldMapFrame(benchmark::State& state) {
  MapBenchWorld world;
  world.Frame();  // pictures loaded and glyphs cached, as after the first frames of the map
  world.Frame();
  for (auto _ : state) {
    world.Frame();
    benchmark::DoNotOptimize(world.back().pixels());
  }
}
BENCHMARK(BM_WorldMapFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldMapPiecesPlainBlit(benchmark::State& state) {
  MapBenchWorld world;
  world.PlainBlit();
  for (auto _ : state) {
    world.PlainBlit();
    benchmark::DoNotOptimize(world.back().pixels());
  }
}
BENCHMARK(BM_WorldMapPiecesPlainBlit)->Unit(benchmark::kMicrosecond);

}  // namespace
