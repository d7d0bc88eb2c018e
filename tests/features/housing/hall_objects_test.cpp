// The organisation hall's object tables: floors of the hall maps, the parts' battle kinds, the
// fixed structures and guardians of a layout, the cells an object covers and its damage state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "features/housing/housing_world.h"

namespace xv {
namespace {

TEST(HallObjects, FloorsOfTheHallMapsAndOfASiege) {
  for (const auto& [map, floor] : std::vector<std::pair<int, int>>{{9705, 11}, {9613, 26}, {9713, 27}, {1234, 0}, {9600, 0}})
    EXPECT_EQ(TVex_KBuildingNPC::FloorOfMap(map), floor) << map;
  EXPECT_EQ(TVex_KBuildingNPC::SiegeFloorOfMap(9602), 4);
  EXPECT_EQ(TVex_KBuildingNPC::ClassCodeOfPart(93), 44003);
  EXPECT_EQ(TVex_KBuildingNPC::ClassCodeOfPart(160), 41391);
  EXPECT_EQ(TVex_KBuildingNPC::ClassCodeOfPart(81), 0);
  EXPECT_EQ(TVex_KBuildingNPC::HeightOfPart(77), 15);
  EXPECT_THROW(TVex_KBuildingNPC::ClassCodeOfPart(163), RangeError);
  TVex_KBuildingNPC b;
  EXPECT_THROW(b.SelectFloor(28), RangeError);
}

// A battle's layout on hall 9603: the parts placed, then the guardian without banners.
TEST(HallObjects, ABattleLayoutTakesItsPartsAndTheGuardian) {
  auto hall = std::make_unique<TVex_KDraw>();
  TVex_KBuildingNPC& b = hall->Buildings;
  b.SelectFloor(TVex_KBuildingNPC::SiegeFloorOfMap(9603));
  b.ClearFloor();
  hall->PlacePart(1, 10, 20);
  hall->PlacePart(200, 11, 21);  // no such part: logged, nothing placed
  b.PlaceFixedParts(9603, true);
  ASSERT_EQ(b.Count(0), 2);
  EXPECT_EQ(b.Count(6), 2);
  const TVex_KBuildingNPC::Record& wall = b.At(0, 0);
  EXPECT_EQ(wall.TypeCode, 45001);
  EXPECT_EQ(wall.Height, 6);
  const TVex_KBuildingNPC::Record& guardian = b.At(0, 1);
  EXPECT_EQ(guardian.Part, 95);
  EXPECT_EQ(guardian.TypeCode, 44005);
  EXPECT_EQ(guardian.X, 32);
  EXPECT_EQ(guardian.Y, 64);
  EXPECT_EQ(guardian.Width, 3);
  EXPECT_EQ(guardian.Depth, 2);
  // Its footprint: columns 30..32, rows 63..64.
  EXPECT_EQ(hall->ListObjectsAt(63, 30), std::vector<int>{1});
  EXPECT_TRUE(hall->ListObjectsAt(62, 30).empty());
  EXPECT_TRUE(hall->ListObjectsAt(63, 33).empty());
  // Damage reaches the current table and the floor, not the other floors.
  b.SetObjectState(1, 2);
  EXPECT_EQ(b.At(0, 1).State, 2);
  EXPECT_EQ(b.At(6, 1).State, 2);
  EXPECT_EQ(b.At(4, 1).State, 0);
  // A new layout frees the records.
  b.ClearFloor();
  EXPECT_EQ(b.Count(0), 0);
  EXPECT_EQ(b.At(0, 1).Part, 0);
}

TEST(HallObjects, FixedStructuresByMap) {
  struct Case {
    int map;
    bool siege;
    int count;
    int firstPart, lastPart;
  };
  // Outside a siege the 96nn halls raise their banners first (8 on floors 0..11).
  const std::vector<Case> cases = {
      {9601, false, 9, 42, 93}, {9601, true, 1, 93, 93},   {9611, true, 10, 160, 154},
      {9612, true, 5, 161, 136}, {9606, false, 14, 42, 125}, {1234, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + (c.siege ? " siege" : ""));
    auto hall = std::make_unique<TVex_KDraw>();
    TVex_KBuildingNPC& b = hall->Buildings;
    b.SelectFloor(TVex_KBuildingNPC::FloorOfMap(c.map));
    b.PlaceFixedParts(c.map, c.siege);
    ASSERT_EQ(b.Count(0), c.count);
    if (c.count == 0) continue;
    EXPECT_EQ(b.At(0, 0).Part, c.firstPart);
    EXPECT_EQ(b.At(0, c.count - 1).Part, c.lastPart);
  }
}

}  // namespace
}  // namespace xv
