/*
 * Drives the battle control through entering, re-entering and leaving a battle and checks which
 * outside steps it takes and in what order. The control comes from BattleCtrl() and the battle's
 * data from BattleState(), which is null once a battle is left. Recording ports take the place of
 * the rest of the client: they supply inputs such as the memory or the music and log steps as text
 * in ports.calls, which the tests compare.
 */
#include "battle/gu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "fixture_writers/battle_records.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

class BattleCtrlTest : public ::testing::Test {
 protected:
  // BattleCtrl() is shared between tests, so values left by one would reach the next without a
  // reset. The second reset, in TearDown, runs while the ports still exist, since googletest
  // destroys the fixture's members after it.
  void SetUp() override { ResetBattleCtrl(); }
  void TearDown() override { ResetBattleCtrl(); }

  // Copies the log from a mark taken earlier as calls.size(). The log must not be cleared in
  // between, or the mark may lie beyond its end; a mark equal to the size gives an empty list.
  std::vector<std::string> CallsSince(std::size_t from) const {
    return {ports.calls.begin() + static_cast<std::ptrdiff_t>(from), ports.calls.end()};
  }

  test::FakeClock clock;
  test::RecordingBattlePorts ports;
  test::CapturedRequests raw;
};

TEST_F(BattleCtrlTest, LimitEntryNameLiesBetweenTheLastBackslashAndTheLastDot) {
  // A dot counts only behind the last backslash: the one in x.y\noext belongs to the folder, so
  // noext stays whole. From a.b\c\9.d.e the part 9.d.e is left, which is cut at its last dot to
  // 9.d.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"FightDat\\Map\\123.xxx", "123"}, {"a.b\\c\\9.d.e", "9.d"}, {"123", "123"},
      {"x.y\\noext", "noext"},           {"dir\\", ""},            {"5.mrg", "5"},
  };
  for (const auto& [path, entry] : cases) EXPECT_EQ(TGU::LimitEntryName(path), entry) << path;
}

TEST_F(BattleCtrlTest, LoadBattleLimitsReadsTwoRecordsOrKeepsThem) {
  test::ResourceScope scope;
  fixture::LimitRecordBytes first{}, second{};
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Different ramps tell the records and offsets apart: byte i is i + 1 in the first and 100 + i
    // in the second. The 17 expected below therefore means offset 16, and byte 25 of the second is
    // 125.
    first[i] = static_cast<std::uint8_t>(i + 1);
    second[i] = static_cast<std::uint8_t>(100 + i);
  }
  scope.dir().Write("rol/Lim.mrg", test::BuildMrgArchive({{"123", fixture::LimitEntry(first, second, 9)},
                                                          {"77", Bytes(30, '\x01')}}));
  BattleCtrl().EnterBattle();
  TGU_Fight& state = *BattleState();
  // 0xEE differs from the 1 that a copy of either archive entry would leave at byte 0, so finding
  // it after a load shows that nothing was copied.
  state.BattleLimits[0].fill(0xEE);
  BattleCtrl().LoadBattleLimits("FightDat\\Battle\\Missing.dat");
  EXPECT_EQ(state.BattleLimits[0][0], 0xEE) << "a missing entry keeps the records";
  BattleCtrl().LoadBattleLimits("FightDat\\Battle\\77.dat");
  EXPECT_EQ(state.BattleLimits[0][0], 0xEE) << "an entry shorter than two records keeps them";
  BattleCtrl().LoadBattleLimits("FightDat\\Battle\\123.xxx");
  EXPECT_EQ(state.BattleLimits[0][0], 1);
  EXPECT_EQ(state.BattleLimits[0][kOutcomeRuleOffset], 17);
  EXPECT_EQ(state.BattleLimits[1][0], 100);
  EXPECT_EQ(state.BattleLimits[1][25], 125);
}

TEST_F(BattleCtrlTest, MemoryNotEnoughBelowFourMillionAndNeverInABattle) {
  using namespace xv::literals;
  struct Case {
    std::uint64_t memory;
    std::uint8_t report;
    bool expected;
    bool note;
  };
  // The limit itself is enough memory: 4000000 gives false, 3999999 true. The report argument does
  // not change the result, only the note, which appears for 1 but not for 0 or 2.
  const Case cases[] = {{4000000, 1, false, false}, {3999999, 1, true, true}, {3999999, 0, true, false},
                        {0, 2, true, false},       {0, 1, true, true}};
  for (const Case& c : cases) {
    ports.memory = c.memory;
    ports.calls.clear();
    EXPECT_EQ(BattleCtrl().MemoryNotEnough(c.report), c.expected) << c.memory << " report " << int(c.report);
    EXPECT_EQ(ports.calls, c.note ? std::vector<std::string>{"note " + std::string(" 所剩记忆体不足"_gbk)}
                                  : std::vector<std::string>{});
  }
  BattleCtrl().EnterBattle();
  ports.memory = 0;
  EXPECT_FALSE(BattleCtrl().MemoryNotEnough(1));
}

TEST_F(BattleCtrlTest, EnterBattleRunsItsStepsAndPublishesThePreparedState) {
  TGU& ctrl = BattleCtrl();
  ctrl.BattleKind = 12;
  ctrl.BattleId = 7;
  // From here to SafeZone the values are non-zero leftovers, so the zeros expected below can only
  // come from EnterBattle.
  ctrl.ScoreA = 5;
  ctrl.TorchCount = 9;
  ctrl.KillCount = 3;
  ctrl.EventScore[2] = 8;
  ctrl.MessageValues[6] = 1;
  ctrl.LearnPointStep = 4;
  ctrl.SafeZone = {1, 2, 3, 4, 5, 6};
  ports.challengeWaiting = true;
  ports.shipSailing = true;
  ports.mapId = 17050;
  ctrl.EnterBattle();
  ASSERT_NE(BattleState(), nullptr);
  EXPECT_EQ(ports.calls, (std::vector<std::string>{
                             "challenge answered", "own art effect ended", "close note form mode 2",
                             "close tournament windows", "close bank", "close bank storage", "close npc shop",
                             "close crafting", "close battleground store", "control bar shown", "dismounted",
                             "arts window refreshed", "music Fight3", "thirteen pictures loaded"}));
  const TGU_Fight& state = *BattleState();
  EXPECT_EQ(state.FighterCount, 250);
  EXPECT_EQ(state.StartLearnPoints, 321);
  // This is above the unsigned 32-bit maximum of 4294967295, so the field must stay 64 bits wide.
  EXPECT_EQ(state.StartCombatExp, 5000000000);
  EXPECT_EQ(state.MouseX, 400);
  EXPECT_EQ(state.MouseY, 300);
  EXPECT_EQ(state.WalkEntry, 1);
  EXPECT_EQ(state.Side1[249].BoundIndex, -1);
  EXPECT_EQ(state.Side1[0].ObjectIndex, -1);
  EXPECT_EQ(state.Side2[100].LinkIndex, -1);
  EXPECT_EQ(ctrl.LearnPointStep, 0);
  // Entry keeps the first four bytes and clears the last two, while LeaveBattle clears all six.
  EXPECT_EQ(ctrl.SafeZone, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(ctrl.ScoreA, 0);
  EXPECT_EQ(ctrl.TorchCount, 0);
  EXPECT_EQ(ctrl.KillCount, 0);
  EXPECT_EQ(ctrl.EventScore[2], 0);
  EXPECT_EQ(ctrl.MessageValues[6], 0);
  EXPECT_EQ(ctrl.FirstStepPending, 1);
  EXPECT_EQ(ctrl.SceneEffectIndex[1], -1);
  EXPECT_EQ(ctrl.SceneEffectIndex[7], -1);
}

TEST_F(BattleCtrlTest, ChallengeIsAnsweredOnlyInArenaBattlesAndSectArtsClearedInContests) {
  ports.challengeWaiting = true;
  // The waiting challenge is set up once for all rounds, so the kind makes the difference: 12
  // answers it, 10 clears the other sects' arts, 3 does neither.
  for (const auto& [kind, answered, sect] : {std::tuple{12, true, false}, {3, false, false}, {10, false, true}}) {
    ResetBattleCtrl();
    ports.calls.clear();
    BattleCtrl().BattleKind = static_cast<std::uint8_t>(kind);
    BattleCtrl().EnterBattle();
    const auto has = [&](const std::string& call) {
      return std::find(ports.calls.begin(), ports.calls.end(), call) != ports.calls.end();
    };
    EXPECT_EQ(has("challenge answered"), answered) << kind;
    EXPECT_EQ(has("other sect arts cleared"), sect) << kind;
  }
}

TEST_F(BattleCtrlTest, AFailingWindowStepIsLoggedAndTheOthersRun) {
  ports.failingWindowStep = static_cast<int>(BattleWindowStep::Bank);
  BattleCtrl().CloseWindowsForBattle();
  // The bank step is logged although it fails, and the three after it still follow, so a failure
  // must not end CloseWindowsForBattle.
  EXPECT_EQ(ports.calls, (std::vector<std::string>{"close note form mode 2", "close tournament windows", "close bank",
                                                   "close bank storage", "close npc shop", "close crafting"}));
}

TEST_F(BattleCtrlTest, ReEnteringKeepsTheStateAndRunsTheOtherSteps) {
  BattleCtrl().EnterBattle();
  TGU_Fight* first = BattleState();
  first->Side1Count = 1;
  first->Side1[0].Id = 77;
  first->Side1[0].BoundIndex = 4;
  // A wrong count that re-entry must replace; it becomes 50 here, where the kind 12 battle above
  // has 250.
  first->FighterCount = 3;
  const std::size_t mark = ports.calls.size();
  BattleCtrl().EnterBattle();
  EXPECT_EQ(BattleState(), first);
  EXPECT_EQ(first->FighterCount, 50);
  EXPECT_EQ(first->Side1[0].BoundIndex, -1);
  EXPECT_EQ(first->AllFighters[0].Id, 77) << "the sides are merged again";
  // The view is reset as at battle entry: the talk from its start, no last action, the cell
  // origin of the field's size.
  first->TalkBase = 5;
  first->LastActionMs = 900;
  first->ViewX = -40;
  first->FieldWidth = 800;
  first->FieldHeight = 565;
  BattleCtrl().EnterBattle();
  EXPECT_EQ(first->TalkBase, 0);
  EXPECT_EQ(first->LastActionMs, -1000);
  EXPECT_EQ(first->ViewX, 0);
  EXPECT_EQ(first->CellOriginX, 304);
  EXPECT_EQ(first->CellOriginY, -282);
  EXPECT_EQ(first->GridMax, 35);
  const auto calls = CallsSince(mark);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "music Fight"), 0) << "no second state, no second music";
}

TEST_F(BattleCtrlTest, LeaveBattleFreesTheStateAndRestoresTheWorld) {
  // The track must be set before EnterBattle starts the battle music, because LeaveBattle is
  // expected to bring it back as the step "music village".
  ports.music = "village";
  BattleCtrl().BattleKind = 3;
  BattleCtrl().EnterBattle();
  BattleState()->ExitText = "back";
  BattleCtrl().FogShown = 1;
  BattleCtrl().SafeZone = {1, 1, 1, 1, 1, 1};
  ports.fog = true;
  const std::size_t mark = ports.calls.size();
  BattleCtrl().LeaveBattle();
  EXPECT_EQ(BattleState(), nullptr);
  // The art effects are stopped twice, before the scene music and again after the bar text.
  // Neither stop happens when there is no battle state, as the next test shows.
  EXPECT_EQ(CallsSince(mark),
            (std::vector<std::string>{"system buttons shown", "scene battle byte cleared", "own battle values cleared",
                                      "scene battle tables cleared", "fog freed", "thirteen pictures freed",
                                      "art effects stopped", "scene music and weather", "bar text back",
                                      "art effects stopped", "music village", "effect slots cleared",
                                      "scene effect finished"}));
  EXPECT_EQ(BattleCtrl().FogShown, 0);
  EXPECT_EQ(BattleCtrl().SafeZone, (std::array<std::uint8_t, 6>{}));
}

TEST_F(BattleCtrlTest, LeavingWithoutAStateStillRestoresTheWorldSide) {
  ports.shipSailing = true;
  BattleCtrl().LeaveBattle();
  EXPECT_EQ(ports.calls, (std::vector<std::string>{"system buttons shown", "ship controls shown",
                                                   "scene battle byte cleared", "own battle values cleared",
                                                   "scene battle tables cleared", "thirteen pictures freed",
                                                   "effect slots cleared", "scene effect finished"}));
}

TEST_F(BattleCtrlTest, TheGeneratorIsInjectableAndItsDrawsArePinned) {
  // Constructing the scripted generator puts it in place; it is not handed to the control.
  // Random(0) takes no number, so the scripted 2 is still there for Random(3). Random(1) does draw
  // although 0 is its only result, and dropping that draw would shift the numbers after it.
  test::ScriptedRng rng({4, 0, 2});
  EXPECT_EQ(BattleCtrl().Random(5), 4);
  EXPECT_EQ(BattleCtrl().Random(1), 0);
  EXPECT_EQ(BattleCtrl().Random(0), 0) << "no draw below 1";
  EXPECT_EQ(BattleCtrl().Random(3), 2);
  EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{5, 1, 3}));
}

}  // namespace
}  // namespace xv
