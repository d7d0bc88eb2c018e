// The region map's arithmetic: which maps it covers, where a map position lands (rows fixed or
// offset by the scaled position, halves to even), the view centred by a located spot and its
// scrolling held inside the region.
#include "features/economy/orb_map_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "client/stage_parts.h"
#include "messages/family_test_support.h"
#include "messages/own_state_messages.h"
#include "platform/cursor.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/vex_map_form.h"
#include "world/characters/qe_man.h"

namespace xv::test {
namespace {

TEST(OrbMapFormTest, MapsOnTheWorldMapAndWhereTheirPositionsLand) {
  struct Case {
    std::uint16_t map;
    std::int32_t x, y;
    bool onMap;
    RegionPoint point;
    std::uint8_t region;
  };
  const Case cases[] = {
      {1331, 0, 0, false, {0, 0}, 0},          // excluded number of group 13
      {1330, 500, 500, true, {1322, 258}, 1},  // row 10, a fixed point
      {1301, 1000, 200, true, {134, 280}, 1},  // row 1: (28, 259) + (106.25, 21.25) rounded
      {1301, 80, 240, true, {36, 285}, 1},     // 8.5 and 25.5 round to the even 8 and 26
      {3324, 100, 100, true, {0, 0}, 0},       // covered, but no row
      {8199, 0, 0, false, {0, 0}, 0},
      {8150, 0, 0, true, {284, 173}, 4},       // group 81, row 4
      {8204, 900, 900, true, {1239, 206}, 4},  // group 82 shares row 21 of group 81
      {8, 10, 10, true, {16, 366}, 2},         // map 8 of group 0
      {2812, 0, 0, false, {13, 267}, 2},       // outside the world map yet in the row lists
      {5000, 0, 0, false, {0, 0}, 0},          // another group
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    EXPECT_EQ(TOrb_MapForm::IsOnWorldMap(c.map), c.onMap);
    const WorldMapSpot spot = TOrb_MapForm::Place(c.map, c.x, c.y);
    EXPECT_EQ(spot.point, c.point);
    EXPECT_EQ(spot.region, c.region);
  }
}

TEST(OrbMapFormTest, LocatingCentresTheViewAndScrollingStaysInsideTheRegion) {
  ToolkitScope toolkit;
  TOrb_MapForm form;
  // Region 2 (820 x 600): centred on map 2801's point, then held at its right edge.
  form.Locate(1, 2801, 0, 0);
  EXPECT_EQ(form.RegionWidth, 820);
  EXPECT_EQ(form.OriginX, 6 - 400);
  form.Scroll(0);
  EXPECT_EQ(form.OriginX, 0);
  EXPECT_EQ(form.OriginY, 0);
  form.Scroll(2);
  EXPECT_EQ(form.OriginX, 20);
  form.Scroll(2);
  EXPECT_EQ(form.OriginX, 20);
  form.Scroll(4);
  EXPECT_EQ(form.OriginY, 0);
  // Region 3 is 650 high: down by 60 stops at 50, up goes back to 0.
  form.Locate(1, 3300, 0, 0);
  form.Scroll(0);
  form.Scroll(4);
  EXPECT_EQ(form.OriginY, 50);
  form.Scroll(3);
  EXPECT_EQ(form.OriginY, 0);
  // A map without a row changes nothing of the view.
  const std::int32_t width = form.RegionWidth, x = form.OriginX;
  form.Locate(1, 3324, 0, 0);
  EXPECT_EQ(form.RegionWidth, width);
  EXPECT_EQ(form.OriginX, x);
  EXPECT_EQ(form.Locate(2, 1330, 0, 0).region, 1);
  EXPECT_EQ(form.RegionWidth, width);
}


// The region map shown for the own position: its marks, kept only in the own region, and their
// blinking, all drawn on a frame or none.
class OrbMapShownTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ConnectMapForm();
    BuildStagePart(Ctrl(), StagePart::WorldHiddenWindows);
  }
  void TearDown() override {
    FreeOrbMapForm();
    const StagePart parts[] = {StagePart::WorldHiddenWindows};
    LeaveStageParts(Ctrl(), parts);
    MapFormPortSet() = {};
    FamilyTest::TearDown();
  }
  // The three mark pictures, 24 x 12 with no pixel 0; no region picture, frame or arrows.
  static std::vector<MrgEntrySpec> MarkPictures() {
    return {{"inf005", SeededMenuPicture(24, 12, 1000)}, {"inf006", SeededMenuPicture(24, 12, 3000)},
            {"fpoint", SeededMenuPicture(24, 12, 5000)}};
  }
  // How many pixels of the 12 x 12 square at screen (x, y) are lit.
  int Lit(std::int32_t x, std::int32_t y) {
    int n = 0;
    for (std::int32_t dy = 0; dy < 12; ++dy)
      for (std::int32_t dx = 0; dx < 12; ++dx) n += toolkit.canvas().Pixel(x + dx, y + dy) != 0 ? 1 : 0;
    return n;
  }
  ToolkitScope toolkit{MarkPictures()};
};

TEST_F(OrbMapShownTest, MarksOutsideTheOwnRegionAreDroppedAndTheRestBlinkTogether) {
  // Own map 1301 at (1000, 200): region 1, the point (134, 280), the view held at (0, 0).
  Own().SetMapId(1301);
  Own().SetX(1000);
  Own().SetY(200);
  // Reported: 1304 (region 1, point (310, 376)), 2801 (region 2), map 0 and 1331 (not on the map).
  MapForm()->SetMarks({{1304, 0, 0}, {2801, 0, 0}, {0, 5, 5}, {1331, 0, 0}});
  std::optional<FoundPlayerRecord> found = FoundPlayerRecord{2801, 0, 0, 0};
  MapFormPortSet().foundPlayer = [&found] { return found; };
  TOrb_MapForm& form = EnsureOrbMapForm();
  form.ShowWorldMap();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.OwnRegion, 1);
  EXPECT_EQ(form.OwnMark, (RegionPoint{134, 280}));
  EXPECT_EQ(form.RegionWidth, 1374);
  EXPECT_EQ(form.OriginX, 0);
  EXPECT_EQ(form.OriginY, 0);
  EXPECT_EQ(form.ReportedMarks[0], (RegionPoint{310, 376}));
  for (std::size_t i = 1; i < form.ReportedMarks.size(); ++i) EXPECT_EQ(form.ReportedMarks[i], (RegionPoint{})) << i;
  EXPECT_EQ(form.LookedUpMark, (RegionPoint{})) << "a found player in another region";
  // Found in the own region (map 1305, point (56, 83)): marked.
  found = FoundPlayerRecord{1305, 0, 0, 0};
  form.ShowWorldMap();
  EXPECT_EQ(form.LookedUpMark, (RegionPoint{56, 83}));

  // A frame whose draw is 0 shows no mark at all; one whose draw is 1 shows them all.
  for (const std::uint32_t draw : {0u, 1u}) {
    std::fill_n(toolkit.canvas().Pixels(), 800 * 600, std::uint16_t{0});
    form.BlinkDraw = [draw] { return draw; };
    form.PaintAndHitTest(*MenuHandler());
    const int expected = draw == 1 ? 144 : 0;
    EXPECT_EQ(Lit(134, 280), expected) << "own, draw " << draw;
    EXPECT_EQ(Lit(310, 376), expected) << "reported, draw " << draw;
    EXPECT_EQ(Lit(56, 83), expected) << "looked up, draw " << draw;
  }
  // The own mark and the reported one take the right halves of their pictures, the looked-up
  // one the left half.
  EXPECT_EQ(toolkit.canvas().Pixel(134, 280), 1000 + 12);
  EXPECT_EQ(toolkit.canvas().Pixel(310, 376), 3000 + 12);
  EXPECT_EQ(toolkit.canvas().Pixel(56, 83), 5000);
}

}  // namespace
}  // namespace xv::test
