// Message 188's timed effects, element pills, token time and exchange points.
#include "messages/timed_effect_rows.h"

#include "core/errors.h"
#include "core/single_instance.h"
#include "fixture_writers/estate_bodies.h"
#include "messages/estate_message.h"
#include "messages/family_test_support.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv::test {
namespace {

// Drives the timed-effect rows of message 188 through the estate router and checks the skill
// state, the own role and the notices. Setup creates the shared skill object and leaves only these
// rows in the router; the clock is fixed at 5000, so a start time can be compared exactly.
// TakeNotes hands over the notices gathered since its last call, which lets a test check them in
// stages.
class TimedEffectRowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    GlobalInstance<Tmir_HighLevelSkill>::Create();
    EstateRouter().Clear();
    RegisterTimedEffectRows(EstateRouter());
    FrameClock = 5000;
  }
  void TearDown() override {
    EstateRouter().Clear();
    // The router is shared, so the full set of estate handlers is put back for whatever runs next.
    RegisterEstateHandlers();
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    FamilyTest::TearDown();
  }
  void Estate(const Bytes& body) { HandleEstateMessage(Ctrl(), body); }
  Tmir_HighLevelSkill& Skills() { return *HighLevelSkill(); }
};

// In the body, 95 is the sub-code, then come the effect and its state: 1 starts it, 0 and 2 both
// end it. Running holds the clock at the start, and 0 means not running.
TEST_F(TimedEffectRowsTest, TheFourHeartsExcludeOneAnother) {
  Estate(fixture::EstateStateBody(95, 2, 1));
  EXPECT_EQ(Skills().Buff(2)->Running, 5000);
  FrameClock = 6000;
  Estate(fixture::EstateStateBody(95, 3, 1));
  // Effect 2 stops without its end text; effect 7 is not one of the four.
  Estate(fixture::EstateStateBody(95, 7, 1));
  EXPECT_EQ(Skills().Buff(2)->Running, 0);
  EXPECT_EQ(Skills().Buff(3)->Running, 6000);
  EXPECT_EQ(Skills().Buff(7)->Running, 6000);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"海洋之心药效开始", "圣洁之心药效开始", "战斗狼烟药效开始"}));
  // An end clears the whole entry; effect 16 has an empty notice.
  Skills().Buff(16)->Running = 1;
  // The item id is set beforehand so that the check can tell a cleared entry from one whose
  // Running alone was reset.
  Skills().Buff(16)->ItemId = 9;
  Estate(fixture::EstateStateBody(95, 16, 2));
  Estate(fixture::EstateStateBody(95, 3, 0));
  EXPECT_EQ(Skills().Buff(16)->ItemId, 0);
  EXPECT_EQ(Skills().Buff(3)->Running, 0);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"", "圣洁之心药效结束"}));
}

// A start adds 200 to the pill's element and the end takes it off again, so pill 4 leaves no trace
// after both. Pill numbers count from 1 and the array from 0: pill 1 is kept in DefencePills[0].
TEST_F(TimedEffectRowsTest, PillsMoveTheDefenceTotals) {
  Estate(fixture::EstateStateBody(91, 1, 1));
  Estate(fixture::EstateStateBody(91, 4, 1));
  Estate(fixture::EstateStateBody(91, 4, 0));
  EXPECT_EQ(Skills().ElementDefence, (std::array<std::int32_t, 3>{200, 0, 0}));
  EXPECT_EQ(Skills().DefencePills, (std::array<std::int32_t, 4>{5000, 0, 0, 0}));
  Estate(fixture::EstateStateBody(91, 1, 2));
  EXPECT_EQ(Skills().ElementDefence[0], 0);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"烈日丹药效开始 日防加200", "寒冰丹药效开始 冰防加200", "寒冰丹药效结束",
                                                   "烈日丹药效结束"}));
}

// Pills run from 1 to 4, so 0 and 5 are the nearest misses; effects are refused at 0 and 18. The
// exception comes before any notice is given.
TEST_F(TimedEffectRowsTest, NumbersOutsideTheTablesEndTheMessage) {
  for (const Bytes& body : {fixture::EstateStateBody(91, 0, 1), fixture::EstateStateBody(91, 5, 1),
                            fixture::EstateStateBody(95, 0, 1), fixture::EstateStateBody(95, 18, 1)})
    EXPECT_THROW(Estate(body), RangeError);
  EXPECT_TRUE(Notes().empty());
}

// The time arrives in minutes and is split by 60: 135 gives 2 hours and 15 minutes, 59 gives 0
// hours. Token numbers 0 and 3 name no token and stay silent.
TEST_F(TimedEffectRowsTest, TokenTimeLeft) {
  const struct {
    Bytes body;
    std::vector<std::string> notes;
  } cases[] = {
      {fixture::TokenEffectLeftBody(2, 135), {"胆识令牌效果剩余约2小时15分"}},
      {fixture::TokenEffectLeftBody(1, 59), {"根骨令牌效果剩余约0小时59分"}},
      {fixture::TokenEffectLeftBody(0, 60), {}},
      {fixture::TokenEffectLeftBody(3, 60), {}},
      {Bytes(1, '\x63'), {}},
  };
  for (const auto& c : cases) {
    Estate(c.body);
    EXPECT_EQ(TakeNotes(), c.notes);
  }
}

TEST_F(TimedEffectRowsTest, LongPillExpiryAndExchangePoints) {
  Estate(fixture::DoublePillExpiryBody(2.5));
  EXPECT_EQ(Skills().Buff(13)->Running, 5000);
  EXPECT_GT(Skills().LongEffectEnd, 2.5);
  const std::vector<std::string> notes = TakeNotes();
  ASSERT_EQ(notes.size(), 1u);
  // rfind with position 0 matches only at the very beginning, so the expiry that follows this text
  // is left unchecked.
  EXPECT_EQ(notes[0].rfind("自修加倍丹(大)期限至", 0), 0u);
  Estate(fixture::EstateWordBody(92, 321));
  EXPECT_EQ(Role()->ExchangePoints, 321);
}

}  // namespace
}  // namespace xv::test
