/*
 * Checks lookups keyed by item id or school number, largely at the edges where a neighbouring
 * value gives another answer. SchoolItemGroups differs from the plain functions: it is a shared
 * table that CreateSchoolItemGroups fills and IsSchoolItem searches. Nothing is found in it while
 * it is freed, so its test creates the rows first and frees them at the end.
 */
#include "core/item_ids.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

TEST(ItemIds, SpecialItemKind) {
  // -1 means no special kind. Neighbours can differ: 11178 is kind 1, 11179 none, 11180 and 11184
  // kind 3, and 11185 none again.
  const std::pair<std::uint16_t, int> cases[] = {
      {11178, 1}, {26099, 1}, {18126, 2}, {11179, -1}, {11180, 3}, {11184, 3}, {11185, -1},
      {18124, 3}, {61853, 4}, {61833, -1}, {44120, 5}, {27176, 6}, {0, -1},    {65535, -1},
  };
  for (auto [id, kind] : cases) EXPECT_EQ(SpecialItemKind(id), kind) << id;
}

TEST(ItemIds, ItemGradeOf) {
  struct Case {
    std::uint16_t id;
    int grade, itemClass;
  };
  const Case cases[] = {{34489, 0, 0}, {34908, 1, 1}, {34949, 7, 3}, {34481, 1, 1},
                        {34668, 4, 2}, {34463, 8, 3}, {34464, 0, 0}, {34943, 6, 2}};
  for (const auto& c : cases) {
    // 77 is no class of the cases, so it shows that the class is written even when the grade is 0.
    std::int32_t itemClass = 77;
    EXPECT_EQ(ItemGradeOf(c.id, itemClass), c.grade) << c.id;
    EXPECT_EQ(itemClass, c.itemClass) << c.id;
  }
}

TEST(ItemIds, SmallLookups) {
  EXPECT_EQ(Kind6Order(25086), 1);
  EXPECT_EQ(Kind6Order(27176), 4);
  EXPECT_EQ(Kind6Order(1), 0);
  std::int32_t v = 5;
  EXPECT_EQ(ItemFlagNone(11178, v), 0);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(HasItemFlag(11178));
  EXPECT_TRUE(IsExchangeExcluded(57003));
  EXPECT_TRUE(IsExchangeExcluded(57163));
  EXPECT_FALSE(IsExchangeExcluded(57004));
  EXPECT_FALSE(IsEquipmentSlot(0));
  EXPECT_TRUE(IsEquipmentSlot(1));
  EXPECT_TRUE(IsEquipmentSlot(9));
  EXPECT_FALSE(IsEquipmentSlot(10));
  // The low 16 bits are kept, so -1 becomes 0xFFFF instead of being refused.
  EXPECT_EQ(ToItemId(0x12345678), 0x5678);
  EXPECT_EQ(ToItemId(-1), 0xFFFF);
  // Bands include their upper end: 100 is still band 1 and 101 begins band 2. Values below 1 or
  // above 400 give 0.
  EXPECT_EQ(BandOfHundred(0), 0);
  EXPECT_EQ(BandOfHundred(1), 1);
  EXPECT_EQ(BandOfHundred(100), 1);
  EXPECT_EQ(BandOfHundred(101), 2);
  EXPECT_EQ(BandOfHundred(400), 4);
  EXPECT_EQ(BandOfHundred(401), 0);
  EXPECT_EQ(BandOfHundred(-5), 0);
}

TEST(ItemIds, TreasureBookSource) {
  EXPECT_EQ(TreasureBookSource(57857), 0);
  EXPECT_EQ(TreasureBookSource(57861), 0);
  EXPECT_EQ(TreasureBookSource(33813), 57280);
  EXPECT_EQ(TreasureBookSource(33553), 57237);
  EXPECT_EQ(TreasureBookSource(57737), 57169);
  EXPECT_EQ(TreasureBookSource(57900), 57236);
  EXPECT_EQ(TreasureBookSource(57700), 0);
  int made = 0;
  // The counter is an int because a 16-bit one would wrap from 65535 to 0 and never end the loop.
  for (int id = 0; id <= 65535; ++id) made += TreasureBookSource(static_cast<std::uint16_t>(id)) != 0;
  EXPECT_EQ(made, 242);
}

TEST(ItemIds, Schools) {
  EXPECT_EQ(SchoolIndexOf(0), 0);
  EXPECT_EQ(SchoolIndexOf(25), 1);
  EXPECT_EQ(SchoolIndexOf(13), 16);
  EXPECT_EQ(SchoolIndexOf(101), 17);
  EXPECT_EQ(SchoolIndexOf(24), 0);
  EXPECT_EQ(SchoolName(101), "江湖武学"_gbk);
  EXPECT_EQ(SchoolName(24), "");
  EXPECT_FALSE(SchoolName(10).empty());
}

TEST(ItemIds, SchoolItemGroups) {
  FreeSchoolItemGroups();
  EXPECT_FALSE(IsSchoolItem(24127));
  CreateSchoolItemGroups();
  EXPECT_TRUE(IsSchoolItem(24127));
  EXPECT_TRUE(IsSchoolItem(24064));
  EXPECT_FALSE(IsSchoolItem(24071));
  EXPECT_FALSE(IsSchoolItem(0));
  EXPECT_EQ(SchoolItemGroups.Row(4), (std::vector<std::int32_t>{24070, 24122, 24127}));
  EXPECT_TRUE(SchoolItemGroups.Row(17).empty());
  // Rows 18 and 19 are not part of the test.
  SchoolItemGroups.Append(18, 30000);
  EXPECT_FALSE(IsSchoolItem(30000));
  // Row 17 starts out empty but is searched, so an id appended there is found at once.
  SchoolItemGroups.Append(17, 30001);
  EXPECT_TRUE(IsSchoolItem(30001));
  EXPECT_THROW(SchoolItemGroups.Append(20, 1), RangeError);
  EXPECT_THROW(SchoolItemGroups.Append(0, 1), RangeError);
  CreateSchoolItemGroups();  // start-up again: the same rows, no duplicates
  EXPECT_EQ(SchoolItemGroups.Row(1).size(), 2u);
  EXPECT_FALSE(IsSchoolItem(30001));
  FreeSchoolItemGroups();
}

}  // namespace
}  // namespace xv
