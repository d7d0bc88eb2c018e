/*
 * Exercises the rules behind role creation as plain functions and small value types, without
 * opening a window. Attribute and figure objects are changed step by step, and their values,
 * button states and thumb positions are compared along the way. The name walk is checked alone,
 * then as part of the refusal, which also looks at empty fields and unspent points. Each test
 * builds its own objects, so their order does not matter.
 */
#include "screens/new_role_rules.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

TEST(NewRoleRules, FreePointsByServerKind) {
  EXPECT_EQ(FreePointsForServerKind({0, 0, 0, 0}), 5);
  EXPECT_EQ(FreePointsForServerKind({1, 0, 0, 0}), 12);
  EXPECT_EQ(FreePointsForServerKind({0, 1, 0, 0}), 12);
  EXPECT_EQ(FreePointsForServerKind({0, 0, 1, 0}), 32);
  EXPECT_EQ(FreePointsForServerKind({0, 0, 0, 1}), 15);
  // The first flag is set as well, yet the result is 32 and not 12, so the third flag also beats
  // the first; testing the flags in slot order would break this.
  EXPECT_EQ(FreePointsForServerKind({1, 0, 1, 1}), 32);  // first match: kind 3 before kind 4
}

TEST(NewRoleRules, StartMapSpots) {
  EXPECT_EQ(StartMapSpotAt(125, 121), 0);
  EXPECT_EQ(StartMapSpotAt(125 + 29, 121), 0);
  EXPECT_EQ(StartMapSpotAt(125 + 30, 121), -1);  // exactly the radius is outside
  EXPECT_EQ(StartMapSpotAt(120, 522 - 29), 1);
  EXPECT_EQ(StartMapSpotAt(742 + 30, 87 + 39), 2);
  EXPECT_EQ(StartMapSpotAt(747, 457 + 50), -1);
  EXPECT_EQ(StartMapSpotAt(400, 300), -1);
  EXPECT_EQ(StartMapSpots()[3].map, 8105);
}

TEST(NewRoleRules, SpendingAndReturningPoints) {
  NewRoleAttributes a;
  // Rows count from 1 in Raise and Lower but from 0 in the arrays, so Raise(7) changes Values[6].
  // The values given here become the floor that Lower cannot pass.
  a.Reset({10, 10, 10, 10, 10, 10, 29}, 5);
  for (bool minus : a.MinusEnabled) EXPECT_FALSE(minus);
  for (bool plus : a.PlusEnabled) EXPECT_TRUE(plus);

  a.Raise(7);  // 29 -> 30: the row's plus goes off
  EXPECT_EQ(a.Values[6], 30);
  EXPECT_FALSE(a.PlusEnabled[6]);
  EXPECT_TRUE(a.MinusEnabled[6]);
  for (int i = 0; i < 4; ++i) a.Raise(1);
  EXPECT_EQ(a.FreePoints, 0);
  EXPECT_EQ(a.FreePointsText, "0");
  EXPECT_EQ(a.ValueTexts[0], "14");
  for (bool plus : a.PlusEnabled) EXPECT_FALSE(plus);
  a.Raise(2);  // no point left: nothing changes
  EXPECT_EQ(a.Values[1], 10);

  a.Lower(1);
  EXPECT_EQ(a.FreePoints, 1);
  for (int r = 0; r < 6; ++r) EXPECT_TRUE(a.PlusEnabled[r]) << r;
  EXPECT_FALSE(a.PlusEnabled[6]);  // still at 30

  a.Lower(2);  // at its base: refused
  EXPECT_EQ(a.Values[1], 10);
  EXPECT_FALSE(a.MinusEnabled[1]);
  // Row 1 went from 14 to 13 above and now goes to 10. Four of the five points are back; the fifth
  // still sits in row 7 at 30.
  for (int i = 0; i < 3; ++i) a.Lower(1);
  EXPECT_EQ(a.Values[0], 10);
  EXPECT_FALSE(a.MinusEnabled[0]);
  EXPECT_EQ(a.FreePoints, 4);
}

// The first group runs from 1 to 8 without 5, the second starts at 128 and leaves out 131. Up and
// Down must both jump the hole.
TEST(NewRoleRules, BodyStepsOverUnchosenValues) {
  NewRoleFigure f;
  EXPECT_FALSE(f.Body.MinusEnabled);
  for (int i = 0; i < 3; ++i) f.Body.Up();
  EXPECT_EQ(f.Body.Value, 4);
  f.Body.Up();
  EXPECT_EQ(f.Body.Value, 6);
  f.Body.Down();
  EXPECT_EQ(f.Body.Value, 4);
  f.Body.Up();
  f.Body.Up();
  f.Body.Up();
  EXPECT_EQ(f.Body.Value, 8);
  EXPECT_FALSE(f.Body.PlusEnabled);
  EXPECT_EQ(f.Body.ThumbLeft, 551);

  f.SelectSecondGroup();
  EXPECT_EQ(f.Body.Value, 128);
  EXPECT_EQ(f.Body.ThumbLeft, 499);
  f.Body.Up();
  f.Body.Up();
  EXPECT_EQ(f.Body.Value, 130);
  f.Body.Up();
  EXPECT_EQ(f.Body.Value, 132);
  f.Body.Down();
  EXPECT_EQ(f.Body.Value, 130);
}

TEST(NewRoleRules, ThumbNeverGivesUnchosenBody) {
  NewRoleFigure f;
  // The sweep starts left of the track (499) and ends right of it (551), so it covers clamping at
  // both ends too.
  for (int left = 480; left <= 570; ++left) {
    f.Body.ThumbMoved(left);
    EXPECT_NE(f.Body.Value, 5) << left;
    EXPECT_GE(f.Body.Value, 1);
    EXPECT_LE(f.Body.Value, 8);
  }
  EXPECT_FALSE(f.Body.PlusEnabled);  // ended beyond the track's end, kept at 551
  f.SelectSecondGroup();
  for (int left = 499; left <= 551; ++left) {
    f.Body.ThumbMoved(left);
    EXPECT_NE(f.Body.Value, 131) << left;
  }
  f.Face.ThumbMoved(338 + 26);
  EXPECT_EQ(f.Face.Value, 128 + 4 * 26 / 52);
}

TEST(NewRoleRules, GroupsKeepTheirFaceAndBody) {
  NewRoleFigure f;
  f.Face.Up();
  f.Face.Up();
  f.Body.Up();
  f.SelectFirstGroup();  // already there: nothing
  EXPECT_EQ(f.Face.Value, 3);
  f.SelectSecondGroup();
  EXPECT_EQ(f.Face.Value, 128);
  EXPECT_EQ(f.Body.Value, 128);
  EXPECT_FALSE(f.Face.MinusEnabled);
  f.Face.Up();
  f.SelectFirstGroup();
  EXPECT_EQ(f.Face.Value, 3);
  EXPECT_EQ(f.Body.Value, 2);
  EXPECT_TRUE(f.Face.MinusEnabled);
  EXPECT_EQ(f.Face.ThumbLeft, 338 + 52 * 2 / 3);
  f.SelectSecondGroup();
  EXPECT_EQ(f.Face.Value, 129);
  EXPECT_EQ(FacePictureOf(129).set, 1);
  EXPECT_EQ(FacePictureOf(129).index, 2);
  EXPECT_EQ(FacePictureOf(3).set, 0);
  EXPECT_EQ(FacePictureOf(3).index, 3);
}

TEST(NewRoleRules, NameWalk) {
  EXPECT_TRUE(IsAllowedName("Hero"));
  EXPECT_TRUE(IsAllowedName("\xC0\xEE\xB0\xD7"));
  EXPECT_TRUE(IsAllowedName(""));  // the walk reaches the end at once
  for (std::string_view bad : {"A B", "A!", "A/B", "x#", "[a]", "a\\b", "{}", "a=b"}) {
    EXPECT_FALSE(IsAllowedName(bad)) << bad;
  }
  // The same lead byte is used here and in the next check, so the second byte decides: BIG5 trail
  // bytes are 0x40 to 0x7E and 0xA1 to 0xFE, and 0x89 lies in the gap.
  EXPECT_FALSE(IsAllowedName("\xC7\x89"));
  EXPECT_TRUE(IsAllowedName("\xC7\x7E"));
  EXPECT_FALSE(IsAllowedName("\xC8\x2B"));
  EXPECT_FALSE(IsAllowedName("\xA1\xA1"));
  EXPECT_FALSE(IsAllowedName("\xFA\xA1"));
  EXPECT_FALSE(IsAllowedName("\xB0\x30"));  // no BIG5 trail byte
  EXPECT_FALSE(IsAllowedName("AB\xB0"));    // a lead byte without its second byte
}

TEST(NewRoleRules, CreateRefusals) {
  const std::string_view badName = "请输入正确玩家姓名及外号"_gbk;
  EXPECT_EQ(NewRoleRefusal("Hero", "Nick", 0, false), std::nullopt);
  // IsAllowedName accepts an empty text, so the refusal has to catch empty fields itself.
  EXPECT_EQ(NewRoleRefusal("", "Nick", 0, false), badName);
  EXPECT_EQ(NewRoleRefusal("Hero", "", 0, false), badName);
  EXPECT_EQ(NewRoleRefusal("He ro", "Nick", 0, false), badName);
  EXPECT_EQ(NewRoleRefusal("系统"_gbk, "Nick", 0, false), badName);
  EXPECT_EQ(NewRoleRefusal("Hero!", "Nick", 0, false), badName);
  EXPECT_EQ(NewRoleRefusal("Hero", "Nick!", 0, false), std::nullopt);  // only the name is walked
  EXPECT_EQ(NewRoleRefusal("Hero", "Nick", 0, true), badName);
  EXPECT_EQ(NewRoleRefusal("Hero", "Nick", 2, false), "创建角色前,需要把属性点全部分配！"_gbk);
}

TEST(NewRoleRules, RecordLayout) {
  NewRoleRecordFields f;
  f.startMap = 3304;
  f.name = "Ab";
  f.nickname = "\xC0\xEE";
  f.attributes = {1, 2, 3, 4, 5, 6, 30};
  f.face = 129;
  f.body = 6;
  f.month = 3;
  f.day = 30;
  // 3304 is 0x0CE8, stored low byte first; each text follows its one-byte length. The literal is
  // split before Ab because A and b are hex digits and would join the \x02 escape.
  const Bytes expected = Bytes("\xE8\x0C\x02" "Ab" "\x02\xC0\xEE", 8) +
                         Bytes("\x01\x02\x03\x04\x05\x06\x1E\x81\x06\x03\x1E", 11);
  EXPECT_EQ(BuildNewRoleRecord(f), expected);
  // One more than the 255 a length byte can hold; it must throw rather than wrap to 0.
  const Bytes longName(256, 'a');
  f.name = longName;
  EXPECT_THROW(BuildNewRoleRecord(f), RangeError);
}

// Month cells start every 18 pixels down from y 4. Days stand five to a row, 20 pixels apart: row
// 5, column 4, both from 0, gives 5 * 5 + 4 + 1 = 30.
TEST(BirthdayPops, CellsAndTexts) {
  EXPECT_EQ(MonthAt(12, 4), 1);
  EXPECT_EQ(MonthAt(27, 18), 1);
  EXPECT_EQ(MonthAt(28, 10), 0);   // right edge excluded
  EXPECT_EQ(MonthAt(20, 19), 0);   // the gap between two cells
  EXPECT_EQ(MonthAt(20, 22), 2);
  EXPECT_EQ(MonthAt(20, 4 + 18 * 11), 12);
  EXPECT_EQ(MonthAt(20, 4 + 18 * 12), 0);
  EXPECT_EQ(DayAt(15, 17), 1);
  EXPECT_EQ(DayAt(15 + 20 * 4, 17 + 20 * 5), 30);
  EXPECT_EQ(DayAt(15 + 20 * 4 + 16, 17), 0);
  EXPECT_EQ(DayAt(15 + 20 * 2, 17 + 20 + 5), 8);
  EXPECT_EQ(DayAt(15, 17 + 20 * 6), 0);  // no day 31
  EXPECT_EQ(TwoCharNumber(3), " 3");
  EXPECT_EQ(TwoCharNumber(12), "12");
}

}  // namespace
}  // namespace xv
