// The own character's attribute codes: widths and refusals, the condition codes, comparisons,
// item counts, skill levels, the click rate limit and the automatic learning-point storing.
#include <optional>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/errors.h"
#include "support/common/temp_dir.h"
#include "support/world/world_entry_writer.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// The categories named here must match those SetUp passes to DefineItems. The tests depend on the
// list an item lands in, since lists 1 and 3 count different states as held.
constexpr std::uint16_t kSword = 11001;      // category 5: list 1
constexpr std::uint16_t kHerb = 20001;       // category 20: list 3
constexpr std::uint16_t kPointBook = 58264;  // stores 10000 learning points
constexpr std::uint16_t kBigBook = 63523;    // stores 25000
constexpr std::uint16_t kSeed = 45100;       // category 34: list 4
constexpr std::uint16_t kLoadSack = 40331;   // list 3, carries 100 more

class RoleAttributeTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItems({{kSword, 5}, {kHerb, 20}, {kPointBook, 20}, {kBigBook, 20}, {kSeed, 34},
                 {kLoadSack, 20}});
  }
  void TearDown() override {
    // Runs for tests that never created a game set as well; LearningPointTest creates one and
    // relies on this to remove it.
    DestroyGameSet();
    WorldTest::TearDown();
  }
  // The arguments put subValue before value, while the item itself is built as id, value,
  // subValue. The state is a raw byte so that a test can combine the 0x80 mark with a state code.
  // A failed ASSERT leaves this helper only, and the calling test runs on.
  void Hold(std::uint16_t id, std::uint8_t state, std::uint8_t subValue = 0,
            std::uint16_t value = 0) {
    ASSERT_TRUE(OwnRole().AddItem({id, value, subValue}, static_cast<ItemState>(state)));
  }
};

// The value is 64 bits wide so that a case can lie just outside a 32-bit attribute, such as
// 4294967296 for code 60.
struct CodeCase {
  int code;
  std::int64_t value;
  bool stored;  // false: refused as outside the attribute's width
};

TEST_F(RoleAttributeTest, EveryWidthTakesItsRangeAndRefusesTheRestUnchanged) {
  const CodeCase cases[] = {
      {21, 65535, true},       {21, 65536, false},      {22, -1, false},
      {23, -2147483648, true}, {24, 2147483648, false}, {30, 255, true},
      {37, 256, false},        {43, 4294967295, true},  {43, -1, false},
      {60, 4294967296, false}, {69, -32768, true},      {69, 32768, false},
      {52, 0, true},           {80, -32769, false},     {175, 100, true},
      {211, 5, true},  // a life skill: the server's setter ignores it, nothing refused
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    SCOPED_TRACE(c.value);
    Tqe_Role& r = OwnRole();
    // The cases share one role, so each starts from a known 7. A refused value must leave exactly
    // that 7 behind, neither a clipped nor a wrapped number.
    r.SetAttribute(static_cast<std::uint16_t>(c.code), 7);
    if (c.stored) {
      r.SetAttribute(static_cast<std::uint16_t>(c.code), c.value);
      if (c.code != 211) { EXPECT_TRUE(r.CompareAttribute(c.code, 2, c.value)); }
    } else {
      EXPECT_THROW(r.SetAttribute(static_cast<std::uint16_t>(c.code), c.value), RangeError);
      EXPECT_TRUE(r.CompareAttribute(c.code, 2, 7));
    }
  }
  EXPECT_EQ(OwnRole().LifeSkills[10].Proficiency, 0);
}

TEST_F(RoleAttributeTest, CodesReachTheirNamedFieldsAndTheOwnPlayerAndMan) {
  Tqe_Role& r = OwnRole();
  r.SetAttribute(35, 9);    // 机敏
  r.SetAttribute(30, 4);    // 臂力
  r.SetAttribute(56, 12);   // PK值, also shown on the own man
  r.SetAttribute(75, 300);  // party id of the own player entry
  r.SetAttribute(65, 15);
  r.SetAttribute(29, 99);  // no such code: ignored
  EXPECT_EQ(r.Agility, 9);
  EXPECT_EQ(r.Strength, 4);
  EXPECT_EQ(r.PkValue, 12);
  // SetAttribute copies code 56 to the own man; SetAttributeByCondition, tested below, changes the
  // role alone.
  EXPECT_EQ(Own().PkValue, 12);
  EXPECT_EQ(r.GetPartyId(), 300);
  EXPECT_EQ(r.GetFactionId(), 15);
  EXPECT_TRUE(r.CompareAttribute(75, 2, 300));
  // An unknown code is not read as 0: even the comparison with 0 fails.
  EXPECT_FALSE(r.CompareAttribute(29, 2, 0));
  EXPECT_THROW(r.SetAttribute(70, 65536), RangeError);
}

TEST_F(RoleAttributeTest, ConditionCodesReachSkillsArtsAndTheLoadBase) {
  Tqe_Role& r = OwnRole();
  // Codes 110 and 120 both lead to basic skill 5's level, 111 and 121 both to its proficiency.
  // From 111 the proficiency codes step by two per skill, so skill 13 has 111 + 2 * 8 = 127.
  r.SetAttributeByCondition(121, 500);  // basic skill 5's proficiency, as code 111
  r.SetAttributeByCondition(110, 40);   // basic skill 5's level
  r.SetAttributeByCondition(160, 70);   // read as 127: basic skill 13's proficiency
  r.SetAttributeByCondition(87, 1001);  // equipped art of category 2
  r.SetAttributeByCondition(193, 250);  // life skill 1's proficiency
  r.SetAttributeByCondition(56, 3);     // the own man is not touched
  EXPECT_EQ(r.BasicSkills[5].Proficiency, 500);
  EXPECT_EQ(r.BasicSkills[5].Level, 40);
  EXPECT_EQ(r.BasicSkills[13].Proficiency, 70);
  EXPECT_EQ(r.EquippedArts[2], 1001);
  EXPECT_EQ(r.LifeSkills[1].Proficiency, 250);
  EXPECT_EQ(r.PkValue, 3);
  EXPECT_EQ(Own().PkValue, 0);
  EXPECT_TRUE(r.CompareAttribute(111, 2, 500));
  EXPECT_TRUE(r.CompareAttribute(121, 2, 500));
  EXPECT_TRUE(r.CompareAttribute(120, 0, 40));
  EXPECT_THROW(r.SetAttributeByCondition(190, 256), RangeError);  // a life skill level is u8

  // The server's setter knows none of them.
  r.SetAttribute(111, 1);
  EXPECT_EQ(r.BasicSkills[5].Proficiency, 500);

  // 53 writes the base; the comparison reads the whole capacity.
  r.SetAttribute(30, 20);
  r.SetAttribute(36, 10);
  Hold(kLoadSack, 0);
  Hold(kLoadSack, 0);  // counted once
  r.SetAttributeByCondition(53, 7);
  EXPECT_EQ(r.LoadBase, 7);
  // The fixed 100, then 20 + 10 from codes 30 and 36, 100 for the sack and the base 7 make 237.
  // Comparing code 53 with the 7 just written would therefore fail.
  EXPECT_EQ(r.MaxLoad(), 100 + 30 + 100 + 7);
  EXPECT_TRUE(r.CompareAttribute(53, 2, 237));

  // Appearance and profession never compare.
  r.SetAttribute(230, 3);
  EXPECT_FALSE(r.CompareAttribute(230, 2, 3));
  EXPECT_FALSE(r.CompareAttribute(231, 2, 0));
}

TEST_F(RoleAttributeTest, OperatorsCompareInSixtyFourBits) {
  struct Case {
    std::int64_t value, reference;
    int op;
    bool expected;
  };
  // Op 0 is at least, 1 less, 2 equal and 3 not equal; anything else, here 4 and -1, answers
  // false. In the last case -1 and 4294967295 share their 32 bits, but the signed value is widened
  // as -1 and stays different.
  const Case cases[] = {
      {5, 5, 0, true},   {4, 5, 0, false}, {4, 5, 1, true},  {5, 5, 1, false},
      {5, 5, 2, true},   {5, 6, 2, false}, {5, 6, 3, true},  {5, 5, 3, false},
      {5, 5, 4, false},  {5, 5, -1, false}, {-1, 4294967295, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    EXPECT_EQ(Tqe_Role::CompareValue(static_cast<std::int32_t>(c.value), c.op, c.reference),
              c.expected);
  }
  EXPECT_TRUE(Tqe_Role::CompareUnsignedValue(0xFFFFFFFFu, 2, 4294967295));
  EXPECT_FALSE(Tqe_Role::CompareValue(-1, 0, 0));
  // Money above 2^31 still compares as the amount it is.
  OwnRole().SetAttribute(60, 3000000000);
  // Read as a signed 32-bit number, 3000000000 would be -1294967296 and fail this test.
  EXPECT_TRUE(OwnRole().CompareAttribute(60, 0, 2000000000));
  OwnRole().SetAttribute(43, 3000000000);
  EXPECT_TRUE(OwnRole().CompareAttribute(43, 2, 3000000000));
}

TEST_F(RoleAttributeTest, SkillLevelOfAnArtNotLearnedAnswersOnlyLessAndNotEqual) {
  Tqe_Role& r = OwnRole();
  // The entry is written straight into slot 3 without touching ArtCount or the slots before it, so
  // the art must be found by its id.
  r.MartialArts[3] = {0, 60, 0, 1005};
  struct Case {
    std::uint16_t art;
    int op, level;
    bool expected;
  };
  // The missing art 1009 is less than even 0 and equal to nothing, so it is not treated as level
  // 0. Art 0 must not match the id of an empty entry, whose level 0 would make op 2 true.
  const Case cases[] = {
      {1005, 0, 60, true}, {1005, 1, 60, false}, {1005, 2, 60, true}, {1005, 3, 61, true},
      {1009, 0, 0, false}, {1009, 1, 0, true},   {1009, 2, 0, false}, {1009, 3, 99, true},
      {0, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.art);
    SCOPED_TRACE(c.op);
    EXPECT_EQ(r.CompareSkillLevel(c.art, c.op, c.level), c.expected);
  }
}

TEST_F(RoleAttributeTest, SkillProgressReachesOnlyALearnedArtAndRefreshesTheArtsWindow) {
  Tqe_Role& r = OwnRole();
  r.MartialArts[2] = {0, 10, 5, 1005};
  int refreshes = 0;
  RoleHookSet().refreshMartialArtsWindow = [&refreshes] { ++refreshes; };
  r.SetSkillProgress(1005, 12, 3000000000u);
  EXPECT_EQ(r.MartialArts[2].Level, 12);
  // The amount lies above the signed 32-bit range, so it is compared as unsigned.
  EXPECT_EQ(static_cast<std::uint32_t>(r.MartialArts[2].Proficiency), 3000000000u);
  EXPECT_EQ(refreshes, 1);
  for (std::uint16_t unknown : {1009, 0}) {
    r.SetSkillProgress(unknown, 99, 1);
    EXPECT_EQ(r.MartialArts[2].Level, 12) << unknown;
    EXPECT_EQ(r.MartialArts[0].Level, 0) << "an empty entry is no art " << unknown;
  }
  EXPECT_EQ(refreshes, 1) << "no entry, no change";
}

TEST_F(RoleAttributeTest, ItemCountsHeldStatesAndWornSlots) {
  ItemTable[ItemIndexOf(kSword)].fullValue = 50;
  Tqe_Role& r = OwnRole();
  r.Equipment[0].ItemId = kSword;
  r.Equipment[8].ItemId = kSword;
  Hold(kSword, 0, 50);
  // Two worn swords, in slots 0 and 8, and one held make 3.
  EXPECT_TRUE(r.CompareItemCount(kSword, 2, 3));
  Hold(kSword, 2, 10);     // state 2 counts in list 1
  Hold(kSword, 0x80 | 20, 50);  // shop mark kept apart from the state code
  Hold(kSword, 5, 50);     // other states do not count
  EXPECT_TRUE(r.CompareItemCount(kSword, 2, 5));
  // With the flag set, a held sword counts only at its full value of 50. The one with 10 drops
  // out, which leaves two held and two worn.
  EXPECT_TRUE(r.CountItemOp(kSword, 2, true, 4));  // the worn ones count whatever they hold

  Hold(kHerb, 2);
  Hold(kHerb, 4);
  Hold(kHerb, 0);
  EXPECT_TRUE(r.CompareItemCount(kHerb, 2, 2));  // state 4 counts in list 3, state 2 not
  EXPECT_TRUE(r.CompareItemCount(kHerb, 1, 3));
  // Op 7 is no operator and answers false, even though the count is 2.
  EXPECT_FALSE(r.CompareItemCount(kHerb, 7, 2));
  EXPECT_TRUE(r.CompareItemCount(12345, 2, 0));  // an unknown item
}

TEST_F(RoleAttributeTest, FiveActionsPerWindowUntilMoreThanASecondHasPassed) {
  Tqe_Role& r = OwnRole();
  const std::uint32_t start = FrameClock;
  std::vector<bool> answers;
  for (int i = 0; i < 6; ++i) {
    FrameClock = start + static_cast<std::uint32_t>(i) * 100;
    answers.push_back(r.AllowAction());
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, true, false}));
  FrameClock = start + 1000;
  // The window runs from the first action, and exactly 1000 ms later it is still open. This
  // refused try does not extend it, for one millisecond later an action is allowed again.
  EXPECT_FALSE(r.AllowAction());
  FrameClock = start + 1001;
  EXPECT_TRUE(r.AllowAction());
  FrameClock = start + 1900;
  // The action at 1001 opened a new window and was its first, so four more fit 899 ms later and
  // the next is refused.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(r.AllowAction());
  EXPECT_FALSE(r.AllowAction());
}

// Sets up what automatic storing needs: a message builder, the option switched on and a running
// battle. The hooks read battle and marks through the fixture, so a test can change the battle
// midway and the next SetAttribute sees it.
class LearningPointTest : public RoleAttributeTest {
 protected:
  void SetUp() override {
    RoleAttributeTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    CreateGameSet().Options[static_cast<std::size_t>(kOption)] = 1;
    RoleHookSet().runningBattleKind = [this] { return battle; };
    RoleHookSet().markOwnCharacterChanged = [this] { ++marks; };
    StageCtrl()->Commute().ClearSendQueues();
  }
  // Leaves the queue as it is, so the sizes checked in the tests are totals since SetUp.
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return {queue.begin(), queue.end()};
  }
  static constexpr int kOption = 90;
  // An empty value means that no battle is running.
  std::optional<int> battle = 1;
  int marks = 0;
};

TEST_F(LearningPointTest, PointsAreStoredInBattleOnceInSevenSeconds) {
  Hold(kPointBook, 0, 9, 0x0102);
  Tqe_Role& r = OwnRole();
  // Setting the points is what triggers the storing: 12000 less the book's 10000 leaves 2000.
  r.SetAttribute(40, 12000);
  EXPECT_EQ(r.LearningPoints, 2000);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The book's id 58264 is 0xE398 and goes out as 98 e3, its value 0x0102 as 02 01, then its
  // sub-value 09. The four bytes at 7 to 10 are left unchecked.
  EXPECT_EQ(sent[0].substr(0, 7), FromHex("0b 98 e3 02 01 09 01"));
  EXPECT_EQ(sent[0].substr(11), FromHex("00 00 00 00"));
  EXPECT_EQ(marks, 1);

  FrameClock += 7000;
  r.SetAttribute(40, 12000);  // not more than 7000 ms later: kept
  EXPECT_EQ(r.LearningPoints, 12000);
  FrameClock += 1;
  // 7001 ms after the first storing the wait is over. The single book held serves again, so
  // storing does not take it out of the list.
  r.SetAttribute(40, 12000);
  EXPECT_EQ(r.LearningPoints, 2000);
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(LearningPointTest, TheFirstRuleThatAppliesIsUsedAndNothingOutsideABattle) {
  Tqe_Role& r = OwnRole();
  Hold(kBigBook, 0);
  r.SetAttribute(40, 20000);  // 10000 points but no small book; too few for the big one
  EXPECT_EQ(r.LearningPoints, 20000);
  // Without a small book the big one's rule is reached: 30000 - 25000 = 5000.
  r.SetAttribute(40, 30000);
  EXPECT_EQ(r.LearningPoints, 5000);

  // Passes the seven-second wait, so the two refusals below come from the missing battle and then
  // from the option alone.
  FrameClock += 8000;
  battle.reset();
  r.SetAttribute(40, 30000);
  EXPECT_EQ(r.LearningPoints, 30000);
  battle = 1;
  GameSet()->Options[static_cast<std::size_t>(kOption)] = 0;
  r.SetAttribute(40, 30000);
  EXPECT_EQ(r.LearningPoints, 30000);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(LearningPointTest, JingRestoresBelowItsLevelAndInnerForceTellsAFightingChild) {
  int restores = 0;
  std::vector<std::int32_t> fed;
  RoleHookSet().autoUseRestoreItems = [&] { ++restores; };
  RoleHookSet().feedFightingChild = [&](int, std::int32_t value) { fed.push_back(value); };
  Tqe_Role& r = OwnRole();
  // 900 falls in the range 601..1200, which sets the restoring level for code 22 to 300.
  r.SetAttribute(21, 900);
  r.AutoRestoreMode = 1;
  r.SetAttribute(22, 300);  // 601..1200: below 300 restores
  EXPECT_EQ(restores, 0);
  // The suppression lasts for one restore: the first drop below 300 uses it up, and the next one
  // restores.
  r.RestoreSuppression = 1;
  r.SetAttribute(22, 299);
  EXPECT_EQ(restores, 0);
  EXPECT_EQ(r.RestoreSuppression, 0);
  r.SetAttribute(22, 299);
  EXPECT_EQ(restores, 1);
  r.AutoRestoreMode = 0;
  r.SetAttribute(22, 10);
  EXPECT_EQ(restores, 1);

  r.SetAttribute(27, 400);
  battle = 10;  // a battle kind without the notice
  r.SetAttribute(27, 500);
  // Only the 400 set during battle kind 1 was passed on.
  EXPECT_EQ(fed, (std::vector<std::int32_t>{400}));
}

TEST_F(RoleAttributeTest, ToolEntriesAreFoundInListsThreeAndFourOnly) {
  Tqe_Role& r = OwnRole();
  Hold(kSword, 0);
  Hold(kHerb, 0, 3, 8);
  Hold(kSeed, 0x80, 4, 6);
  EXPECT_FALSE(r.FindToolEntry(kSword));
  const auto herb = r.FindToolEntry(kHerb);
  ASSERT_TRUE(herb);
  EXPECT_EQ(herb->Value, 8);
  EXPECT_EQ(herb->SubValue, 3);
  EXPECT_EQ(r.ItemList(3).Entries[0].State, 0);
  const auto seed = r.FindToolEntry(kSeed);
  ASSERT_TRUE(seed);
  // The lookup also writes: the list 4 entry now has state code 17 with its 0x80 mark kept, while
  // the herb in list 3 kept state 0.
  EXPECT_EQ(r.ItemList(4).Entries[static_cast<std::size_t>(seed->Index)].State, 0x80 | 17);
}

TEST_F(RoleAttributeTest, RestoreAllFillsThePoolsAndKeepsOnlyStatus17) {
  Tqe_Role& r = OwnRole();
  r.MaxShen = 90;
  r.MaxQi = 800;
  r.MaxJing = 700;
  r.MaxInnerForce = 1200;
  r.Qi = 3;
  for (std::int16_t& s : r.Status) s = 5;
  r.RestoreAll();
  EXPECT_EQ(r.Shen, 90);
  EXPECT_EQ(r.Qi, 800);
  EXPECT_EQ(r.Jing, 700);
  EXPECT_EQ(r.InnerForce, 1200);
  for (std::size_t i = 0; i < r.Status.size(); ++i) EXPECT_EQ(r.Status[i], i == 17 ? 5 : 0) << i;
}

TEST_F(RoleAttributeTest, TheRideRecordPutsItsHorseUnderTheOwnManOrTakesItAway) {
  Tqe_Role& r = OwnRole();
  // Lead byte, kind byte 3 (horse kind 2), name "Bolt", growth 5000, values 7 and 9, strength 4.
  const Bytes record = FromHex("01 03 04") + "Bolt" + Bytes(6, '\0') + FromHex("88 13 00 00 07 00 09 00 04");
  ASSERT_EQ(record.size(), RoleRideRecord::kSize);
  // The record is 3 + 4 + 6 + 9 = 22 bytes long; here the last one is missing.
  EXPECT_THROW(r.RideRecord.Read(record.substr(0, 21)), RangeError);
  EXPECT_EQ(r.RideRecord.KindByte, 0) << "a short record changes nothing";
  r.RideRecord.Read(record);
  EXPECT_FALSE(r.HorseMustBeStabled(9500)) << "no horse yet";
  // Reading fills only the record. The man gets his horse here, with kind byte 3 becoming horse
  // kind 2, since 0 is kept for no horse.
  r.ApplyRideRecord();
  ASSERT_NE(Own().Horse, nullptr);
  EXPECT_EQ(Own().Horse->Kind, 2);
  EXPECT_EQ(Own().Horse->Name, "Bolt");
  EXPECT_EQ(Own().Horse->Growth, 5000u);
  EXPECT_EQ(Own().Horse->ValueA, 7);
  EXPECT_EQ(Own().Horse->ValueB, 9);
  EXPECT_EQ(r.RideRecord.Strength, 4);

  struct Case {
    std::uint16_t map;
    bool stabled;
  };
  // With a horse, 9500 now answers true. Several cases sit close to a border or an exception: 9825
  // is allowed and 9826 is not, 9850 is not and 9854 is.
  const Case cases[] = {{3000, false}, {9000, false}, {9500, true},  {10000, true}, {9352, false},
                        {9825, false}, {9151, false}, {9349, true},  {9826, true},  {9850, true},
                        {9854, false}, {1001, true}};
  for (const Case& c : cases) EXPECT_EQ(r.HorseMustBeStabled(c.map), c.stabled) << c.map;

  r.RideRecord.KindByte = 0;
  r.ApplyRideRecord();
  EXPECT_EQ(Own().Horse, nullptr);
}

TEST_F(RoleAttributeTest, APointNearTheOwnManLiesWithinTenPixelsOfHim) {
  Own().PlaceAt(500, 400, 0);
  bool lowX = false, highX = false;
  // The offset runs from -10 to +9, twenty values. With even draws, 400 tries miss a given end
  // about once in a billion runs, so the check of both x ends is steady.
  for (int i = 0; i < 400; ++i) {
    const auto [x, y] = OwnRole().PointNearOwnMan();
    ASSERT_GE(x, 490);
    ASSERT_LE(x, 509);
    ASSERT_GE(y, 390);
    ASSERT_LE(y, 409);
    lowX = lowX || x == 490;
    highX = highX || x == 509;
  }
  EXPECT_TRUE(lowX && highX);
}

}  // namespace
}  // namespace xv::test
