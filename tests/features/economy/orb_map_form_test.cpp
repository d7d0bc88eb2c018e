// The region map's arithmetic: which maps it covers, where a map position lands (rows fixed or
// offset by the scaled position, halves to even), the view centred by a located spot and its
// scrolling held inside the region.
#include "features/economy/orb_map_form.h"

#include <gtest/gtest.h>

#include "support/ui/toolkit_scope.h"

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

}  // namespace
}  // namespace xv::test
