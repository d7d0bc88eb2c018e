// Message 50 from sub-code 3 on: the routing of the activities, the battle-time values, the duel
// answers, and the shared helpers (short names, shuffled numbers, the interruption).
#include "messages/activity_message.h"

#include <set>

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/battle_activity.h"
#include "messages/family_common.h"
#include "messages/family_wiring.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

class ActivityTest : public FamilyTest {
 protected:
  // The router is emptied before registering, so each test starts with exactly the handlers
  // registered here, whatever ran before.
  void SetUp() override {
    FamilyTest::SetUp();
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
  }
  void TearDown() override {
    ActivityRouter().Clear();
    FamilyTest::TearDown();
  }
  // A battle with fighters numbered 1..n (character ids 100 + number), all in use.
  BattleActivityView& Battle(int fighters, int limit, int side1Count) {
    // Until this call the ports hold no battle, and battle messages are expected to do nothing.
    // The returned reference stays usable only as long as the battle is not emplaced again.
    BattleActivityView& b = ports.Battle.emplace();
    for (int i = 1; i <= fighters; ++i) {
      BattleFighterView f;
      f.InUse = true;
      f.Number = i;
      f.CharacterId = 100 + i;
      f.Name = "F" + std::to_string(i);
      // Fighter number i lands at index i - 1, which is how the tests below read the table.
      b.Side1.push_back(f);
    }
    b.FighterLimit = limit;
    b.Side1Count = side1Count;
    b.OwnStep = 4;
    return b;
  }
  // Both helpers pass a body that starts with the sub-code. They enter through different
  // functions, so the same sub-code number may mean something else in each.
  void Battle50(const BodyWriter& body) { RecvBattleActivityMessage(Ctrl(), body.Body()); }
  void Activity(const BodyWriter& body) { RecvActivityMessage(body.Body()); }
};

TEST_F(ActivityTest, ShortNamesCountBytes) {
  EXPECT_EQ(ShortRoleName(""), "");
  EXPECT_EQ(ShortRoleName("abcdef"), "abcdef");
  EXPECT_EQ(ShortRoleName("abcdefg"), "abcdef");
  // A double-byte character is never split.
  EXPECT_EQ(ShortRoleName(fixture::Gbk("一二三四")), fixture::Gbk("一二三"));
  // The limit is six bytes. Here it would fall inside the third character, so only five bytes are
  // kept.
  EXPECT_EQ(ShortRoleName(Bytes("a") + fixture::Gbk("一二三")), Bytes("a") + fixture::Gbk("一二"));
}

TEST_F(ActivityTest, ShuffledNumbersHoldEveryNumberOnce) {
  ports.RandomDraws = {7, 3, 0, 11, 5};
  const Bytes pairs = ShuffledNumbers(22, 1);
  ASSERT_EQ(pairs.size(), 44u);
  std::set<int> seen;
  // Each number takes two characters. A single digit is padded with a space, which stoi skips, so
  // " 7" reads as 7.
  for (std::size_t i = 0; i < pairs.size(); i += 2) seen.insert(std::stoi(pairs.substr(i, 2)));
  // Twenty-two different values with 1 as the lowest and 22 as the highest can only be each number
  // from 1 to 22 once.
  EXPECT_EQ(seen.size(), 22u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 22);
  ports.RandomDraws = {0};
  // Mode 0 joins the numbers without padding, mode 1 pads each to two characters, and another mode
  // or a count of 0 gives an empty text. Draws of 0 keep the numbers in rising order, which makes
  // the text predictable.
  EXPECT_EQ(ShuffledNumbers(12, 0), "123456789101112");
  EXPECT_EQ(ShuffledNumbers(3, 1), " 1 2 3");
  EXPECT_EQ(ShuffledNumbers(0, 1), "");
  EXPECT_EQ(ShuffledNumbers(5, 2), "");
}

TEST_F(ActivityTest, AnInterruptionWithNothingOpenStillStopsTheStallAndTheWork) {
  // With the ports reset none of the windows can be reached, yet the a019 message and the end of
  // auto work must not depend on them.
  ResetFamilyPorts();
  OwnRole().AutoWorkMode = 1;
  InterruptActivities();
  EXPECT_EQ(Sent(), std::vector<std::string>{"a019"});
  EXPECT_EQ(OwnRole().AutoWorkMode, 0);
}

TEST_F(ActivityTest, AnInterruptionEndsEveryActionInItsOrder) {
  // These three flags stand for actions in progress, so that the steps for the mini game, the
  // furnace and the auction have something to end.
  ports.CursorMiniGame = ports.FurnaceOpen = ports.AuctionOpen = true;
  InterruptActivities();
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"lowerRaisedOwnMan", "closeSelfPractice", "stopLifeSkillLoop",
                                                 "dropCursorMiniGame", "endCommandCursorMode", "closeFurnace",
                                                 "closeStallWindows", "hideSocialWindows", "closeAuction"}));
  // Compared with the interruption where nothing is open, 9806 is sent as well, and it goes out
  // before a019.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9806", "a019"}));
  EXPECT_TRUE(Ctrl().Families.AuctionClosing);
}

TEST_F(ActivityTest, UnlistedSubCodesChangeNothing) {
  BattleActivityView& b = Battle(2, 2, 1);
  // The bodies carry enough bytes to satisfy a handler that reads several values, so a wrongly
  // routed sub-code would show up as a changed fighter and not just as a short read.
  for (std::uint8_t sub : {30, 126, 131, 255}) Activity(BodyWriter().U8(sub).U8(1).U32(1).U32(2).U32(3));
  EXPECT_EQ(b.Side1[0].Mark, 0);
  EXPECT_EQ(b.Sleep, 0);
  // An empty body has no sub-code byte to route by, which is an error and not an unlisted code.
  EXPECT_THROW(RecvActivityMessage(""), RangeError);
}

// Sub-code 71 switches the no-drop flag: 1 on, 2 off, any other value leaves it.
TEST_F(ActivityTest, NoDropSwitchOnOffAndOtherValues) {
  // Values 3 and 0 are tried against a set flag and 3 also against a cleared one, so leaving it
  // alone cannot be confused with setting it.
  const struct {
    bool before;
    std::uint8_t value;
    bool after;
  } cases[] = {{false, 1, true}, {true, 2, false}, {true, 3, true}, {false, 3, false}, {true, 0, true}, {false, 2, false}};
  for (const auto& c : cases) {
    Ctrl().NoDrop = c.before;
    Activity(BodyWriter().U8(71).U8(c.value));
    EXPECT_EQ(Ctrl().NoDrop, c.after) << int(c.value);
  }
  Ctrl().NoDrop = true;
  EXPECT_THROW(Activity(BodyWriter().U8(71)), RangeError);  // no value: nothing changes
  EXPECT_TRUE(Ctrl().NoDrop);
}

TEST_F(ActivityTest, FighterMarksStatesAndSleepInBattleOnly) {
  // Without a battle the message is dropped quietly; it must neither fail nor be remembered for
  // the battle created next.
  Activity(BodyWriter().U8(88).U8(1));  // no battle
  BattleActivityView& b = Battle(4, 3, 3);
  // Sub-code 84 carries two fighter numbers and one value. Both fighters are marked, but the value
  // 77 belongs to the second only, so fighter 2 keeps 0.
  Activity(BodyWriter().U8(84).U32(2).U32(3).U32(77));
  EXPECT_EQ(b.Side1[1].Mark, 1);
  EXPECT_EQ(b.Side1[1].MarkValue, 0);
  EXPECT_EQ(b.Side1[2].MarkValue, 77);
  Activity(BodyWriter().U8(84).U32(1).U32(4).U32(9));  // number 4 lies beyond the limit
  EXPECT_EQ(b.Side1[3].Mark, 0);
  EXPECT_EQ(b.Side1[0].Mark, 1);
  // Sub-code 87 is a run of entries, a four-byte number and a one-byte state, read until the body
  // ends.
  Activity(BodyWriter().U8(87).U32(1).U8(2).U32(3).U8(1));
  EXPECT_EQ(b.Side1[0].SpecialState, 2);
  EXPECT_EQ(b.Side1[2].SpecialState, 1);
  // A cut entry ends the message; the entries before it stay.
  EXPECT_THROW(Activity(BodyWriter().U8(87).U32(2).U8(5).U32(1)), RangeError);
  EXPECT_EQ(b.Side1[1].SpecialState, 5);
  // The value is missing here, and fighter 2, who would have received it, keeps 0.
  EXPECT_THROW(Activity(BodyWriter().U8(84).U32(1).U32(2)), RangeError);
  EXPECT_EQ(b.Side1[1].MarkValue, 0);
  Activity(BodyWriter().U8(88).U8(1));
  EXPECT_EQ(b.Sleep, 1);
}

TEST_F(ActivityTest, SectSkillTimersScanTheFightersUpToTheCountButNeverPastTheTable) {
  BattleActivityView& b = Battle(3, 3, 5);  // a count beyond the table's last record
  ports.Now = 777;
  // The fighter is found by character id: 103 is number 3 at index 2. The last byte is the
  // duration in seconds, and the start is taken from the ports' clock.
  Battle50(BodyWriter().U8(4).I32(103).U8(0).U8(30));
  EXPECT_TRUE(b.Side1[2].SkillTimerRunning);
  EXPECT_EQ(b.Side1[2].SkillTimerSeconds, 30);
  EXPECT_EQ(b.Side1[2].SkillTimerStart, 777u);
  // The scan includes the index equal to the count. With a count of 1, fighter 3 at index 2 is out
  // of reach, so the end message leaves the timer running and gives no note.
  b.Side1Count = 1;  // records 0..1 only
  Battle50(BodyWriter().U8(5).I32(103));
  EXPECT_TRUE(b.Side1[2].SkillTimerRunning);
  EXPECT_TRUE(services.Notes.empty());
  Battle50(BodyWriter().U8(5).I32(102));
  EXPECT_EQ(services.Notes.back(), std::make_pair(Bytes("F2") + Bytes("门派技能结束"_gbk), 2));
  // The seconds are missing, and the timer must not be left running from a half-read message.
  EXPECT_THROW(Battle50(BodyWriter().U8(4).I32(101).U8(0)), RangeError);
  EXPECT_FALSE(b.Side1[0].SkillTimerRunning);
}

TEST_F(ActivityTest, BattleTimeValues) {
  BattleActivityView& b = Battle(1, 1, 0);
  Battle50(BodyWriter().U8(3).U8(42));
  EXPECT_EQ(b.OwnGauge, 42);
  b.OwnAutoGather = 1;
  Battle50(BodyWriter().U8(6));
  EXPECT_EQ(b.OwnAutoGather, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"门技自动集气(停止)"});
  // Sub-code 7 starts a timed phase of 300000 ms, five minutes, saves the own step 4 and sets it
  // to 1.
  Battle50(BodyWriter().U8(7));
  EXPECT_TRUE(Ctrl().Families.Timed.Running);
  EXPECT_EQ(Ctrl().Families.Timed.DurationMs, 300000u);
  EXPECT_EQ(b.OwnStep, 1);
  // Sub-code 8 exchanges the step with the saved one: 4 comes back and 1 is saved. That is why a
  // second 8, after the step was set to 9, gives 1.
  Battle50(BodyWriter().U8(8));
  EXPECT_EQ(b.OwnStep, 4);
  b.OwnStep = 9;
  Battle50(BodyWriter().U8(8));  // the saved value is 1 now
  EXPECT_EQ(b.OwnStep, 1);
  EXPECT_FALSE(Ctrl().Families.Timed.Active);
  Battle50(BodyWriter().U8(9));
  Battle50(BodyWriter().U8(10));
  Battle50(BodyWriter().U8(11));
  EXPECT_EQ(Ctrl().Families.AutoBattle, 1);
  EXPECT_EQ(Ctrl().Families.AutoBattleLock, 1);
  EXPECT_EQ(Ctrl().Families.RuleFlag, 1);
}

TEST_F(ActivityTest, DuelAnswersByKindMapAndMerchant) {
  AnswerDuelInvitation(true, 30001);  // single duel
  CommandForm().DuelKind = 1;
  AnswerDuelInvitation(false, 30001);
  CommandForm().DuelKind = 2;
  AnswerDuelInvitation(true, 30001);  // a card duel: nothing
  CommandForm().DuelKind = 0;
  // On map 4103 an accepted invitation is still answered with 02, the refusal, in both kinds of
  // answer.
  Scene().MapId = 4103;
  AnswerDuelInvitation(true, 30001);
  AnswerSingleDuelInvitation(true, 30001);
  Scene().MapId = 1000;
  // With profession 140, accepting under the own id also goes out as a refusal, while id 30001 on
  // the same map is accepted. The id 30001 is 0x7531 and appears as 31 75 00 00.
  SetOwnProfession(140);
  AnswerSingleDuelInvitation(true, static_cast<std::int32_t>(kOwnId));
  AnswerSingleDuelInvitation(true, 30001);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9b153175000001", "9b183175000002", "9b153175000002",
                                              "c107023175000002", "c10702" "4d000000" "02", "c107023175000001"}));
}

}  // namespace
}  // namespace xv::test
