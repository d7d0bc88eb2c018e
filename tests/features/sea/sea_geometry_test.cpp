/*
 * Pins down the sea feature's geometry with boundary values: projection between map and screen,
 * safe-zone rectangles, zone names, the sine table and the time bar. The first tests call free
 * functions whose results depend on their arguments, except that the table must be built before it
 * is read. The time bar tests drive a fake clock through SeaTestLinks, so elapsed time is set by
 * assignment and Update is called to move the fill.
 */
#include "features/sea/sea_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/gbk_text.h"
#include "core/ground_projection.h"
#include "features/sea/sea_test_links.h"

namespace xv {
namespace {

using namespace xv::literals;

TEST(SeaGeometry, ProjectionRoundTripsAMapPoint) {
  // At ground level screen y is half of map y, so 200 becomes 400 here and comes back as 200
  // below; x is unchanged.
  const GroundPoint ground = UnprojectToGround(300, 200);
  EXPECT_FLOAT_EQ(ground.X, 300);
  EXPECT_FLOAT_EQ(ground.Y, 400);
  const GroundPoint screen = ProjectPoint3D(300, 400, 0);
  EXPECT_FLOAT_EQ(screen.X, 300);
  EXPECT_FLOAT_EQ(screen.Y, 200);
  // A height (negative z) lifts the point by 0.866 of it.
  EXPECT_NEAR(ProjectPoint3D(300, 400, -100).Y, 200 - 86.6, 1e-3);
}

TEST(SeaGeometry, SafeZonesTakeLeftAndTopButNotRightAndBottom) {
  struct Case {
    std::uint16_t map;
    std::int32_t x, y;
    bool safe;
  };
  // 10511 and 2015 are the last inside values, 10512 and 2016 the first outside. The 9802 row
  // shows that the map number counts too.
  for (const Case& c : {Case{9801, 10320, 1776, true}, Case{9801, 10511, 2015, true}, Case{9801, 10512, 1800, false},
                        Case{9801, 10400, 2016, false}, Case{9801, 10319, 1800, false}, Case{9802, 10400, 1800, false},
                        Case{9804, 1200, 4704, true}, Case{9823, 11807, 5039, true}, Case{9813, 10176, 800, false}})
    EXPECT_EQ(IsInSafeZone(c.map, c.x, c.y), c.safe) << c.map << " " << c.x << "," << c.y;
}

TEST(SeaGeometry, ZoneNamesAndNumerals) {
  struct Case {
    std::uint16_t map;
    std::string_view name;
  };
  // Fifteen is spelled digit by digit, while whole tens use the ten sign. Numbers without a zone
  // give an empty name.
  for (const Case& c : {Case{9803, "第三海域"_gbk}, Case{9810, "第十海域"_gbk}, Case{9815, "第一五海域"_gbk},
                        Case{9820, "第二十海域"_gbk}, Case{9830, "第三十海域"_gbk}, Case{9831, ""},
                        Case{9853, "艋舯港"_gbk}, Case{9854, "赤嵌港"_gbk}, Case{9800, ""}, Case{66, ""},
                        Case{19605, "第五海域"_gbk}, Case{12, "第一二海域"_gbk}})
    EXPECT_EQ(SeaZoneName(c.map), Bytes(c.name)) << c.map;
  // Positions count from one, leaving 0 for text that is no numeral.
  EXPECT_EQ(NumeralIndex("一"_gbk), 1);
  EXPECT_EQ(NumeralIndex("十"_gbk), 10);
  EXPECT_EQ(NumeralIndex("第"_gbk), 0);
  EXPECT_EQ(NumeralIndex(""), 0);
}

TEST(SeaGeometry, ArcTableHoldsNegativeSines) {
  BuildArcTable();
  EXPECT_DOUBLE_EQ(ArcTable()[0], 0.0);
  EXPECT_NEAR(ArcTable()[90], -1.0, 1e-12);
  EXPECT_NEAR(ArcTable()[270], 1.0, 1e-12);
  EXPECT_NEAR(ArcTable()[360], 0.0, 1e-12);
}

TEST(SeaGeometry, TimeBarFillsOverItsDuration) {
  test::SeaTestLinks links;
  // Set before the bar is set up, because fill is measured from this moment.
  links.now = 5000;
  TOds_TimeBar bar;
  bar.Create();
  bar.Setup(0, {100, 10, 340, 20}, {98, 8, 342, 22}, 0x0841, 0xF800, 120);
  EXPECT_EQ(bar.InnerWidth, 240);
  // 240 pixels over 120 seconds is 2 pixels a second, so 500 ms fills one.
  links.now = 5500;
  bar.Update();
  EXPECT_EQ(bar.Fill.right - bar.Fill.left, 1);
  EXPECT_EQ(bar.Rest.left, bar.Fill.right);
  EXPECT_EQ(bar.Full, 0);
  links.now = 5000 + 120000;
  bar.Update();
  EXPECT_EQ(bar.Fill.right, 340);
  EXPECT_EQ(bar.Full, 1);
  // Long past the end, the fill stays clamped to the right edge.
  links.now = 5000 + 400000;
  bar.Update();
  EXPECT_EQ(bar.Fill.right, 340);
  EXPECT_EQ(bar.Full, 1);
}

TEST(SeaGeometry, TimeBarOfNoDurationStaysEmptyAndKindTwoIsFull) {
  test::SeaTestLinks links;
  TOds_TimeBar empty;
  empty.Setup(0, {0, 0, 50, 5}, {0, 0, 50, 5}, 0, 0, 0);
  links.now += 1000000;
  empty.Update();
  EXPECT_EQ(empty.Fill.right - empty.Fill.left, 0);
  TOds_TimeBar still;
  // Kind 2 is full straight from Setup, without an Update.
  still.Setup(2, {0, 0, 50, 5}, {0, 0, 50, 5}, 0, 0, 10);
  EXPECT_EQ(still.Fill.right, 50);
  EXPECT_EQ(still.Rest.left, 50);
}

}  // namespace
}  // namespace xv
