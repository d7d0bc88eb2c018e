// The tile map's drawing on a memory surface: the textures a map loads and their fallback, the
// texture pieces, transitions, water phases and the tile cache that renders only stale tiles,
// the coast and mountain pieces, the object catalogue, layers, animation, the picture cache's
// eviction and the first-hit rule of the work hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "resources/qe_mrg_file.h"
#include "support/core/recording_message_box.h"
#include "support/resources/resource_scope.h"
#include "support/world/tile_map_art.h"
#include "support/world/tile_map_builder.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/tilemap/vex_com.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {
namespace {

using namespace xv::literals;

struct Colour {
  std::uint8_t r, g, b;
};

// Flat texture colours, far apart so that JPEG's small errors never confuse them.
constexpr Colour kGrass{0, 200, 0};
constexpr Colour kSnow{250, 250, 250};
constexpr Colour kWaterA{0, 0, 120};
constexpr Colour kWaterB{200, 0, 200};
constexpr Colour kWaterC{0, 200, 200};
constexpr Colour kWater6{200, 0, 0};
constexpr Colour kDirt{120, 80, 40};
constexpr Colour kAltWater{250, 250, 0};

Bytes Flat(Colour c) { return FlatGroundTexture(c.r, c.g, c.b); }

// Whether a 5-6-5 pixel is near the colour.
bool Near(std::uint16_t pixel, Colour c) {
  const int r = (pixel >> 11) << 3, g = ((pixel >> 5) & 63) << 2, b = (pixel & 31) << 3;
  return std::abs(r - c.r) < 24 && std::abs(g - c.g) < 24 && std::abs(b - c.b) < 24;
}

// Transition masks of one style: only the row of direction 3 (the right-hand neighbour) lets
// the neighbour through, the rest keeps the tile's own ground.
Bytes RightNeighbourMask() {
  return PaletteOverlayEntry(48, 48 * 8, {0x0000, 0xFFFF}, [](int, int y) -> std::uint8_t { return y / 48 == 3; });
}

// A picture whose 48-pixel block at (bx, by) has the colour index 1 + by + 64 x min(bx, 2).
Bytes BlockCodedPicture(int width, int height) {
  std::vector<std::uint16_t> palette(256);
  for (int i = 1; i < 256; ++i) palette[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i);
  return PaletteOverlayEntry(width, height, palette, [](int x, int y) -> std::uint8_t {
    return static_cast<std::uint8_t>(1 + y / 48 + 64 * std::min(x / 48, 2));
  });
}
std::uint16_t Block(int bx, int by) { return static_cast<std::uint16_t>(1 + by + 64 * std::min(bx, 2)); }

class TileMapDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ground archives are constants whose textures are encoded pixel by pixel through a
    // callback (a quarter of the program's time when made per case): made once, written per case.
    static const Bytes grounds = BuildMrgArchive({{"Grass1", Flat(kGrass)},
                                                  {"Snow1", Flat(kSnow)},
                                                  {"Water1", Flat(kWaterA)},
                                                  {"Water2", Flat(kWaterB)},
                                                  {"Water3", Flat(kWaterC)},
                                                  {"Water4", Flat(kWaterA)},
                                                  {"Water5", Flat(kWaterB)},
                                                  {"Water6", Flat(kWater6)},
                                                  {"water7", Flat(kAltWater)}});
    static const Bytes dirt = BuildMrgArchive({{"Dirt1", Flat(kDirt)}});
    static const Bytes masks = BuildMrgArchive({{"Mask3", RightNeighbourMask()}});
    scope.dir().Write("pic/Vex_J5.mrg", grounds);
    scope.dir().Write("pic/Vex_J.mrg", dirt);
    scope.dir().Write("pic/Vex_Com5.mrg", masks);
    surface.SetSize(800, 600);
  }
  void TearDown() override { SetMenuHandler(nullptr); }

  // A fresh tile map over the archives written so far, with the record loaded as map 1000,
  // drawing on `surface`.
  TVex_Draw& Load(const TileMapBuilder& record) {
    scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", record.Packed()}}));
    map = std::make_unique<TVex_Draw>();
    map->DrawTarget = &surface;
    map->LoadTileMap("1000");
    EXPECT_GT(map->MapWidth, 0);
    return *map;
  }
  void Frame(std::int32_t x = 0, std::int32_t y = 0) {
    std::vector<std::int32_t> list;
    map->DrawFrame(x, y, list);
  }
  std::uint16_t At(int x, int y) const { return surface.Pixel(x, y); }
  bool Logged(std::string_view fragment) const {
    for (const std::string& line : scope.errors())
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  ResourceScope scope;
  Tqe_PlainPic surface;
  std::unique_ptr<TVex_Draw> map;
};

// A 3 x 3 map of `centre` with `right` as the centre's right-hand neighbour.
TileMapBuilder ThreeByThree(std::uint8_t centre, std::uint8_t right) {
  TileMapBuilder b(3, 3);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) b.Cell(x, y, {centre, 0, 0, 0, 0});
  b.Cell(2, 1, {right, 0, 0, 0, 0});
  return b;
}

TEST_F(TileMapDrawingTest, AMapLoadsTheTexturesItsGroundsUseInSlotOrderThenTheFallback) {
  RecordingMessageBox boxes;
  TileMapBuilder b(4, 4);
  b.Cell(1, 1, {80, 0, 0, 0, 0});  // the rest is code 0
  TVex_Draw& m = Load(b);
  EXPECT_EQ(m.TextureCount, 4);
  EXPECT_EQ(m.TextureIndex[0], 0);
  EXPECT_EQ(m.TextureIndex[18], 1);
  EXPECT_EQ(m.TextureIndex[19], 2);
  EXPECT_EQ(m.TextureIndex[20], 3);
  EXPECT_EQ(m.TextureIndex[10], -1);
  ASSERT_EQ(m.GroundTextures.size(), 5u);
  // "Dirt1" is in neither texture archive: its slot draws with the fallback from "pic\Vex_J.mrg".
  EXPECT_EQ(m.GroundTextures[0], nullptr);
  EXPECT_TRUE(Logged(std::string("Dirt1") + std::string("缺图"_gbk)));
  EXPECT_TRUE(Near(m.TextureAt(0).Pixel(5, 5), kDirt));
  EXPECT_TRUE(Near(m.TextureAt(1).Pixel(5, 5), kWaterA));
  // Code 44 is not on the map: the fallback.
  EXPECT_EQ(m.TextureOfCode(44), 4);

  // With the other coast the waters take "water7" .. "water9" ("water8" and "water9" are missing).
  m.CoastAlt = true;
  m.LoadGroundTextures();
  EXPECT_TRUE(Near(m.TextureAt(1).Pixel(5, 5), kAltWater));
  EXPECT_EQ(m.GroundTextures[2], nullptr);
  EXPECT_TRUE(Logged(std::string("water8") + std::string("缺图"_gbk)));
  // Each missing texture shows its message box, its name first, at its load.
  std::vector<std::string> named;
  for (const std::string& text : boxes.texts)
    named.emplace_back(text.begin(), std::find_if(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; }));
  EXPECT_EQ(named, (std::vector<std::string>{"Dirt1", "Dirt1", "water8", "water9"}));
}

TEST_F(TileMapDrawingTest, ACodeOutsideTheGroundTableDrawsWithTheFallback) {
  TVex_Draw& m = Load(ThreeByThree(44, 77));
  EXPECT_EQ(TVex_Draw::GroundOrder(77), -1);
  EXPECT_TRUE(Logged("ground code 77"));
  Frame();
  EXPECT_TRUE(Near(At(2 * 48 + 24, 48 + 24), kDirt));
  EXPECT_TRUE(Near(At(24, 24), kGrass));
  EXPECT_EQ(m.TextureCount, 1);
}

TEST_F(TileMapDrawingTest, TexturePiecesRepeatEveryTenByEightCellsAndFlowingOnesScroll) {
  TVex_Draw& m = Load(TileMapBuilder(1, 1));
  struct Case {
    int code, x, y, scrollX, scrollY, textureX, textureY;
  };
  for (const Case& c : {Case{44, 13, 9, 0, 0, 144, 48}, Case{2, 13, 9, 400, 0, 160, 96}, Case{44, 10, 8, 0, 0, 0, 0},
                        Case{1, 9, 7, 0, 0, 0, 0}, Case{3, 0, 0, 0, 340, 0, 4}, Case{10, 2, 1, 431, 0, 95, 48}}) {
    m.ScrollX = c.scrollX;
    m.ScrollY = c.scrollY;
    m.TextureOrigin(c.x, c.y, c.code);
    EXPECT_EQ(m.TextureX, c.textureX) << c.code << " at " << c.x << ", " << c.y;
    EXPECT_EQ(m.TextureY, c.textureY) << c.code << " at " << c.x << ", " << c.y;
  }
}

TEST_F(TileMapDrawingTest, HigherGroundsSpillOntoLowerOnesAndWaterOnlyOntoWater) {
  struct Case {
    const char* what;
    std::uint8_t centre, right;
    Colour shown, own;
  };
  for (const Case& c : {Case{"snow over grass", 44, 64, kSnow, kGrass}, Case{"grass under water", 90, 44, kWaterA, kWaterA},
                        Case{"water 94 over water 80", 80, 94, kWater6, kWaterA},
                        Case{"water 94 beside land", 44, 94, kGrass, kGrass},
                        Case{"grass beside snow", 64, 44, kSnow, kSnow}}) {
    SCOPED_TRACE(c.what);
    Load(ThreeByThree(c.centre, c.right));
    Frame();
    EXPECT_TRUE(Near(At(48 + 24, 48 + 24), c.shown));
    // The mask lets the neighbour through only on the centre's right-hand side: the cell above
    // the centre (whose lower-right neighbour it is) keeps its own ground.
    EXPECT_TRUE(Near(At(48 + 24, 24), c.own));
  }
}

TEST_F(TileMapDrawingTest, WaterCyclesThreePhasesByFrameAndTheCoastAltByTime) {
  TVex_Draw& m = Load(ThreeByThree(80, 80));
  struct Case {
    int counter, phase;
    Colour shown;
  };
  for (const Case& c : {Case{0, 0, kWaterA}, Case{6, 0, kWaterA}, Case{7, 1, kWaterB}, Case{13, 1, kWaterB},
                        Case{14, 2, kWaterC}, Case{19, 2, kWaterC}, Case{20, 0, kWaterA}, Case{26, 0, kWaterA}}) {
    m.FrameCounter = c.counter;
    Frame();
    EXPECT_EQ(m.WaterPhase, c.phase) << c.counter;
    EXPECT_TRUE(Near(At(24, 24), c.shown)) << c.counter;
    EXPECT_EQ(m.FrameCounter, c.counter + 1);
  }

  const std::uint32_t clock = FrameClock;
  m.CoastAlt = true;
  m.WaterPhase = 0;
  m.LastPhaseTick = FrameClock;
  FrameClock += 1200;
  Frame();
  EXPECT_EQ(m.WaterPhase, 0);
  FrameClock += 1;
  Frame();
  EXPECT_EQ(m.WaterPhase, 1);
  Frame();
  EXPECT_EQ(m.WaterPhase, 1);
  FrameClock = clock;
}

TEST_F(TileMapDrawingTest, OnlyStaleTilesAreRenderedAgain) {
  TileMapBuilder b(40, 30);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 30; ++y) b.Cell(x, y, {44, 0, 0, 0, 0});
  TVex_Draw& m = Load(b);
  Frame(0, 0);
  ASSERT_TRUE(Near(At(100, 100), kGrass));
  // The grass texture changes: tiles still in the cache keep the old pixels, tiles that come
  // into view take the new texture.
  m.GroundTextures[0]->DrawTo(0, 0, *m.GroundTextures[1], 0);  // the fallback's dirt
  Frame(0, 0);
  EXPECT_TRUE(Near(At(100, 100), kGrass));
  Frame(240, 0);
  EXPECT_TRUE(Near(At(100, 100), kGrass));  // map cell 7: cached since the first frame
  EXPECT_TRUE(Near(At(600, 100), kGrass));  // map cell 17: the last one rendered then
  EXPECT_TRUE(Near(At(650, 100), kDirt));   // map cell 18 is rendered now
  // After a load's reset of the view every tile is rendered again.
  m.LastFirstCol = -1;
  Frame(240, 0);
  EXPECT_TRUE(Near(At(100, 100), kDirt));
}

// A still view copies the ground it kept on its second frame; every change of the view, the
// surface or the tiles draws the tiles again. Each case's frame must equal the same frame drawn
// from the tiles with nothing kept.
TEST_F(TileMapDrawingTest, AStillViewsKeptGroundGivesWayToEveryChange) {
  TileMapBuilder b(40, 30);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 30; ++y) b.Cell(x, y, {static_cast<std::uint8_t>(x % 5 == 2 ? 80 : 44), 0, 0, 0, 0});
  struct View {
    std::int32_t x, y;
  };
  struct Case {
    const char* change;
    View view;
    void (*apply)(TVex_Draw&, Tqe_PlainPic&);
  };
  const auto none = [](TVex_Draw&, Tqe_PlainPic&) {};
  for (const Case& c : {
           Case{"nothing", {100, 70}, none},
           Case{"the view moves a pixel", {101, 70}, none},
           Case{"the view moves a cell down", {100, 118}, none},
           Case{"the water shows its next phase", {100, 70}, [](TVex_Draw& m, Tqe_PlainPic&) { m.FrameCounter = 7; }},
           Case{"the water's phase comes round again", {100, 70},
                [](TVex_Draw& m, Tqe_PlainPic&) {
                  std::vector<std::int32_t> list;
                  for (const std::int32_t counter : {7, 7, 14, 14}) {
                    m.FrameCounter = counter;
                    m.DrawFrame(100, 70, list);
                  }
                  m.FrameCounter = 0;
                }},
           Case{"the view moved while the water was in another phase", {100, 70},
                [](TVex_Draw& m, Tqe_PlainPic&) {
                  std::vector<std::int32_t> list;
                  for (const std::int32_t counter : {7, 7}) {
                    m.FrameCounter = counter;
                    m.DrawFrame(100, 70, list);
                  }
                  m.DrawFrame(100, 118, list);
                  m.FrameCounter = 7;
                  m.DrawFrame(100, 70, list);
                  m.FrameCounter = 0;
                }},
           Case{"a new texture after the view's reset", {100, 70},
                [](TVex_Draw& m, Tqe_PlainPic&) {
                  m.GroundTextures[0]->DrawTo(0, 0, *m.GroundTextures[1], 0);
                  m.LastFirstCol = -1;
                }},
           Case{"the map loaded again", {100, 70}, [](TVex_Draw& m, Tqe_PlainPic&) { m.LoadTileMap("1000"); }},
           Case{"a shorter surface", {100, 70}, [](TVex_Draw&, Tqe_PlainPic& s) { s.SetSize(800, 500); }},
       }) {
    surface.SetSize(800, 600);
    TVex_Draw& m = Load(b);
    // Every water phase rendered once, so that the next phase is a tile's index alone.
    for (const std::int32_t counter : {7, 14, 0, 0, 0}) {
      m.FrameCounter = counter;
      Frame(100, 70);
    }
    ASSERT_TRUE(m.KeptGroundValid()) << c.change;
    c.apply(m, surface);
    const std::int32_t counter = m.FrameCounter;
    std::fill_n(surface.Pixels(), surface.Width() * surface.Height(), std::uint16_t{0x1234});
    Frame(c.view.x, c.view.y);
    const std::vector<std::uint16_t> shown(surface.Pixels(), surface.Pixels() + surface.Width() * surface.Height());
    m.ForgetKeptGround();
    m.FrameCounter = counter;
    std::fill_n(surface.Pixels(), surface.Width() * surface.Height(), std::uint16_t{0x1234});
    Frame(c.view.x, c.view.y);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), surface.Pixels())) << c.change;
  }
}

// On a still view each water phase is drawn from the tiles once and then copied when its turn
// comes again; a move of the view drops every phase's copy.
TEST_F(TileMapDrawingTest, EachWaterPhaseKeepsItsOwnGroundUntilTheViewMoves) {
  TileMapBuilder b(40, 30);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 30; ++y) b.Cell(x, y, {static_cast<std::uint8_t>(x % 5 == 2 ? 80 : 44), 0, 0, 0, 0});
  surface.SetSize(800, 600);
  TVex_Draw& m = Load(b);
  const auto kept = [&m] {
    std::string phases;
    for (const auto& copy : m.KeptGrounds) phases += copy.valid ? '1' : '0';
    return phases;
  };
  const auto frames = [&](std::initializer_list<std::int32_t> counters) {
    for (const std::int32_t counter : counters) {
      m.FrameCounter = counter;
      Frame(100, 70);
    }
  };
  frames({0, 7, 14, 0});  // each phase's first frame draws its tiles
  EXPECT_EQ(kept(), "100");
  frames({7, 14});
  EXPECT_EQ(kept(), "111");
  Frame(100, 118);
  EXPECT_EQ(kept(), "000");
}

TEST_F(TileMapDrawingTest, MazeRoadMapsScrollTheirFlowingTexturesEverySixthFrame) {
  TVex_Draw& m = Load(ThreeByThree(44, 44));
  m.MazeRoad = true;
  m.ScrollSpeedX = 1;
  m.ScrollSpeedY = -1;
  m.FrameCounter = 4;
  m.ScrollX = 0;
  m.ScrollY = 0;
  Frame();  // counter 5: no step
  EXPECT_EQ(m.ScrollX, 0);
  Frame();  // counter 6: x 0 - 1 wraps to 431, y grows
  EXPECT_EQ(m.ScrollX, 431);
  EXPECT_EQ(m.ScrollY, 1);
}

class OverlayTest : public TileMapDrawingTest {
 protected:
  // A map with one overlay code, the view at the map's corner, on a surface tall enough for
  // the pieces of the last row that the mountains visit. A coast code stands at cell (5, 5), a
  // mountain code at (5, 14), the last row visited, so that the cell two rows below (with
  // `below`) decides its form without being drawn. Returns the cell's screen row.
  int DrawOne(bool coast, std::uint8_t code, std::uint8_t below = 0, bool mazeRoad = false) {
    TileMapBuilder b(20, 20);
    const int row = coast ? 5 : 14;
    if (coast)
      b.Cell(5, row, {0, 0, 0, 0, code});
    else
      b.Cell(5, row, {0, 0, 0, code, 0}).Cell(5, row + 2, {0, 0, 0, below, 0});
    Load(b);
    EXPECT_EQ(map->VisibleRows, 13);
    map->MazeRoad = mazeRoad;
    surface.SetSize(800, 1200);
    map->FirstCol = map->FirstRow = map->OffsetX = map->OffsetY = 0;
    if (coast)
      map->DrawCoast();
    else
      map->DrawMountains();
    return row * 48;
  }
};

TEST_F(OverlayTest, CoastPiecesByGroupAndVariant) {
  scope.dir().Write("pic/Vex_Com.mrg", BuildMrgArchive({{"Coast", BlockCodedPicture(432, 2976)}}));
  struct Case {
    std::uint8_t code;
    int dx, blockX, blockY, height;  // blockY < 0: nothing drawn
  };
  for (const Case& c : {Case{4, 0, 0, 0, 144}, Case{5, 0, 3, 0, 144}, Case{7, -48, 0, 3, 144}, Case{49, 0, 0, 31, 144},
                        Case{13, 0, 0, 9, 96}, Case{1, 0, 0, -1, 0}, Case{46, 0, 0, -1, 0}, Case{92, 0, 0, -1, 0},
                        Case{47, 0, 0, -1, 0}, Case{48, 0, 0, -1, 0}, Case{19, 0, 0, -1, 0}}) {
    const int x = 240 + c.dx, y = DrawOne(true, c.code);
    if (c.blockY < 0) {
      for (int px = 140; px < 440; px += 7)
        for (int py = 200; py < 440; py += 7) ASSERT_EQ(At(px, py), 0) << int{c.code};
      continue;
    }
    EXPECT_EQ(At(x, y), Block(c.blockX, c.blockY)) << int{c.code};
    EXPECT_EQ(At(x, y + c.height - 1), Block(c.blockX, c.blockY + (c.height - 1) / 48)) << int{c.code};
    EXPECT_EQ(At(x, y + c.height), 0) << int{c.code};
    EXPECT_EQ(At(x - 1, y), 0) << int{c.code};
  }
}

TEST_F(OverlayTest, MountainPiecesTakeTheirTallOrShortFormByTheCellTwoRowsBelow) {
  scope.dir().Write("pic/Vex_Com.mrg", BuildMrgArchive({{"Mt1", BlockCodedPicture(432, 2112)}}));
  struct Case {
    std::uint8_t code, below;
    int dx, dy, top, height;
  };
  for (const Case& c : {Case{4, 0, -48, 0, 0, 240}, Case{4, 7, -48, 0, 0, 144}, Case{4, 16, -48, 0, 0, 240},
                        Case{13, 16, -48, 0, 672, 192}, Case{13, 0, -48, 0, 672, 124}, Case{7, 31, -96, 0, 240, 240},
                        Case{10, 1, -48, 48, 480, 96}, Case{16, 40, 0, 0, 864, 124}}) {
    const int x = 240 + c.dx, y = DrawOne(false, c.code, c.below) + c.dy;
    SCOPED_TRACE(std::to_string(c.code) + " over " + std::to_string(c.below));
    EXPECT_EQ(At(x, y), Block(0, c.top / 48));
    EXPECT_EQ(At(x, y + c.height - 1), Block(0, (c.top + c.height - 1) / 48));
    EXPECT_EQ(At(x, y + c.height), 0);
  }
}

TEST_F(OverlayTest, MazeRoadPiecesAreOneCellWide) {
  scope.dir().Write("pic/Vex_Com5.mrg",
                    BuildMrgArchive({{"Mask3", RightNeighbourMask()}, {"MazRoad", BlockCodedPicture(144, 816)}}));
  for (const auto& [code, blockX, top, height] :
       std::vector<std::array<int, 4>>{{47, 1, 768, 48}, {16, 0, 192, 96}, {4, 0, 0, 48}}) {
    // The maze-road picture is chosen at a maze-road map's load; here it is taken directly.
    const int y = DrawOne(false, static_cast<std::uint8_t>(code), 0, true);
    Tqe_MrgFile archive("pic\\Vex_Com5.mrg");
    map->MountainPicture = std::make_unique<Tqe_Mem8bit>();
    archive.MrgSeek(archive.MrgIndexOf("MazRoad"), 0);
    map->MountainPicture->LoadFromMrg(archive, archive.MrgIndexOf("MazRoad"));
    map->MountainPicture->SetKeyMask(1);
    surface.SetSize(800, 1200);
    map->DrawMountains();
    EXPECT_EQ(At(240, y), Block(blockX, top / 48)) << code;
    EXPECT_EQ(At(240, y + height - 1), Block(blockX, (top + height - 1) / 48)) << code;
    EXPECT_EQ(At(240, y + height), 0) << code;
    EXPECT_EQ(At(240 + 48, y), 0) << code;
  }
}

TEST_F(OverlayTest, TheColumnJustBeyondTheMapIsVisitedAndDrawsNothing) {
  scope.dir().Write("pic/Vex_Com.mrg", BuildMrgArchive({{"Coast", BlockCodedPicture(432, 2976)}}));
  TileMapBuilder b(3, 3);
  Load(b);
  // A stale byte beyond the map's last column would show if the column were not in the grid's
  // zeroed part: the map record leaves it zero, so nothing is drawn.
  map->FirstCol = map->FirstRow = map->OffsetX = map->OffsetY = 0;
  map->DrawCoast();
  for (int px = 0; px < 300; px += 5) ASSERT_EQ(At(px, 60), 0);
}

TEST(ComSlotOf, MapsIdGroupsOntoOverlappingSlots) {
  struct Case {
    std::int32_t id, slot;
  };
  for (const Case& c : {Case{0, 0}, Case{999, 999}, Case{1000, 500}, Case{1200, 700}, Case{2000, 700},
                        Case{2199, 899}, Case{2200, 750}, Case{2400, 800}, Case{2600, 850}, Case{3000, 900},
                        Case{3200, 950}, Case{5839, 3589}, Case{9990, 3590}, Case{9999, 3599}, Case{5840, -1},
                        Case{6000, -1}, Case{-1, -1}, Case{10000, -1}})
    EXPECT_EQ(TVex_Draw::ComSlotOf(c.id), c.slot) << c.id;
}

class ObjectTest : public TileMapDrawingTest {
 protected:
  void WriteCatalogue(const CatalogueBuilder& catalogue) {
    scope.dir().Write("pic/Comt2.Pos", catalogue.Index());
    scope.dir().Write("pic/S02.pak", catalogue.Records());
  }
};

TEST_F(ObjectTest, TheCatalogueFillsSlotsInFileOrderAndStopsAtTheFilesEnd) {
  CatalogueBuilder catalogue;
  catalogue.Add({1, "Tree.bmp", 96, 144, 24, 96, 3, 5})
      .Add({1200, "First.bmp", 48, 48})
      .Add({2000, "Second.x.bmp", 48, 96})  // slot 700 again: replaces 1200
      .Add({7000, "NoSlot.bmp"})
      .AddRawIndex(5, 1 << 20);  // beyond the records
  WriteCatalogue(catalogue);
  Load(TileMapBuilder(2, 2));
  const TVex_Com& tree = map->Coms[1];
  EXPECT_EQ(tree.ObjectId, 1);
  EXPECT_EQ(tree.PictureName, "Tree");
  EXPECT_EQ(tree.Width, 96);
  EXPECT_EQ(tree.Height, 144);
  EXPECT_EQ(tree.AnchorX, 24);
  EXPECT_EQ(tree.AnchorY, 96);
  EXPECT_EQ(tree.FrameCount, 3);
  EXPECT_EQ(tree.FrameDelay, 5);
  EXPECT_EQ(tree.FrameRect, (PixelRect{0, 0, 96, 144}));
  EXPECT_EQ(map->Coms[700].ObjectId, 2000);
  EXPECT_EQ(map->Coms[700].PictureName, "Second");
  EXPECT_EQ(map->Coms[5].ObjectId, -1);
  EXPECT_TRUE(Logged("beyond Pic\\S02.pak"));
}

TEST_F(ObjectTest, AMissingCatalogueIsLoggedOnceAndLeavesItEmpty) {
  Load(TileMapBuilder(2, 2));
  EXPECT_TRUE(Logged("pic\\Comt2.Pos is missing"));
  for (const TVex_Com& com : map->Coms) ASSERT_EQ(com.ObjectId, -1);
}

TEST_F(ObjectTest, AnimationIsPacedByTheFrameCounterAndTheDrawingPosition) {
  Load(TileMapBuilder(2, 2));
  TVex_Com com(*map);
  com.FrameCount = 4;
  com.Height = 10;
  com.Width = 8;
  struct Case {
    std::int8_t delay;
    std::int32_t position;
    std::vector<int> advancing;  // frame counters on which the frame moves on
  };
  for (const Case& c : {Case{0, 3, {4, 9, 14}}, Case{-5, 3, {1, 3, 5, 7, 9, 11, 13}}, Case{0, 1027, {4, 9, 14}},
                        Case{2, 3, {6, 13}}}) {
    com.FrameDelay = c.delay;
    map->RandomB[3] = 5;
    map->RandomA[3] = 0;
    int frame = 0;
    for (int counter = 0; counter < 15; ++counter) {
      map->FrameCounter = counter;
      com.StepAnimation(c.position);
      if (std::find(c.advancing.begin(), c.advancing.end(), counter) != c.advancing.end()) frame = (frame + 1) % 4;
      ASSERT_EQ(com.FrameRect, (PixelRect{0, frame * 10, 8, frame * 10 + 10})) << int{c.delay} << " at " << counter;
    }
  }
  com.FrameCount = 0;  // no frames: the rectangle stays
  const PixelRect before = com.FrameRect;
  com.StepAnimation(3);
  EXPECT_EQ(com.FrameRect, before);
}

TEST_F(ObjectTest, TrimmingFreesEntriesRoundRobinAfterTheOneJustFilled) {
  scope.dir().Write("pic/Vex_Com.mrg", BuildMrgArchive({{"P", BlockCodedPicture(10, 10)}}));
  Load(TileMapBuilder(2, 2));
  Tqe_MrgFile archive("pic\\Vex_Com.mrg");
  const auto fill = [&](int entry, int id) {
    auto& e = map->ObjectCache[static_cast<std::size_t>(entry)];
    e.Id = id;
    archive.MrgSeek(0, 0);
    e.Picture->LoadFromMrg(archive, 0);  // 200 bytes
  };
  struct Case {
    int next;
    std::vector<int> freeBefore, freedAfter;
  };
  for (const Case& c : {Case{10, {}, {11, 12, 13, 14, 15}}, Case{10, {12}, {11, 13, 14, 15}},
                        Case{47, {}, {48, 49, 0, 1, 2}}}) {
    for (int e = 0; e < 50; ++e) fill(e, 100 + e);
    for (int e : c.freeBefore) map->ObjectCache[static_cast<std::size_t>(e)].Id = -1;
    const int used = 50 - static_cast<int>(c.freeBefore.size());
    map->SetObjectPictureBudget(200 * (used - static_cast<int>(c.freedAfter.size())));
    map->ObjectCacheNext = c.next;
    map->TrimObjectPictures();
    for (int e = 0; e < 50; ++e) {
      const bool freed = std::find(c.freedAfter.begin(), c.freedAfter.end(), e) != c.freedAfter.end() ||
                         std::find(c.freeBefore.begin(), c.freeBefore.end(), e) != c.freeBefore.end();
      EXPECT_EQ(map->ObjectCache[static_cast<std::size_t>(e)].Id, freed ? -1 : 100 + e) << "entry " << e;
    }
  }
}

TEST_F(ObjectTest, LayersDrawInsideTheirWindowAndTheFirstHitOfAFrameWins) {
  scope.dir().Write("pic/Vex_Com.mrg", BuildMrgArchive({{"Box", BlockCodedPicture(48, 48)}}));
  CatalogueBuilder catalogue;
  catalogue.Add({3545, "Box.bmp", 48, 48}).Add({3558, "Box.bmp", 48, 48}).Add({20, "Box.bmp", 48, 48, 0, 0});
  WriteCatalogue(catalogue);
  TileMapBuilder b(60, 60);
  b.LayerEntry(0, 3545, 3, 3).LayerEntry(0, 3558, 3, 3);       // both under the mouse
  b.LayerEntry(0, 20, 5, 13 + 5).LayerEntry(0, 20, 6, 4);  // just outside the window; inside
  b.LayerEntry(1, 20, 2, 2).LayerEntry(1, 20, 40, 2).LayerEntry(1, 20, 2, 1 + 12 + 12);
  Load(b);
  ASSERT_EQ(map->VisibleRows, 13);
  SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  MenuHandler()->MouseX = 3 * 48 + 10;
  MenuHandler()->MouseY = 3 * 48 + 10;
  map->WorkTargetTest = true;
  std::vector<std::int32_t> list;
  map->DrawFrame(0, 0, list);
  EXPECT_EQ(map->WorkTargetKind, 1);  // the tree drawn first; the fishing spot skipped its test
  EXPECT_EQ(map->HitEntry, 1);
  EXPECT_EQ(At(6 * 48, 4 * 48), Block(0, 0));
  EXPECT_EQ(map->CurrentEntry, 4);  // the entry outside the window was not drawn
  EXPECT_EQ(list, (std::vector<std::int32_t>{0, 2}));  // (40, 2) lies beyond 10 columns past the view

  // Without the work test, the child-work test: the first opaque object is the hit.
  map->WorkTargetTest = false;
  map->ChildWorkTest = true;
  map->HitEntry = 0;
  map->DrawFrame(0, 0, list);
  EXPECT_TRUE(map->ChildWorkHit);
  EXPECT_EQ(map->ChildWorkKind, -1);  // reset again by the objects drawn after the hit
  EXPECT_EQ(map->HitEntry, 1);        // the first object under the mouse; the second was reset
}

// Work markers: solid pictures for the object and the markers, three plots and the work objects
// on their own cells.
class WorkMarkerTest : public ObjectTest {
 protected:
  static constexpr std::uint16_t kBox = 0x1111, kFarm3 = 0x2222, kMayn = 0x3333, kStump = 0x4444, kStones = 0x5555;
  static Bytes Solid(int w, int h, std::uint16_t colour) {
    return PaletteOverlayEntry(w, h, {0, colour}, [](int, int) -> std::uint8_t { return 1; });
  }
  void SetUp() override {
    ObjectTest::SetUp();
    scope.dir().Write("pic/Vex_Com.mrg", BuildMrgArchive({{"Box", Solid(48, 48, kBox)},
                                                           {"farm3", Solid(16, 16, kFarm3)},
                                                           {"Mayn", Solid(16, 16, kMayn)},
                                                           {"KTree", Solid(16, 16, kStump)},
                                                           {"DropStone", Solid(16, 16, kStones)}}));
    CatalogueBuilder catalogue;
    for (const std::int32_t id : {3544, 3545, 3552, 3555, 3558}) catalogue.Add({id, "Box.bmp", 48, 48});
    WriteCatalogue(catalogue);
    TileMapBuilder b(60, 60);
    // Plots 1..3, then a tree, object 3552, a mine and a fishing spot.
    b.LayerEntry(0, 3544, 2, 2).LayerEntry(0, 3544, 4, 2).LayerEntry(0, 3544, 6, 2);
    b.LayerEntry(0, 3545, 2, 6).LayerEntry(0, 3552, 6, 6).LayerEntry(0, 3555, 8, 6).LayerEntry(0, 3558, 10, 6);
    Load(b);
    TileMapLinks& links = TileMapLinkSet();
    links.ownMapId = [this] { return ownMap; };
    links.tileScene = [] { return true; };
    links.farmPlot = [](std::int32_t plot) {
      return plot == 1 ? FarmPlotView{3, 44205} : plot == 3 ? FarmPlotView{18, 44205} : FarmPlotView{};
    };
    links.workAreaAt = [](std::int32_t, std::int32_t, std::int32_t) { return 5; };
    links.workAreaState = [this](std::int32_t, std::int32_t) { return areaState; };
  }
  void TearDown() override {
    ResetTileMapLinks();
    ObjectTest::TearDown();
  }
  std::int32_t ownMap = 9501;
  std::uint8_t areaState = 0;
};

TEST_F(WorkMarkerTest, FarmPlotsShowTheirStageAndCrop) {
  Frame();
  EXPECT_EQ(At(2 * 48, 2 * 48), kFarm3) << "stage 3";
  EXPECT_EQ(At(2 * 48 + 24, 2 * 48), kMayn) << "seed 44205's crop, 24 pixels right";
  EXPECT_NE(At(2 * 48 + 40, 2 * 48 + 40), kBox) << "no object picture";
  EXPECT_EQ(At(4 * 48 + 40, 2 * 48 + 40), kBox) << "stage 0: the plot's own picture";
  EXPECT_EQ(At(6 * 48 + 40, 2 * 48 + 40), kBox) << "a stage above 17 is no plot";
}

TEST_F(WorkMarkerTest, FelledTreesEmptiedMinesAndFishingSpots) {
  struct Case {
    std::int32_t map;
    std::uint8_t state;
    bool stump, stones, fishingShown;
  };
  for (const Case& c : std::vector<Case>{{1000, 0, true, true, false}, {9804, 0, true, true, true}, {1000, 1, false, false, true}}) {
    ownMap = c.map;
    areaState = c.state;
    Frame();
    const std::string what = "map " + std::to_string(c.map) + " state " + std::to_string(c.state);
    EXPECT_EQ(At(2 * 48 + 48, 6 * 48 + 144) == kStump, c.stump) << what;
    EXPECT_EQ(At(2 * 48 + 40, 6 * 48 + 40) == kBox, !c.stump) << what;
    EXPECT_EQ(At(8 * 48, 6 * 48 + 24) == kStones, c.stones) << what;
    EXPECT_EQ(At(8 * 48 + 40, 6 * 48 + 40) == kBox, !c.stones) << what;
    EXPECT_EQ(At(10 * 48 + 40, 6 * 48 + 40) == kBox, c.fishingShown) << what;
    EXPECT_EQ(At(6 * 48 + 40, 6 * 48 + 40), kBox) << "3552 has no marker";
  }
}

TEST(CropPictures, SeedItemsPickTheirFixedPicture) {
  struct Case {
    std::uint16_t seed;
    std::int32_t index;
  };
  for (const Case& c : std::vector<Case>{{44205, 7}, {16123, 9}, {59630, 9}, {59631, 0}, {44211, 10}, {44218, 18},
                                         {44222, 18}, {44226, 22}, {44229, 24}, {55003, 24}, {55048, 45}, {0, 0}})
    EXPECT_EQ(CropPictureIndex(c.seed), c.index) << c.seed;
}

TEST(HoveredWorkObjects, KindsByObjectId) {
  ResourceScope scope;
  TVex_Draw map;
  for (const auto& [id, kind] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {3544, 4}, {3545, 1}, {3549, 1}, {3550, -1}, {3552, -1}, {3555, 3}, {3557, 3}, {3558, 2}, {3571, 2}, {3572, -1}}) {
    map.HoverObjectId = id;
    map.ClassifyHoveredObject();
    EXPECT_EQ(map.WorkTargetKind, kind) << id;
  }
}

}  // namespace
}  // namespace xv::test
