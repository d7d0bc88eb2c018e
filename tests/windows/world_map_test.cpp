// The world map's geometry: the page buttons on every page, the pieces of a page, the page
// chosen for a map, the canvas points of the own position, the marks and the found player, the
// marks of message 149 and our place file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "core/world_map_table.h"
#include "messages/own_state_messages.h"
#include "windows/vex_map_form.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

struct Page {
  std::int32_t x, y;
  bool operator==(const Page&) const = default;
};

TEST(WorldMapPages, EveryButtonOnEveryPage) {
  // (start page) -> pages after left, right, up, down.
  struct Case {
    Page from, left, right, up, down;
  };
  const Case cases[] = {
      {{-1, -1}, {-1, -1}, {0, -1}, {-1, 0}, {-1, 0}}, {{-1, 0}, {-1, 0}, {0, 0}, {-1, 0}, {-1, 1}},
      {{0, -1}, {-1, -1}, {1, 0}, {0, -1}, {0, 0}},     {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}},
      {{0, 1}, {-1, 1}, {0, 1}, {0, 0}, {0, 1}},        {{1, 0}, {0, 0}, {2, 0}, {1, 0}, {1, 1}},
      {{1, 1}, {0, 1}, {2, 0}, {1, 0}, {1, 1}},         {{2, -2}, {2, -2}, {2, -2}, {2, -2}, {2, -1}},
      {{2, -1}, {2, -1}, {2, -1}, {2, -2}, {2, 0}},     {{2, 0}, {1, 0}, {3, 0}, {2, -1}, {2, 1}},
      {{2, 1}, {2, 1}, {3, 1}, {2, 0}, {2, 1}},         {{3, 0}, {2, 0}, {3, 0}, {3, 0}, {3, 1}},
      {{3, 1}, {2, 1}, {3, 1}, {3, 0}, {3, 1}},
  };
  for (const Case& c : cases) {
    const auto after = [&c](void (TVex_MapForm::*press)()) {
      TVex_MapForm map;
      map.PageX = c.from.x;
      map.PageY = c.from.y;
      (map.*press)();
      return Page{map.PageX, map.PageY};
    };
    const std::string at = std::to_string(c.from.x) + "," + std::to_string(c.from.y);
    EXPECT_EQ(after(&TVex_MapForm::PageLeft), c.left) << at;
    EXPECT_EQ(after(&TVex_MapForm::PageRight), c.right) << at;
    EXPECT_EQ(after(&TVex_MapForm::PageUp), c.up) << at;
    EXPECT_EQ(after(&TVex_MapForm::PageDown), c.down) << at;
  }
  // A refused press leaves the player's page unchosen.
  TVex_MapForm map;
  map.PageX = 2;
  map.PageY = -2;
  map.PageLeft();
  EXPECT_FALSE(map.PageChosen);
  map.PageDown();
  EXPECT_TRUE(map.PageChosen);
}

TEST(WorldMapPages, PiecesAndOriginsOfTheColumnsThatIgnoreTheirRow) {
  const auto pieces = [](std::int32_t x, std::int32_t y) {
    TVex_MapForm map;
    map.PageX = x;
    map.PageY = y;
    std::vector<std::string> names;
    for (const TVex_MapForm::Piece& p : map.PagePieces()) names.push_back(p.name);
    return std::pair{names, std::pair{map.OriginX(), map.OriginY()}};
  };
  EXPECT_EQ(pieces(1, 1), pieces(1, 0));
  EXPECT_EQ(pieces(-1, -1), pieces(-1, 0));
  EXPECT_EQ(pieces(3, 1).first, (std::vector<std::string>{"Map030", "Map032", "Map024"}));
  EXPECT_EQ(pieces(2, -2).second, (std::pair{800, -600}));
  EXPECT_TRUE(pieces(3, -1).first.empty());
}

TEST(WorldMapPages, ThePageFollowsTheMap) {
  struct Case {
    std::uint16_t map;
    std::uint8_t sceneKind;
    Page before, after;
  };
  const Case cases[] = {
      {5000, 0, {0, -1}, {2, -1}},  // sets the column only
      {9127, 0, {1, 0}, {0, 1}},     {9151, 0, {1, 0}, {2, -2}}, {9005, 0, {1, 0}, {1, 0}},  // other 9xxx maps stop
      {9352, 0, {1, 1}, {-1, 1}},    {9804, 0, {0, 0}, {3, 1}},
      {1250, 1, {1, 0}, {0, 0}},     // region 12: column 0
      {1400, 1, {0, 1}, {1, 1}},     {3300, 1, {2, 0}, {0, 1}},  {1275, 1, {0, 0}, {2, 0}},
      {13005, 1, {0, 1}, {1, 0}},    {2484, 1, {0, 1}, {3, 1}},  {23010, 6, {0, 0}, {1, 0}},
  };
  for (const Case& c : cases) {
    TVex_MapForm map;
    map.PageX = c.before.x;
    map.PageY = c.before.y;
    map.ChoosePage(c.map, c.sceneKind);
    EXPECT_EQ((Page{map.PageX, map.PageY}), c.after) << c.map;
  }
}

TEST(WorldMapPoints, OwnMarkAndFoundRules) {
  EXPECT_EQ(TVex_MapForm::TileMapPoint(1000, 10000, 0).x, 708);
  EXPECT_EQ(TVex_MapForm::TileMapPoint(9352, 100, 0).x, -404);
  TVex_MapForm map;
  EXPECT_EQ(map.OwnPoint(9353, 0, 5000, 5000), (CanvasPoint{1426, -521}));
  EXPECT_EQ(map.OwnPoint(9122, 0, 5000, 5000), (CanvasPoint{-2000, -2000}));
  EXPECT_EQ(map.OwnPoint(9112, 0, 0, 0), (CanvasPoint{8, 254}));
  EXPECT_EQ(map.OwnPoint(1150, 1, 0, 0), (CanvasPoint{35, 48}));
  EXPECT_EQ(map.OwnPoint(2450, 1, 0, 0), (CanvasPoint{-2000, -2000}));
  EXPECT_EQ(map.OwnPoint(1640, 1, 0, 0), (CanvasPoint{215, 86}));
  // A few maps outside the tables have a fixed point, wherever on the map the character stands.
  EXPECT_EQ(map.OwnPoint(15950, 1, 10, 6), (CanvasPoint{215, 86}));
  EXPECT_EQ(map.MarkPoint({16081, 10, 20}), (CanvasPoint{-250, 110}));
  EXPECT_EQ(TVex_MapForm::ExtraMapOffset(1368, 400, 300), (CanvasPoint{-185, -214}));
  EXPECT_EQ(TVex_MapForm::ExtraMapOffset(16101, 10, 20), std::nullopt);
  EXPECT_EQ(map.OwnPoint(4321, 1, 0, 0), std::nullopt);
  EXPECT_EQ(map.MarkPoint({20, 0, 0}), (CanvasPoint{438, 240}));
  EXPECT_EQ(map.MarkPoint({1000, 10000, 0}), (CanvasPoint{708, -6}));
  // Found players: hidden maps get the far point; maps without a row get no marker.
  EXPECT_EQ(map.FoundPoint({9122, 0, 0, 0}, 1000), (CanvasPoint{-2000, -2000}));
  EXPECT_EQ(map.FoundPoint({9505, 0, 0, 0}, 1000), (CanvasPoint{-2000, -2000}));
  for (const std::uint16_t unmarked : {9151, 23000, 24000})
    EXPECT_EQ(map.FoundPoint({unmarked, 100, 100, 0}, 1000), std::nullopt) << unmarked;
  EXPECT_EQ(map.FoundPoint({1000, 10000, 0, 0}, 1000), (CanvasPoint{708, -6}));
  // While the own character stands on map 9135 the found marker is hidden.
  EXPECT_EQ(map.FoundPoint({1000, 10000, 0, 0}, 9135), std::nullopt);
}

// The area map decides at its first paint whether the city map shows the own map instead: only
// in scene kind 1 and on maps of the groups 0, 13, 28, 33, 81 and 82 is the city map asked, and
// only its yes makes the mode 2.
TEST(WorldMapMode, OnlyTheCityGroupsInTheWorldSceneAskTheCityMap) {
  Tqe_SceneCtrl& scene = CreateSceneCtrl();
  std::vector<int> asked;
  bool hasView = false;
  MapFormPortSet().cityMapShowsOwnMap = [&] {
    asked.push_back(scene.MapId);
    return hasView;
  };
  struct Case {
    std::uint8_t kind;
    std::uint16_t map;
    bool view;
    std::uint8_t mode;
    bool asks;
  } const cases[] = {{1, 1320, false, 1, true}, {1, 1320, true, 2, true}, {1, 8201, true, 2, true},
                     {1, 50, true, 2, true},    {1, 1450, true, 1, false}, {0, 1320, true, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    scene.SceneKind = c.kind;
    scene.MapId = c.map;
    hasView = c.view;
    asked.clear();
    TVex_MapForm map;
    map.ChooseMapMode();
    EXPECT_EQ(map.MapMode, c.mode);
    EXPECT_EQ(asked, c.asks ? std::vector<int>{c.map} : std::vector<int>{});
  }
  MapFormPortSet() = {};
  DestroySceneCtrl();
}

TEST(WorldMapMarks, WholeRecordsUpToTen) {
  EXPECT_EQ(ReadMapMarks(std::string(62, '\1')).size(), 10u);
  EXPECT_TRUE(ReadMapMarks(std::string(5, '\1')).empty());
  const std::vector<MapMark> two = ReadMapMarks(std::string("\x14\x00\x02\x00\x03\x00\xE8\x03\x10\x27\x00\x00\x09", 13));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].MapId, 1000);
  EXPECT_EQ(two[1].X, 10000);
  TVex_MapForm map;
  map.SetMarks(ReadMapMarks(std::string(66, '\2')));
  EXPECT_EQ(map.MarkCount, 10);
}

TEST(WorldMapFile, ReadsItsRowsAndSkipsWhatItCannotRead) {
  using namespace xv::literals;
  const std::string text = std::string("# our rows\r\n") + "label 10 -20 0xFFE0 " + std::string("远古遗址"_gbk) + "\r\n" +
                           "label 1 2 3\n"              // no text
                           "page ids 7 9 2 -\n"         // column only
                           "page last 5 5 1 0\n"
                           "page sideways 1 1 1 1\n"    // unknown step
                           "point om ids 20 21 438 240\n"
                           "point x ids 20 21 1 1\n"    // unknown user
                           "point f hide 9 3 0 0\n"     // range reversed
                           "point f special 5 5 2000000 0\n";  // far outside the canvas
  const WorldMapTable t = ParseWorldMap(text);
  ASSERT_EQ(t.labels.size(), 1u);
  EXPECT_EQ(t.labels[0].colour, 0xFFE0);
  EXPECT_EQ(t.labels[0].y, -20);
  ASSERT_EQ(t.pages.size(), 2u);
  EXPECT_FALSE(t.pages[0].y.has_value());
  ASSERT_EQ(t.points.size(), 1u);
  EXPECT_EQ(FindPointRow(t, kWorldMapMark, WorldMapPointStep::Ids, 21)->x, 438);
  EXPECT_EQ(FindPointRow(t, kWorldMapFound, WorldMapPointStep::Ids, 21), nullptr);
  // The built-in rows come back from their own file.
  const WorldMapTable again = ParseWorldMap(FormatWorldMap(BuiltInWorldMap()));
  EXPECT_EQ(again.labels.size(), BuiltInWorldMap().labels.size());
  EXPECT_EQ(again.pages.size(), BuiltInWorldMap().pages.size());
  EXPECT_EQ(again.points.size(), BuiltInWorldMap().points.size());
  EXPECT_EQ(again.labels.back().text, Bytes("娱乐市集"_gbk));
}

}  // namespace
}  // namespace xv::test
