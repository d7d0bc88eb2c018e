/*
 * Checks the pieces a running battle rests on: its step timer, the rules chosen by battle kind,
 * and the battle state from creation to teardown. The lifecycle tests swap the clock, the game
 * ports and the outgoing requests for recording fakes, then compare what was recorded. Create and
 * Destroy are explicit calls that bring the outside effects such as music and requests;
 * constructing or dropping a state does not. The last tests cover index limits and the merged
 * fighter array, which is a snapshot and not a view.
 */
#include "battle/gu_fight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/gu.h"
#include "core/errors.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// The wrap is a test for equality with 3000, not a modulo. With the default step of 1, 2999
// becomes 3000 and so 0, while 2998 plus 5 lands on 3003 and stays there.
TEST(GTime, CounterWrapsAtExactly3000AndSkipsPastIt) {
  test::FakeClock clock;
  TGTime timer;
  timer.Counter = 2999;
  timer.Tick();
  EXPECT_EQ(timer.Counter, 0);
  timer.Counter = 2998;
  timer.Step = 5;
  timer.Tick();
  EXPECT_EQ(timer.Counter, 3003) << "a step that jumps past 3000 does not wrap";
}

TEST(GTime, ElapsedFollowsTheClockAndAClockBehindStartGivesAMillion) {
  test::FakeClock clock(50000);
  TGTime timer;
  EXPECT_EQ(timer.ElapsedMs(), 0u);
  clock.Advance(1234);
  EXPECT_EQ(timer.ElapsedMs(), 1234u);
  timer.Tick();
  EXPECT_EQ(timer.ElapsedMs(), 0u) << "a tick restarts the measure";
  // The tick took its start at 51234, so one step back puts the clock at 51233, before the start.
  // The answer is then the fixed million and not a wrapped unsigned difference.
  clock.Back(1);
  EXPECT_EQ(timer.ElapsedMs(), 1000000u);
  timer.Counter = 7;
  timer.Step = 3;
  timer.Reset();
  EXPECT_EQ(timer.Counter, 0);
  EXPECT_EQ(timer.Step, 1);
  EXPECT_EQ(timer.ElapsedMs(), 0u);
}

TEST(BattleKindRules, FighterLimitByKindAndBattleId) {
  struct Case {
    std::uint8_t kind;
    std::int32_t id;
    std::uint8_t limit;
  };
  // Only kind 3 looks at the battle id, and ids it does not list get 50. The last rows give other
  // kinds an id that raises the limit under kind 3, and they still get 50.
  const Case cases[] = {
      {3, 21208, 55},  {3, 5601, 250}, {3, 5602, 250}, {3, 5603, 250}, {3, 5604, 50},   {3, 16015, 250},
      {3, 16016, 250}, {3, 16017, 250}, {3, 16018, 50}, {3, 0, 50},     {5, 0, 250},     {10, 0, 50},
      {11, 7, 250},    {12, 0, 250},   {13, 0, 250},   {14, 0, 250},   {15, 0, 250},    {16, 0, 50},
      {28, 0, 250},    {29, 0, 250},   {30, 21208, 50}, {0, 0, 50},     {255, 5602, 50},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FighterLimitFor(c.kind, c.id), c.limit) << "kind " << int(c.kind) << " id " << c.id;
}

TEST(BattleKindRules, MusicByKind) {
  const std::vector<int> fight3 = {3, 5, 6, 7, 9, 10, 11, 12, 13, 15, 18, 19, 22, 23, 24, 25, 26, 28, 29, 31, 32};
  // Runs through every value a kind byte can hold, so unlisted and unknown kinds are pinned to
  // "Fight" too.
  for (int kind = 0; kind < 256; ++kind) {
    const bool listed = std::find(fight3.begin(), fight3.end(), kind) != fight3.end();
    EXPECT_EQ(BattleMusicFor(static_cast<std::uint8_t>(kind)), listed ? "Fight3" : "Fight") << "kind " << kind;
  }
}

// The fakes are members, so they exist before SetUp and outlive TearDown: both controller resets
// run against them.
class BattleStateLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { ResetBattleCtrl(); }
  void TearDown() override { ResetBattleCtrl(); }

  test::FakeClock clock;
  test::RecordingBattlePorts ports;
  test::CapturedRequests raw;
};

TEST_F(BattleStateLifecycle, CreateMakesTheTimersPlaysBattleMusicAndClears) {
  // The kind is set on the controller before the state is made. The test never sets it on the
  // state, yet kind 3's music is expected.
  BattleCtrl().BattleKind = 3;
  auto state = std::make_unique<TGU_Fight>();
  // These leftovers make the clearing visible; on a fresh state the checks below could pass
  // without it.
  state->ExitText = "left over";
  state->List2.Count = 5;
  state->EffectActive[31] = 1;
  state->Create();
  EXPECT_EQ(ports.calls, (std::vector<std::string>{"music Fight3"}));
  EXPECT_EQ(state->WorldMusic, "town");
  ASSERT_NE(state->ClockTimer, nullptr);
  ASSERT_NE(state->JumpTexts, nullptr);
  ASSERT_NE(state->IntervalTimer, nullptr);
  ASSERT_NE(state->NpcCtrl, nullptr);
  for (const auto& t : state->StepTimers) EXPECT_NE(t, nullptr);
  for (const auto& t : state->ButtonTimers) EXPECT_NE(t, nullptr);
  EXPECT_NE(state->FighterTimer(1, 0), nullptr);
  EXPECT_EQ(state->FighterTimer(1, 1), nullptr) << "side-1 slots other than 0 get no timer";
  EXPECT_NE(state->FighterTimer(2, 249), nullptr);
  EXPECT_THROW(state->FighterTimer(2, 250), RangeError);
  EXPECT_TRUE(state->ExitText.empty());
  EXPECT_EQ(state->List2.Count, 0);
  EXPECT_EQ(state->EffectActive[31], 0);
  EXPECT_EQ(state->DebugView, 0);
  state->Destroy();
}

TEST_F(BattleStateLifecycle, DebugViewFollowsTheLocalOptionOutsideKind6) {
  for (const auto& [option, kind, expected] : {std::tuple{true, 3, 1}, {true, 6, 0}, {false, 3, 0}}) {
    ports.debugOption = option;
    BattleCtrl().BattleKind = static_cast<std::uint8_t>(kind);
    auto state = std::make_unique<TGU_Fight>();
    state->ClearState();
    EXPECT_EQ(state->DebugView, expected) << option << " " << kind;
  }
}

TEST_F(BattleStateLifecycle, DestroyRunsItsStepsInOrderAndBringsTheWorldMusicBack) {
  struct Case {
    std::uint16_t value130;
    int items;
    std::int32_t map;
    std::string exitText;
    bool raw;
    std::string music;
  };
  // The request needs both a value of at least 10000 and at least one held item: 9999 with one
  // item and 10000 with none each fail. 60000 would be negative as a signed 16-bit number, so that
  // row also pins the unsigned comparison. Map 9801 brings "sea" instead of the remembered music.
  const Case cases[] = {
      {10000, 1, 1000, "", true, "town"},
      {9999, 1, 1000, "", false, "town"},
      {10000, 0, 1000, "", false, "town"},
      {60000, 3, 9801, "bye", true, "sea"},
      {0, 0, 9900, "", false, "town"},
  };
  for (const Case& c : cases) {
    ports.value130 = c.value130;
    ports.heldItems[58494] = c.items;
    ports.music = "town";
    ports.mapId = c.map;
    auto state = std::make_unique<TGU_Fight>();
    state->Create();
    state->ExitText = c.exitText;
    state->EffectImages1[3] = std::make_unique<TKImage>("none");
    state->GunStates1[3] = std::make_unique<KTime>();
    // Create has already recorded its music call, so the list is emptied to leave only what
    // Destroy does, in order.
    ports.calls.clear();
    raw.requests.clear();
    state->Destroy();
    std::vector<std::string> expected = {"scene music and weather"};
    if (!c.exitText.empty()) expected.push_back("bar text " + c.exitText);
    expected.push_back("art effects stopped");
    expected.push_back("music " + c.music);
    EXPECT_EQ(ports.calls, expected) << c.value130 << "/" << c.items << "/" << c.map;
    EXPECT_EQ(raw.requests, c.raw ? std::vector<Bytes>{std::string("1\x0F", 2)} : std::vector<Bytes>{});
    EXPECT_EQ(state->EffectImages1[3], nullptr);
    EXPECT_EQ(state->GunStates1[3], nullptr);
    EXPECT_EQ(state->ClockTimer, nullptr);
    EXPECT_EQ(state->FighterTimer(2, 0), nullptr);
  }
}

TEST_F(BattleStateLifecycle, DroppingAStateSendsAndPlaysNothing) {
  // Both conditions for the request hold here, so Destroy would send it; the silence shows that
  // the destructor alone does not.
  ports.value130 = 20000;
  ports.heldItems[58494] = 1;
  {
    auto state = std::make_unique<TGU_Fight>();
    state->Create();
    ports.calls.clear();
  }
  EXPECT_TRUE(ports.calls.empty());
  EXPECT_TRUE(raw.requests.empty());
}

TEST_F(BattleStateLifecycle, RandomByteReadsTheDiagonalAtTheCursor) {
  TGU& ctrl = BattleCtrl();
  for (int k = 0; k < 256; ++k) ctrl.RandomTable[static_cast<std::size_t>(k * 256 + k)] = static_cast<std::uint8_t>(k);
  ctrl.RandomTable[5 * 256 + 6] = 99;  // off the diagonal: never read
  auto owned = std::make_unique<TGU_Fight>();
  TGU_Fight& state = *owned;
  struct Case {
    std::int32_t cursor, index, modulus;
    std::uint8_t expected;
  };
  // Cursor plus index wraps to 0..255, picks the diagonal entry, and the modulus is applied last.
  // 250 + 10 = 260 gives entry 4, index -1 gives 255, 1000 gives 232, and entry 5 modulo 3 gives
  // 2.
  const Case cases[] = {{0, 5, 256, 5}, {0, 5, 3, 2}, {250, 10, 256, 4}, {255, 1, 7, 0}, {0, -1, 256, 255}, {1000, 0, 256, 232}};
  for (const Case& c : cases) {
    state.RandomCursor = c.cursor;
    EXPECT_EQ(state.RandomByte(c.index, c.modulus), c.expected) << c.cursor << "+" << c.index << " % " << c.modulus;
  }
  // A zero modulus is refused with the range error instead of reaching a division by zero.
  EXPECT_THROW(state.RandomByte(0, 0), RangeError);
}

TEST(BattleState, CheckedIndicesRaiseRangeErrors) {
  auto state = std::make_unique<TGU_Fight>();
  // Fight cells have a border row and column at -1, which the ground cells lack; both end at 250.
  EXPECT_NO_THROW(state->Cell(-1, -1));
  EXPECT_NO_THROW(state->Cell(250, 250));
  EXPECT_THROW(state->Cell(-2, 0), RangeError);
  EXPECT_THROW(state->Cell(0, 251), RangeError);
  EXPECT_THROW(state->Ground(-1, 0), RangeError);
  EXPECT_NO_THROW(state->Ground(250, 250));
  EXPECT_THROW(state->Fighter1(250), RangeError);
  EXPECT_THROW(state->Fighter2(-1), RangeError);
  // The merged array has room for both sides full, 250 + 250 fighters, so 499 is its last index.
  EXPECT_NO_THROW(state->Merged(499));
  EXPECT_THROW(state->Merged(500), RangeError);
  EXPECT_THROW(state->Button(35), RangeError);
  EXPECT_THROW(state->Button(0).Art(17), RangeError);
  EXPECT_THROW(state->Side1[0].StatusCounter(28), RangeError);
  state->Cell(-1, 7).WalkMark = 3;
  EXPECT_EQ(state->Cells[0][8].WalkMark, 3) << "index -1 is the first stored row";
}

TEST(BattleState, MergeSidesCopiesSide1ThenSide2AndLeavesTheRest) {
  auto state = test::BattleStateBuilder({"...", "...", "..."})
                   .Fighter(1, 0, 500, 1, 0, 0)
                   .Fighter(1, 1, 501, 1, 1, 0)
                   .Fighter(2, 0, 100000007, 2, 2, 2)
                   .Build();
  // Two fighters on side 1 and one on side 2 fill entries 0 to 2, so entry 3 is the first that the
  // merge must not touch.
  state->AllFighters[3].Id = 42;
  state->MergeSides();
  EXPECT_EQ(state->AllFighters[0].Id, 500);
  EXPECT_EQ(state->AllFighters[1].Side, 1);
  EXPECT_EQ(state->AllFighters[1].SideIndex, 1);
  EXPECT_EQ(state->AllFighters[2].Id, 100000007);
  EXPECT_EQ(state->AllFighters[2].Side, 2);
  EXPECT_EQ(state->AllFighters[2].SideIndex, 0);
  EXPECT_EQ(state->AllFighters[3].Id, 42) << "entries beyond the counts stay";
  // Changes to a side's fighter do not show in the merged array until MergeSides runs again.
  state->Side1[0].Hp = 7;
  EXPECT_EQ(state->AllFighters[0].Hp, 100) << "the merged array is a copy";
}

}  // namespace
}  // namespace xv
