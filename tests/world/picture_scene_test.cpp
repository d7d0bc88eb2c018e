// Picture scenes: the record read into the scene whole or not at all, the alias and archive
// order, the blocking cells and their searches, the element layers, their animation on an
// injected tick, the visible objects with their depth keys, and the scene-change branch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "resources/qe_plain_pic.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/picture_scene_builder.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

PictureSceneElement Still(std::string name, std::uint16_t x, std::uint16_t y, std::int16_t depthRow = 0) {
  PictureSceneElement e;
  e.name = std::move(name);
  e.x = x;
  e.y = y;
  e.depthRow = depthRow;
  e.frameWidth = 4;
  e.frameHeight = 4;
  return e;
}

// A palette picture of w x h pixels, each row r of colour index r + 1 (palette colour 0x1000 * (r + 1)).
Bytes StripedPicture(std::int32_t w, std::int32_t h) {
  PalettePicture p;
  p.width = w;
  p.height = h;
  p.palette.push_back(0);
  std::vector<std::uint8_t> indices;
  for (std::int32_t r = 0; r < h; ++r) {
    p.palette.push_back(static_cast<std::uint16_t>(0x0800 * (r + 1)));
    for (std::int32_t c = 0; c < w; ++c) indices.push_back(static_cast<std::uint8_t>(r + 1));
  }
  p.packedRows = PackPaletteRows(indices, w, h);
  return PalettePictureEntry(p);
}

class PictureSceneTest : public ::testing::Test {
 protected:
  ~PictureSceneTest() override {
    SceneMapHookSet() = SceneMapHooks{};
    SetElementTickSource(nullptr);
    ResetSceneAliases();
  }
  void WriteScenes(const std::string& archive, const std::vector<MrgEntrySpec>& entries) {
    scope.dir().Write("dat/" + archive, BuildMrgArchive(entries));
  }
  TLF_SceneHandle& Make() {
    scene = std::make_unique<TLF_SceneHandle>();
    return *scene;
  }

  ResourceScope scope;
  std::unique_ptr<TLF_SceneHandle> scene;
};

TEST_F(PictureSceneTest, ScenesLoadByPaddedAliasedNameFromTheNewestArchive) {
  const Bytes fifteen = PictureSceneBuilder("15", 400, 300, 15, 20).Record();
  const Bytes seventy = PictureSceneBuilder("70", 200, 100, 5, 10).Record();
  WriteScenes("WSG.dat", {{"0015", PictureSceneBuilder("old", 1, 1, 1, 1).Record()}, {"0070", seventy}});
  WriteScenes("WSG99.dat", {{"0015", fifteen}});
  TLF_SceneHandle& s = Make();
  struct Case {
    const char* asked;
    const char* entry;
    const char* ground;
  };
  const Case cases[] = {{"15", "0015", "15"}, {"70", "0070", "70"}, {"68", "0015", "15"}, {"67", "0015", "15"}};
  for (const Case& c : cases) {
    s.LoadScene(c.asked);
    EXPECT_EQ(s.CurrentName(), c.entry) << c.asked;
    EXPECT_EQ(s.GroundName(), c.ground) << c.asked;
  }
  EXPECT_TRUE(s.Loaded());
  EXPECT_EQ(s.PixelWidth(), 400);

  // A scene no archive holds keeps the previous one; a name that is no number is refused.
  s.LoadScene("4321");
  EXPECT_EQ(s.CurrentName(), "0015");
  EXPECT_THROW(s.LoadScene("12a"), ConvertError);

  std::int32_t n = 17200;
  TLF_SceneHandle::SceneAlias(n);
  EXPECT_EQ(n, 17153);
  n = 17360;
  TLF_SceneHandle::SceneAlias(n);
  EXPECT_EQ(n, 17340);
  n = 21005;
  TLF_SceneHandle::SceneAlias(n);
  EXPECT_EQ(n, 21000);
}

// The alias table is our data file when there is one: its pairs replace the built-in rows.
TEST_F(PictureSceneTest, AnAliasFileReplacesTheBuiltInTable) {
  std::vector<SceneAliasPair> pairs;
  const std::vector<std::string> faults = ParseSceneAliases(
      "# scene number, the scene whose record it loads\n"
      "70 15\r\n"
      "\n"
      "  17400\t17152  # a race instance\n"
      "70 99\n"
      "71\n"
      "72 15 3\n"
      "73 -1\n"
      "74 65536\n"
      "x 15\n"
      "16 15",
      pairs);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].number, 16);
  EXPECT_EQ(pairs[1].number, 70);
  EXPECT_EQ(pairs[1].target, 15) << "a number listed twice keeps its first target";
  EXPECT_EQ(pairs[2].target, 17152);
  EXPECT_EQ(faults, (std::vector<std::string>{"line 6: not a scene number and its target",
                                              "line 7: not a scene number and its target",
                                              "line 8: not a scene number and its target",
                                              "line 9: not a scene number and its target",
                                              "line 10: not a scene number and its target"}));

  WriteScenes("WSG.dat", {{"0015", PictureSceneBuilder("15", 40, 40, 2, 2).Record()},
                          {"0068", PictureSceneBuilder("68", 40, 40, 2, 2).Record()}});
  scope.dir().Write("dat/SceneAlias.txt", Bytes("70 15\n"));
  TLF_SceneHandle& s = Make();
  s.LoadScene("70");
  EXPECT_EQ(s.CurrentName(), "0015");
  s.LoadScene("68");
  EXPECT_EQ(s.CurrentName(), "0068") << "the built-in rows are replaced";
  // Without the file the built-in rows hold again.
  std::filesystem::remove(scope.dir().path() / "dat" / "SceneAlias.txt");
  TLF_SceneHandle& again = Make();
  again.LoadScene("68");
  EXPECT_EQ(again.CurrentName(), "0015");
}

TEST_F(PictureSceneTest, BlockingRowsTakeColsDiv8PlusOneBytesLowestBitFirst) {
  for (int cols : {16, 17, 343}) {
    PictureSceneBuilder b("1", cols * 20, 60, 3, cols);
    b.Block(0, 0).Block(1, cols - 1).Block(2, cols / 2);
    b.Element(3, Still("after", 7, 9));
    WriteScenes("WSG.dat", {{"0001", b.Record()}});
    TLF_SceneHandle& s = Make();
    s.LoadScene("1");
    ASSERT_EQ(s.Cols(), cols);
    EXPECT_TRUE(s.IsBlockedCell(0, 0));
    EXPECT_FALSE(s.IsBlockedCell(0, 1));
    EXPECT_TRUE(s.IsBlockedCell(1, cols - 1));
    EXPECT_TRUE(s.IsBlockedCell(2, cols / 2));
    EXPECT_FALSE(s.IsBlockedCell(2, cols / 2 + 1));
    // Outside the scene is blocked.
    EXPECT_TRUE(s.IsBlockedCell(-1, 1));
    EXPECT_TRUE(s.IsBlockedCell(3, 1));
    EXPECT_TRUE(s.IsBlockedCell(1, cols));
    // The fields after the rows are where the row length says.
    EXPECT_EQ(s.Element(3, 0).Name, "after") << cols;
    EXPECT_EQ(s.Element(3, 0).Y, 9);
  }
}

TEST_F(PictureSceneTest, ElementsSkipTheirFootprintBytesAndGridsAreReadOrCleared) {
  PictureSceneElement wide = Still("wide", 1, 2, 5);
  wide.w = 10;
  wide.h = 4;
  wide.kind = 1;
  wide.frameCount = 3;
  wide.interval = 150;
  PictureSceneBuilder b("2", 100, 100, 5, 5);
  b.Element(2, wide).Element(3, Still("next", 3, 4, 6)).Element(5, Still("top", 5, 6));
  b.Grid({100, 200, 130, 240, 2, {}}).Grid({-1 & 0xFFFF, 10, 0, 0, 1, {}});
  WriteScenes("WSG.dat", {{"0002", b.Record()}, {"0003", PictureSceneBuilder("3", 100, 100, 5, 5).Record()}});
  TLF_SceneHandle& s = Make();
  s.LoadScene("2");
  EXPECT_EQ(s.LayerCount(2), 1);
  EXPECT_EQ(s.LayerCount(3), 1);
  EXPECT_EQ(s.LayerCount(4), 0);
  EXPECT_EQ(s.LayerCount(5), 1);
  const TElmHandle& e = s.Element(2, 0);
  EXPECT_EQ(e.Interval, 150);
  EXPECT_EQ(e.W, 10);
  EXPECT_EQ(e.FrameCount, 3);
  EXPECT_EQ(s.Element(3, 0).Name, "next");
  EXPECT_EQ(s.Element(3, 0).DepthRow, 6);
  EXPECT_EQ(s.Element(5, 0).Name, "top");
  ASSERT_EQ(s.GridCount(), 2);
  EXPECT_EQ(s.Grid(0).Header[0], 100);
  EXPECT_EQ(s.Grid(0).Header[5], 240);
  EXPECT_EQ(s.Grid(0).Size, 2);
  EXPECT_EQ(s.Grid(0).Cell(1, 0), (std::array<std::uint8_t, 4>{1, 0, 0, 1}));
  EXPECT_EQ(s.Grid(1).Header[0], -1);

  // Grid count 0 leaves every grid cleared.
  s.LoadScene("3");
  EXPECT_EQ(s.GridCount(), 0);
  EXPECT_EQ(s.Grid(0).Header[0], 0);
  EXPECT_EQ(s.Grid(0).Cell(1, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 1}));
  EXPECT_EQ(s.LayerCount(2), 0);
}

TEST_F(PictureSceneTest, ABadRecordChangesNothingAndIsTriedAgain) {
  PictureSceneBuilder good("5", 100, 100, 5, 5);
  good.Block(1, 1).Element(3, Still("kept", 1, 1));
  struct Case {
    const char* what;
    Bytes record;
  };
  PictureSceneBuilder manyRows("6", 10, 10, 351, 1);
  PictureSceneBuilder manyCols("6", 10, 10, 1, 344);
  PictureSceneBuilder manyElements("6", 10, 10, 1, 1);
  manyElements.LayerCountOverride(3, 201);
  PictureSceneBuilder manyGrids("6", 10, 10, 1, 1);
  manyGrids.GridCountOverride(11);
  PictureSceneBuilder bigGrid("6", 10, 10, 1, 1);
  bigGrid.Grid({0, 0, 0, 0, 252, Bytes(252 * 252 * 4, '\0')});
  Bytes cut = PictureSceneBuilder("6", 10, 10, 2, 2).Element(2, Still("x", 0, 0)).Record();
  cut.resize(cut.size() - 3);
  const Case cases[] = {{"rows", manyRows.Record()},         {"cols", manyCols.Record()},
                        {"layer count", manyElements.Record()}, {"grid count", manyGrids.Record()},
                        {"grid size", bigGrid.Record()},     {"cut short", cut}};
  for (const Case& c : cases) {
    WriteScenes("WSG.dat", {{"0005", good.Record()}, {"0006", c.record}});
    TLF_SceneHandle& s = Make();
    s.LoadScene("5");
    EXPECT_THROW(s.LoadScene("6"), GameError) << c.what;
    EXPECT_EQ(s.CurrentName(), "0005") << c.what;
    EXPECT_EQ(s.Rows(), 5) << c.what;
    EXPECT_TRUE(s.IsBlockedCell(1, 1)) << c.what;
    EXPECT_EQ(s.Element(3, 0).Name, "kept") << c.what;
    // Not named: asked again, it is read again (and refused again).
    EXPECT_THROW(s.LoadScene("6"), GameError) << c.what;
  }
}

TEST_F(PictureSceneTest, ShipAndHomeScenesCorrectTheirElements) {
  PictureSceneElement lid = Still("990009", 10, 500);
  PictureSceneElement half = Still("990107", 0, 0);
  half.frameHeight = 120;
  PictureSceneElement quarter = Still("990102", 0, 0);
  quarter.frameHeight = 120;
  PictureSceneBuilder ship("9900", 100, 100, 5, 5);
  ship.Element(3, lid).Element(3, half).Element(4, quarter);
  PictureSceneBuilder home("21000", 100, 100, 5, 5);
  home.Element(3, Still("2100008", 100, 100)).Element(2, Still("2100602", 100, 100));
  WriteScenes("WSG.dat", {{"9900", ship.Record()}, {"21000", home.Record()}});
  TLF_SceneHandle& s = Make();
  s.LoadScene("9900");
  EXPECT_EQ(s.Element(3, 0).Y, 480);
  EXPECT_EQ(s.Element(3, 0).PartHeight, 4);
  EXPECT_EQ(s.Element(3, 1).PartHeight, 60);
  EXPECT_EQ(s.Element(4, 0).PartHeight, 30);
  s.LoadScene("21003");  // a home copy loads the home's record
  EXPECT_EQ(s.CurrentName(), "21000");
  EXPECT_EQ(s.Element(3, 0).X, 40);
  EXPECT_EQ(s.Element(3, 0).Y, 120);
  EXPECT_EQ(s.Element(2, 0).X, 107);
  EXPECT_EQ(s.Element(2, 0).Y, 102);
}

TEST_F(PictureSceneTest, BattleSceneNamesSwapOutsideTheEventBattles) {
  WriteScenes("WSG.dat", {{"g11311", PictureSceneBuilder("g11311", 10, 10, 1, 1).Record()},
                          {"g11314", PictureSceneBuilder("g11314", 10, 10, 1, 1).Record()}});
  TLF_SceneHandle& s = Make();
  s.LoadScene("g11314");
  EXPECT_EQ(s.CurrentName(), "g11311");
  std::int32_t battleId = 5609;
  SceneMapHookSet().battleState = [&](std::int32_t& kind, std::int32_t& id) {
    kind = 3;
    id = battleId;
    return true;
  };
  s.LoadScene("g11314");
  EXPECT_EQ(s.CurrentName(), "g11314");
  battleId = 5709;
  s.LoadScene("g11314");
  EXPECT_EQ(s.CurrentName(), "g11311");
}

TEST_F(PictureSceneTest, EveryLoadClearsTheEventStagesEvenOfTheCurrentScene) {
  WriteScenes("WSG.dat", {{"0015", PictureSceneBuilder("15", 10, 10, 1, 1).Record()}});
  int cleared = 0;
  SceneMapHookSet().clearEventStages = [&] { ++cleared; };
  TLF_SceneHandle& s = Make();
  s.LoadScene("15");
  s.LoadScene("15");
  s.LoadScene("9999");
  EXPECT_EQ(cleared, 3);
}

TEST_F(PictureSceneTest, TheWeatherStepsOfALoadRunOnlyOutsideABattle) {
  WriteScenes("WSG.dat", {{"0015", PictureSceneBuilder("15", 10, 10, 1, 1).Record()}});
  int weather = 0;
  bool battle = false;
  SceneMapHookSet().loadWeather = [&] { ++weather; };
  SceneMapHookSet().battleState = [&](std::int32_t& kind, std::int32_t& id) {
    kind = 1;
    id = 1;
    return battle;
  };
  TLF_SceneHandle& s = Make();
  s.LoadScene("15");
  s.LoadScene("15");  // the current scene again: still the weather steps
  battle = true;
  s.LoadScene("g1");
  s.LoadScene("15");
  EXPECT_EQ(weather, 2);
}

TEST_F(PictureSceneTest, FindFreePointProbesRingsInOrderAndGivesUpOnAFullyBlockedScene) {
  // A 10 x 10 scene, blocked but for the listed cell; the arrival at (100, 100) is cell (5, 5).
  struct Case {
    int freeRow, freeCol;
    int x, y;
    int fromX = 100;
    int alsoFreeCol = -1;  // a second free cell in the free row
  };
  const Case cases[] = {
      {5, 4, 80, 100},   // (x-20, y)
      {4, 4, 80, 80},    // (x-20, y-20)
      {4, 6, 120, 80},   // (x+20, y-20)
      {4, 7, 140, 80},   // (x+40, y-20)
      {6, 7, 140, 120},  // (x+40, y+20)
      {7, 7, 140, 140},  // (x+40, y+40)
      {7, 4, 80, 140},   // (x-20, y+40)
      {7, 3, 60, 140},   // (x-40, y+40)
      // A probe left of the scene is passed over, though its cell by truncation (-10 div 20 = 0)
      // is the free (4, 0): the arrival never stands outside the scene.
      {4, 2, 50, 80, 10, 0},
  };
  for (const Case& c : cases) {
    PictureSceneBuilder b("1", 200, 200, 10, 10);
    for (int r = 0; r < 10; ++r)
      for (int k = 0; k < 10; ++k) b.Block(r, k, !(r == c.freeRow && (k == c.freeCol || k == c.alsoFreeCol)));
    WriteScenes("WSG.dat", {{"0001", b.Record()}});
    TLF_SceneHandle& s = Make();
    s.LoadScene("1");
    std::int32_t x = c.fromX;
    std::int32_t y = 100;
    EXPECT_TRUE(s.FindFreePoint(x, y));
    EXPECT_EQ(x, c.x) << c.freeRow << "," << c.freeCol;
    EXPECT_EQ(y, c.y) << c.freeRow << "," << c.freeCol;
  }
  // A free cell stays; a point outside the scene starts at 200.
  PictureSceneBuilder open("1", 400, 400, 20, 20);
  WriteScenes("WSG.dat", {{"0001", open.Record()}, {"0002", PictureSceneBuilder("2", 400, 400, 20, 20).Cells(std::vector<std::string>(20, std::string(20, '#'))).Record()}});
  TLF_SceneHandle& s = Make();
  s.LoadScene("1");
  std::int32_t x = 55;
  std::int32_t y = 9999;
  EXPECT_TRUE(s.FindFreePoint(x, y));
  EXPECT_EQ(x, 55);
  EXPECT_EQ(y, 200);
  s.LoadScene("2");
  x = 120;
  y = 130;
  EXPECT_FALSE(s.FindFreePoint(x, y));
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 130);
}

TEST_F(PictureSceneTest, NearestBattleGridTheLaterWinsATie) {
  PictureSceneBuilder b("1", 100, 100, 1, 1);
  b.Grid({100, 100, 0, 0, 1, {}}).Grid({300, 100, 0, 0, 1, {}}).Grid({200, 300, 0, 0, 1, {}});
  WriteScenes("WSG.dat", {{"0001", b.Record()}, {"0002", PictureSceneBuilder("2", 1, 1, 1, 1).Record()}});
  TLF_SceneHandle& s = Make();
  s.LoadScene("1");
  EXPECT_EQ(s.NearestBattleGrid(110, 100), 0);
  EXPECT_EQ(s.NearestBattleGrid(200, 100), 1);  // tie between 0 and 1
  EXPECT_EQ(s.NearestBattleGrid(200, 290), 2);
  s.LoadScene("2");
  EXPECT_EQ(s.NearestBattleGrid(200, 290), 0);
}

TEST_F(PictureSceneTest, VisibleObjectsAreListedWithDepthKeysNearTheView) {
  PictureSceneBuilder b("1", 3000, 3000, 1, 1);
  b.Element(3, Still("a", 500, 500, 3))      // vx - 1000 exactly: in
      .Element(3, Still("b", 499, 1000, 0))  // x below vx - 1000: out
      .Element(3, Still("c", 2310, 2110, 7)) // the far corner: in
      .Element(3, Still("d", 2311, 2000, 1)) // out
      .Element(3, Still("", 2000, 1500, -1));
  WriteScenes("WSG.dat", {{"0001", b.Record()}});
  TLF_SceneHandle& s = Make();
  s.LoadScene("1");
  std::vector<TPTarray> list;
  std::int32_t count = -1;
  s.CollectVisible(1500, 1500, list, count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(list[0].Index, 0);
  EXPECT_EQ(list[0].Depth, 3 * 20 + 20);
  EXPECT_EQ(list[1].Index, 2);
  EXPECT_EQ(list[1].Depth, 7 * 20 + 20);
  EXPECT_EQ(list[2].Index, 4);
  EXPECT_EQ(list[2].Depth, 0);
  const TLF_SceneHandle::Info info = s.ElementInfo(1500, 1500, 4);
  EXPECT_EQ(info.name, "0");
  EXPECT_EQ(info.screenX, 500);
  EXPECT_EQ(info.count, 5);
  EXPECT_THROW(s.ElementInfo(0, 0, 200), GameError);
  EXPECT_THROW(s.DrawElement(0, 0, 200, 0, 0), GameError);

  // With the objects hidden the list is left as it was.
  s.ObjectsShown = 0;
  list.clear();
  count = 9;
  s.CollectVisible(1000, 1000, list, count);
  EXPECT_EQ(count, 9);
  EXPECT_TRUE(list.empty());
}

// The map view's frame of a picture scene: the ground from the background archives, layer 2,
// the objects of layer 3 among the drawables (after those of their own depth row), the top layer.
TEST_F(PictureSceneTest, TheMapViewDrawsThePictureSceneInDepthOrder) {
  scope.dir().Write("Pic/SceneBG.mrg", BuildMrgArchive({{"yard", SceneBackgroundJpeg(800, 600)}}));
  scope.dir().Write("pic/ScenePic.mrg", BuildMrgArchive({{"floor", StripedPicture(8, 8)},
                                                         {"post", StripedPicture(8, 8)},
                                                         {"roof", StripedPicture(1, 1)}}));
  PictureSceneBuilder b("yard", 800, 600, 30, 40);
  b.Element(2, Still("floor", 100, 100)).Element(3, Still("post", 200, 200, 5)).Element(5, Still("roof", 205, 205));
  WriteScenes("WSG.dat", {{"0007", b.Record()}});
  Tqe_PlainPic screen;
  screen.SetSize(800, 600);
  SceneMapHookSet().screen = [&] { return &screen; };
  CreateSceneMap().LoadScene("7");

  // Two drawables: one in the post's depth row (key 120), one a pixel lower; each paints its pixel.
  const int ahead = 0xAAAA;
  const int behind = 0xBBBB;
  MapViewLinks& links = MapViewLinkSet();
  links.sceneKind = [] { return std::uint8_t{1}; };
  links.collectDrawables = [&](Tqe_MapCtrl& v) {
    v.AddDrawItem(&ahead, DrawKind::Man, 0, 300, 120);
    v.AddDrawItem(&behind, DrawKind::Man, 0, 300, 121);
  };
  links.drawObject = [&](Tqe_MapCtrl&, const TDrawItem& item) {
    const int at = item.Obj == &ahead ? 202 : 203;
    screen.Pixel(at, at) = static_cast<std::uint16_t>(*static_cast<const int*>(item.Obj));
    if (item.Obj == &behind) screen.Pixel(205, 205) = 0xBBBB;
  };
  Tqe_MapCtrl view;
  view.SetMapSize(800, 600);
  view.CenterOn(400, 300);
  view.Draw();
  DestroySceneMap();
  ResetMapViewLinks();

  EXPECT_EQ(view.DrawCount, 3);
  EXPECT_EQ(view.DrawItem(1).Obj, nullptr);
  EXPECT_EQ(view.DrawItem(1).X, 65535);
  EXPECT_EQ(screen.Pixel(100, 100), 0x0800);      // layer 2
  EXPECT_EQ(screen.Pixel(202, 202), 0x0800 * 3);  // the post over the drawable of its row
  EXPECT_EQ(screen.Pixel(203, 203), 0xBBBB);      // the lower drawable over the post
  EXPECT_EQ(screen.Pixel(205, 205), 0x0800);      // the top layer over everything
  const std::uint16_t ground = screen.Pixel(700, 500);
  const auto tile = TileColour(700 / 64, 500 / 64);
  EXPECT_NEAR((ground >> 11) << 3, tile[0], 12);
  EXPECT_NEAR(((ground >> 5) & 63) << 2, tile[1], 12);
}

TEST_F(PictureSceneTest, FootprintsAreClippedToTheGridAndObjectStatesCheckTheirList) {
  WriteScenes("WSG.dat", {{"0001", PictureSceneBuilder("1", 7000, 7000, 350, 343).Record()}});
  TLF_SceneHandle& s = Make();
  s.LoadScene("1");
  s.BlockFootprint(41378, 0, 0);  // spans columns -8..7 of rows 0..7
  EXPECT_TRUE(s.IsBlockedCell(0, 0));
  EXPECT_TRUE(s.IsBlockedCell(4, 7));
  EXPECT_FALSE(s.IsBlockedCell(0, 6));
  s.BlockFootprint(41390, 6900, 6980);  // beyond the grid's edge: clipped, nothing outside written
  EXPECT_TRUE(s.IsBlockedCell(349, 339));
  EXPECT_FALSE(s.IsBlockedCell(349, 338));
  s.BlockFootprint(41377, 200, 200);
  EXPECT_FALSE(s.IsBlockedCell(10, 10));

  // Slot 17's furniture needs a list of at least 56 values.
  std::vector<std::int32_t> values(20, 5);
  values[0] = 2100602;
  EXPECT_THROW(s.SetObjectStates(values, 19), RangeError);
  values.assign(60, 2);
  values[1] = 5;
  values[17] = 2200606;
  s.SetObjectStates(values, 250);  // the last index is bounded by the layer
  EXPECT_EQ(s.Element(3, 0).State, 1);
  EXPECT_EQ(s.Element(3, 1).State, 5);
  EXPECT_EQ(s.Element(3, 17).Name, "2200606");
  EXPECT_EQ(s.Element(3, 17).X, 126);
  EXPECT_EQ(s.Element(3, 17).Y, 461);
  EXPECT_EQ(s.Element(3, 59).State, 1);
  EXPECT_EQ(s.Element(3, 60).State, 0);
}

TEST_F(PictureSceneTest, WithinRangeNeedsTheHallEditorsReferencePoint) {
  TLF_SceneHandle& s = Make();
  EXPECT_FALSE(s.WithinRange(5, 10, 10, 8, 8));
  SceneMapHookSet().hallReference = [] { return std::pair<std::int32_t, std::int32_t>{3, 4}; };
  EXPECT_TRUE(s.WithinRange(5, 10, 10, 8, 8));
  EXPECT_TRUE(s.WithinRange(5, 13, 13, 8, 8));
  EXPECT_FALSE(s.WithinRange(5, 14, 10, 8, 8));
  EXPECT_FALSE(s.WithinRange(5, 7, 10, 8, 8));
}

TEST_F(PictureSceneTest, AnimatedElementsStepFramesOnlyWhileDrawn) {
  scope.dir().Write("pic/ScenePic.mrg", BuildMrgArchive({{"torch", StripedPicture(2, 8)}}));
  std::int64_t now = 1000;
  SetElementTickSource([&] { return now; });
  TLF_SceneHandle& s = Make();  // opens the picture archives
  TElmHandle e;
  e.Name = "torch";
  e.LoadPicture("torch");
  e.Kind = 1;
  e.FrameCount = 4;
  e.FrameHeight = 2;
  e.FrameWidth = 2;
  e.Interval = 200;
  Tqe_PlainPic screen;
  screen.SetSize(4, 4);
  std::vector<int> frames;
  for (int step = 0; step < 6; ++step) {
    e.Draw(screen, 0, 0, {});
    frames.push_back(e.Frame);
    now += 100;
    e.Draw(screen, 0, 0, {});
    frames.push_back(e.Frame);
    now += 100;
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0}));
  // The frame drawn last (frame 3, rows 6..7 of colour 7) sits at the top-left.
  EXPECT_EQ(screen.Pixel(0, 0), 0x0800 * 7);
  // Not drawn, the element does not advance however long it waits.
  now += 100000;
  EXPECT_EQ(e.Frame, 0);
  // Interval 0 steps at every draw; frame count 0 always shows frame 0.
  e.Interval = 0;
  e.Draw(screen, 0, 0, {});
  EXPECT_EQ(e.Frame, 1);
  e.FrameCount = 0;
  e.Draw(screen, 0, 0, {});
  EXPECT_EQ(e.Frame, 0);
  // Hidden: nothing drawn, no step.
  e.FrameCount = 4;
  e.State = 5;
  e.Draw(screen, 0, 0, {});
  EXPECT_EQ(e.Frame, 0);
  (void)s;
}

TEST_F(PictureSceneTest, StillElementsDrawByPartMarkAndTheHomeShift) {
  scope.dir().Write("pic/ScenePic.mrg", BuildMrgArchive({{"2100605", StripedPicture(1, 8)}}));
  TLF_SceneHandle& s = Make();
  TElmHandle e;
  e.Name = "2100605";
  e.LoadPicture(e.Name);
  e.FrameWidth = 1;
  e.FrameHeight = 8;
  e.PartHeight = 2;
  Tqe_PlainPic screen;
  screen.SetSize(40, 20);
  // Part mark 3 draws rows 4..5.
  e.Draw(screen, 0, 0, {3, 0, 0});
  EXPECT_EQ(screen.Pixel(0, 0), 0x0800 * 5);
  EXPECT_EQ(screen.Pixel(0, 2), 0);
  // Hidden with a part mark still draws its part; without one, nothing.
  e.State = 5;
  e.Draw(screen, 0, 10, {7, 0, 0});
  EXPECT_EQ(screen.Pixel(0, 10), 0x0800 * 3);
  e.Draw(screen, 5, 0, {0, 0, 0});
  EXPECT_EQ(screen.Pixel(5, 0), 0);
  // In a home map the piece stands 34 right and 6 up.
  e.State = 1;
  e.Draw(screen, 0, 6, {0, 0, 21000});
  EXPECT_EQ(screen.Pixel(34, 0), 0x0800 * 1);
  EXPECT_EQ(ElementTintColour(6), 0x194A);
  EXPECT_EQ(ElementTintColour(10), 0);
  (void)s;
}

}  // namespace
}  // namespace xv::test
