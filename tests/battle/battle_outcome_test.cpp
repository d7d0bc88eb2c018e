/*
 * Drives CheckOutcome through time limits, knock-outs and reports on a clock that moves only when
 * a test advances it. A decided outcome is first held in OutcomeCode and later reported by a
 * command, after which the code is raised by 1000 and no longer changes. Fighter counts and merged
 * sides feed the decision, so they are refreshed after fighters change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

constexpr std::int32_t kPlayerId = 500;

// The player (camp 1) against one NPC (camp 2) on the fake clock, with running timers.
class BattleOutcome : public ::testing::Test {
 protected:
  // The counts and the merged list are prepared before the state is handed over. After the move
  // the member is empty, so tests reach the state through S().
  void SetUp() override {
    ResetBattleCtrl();
    RecordedBattleCommands().clear();
    BattlePortSet().ownCharacterId = [] { return kPlayerId; };
    state = test::BattleStateBuilder({"....", "....", "....", "...."})
                .Fighter(1, 0, kPlayerId, 1, 0, 0)
                .Fighter(2, 0, 100000001, 2, 3, 3)
                .Build();
    state->ClockTimer = std::make_unique<TGTime>();
    state->StepTimers[0] = std::make_unique<TGTime>();
    state->UpdateFighterCounts();
    state->CountSides();
    state->MergeSides();
    SetBattleState(std::move(state));
  }
  void TearDown() override {
    TakeBattleState();
    ResetBattleCtrl();
  }
  TGU_Fight& S() { return *BattleState(); }
  std::vector<std::uint8_t> SentCodes() {
    std::vector<std::uint8_t> codes;
    for (const BattleCommandCall& c : RecordedBattleCommands()) codes.push_back(c.code);
    return codes;
  }

  test::RecordingBattlePorts ports;
  test::FakeClock clock;
  std::unique_ptr<TGU_Fight> state;
};

TEST_F(BattleOutcome, ATimeLimitInRecordOneDecides22AndIsReported15SecondsLater) {
  S().BattleLimits[1][5] = 60;  // 60 s
  // 59,000 ms is inside the limit, and 1,001 more make 60,001, just past it. The report then needs
  // more than 15,000 ms, so exactly 15,000 still returns 22.
  clock.Advance(59000);
  EXPECT_EQ(S().CheckOutcome(), 0);
  clock.Advance(1001);
  EXPECT_EQ(S().CheckOutcome(), 22);
  EXPECT_TRUE(SentCodes().empty());
  clock.Advance(15000);
  EXPECT_EQ(S().CheckOutcome(), 22) << "not yet: 15,000 ms or less";
  clock.Advance(1);
  EXPECT_EQ(S().CheckOutcome(), 1022);
  EXPECT_EQ(SentCodes(), std::vector<std::uint8_t>{229}) << "alone on its side: the solo report";
  clock.Advance(100000);
  EXPECT_EQ(S().CheckOutcome(), 1022) << "a reported code is never evaluated again";
  EXPECT_EQ(SentCodes().size(), 1u);
}

TEST_F(BattleOutcome, NothingInTheFirstFiveSecondsUnlessAskedAtOnce) {
  S().Side2[0].Hp = 0;
  S().KnockOutFighter(0, 2);
  S().MergeSides();
  S().OutcomeCheckNow = 0;
  // Five seconds exactly still count as the opening phase. Setting OutcomeCheckNow skips that
  // wait, and the check uses the request up by setting it back to 0.
  clock.Advance(5000);
  EXPECT_EQ(S().CheckOutcome(), 0);
  S().BattleLimits[1][0] = 1;  // the camp rule on
  S().OutcomeCheckNow = 1;
  EXPECT_EQ(S().CheckOutcome(), 22) << "camp 2, the player's enemies, has no living fighter";
  EXPECT_EQ(S().OutcomeCheckNow, 0);
}

TEST_F(BattleOutcome, SoloAndGroupReports) {
  // An 11 of a group stays unreported; a flight (6) goes at once through the group report.
  S().Side1[1].InUse = 1;
  // A second fighter in the player's camp makes the side a group. The counts must follow before
  // the check, as the kind of report depends on them: 230 here, 229 for a lone fighter.
  S().Side1[1].Id = 501;
  S().Side1[1].Camp = 1;
  S().UpdateFighterCounts();
  S().CountSides();
  S().OutcomeCode = 11;
  S().OutcomeCheckNow = 1;
  clock.Advance(20000);
  EXPECT_EQ(S().CheckOutcome(), 11);
  EXPECT_TRUE(SentCodes().empty());
  S().OutcomeCode = 6;
  S().OutcomeCheckNow = 1;
  EXPECT_EQ(S().CheckOutcome(), 1006);
  EXPECT_EQ(SentCodes(), std::vector<std::uint8_t>{230});
}

TEST_F(BattleOutcome, KnockOutOnceAndCounts) {
  Human& npc = S().Side2[0];
  npc.Hp = 0;
  npc.Status[3] = 4;
  S().KnockOutFighter(0, 2);
  EXPECT_EQ(npc.Fallen, 1);
  EXPECT_EQ(npc.Status[3], 0);
  EXPECT_EQ(npc.TargetIndex, -1);
  EXPECT_EQ(S().Side2Changed, 1);
  // Both traces of the first call are set up again, so a repeated knock-out would show by clearing
  // the status or raising the change flag.
  S().Side2Changed = 0;
  npc.Status[3] = 4;
  S().KnockOutFighter(0, 2);
  EXPECT_EQ(npc.Status[3], 4) << "the second call finds it fallen";
  EXPECT_EQ(S().Side2Changed, 0);
  Human& self = S().Side1[0];
  self.Hp = 1;
  S().KnockOutFighter(0, 1);
  EXPECT_EQ(self.Fallen, 0) << "still standing";

  struct Case {
    std::uint8_t kind;
    std::int32_t arg;
    std::uint8_t all;
  };
  // The number of slots depends on the kind, and for kind 12 also on the map: 9602 gives 250, 0
  // gives 50.
  for (const Case& c : {Case{13, 0, 250}, Case{12, 9602, 250}, Case{12, 0, 50}, Case{3, 0, 50}}) {
    auto empty = std::make_unique<TGU_Fight>();
    empty->BattleKind = c.kind;
    empty->BattleArg = c.arg;
    empty->UpdateFighterCounts();
    EXPECT_EQ(empty->FighterCount, c.all) << int(c.kind);
    EXPECT_EQ(empty->Side1Count, c.all);
    EXPECT_EQ(empty->Side2Count, c.all);
  }
}

TEST_F(BattleOutcome, CancelOnlyForAnotherCamp) {
  S().OutcomeCode = 11;
  // The player is of camp 1, so this call leaves the outcome standing, while camp 2 clears it.
  S().CancelOutcome(1);
  EXPECT_EQ(S().OutcomeCode, 11);
  S().CancelOutcome(2);
  EXPECT_EQ(S().OutcomeCode, 0);
  EXPECT_EQ(S().OutcomeSeen, 0);
}

}  // namespace
}  // namespace xv
