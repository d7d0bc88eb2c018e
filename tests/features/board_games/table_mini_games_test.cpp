// The small table games on a fake clock and a scripted generator: odd or even's bets, throws and
// verdict; the presses that count against an assassin and the two ways the sword game reports
// its end; inner force's refills and drain; clay dolls' stages; the river crossing's raft and
// rules; finding the cake's countdown, tries and draws.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "features/board_games/dirt_doll_game.h"
#include "features/board_games/inner_force.h"
#include "features/board_games/kill_assassin.h"
#include "features/board_games/pass_river.h"
#include "features/board_games/rov_want_cake.h"
#include "features/board_games/odd_even_game.h"
#include "platform/clock.h"
#include "screens/qe_control_form.h"
#include "tests/features/board_games/board_game_fixture.h"

namespace xv::test {
namespace {

// Shared base of the table games' fixtures. The wall clock and the random generator both read
// members of this object, so a test controls time through `elapsed` and chance through `draws`.
class TableMiniGameTest : public BoardGameTest {
 protected:
  void SetUp() override {
    BoardGameTest::SetUp();
    platform::SetWallClockFromElapsedForTests([this] { return elapsed; });
    // An empty queue yields 0, and a scripted value is reduced modulo the range asked for, so a 9
    // drawn from a range of 5 counts as 4. A draw that a test forgot to script is therefore a
    // silent 0, not a failure.
    SetMiniGameRandomSource([this](std::uint32_t n) {
      if (draws.empty()) return 0u;
      const std::uint32_t v = draws.front();
      draws.pop_front();
      return v % n;
    });
  }
  void TearDown() override {
    // Both callbacks capture this fixture, so they are removed before it is destroyed.
    SetMiniGameRandomSource(nullptr);
    platform::ResetClocksForTests();
    BoardGameTest::TearDown();
  }
  // Frames of `step` ms, `ms` in all.
  void Run(std::uint32_t ms, std::uint32_t step = 20) {
    // The clock moves before each frame, and the total is rounded up to whole steps: Run(10) makes
    // one 20 ms frame, Run(0) none. Once the game has closed, the loop stops and `elapsed` stays
    // where it was.
    for (std::uint32_t t = 0; t < ms && RunningMiniGame() != nullptr; t += step) {
      elapsed += step;
      Frame(0, 0, step);
    }
  }
  void Click(std::int32_t x, std::int32_t y) { Scene().MiniGameMouseDown(platform::MouseButton::mbLeft, 0, x, y); }

  // The two leave requests at the head of what was sent.
  void ExpectLeft() {
    // The requests are compared from the head of the list, so whatever was sent earlier must have
    // been drained with Sent() beforehand; the Start helpers do that.
    EXPECT_EQ(RunningMiniGame(), nullptr);
    const std::vector<std::string> sent = Sent();
    // Guards the two-element range below. A fatal assertion in a helper returns from the helper
    // only, so the calling test goes on.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2), (std::vector<std::string>{"98BE0303", "98160500"}));
  }

  std::uint64_t elapsed = 0;
  std::deque<std::uint32_t> draws;
};

class OddEvenTest : public TableMiniGameTest {
 protected:
  // The cast gives null both when no game runs and when another kind does, so a null result serves
  // as the check that the game has closed.
  Tmir_OddEvenGame* Game() { return dynamic_cast<Tmir_OddEvenGame*>(RunningMiniGame()); }
  void Start() {
    Scene().StartMiniGame(kOddEvenGameNumber);
    ASSERT_NE(Game(), nullptr);
    // 7 is neither the 1 of a win nor the 0 of a loss, so a result that the game left untouched
    // can be told apart.
    MiniGameResult = 7;
    Sent();
  }
  // Frames until the dice show (at most 4 s).
  void UntilVerdict() {
    // Steps of 10 ms stop close to the frame in which tick 13 is reached, which keeps the 3 s
    // measured from the verdict accurate to a frame. Running out of tries is not reported here;
    // the expectations after it fail instead.
    for (int i = 0; i < 400 && Game() != nullptr && Game()->ShakeTicks != 13; ++i) Run(10, 10);
  }
  static constexpr std::int32_t kThrow[2] = {210, 430}, kOdd[2] = {160, 90}, kEven[2] = {160, 160};
};

TEST_F(OddEvenTest, AThrowWaitsForABetAndTheDiceDecide) {
  struct Case {
    const std::int32_t* bet;
    std::int32_t result;
  };
  for (const Case c : {Case{kOdd, 1}, Case{kEven, 0}}) {
    Start();
    // The dice fields hold the draws, one less than the faces. Adding one to both leaves the
    // parity alone: 1 + 4 = 5 and 2 + 5 = 7 are both odd, so the odd bet wins and the even bet
    // loses.
    draws = {1, 4};  // 2 and 5
    Click(kThrow[0], kThrow[1]);
    Run(400);
    EXPECT_EQ(Game()->Shaking, 0) << "no bet: nothing shakes";
    Click(c.bet[0], c.bet[1]);
    Run(20);
    EXPECT_EQ(Game()->Shaking, 1) << "the bet starts the waiting throw";
    UntilVerdict();
    EXPECT_EQ(std::tuple(Game()->Die1, Game()->Die2, MiniGameResult), std::tuple(1, 4, c.result));
    // 2980 ms and then 40 more bracket the 3 s between verdict and closing: the game must still be
    // there after the first run and gone after the second.
    Run(2980);
    ASSERT_NE(Game(), nullptr);
    Run(40);
    EXPECT_EQ(Game(), nullptr);
    const std::vector<std::string> sent = Sent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2), (std::vector<std::string>{"98BE0303", "98160500"}));
  }
}

TEST_F(OddEvenTest, TheGameClosesThreeSecondsAfterTheFirstVerdictWithTheLastOneShown) {
  Start();
  draws = {1, 4, 0, 0};
  Click(kOdd[0], kOdd[1]);
  Click(kThrow[0], kThrow[1]);
  UntilVerdict();
  EXPECT_EQ(MiniGameResult, 1);
  Click(kThrow[0], kThrow[1]);  // again: 0 and 0, an even sum
  UntilVerdict();
  EXPECT_EQ(MiniGameResult, 0);
  // 400 ms is far less than 3 s, so a closing timer restarted by the second verdict would leave
  // the game open here.
  Run(400);
  EXPECT_EQ(Game(), nullptr) << "3 s after the first verdict";
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(OddEvenTest, ABetChangedAfterTheVerdictKeepsTheOutcomeAndLeavingEarlyReportsNothing) {
  Start();
  draws = {1, 4};
  Click(kOdd[0], kOdd[1]);
  Click(kThrow[0], kThrow[1]);
  UntilVerdict();
  // The throw was odd, so judging the new even bet would turn the 1 into a 0. The result is
  // settled when the dice show.
  Click(kEven[0], kEven[1]);
  Run(3100);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_EQ(MiniGameResult, 1);
  Start();
  Click(500, 430);  // leave
  Run(20);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_EQ(MiniGameResult, 7);
}

class KillAssassinTest : public TableMiniGameTest {
 protected:
  Tmir_KillAssassin* Game() { return dynamic_cast<Tmir_KillAssassin*>(RunningMiniGame()); }
  void Start(std::int32_t number, std::uint32_t kind) {
    // The first draw picks the kind of the first assassin. Assigning the whole queue also discards
    // values left over from an earlier case.
    draws = {kind};
    Scene().StartMiniGame(number);
    ASSERT_NE(Game(), nullptr);
    Sent();
    Run(40);
    Click(700, 100);  // the starting press, off the runner
    Run(600);         // its slash is over
  }
  // Frames until the assassin stands ready to strike.
  void UntilArrived() {
    // Gives up after 4 s without reporting it. There is no null check, so the game must be running
    // when this is called.
    for (int i = 0; i < 200 && Game()->Step != 5; ++i) Run(20);
  }
  void PressIn(const PixelRect& r) { Click(r.left + 10, r.top + 10); }
};

TEST_F(KillAssassinTest, OnlyOnePressActsPerAssassinAndOnlyBeforeTheStrike) {
  struct Case {
    const char* name;
    std::uint32_t kind;
    int approachPresses;
    std::uint32_t waitMs;
    std::uint16_t kills;
  };
  const Case cases[] = {
      {"in time", 0, 0, 0, 1},
      {"kind 1 in time", 1, 0, 0, 1},
      {"a press during the approach uses up the one press", 0, 1, 0, 0},
      {"256 presses during the approach do not wrap the count round", 0, 256, 0, 0},
      {"after the strike", 0, 0, 600, 0},
      {"the dart thrower", 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The starting press is not counted: it and one more act during the first assassin.
    Start(kKillAssassinGame, c.kind);
    // A press off the assassin counts as well. 256 of them would bring a count kept in eight bits
    // back to 0 and so allow the kill that this case rules out.
    for (int i = 0; i < c.approachPresses; ++i) Click(700, 100);
    UntilArrived();
    // With 0 ms no frame runs, so the press falls in the very frame of arrival; 600 ms lets the
    // strike come first.
    Run(c.waitMs);
    PressIn(Game()->Assassins[c.kind].HitRect);
    EXPECT_EQ(Game()->Kills, c.kills) << c.name;
    FreeRunningMiniGame();
  }
}

TEST_F(KillAssassinTest, TheNextAssassinComesASecondAfterTheKillWithItsPressBack) {
  Start(kKillAssassinGame, 0);
  UntilArrived();
  // Queued before the kill, so that the next assassin is of kind 1 and differs visibly from the
  // first.
  draws = {1};
  PressIn(Game()->Assassins[0].HitRect);
  PressIn(Game()->Assassins[0].HitRect);
  EXPECT_EQ(Game()->Kills, 1) << "the second press acts no more";
  // 980 ms stays short of the one second and the next 40 ms pass it, which pins the return to that
  // interval.
  Run(980);
  EXPECT_EQ(Game()->AssassinGone, 1);
  Run(40);
  EXPECT_EQ(std::tuple(int(Game()->AssassinGone), int(Game()->Kind), int(Game()->Presses)), std::tuple(0, 1, 0));
  UntilArrived();
  PressIn(Game()->Assassins[1].HitRect);
  EXPECT_EQ(Game()->Kills, 2);
}

TEST_F(KillAssassinTest, TenKillsWinAndTheTableIsLeftThreeSecondsLater) {
  Start(kKillAssassinGame, 0);
  UntilArrived();
  // Only the tenth kill is played; the count is set by hand to skip nine rounds.
  Game()->Kills = 9;
  PressIn(Game()->Assassins[0].HitRect);
  Run(20);
  EXPECT_EQ(std::tuple(int(Game()->Ended), int(Game()->Lost), MiniGameResult), std::tuple(1, 0, 1));
  Sent();
  Run(3100);
  EXPECT_EQ(Game(), nullptr);
  const std::vector<std::string> sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2), (std::vector<std::string>{"98BE0303", "98160500"}));
}

TEST_F(KillAssassinTest, NineKillsAtSixtySecondsLose) {
  Start(kKillAssassinGame, 0);
  Game()->Kills = 9;
  // Moving the start back by 60 s reaches the time limit in the next frame, without running 3000
  // frames.
  Game()->PlayStart = FrameClock - 60000;
  Run(20);
  EXPECT_EQ(std::tuple(int(Game()->Ended), int(Game()->Lost), MiniGameResult), std::tuple(1, 1, 0));
}

TEST_F(KillAssassinTest, TheEventFormReportsWithTheResultMessageUnderEventKindThree) {
  // In the result message these appear as 16-bit values, low byte first: 0x10005 loses its upper
  // half and becomes 0500, 2 becomes 0200, and 700, which is 0x2BC, becomes BC02.
  ControlForm()->EventState.MiniGameValues = {0x10005, 2, 700};
  struct Case {
    std::int32_t number;
    std::uint8_t eventKind;
    bool leavesTable;
  };
  for (const Case c : {Case{kKillAssassinEventGame, 3, false}, Case{kKillAssassinEventGame, 2, true},
                       Case{kKillAssassinGame, 3, true}}) {
    ControlForm()->EventKind = c.eventKind;
    Start(c.number, 0);
    Game()->PlayStart = FrameClock - 60000;
    Run(3200);
    EXPECT_EQ(Game(), nullptr);
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // Both conditions are needed for the result message: the event game under event kind 2 and the
    // plain game under kind 3 each begin with the leave request instead.
    EXPECT_EQ(sent[0], c.leavesTable ? "98BE0303" : "317C05000200BC0201") << c.number << " " << int(c.eventKind);
  }
}

class InnerForceTest : public TableMiniGameTest {
 protected:
  Tmir_InterForce* Game() { return dynamic_cast<Tmir_InterForce*>(RunningMiniGame()); }
  void Start() {
    Scene().StartMiniGame(kInnerForceGame);
    ASSERT_NE(Game(), nullptr);
    MiniGameResult = 7;
    Run(40);
    Click(10, 10);  // the starting press
    Sent();
  }
  std::vector<int> Drains() {
    std::vector<int> out;
    for (const Rmir_ForceMan& man : Game()->Men) out.push_back(man.Drain);
    return out;
  }
};

// Drain counts what a man has lost, so 0 is full and a click takes one off. From 3, two clicks at
// x 300 leave 1 and one at x 370 leaves 2; the click in the gap at 338 reaches neither.
TEST_F(InnerForceTest, ClicksRefillOnlyTheManUnderThemAndNeverBelowEmpty) {
  Start();
  Run(20);
  Game()->Men[0].Drain = 3;
  Game()->Men[1].Drain = 3;
  Click(338, 300);  // the gap between the first two
  Click(300, 300);
  Click(300, 300);
  Click(370, 300);
  EXPECT_EQ(Drains(), (std::vector<int>{1, 2, 0, 0, 0, 0}));
  Click(440, 300);  // the third, already full
  EXPECT_EQ(Drains()[2], 0);
}

TEST_F(InnerForceTest, ALateFrameDrainsAStepPerUnitAtRandom) {
  Start();
  draws = {5, 1, 2, 3, 1};  // the first draw is made and not used
  // A single 200 ms frame, not ten short ones, covers four units. The 5 is skipped, then 1, 2, 3,
  // 1 give man 1 two steps and men 2 and 3 one each.
  Run(200, 200);
  EXPECT_EQ(Drains(), (std::vector<int>{0, 2, 1, 1, 0, 0}));
  draws = {4};
  // In a frame of one unit the first draw is the one used. Were it skipped here too, the empty
  // queue would yield 0 and man 0 would drain instead of man 4.
  Run(80, 80);  // one unit: the drawn man
  EXPECT_EQ(Drains(), (std::vector<int>{0, 2, 1, 1, 1, 0}));
}

TEST_F(InnerForceTest, ARingPastFifteenLosesAtOnceAndTheWinStopsTheDrain) {
  Start();
  Game()->Men[3].Drain = 16;
  Run(20);
  EXPECT_EQ(std::tuple(int(Game()->Lost), MiniGameResult), std::tuple(1, 0));
  // The table is still open exactly 6 s after the loss and closes with the next frame.
  Run(6000);
  ASSERT_NE(Game(), nullptr);
  Run(20);
  ExpectLeft();

  Start();
  Game()->PlayStart = FrameClock - 60000;
  Run(20);
  EXPECT_EQ(std::tuple(int(Game()->Won), MiniGameResult), std::tuple(1, 1));
  // Set only after the win, so that both a refill by the click and a further drain would change
  // the 3.
  Game()->Men[0].Drain = 3;
  Click(300, 300);
  Run(1000);
  EXPECT_EQ(Drains(), (std::vector<int>{3, 0, 0, 0, 0, 0})) << "no refill and no drain after the win";
  Run(5100);
  ExpectLeft();
}

class DirtDollTest : public TableMiniGameTest {
 protected:
  Tmir_FindDirtDollGame* Game() { return dynamic_cast<Tmir_FindDirtDollGame*>(RunningMiniGame()); }
  void Start() {
    // Six backgrounds, then kind, x and y of each of the three dolls.
    draws = {0, 1, 2, 3, 4, 5, 0, 100, 100, 1, 200, 100, 2, 300, 100};
    Scene().StartMiniGame(kDirtDollGame);
    ASSERT_NE(Game(), nullptr);
    MiniGameResult = 7;
    Sent();
  }
};

TEST_F(DirtDollTest, ADollIsCaughtOnlyByItsCornerAfterTheIntroduction) {
  Start();
  // A doll's corner is its draw shifted by 92 and 25: 100, 100 gives 192, 125. The same shift
  // turns the later draws 10, 20 into 102, 45.
  EXPECT_EQ(std::tuple(Game()->Dolls[0].X, Game()->Dolls[0].Y), std::tuple(192, 125));
  Click(193, 126);
  EXPECT_EQ(Game()->CaughtInStage, 0) << "the introduction's 10 s";
  Run(10020);
  Click(192 + 7, 126);
  EXPECT_EQ(Game()->CaughtInStage, 0) << "7 pixels right of the corner";
  Click(192 + 5, 125 + 9);
  Click(292, 125);
  EXPECT_EQ(std::tuple(int(Game()->CaughtInStage), int(Game()->Stage())), std::tuple(2, 1));
  // Queued before the click, because the press that catches the last doll also places the dolls of
  // stage 2. Only the first doll is scripted; draws beyond these three yield 0.
  draws = {2, 10, 20};
  Click(392, 125);  // the last doll: stage 2 begins in the same press
  EXPECT_EQ(std::tuple(int(Game()->Stage()), int(Game()->CaughtInStage), int(Game()->CaughtTotal), int(Game()->Intro)),
            std::tuple(2, 0, 3, 1));
  EXPECT_EQ(std::tuple(int(Game()->Dolls[0].Kind), Game()->Dolls[0].X, Game()->Dolls[0].Y), std::tuple(2, 102, 45));
}

TEST_F(DirtDollTest, ATimedOutStageLosesAndLeavesFiveSecondsLater) {
  // Both values fit 50000 less the elapsed milliseconds, cut to whole seconds: 39999 gives 39 and
  // 1 gives 0.
  EXPECT_EQ(Tmir_FindDirtDollGame::SecondsLeft(4, 10001), 39);
  EXPECT_EQ(Tmir_FindDirtDollGame::SecondsLeft(4, 49999), 0);
  Start();
  Game()->CaughtInStage = 3;
  Game()->NextStage(1);
  Run(40020);
  EXPECT_EQ(std::tuple(int(Game()->CanClick), MiniGameResult), std::tuple(0, 0));
  Run(4980);
  ASSERT_NE(Game(), nullptr) << "the missed dolls blink for 5 s";
  Run(40);
  ExpectLeft();
}

TEST_F(DirtDollTest, ClearingTheSixthStageWins) {
  Start();
  Game()->StageFlags = {1, 1, 1, 1, 1, 1, 0};
  // One catch short of clearing the stage. The flags are set directly, without NextStage, so the
  // first doll still stands at its stage 1 corner, where the click below finds it.
  Game()->CaughtInStage = 17;
  Game()->CanClick = 1;
  Click(192, 125);
  EXPECT_EQ(Game()->Stage(), 7);
  Run(20);
  EXPECT_EQ(MiniGameResult, 1);
  Run(5000);
  ExpectLeft();
}

class PassRiverTest : public TableMiniGameTest {
 protected:
  Tmir_PassRiver* Game() { return dynamic_cast<Tmir_PassRiver*>(RunningMiniGame()); }
  void Start() {
    Scene().StartMiniGame(kPassRiverGame);
    ASSERT_NE(Game(), nullptr);
    MiniGameResult = 7;
    Run(40);
    Click(10, 10);
    Sent();
  }
  // Reads the role's present position, so the same call works on either bank and on the raft.
  void ClickRole(int i) { Click(Game()->Roles[i].X + 5, Game()->Roles[i].Y + 5); }
  void Row() {
    Click(440, 440);
    for (int i = 0; i < 200 && Game() != nullptr && Game()->RaftMoving != 0; ++i) Run(20);
  }
};

TEST_F(PassRiverTest, OnlyAHeroOrAnElderRowsAndTheRaftTakesTwo) {
  Start();
  ClickRole(1);
  ClickRole(3);
  ClickRole(4);  // a third: nobody boards
  EXPECT_EQ(std::tuple(int(Game()->Roles[1].Seat), int(Game()->Roles[3].Seat), int(Game()->Roles[4].OnRaft)),
            std::tuple(1, 2, 0));
  Click(440, 440);
  // Two passengers who cannot row leave the raft where it is and raise the NoRower flag.
  EXPECT_EQ(std::tuple(int(Game()->NoRower), int(Game()->RaftMoving)), std::tuple(1, 0));
  ClickRole(3);  // steps off, back to its bank
  EXPECT_EQ(std::tuple(Game()->Roles[3].X, int(Game()->Seat2Taken)), std::tuple(145, 0));
}

TEST_F(PassRiverTest, TheHeroRowingAwayFromTheBanditBreaksTheRuleAtTheFirstStep) {
  Start();
  ClickRole(0);
  Click(440, 440);
  for (int i = 0; i < 10 && Game()->RaftX == 135; ++i) Run(20);
  // One step of the raft is 8 pixels, from 135 to 143. The broken rule shows one frame later, long
  // before the raft lands.
  EXPECT_EQ(Game()->RaftX, 143);
  Run(20);
  EXPECT_EQ(std::tuple(int(Game()->BanditAttack), int(Game()->Failed), MiniGameResult), std::tuple(1, 1, 0));
  Run(3020);
  ExpectLeft();
}

TEST_F(PassRiverTest, TheFarBankIsOutOfReachAndTheClockFailsTheGame) {
  Start();
  ClickRole(0);
  ClickRole(1);
  Row();
  EXPECT_EQ(std::tuple(Game()->RaftX, int(Game()->Roles[1].OnRight), int(Game()->Failed)), std::tuple(391, 1, 0));
  ClickRole(1);  // the bandit steps off on the right
  EXPECT_EQ(std::tuple(Game()->Roles[1].X, int(Game()->Roles[1].FacingRight)), std::tuple(650, 1));
  Row();  // the hero rows back alone
  // The way back ends at 127, which is 8 pixels left of the 135 where the raft began.
  EXPECT_EQ(std::tuple(Game()->RaftX, int(Game()->Failed)), std::tuple(127, 0));
  ClickRole(1);
  EXPECT_EQ(Game()->Roles[1].OnRaft, 0) << "the raft is on the other side";
  Game()->PlayStart = FrameClock - 120000;
  Run(20);
  // Failing by the clock leaves the 7 from Start in place, whereas a broken rule writes 0.
  EXPECT_EQ(std::tuple(int(Game()->Failed), MiniGameResult), std::tuple(1, 7)) << "the clock alone reports nothing";
  Run(3020);
  ExpectLeft();
}

TEST_F(PassRiverTest, EveryoneAcrossWinsAndLeavesSixSecondsLater) {
  Start();
  // Sets the bank flags by hand; the next frame finds all roles on the right and declares the win
  // without a crossing.
  for (Rmir_RiverRole& role : Game()->Roles) {
    role.OnLeft = 0;
    role.OnRight = 1;
  }
  Run(20);
  EXPECT_EQ(MiniGameResult, 1);
  Run(5960);
  ASSERT_NE(Game(), nullptr);
  Run(60);
  ExpectLeft();
}

TEST_F(PassRiverTest, EveryoneAcrossBeforeTheMarkIsAWinOnly) {
  Start();
  // Leaves 3 s to the 120 s limit, less than the 6 s for which the win is shown, so the limit
  // passes while the game is still open.
  Game()->PlayStart = FrameClock - 117000;
  for (Rmir_RiverRole& role : Game()->Roles) {
    role.OnLeft = 0;
    role.OnRight = 1;
  }
  Run(20);
  EXPECT_EQ(MiniGameResult, 1);
  Run(4000);  // past the 120-s mark
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Game()->Failed, 0);
  Run(2100);
  EXPECT_EQ(MiniGameResult, 1);
  ExpectLeft();
}

class WantCakeTest : public TableMiniGameTest {
 protected:
  TROV_WantCake* Game() { return dynamic_cast<TROV_WantCake*>(RunningMiniGame()); }
  void Start() {
    // This game also needs the monotonic clock. Deriving it from `elapsed` keeps it in step with
    // the frames.
    platform::SetMonotonicClockForTests([this] { return 1000000 + elapsed; });
    Scene().StartMiniGame(kWantCakeGame);
    ASSERT_NE(Game(), nullptr);
    MiniGameResult = 7;
    Sent();
  }
  // The centre of cell 4c + r + 1.
  void ClickCell(std::int32_t cell) {
    // Cells are numbered down the columns, four to a column: cell 7 is column 1, row 2, with its
    // centre at 267, 307.
    const std::int32_t c = (cell - 1) / 4, r = (cell - 1) % 4;
    Click(167 + 100 * c, 107 + 100 * r);
  }
};

TEST_F(WantCakeTest, TheIntroCountsDownThenTheClockRuns) {
  Start();
  std::vector<std::int32_t> shown;
  for (int s = 0; s < 5; ++s) {
    shown.push_back(Game()->SecondsLeft() - 100);
    // With no draws queued, a click on cell 1 would be a find, so an intro that let clicks through
    // would show in the count of tries.
    ClickCell(1);
    Run(1000);
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(Game()->Tries, 5) << "clicks during the intro are ignored";
  Run(40);  // the intro's 5 s run from its first frame
  EXPECT_TRUE(Game()->Playing);
  EXPECT_EQ(Game()->SecondsLeft(), 100);
  // Outside the cells, the gaps between them, or the right button: nothing changes.
  Click(134, 107);
  Click(210, 107);
  Scene().MiniGameMouseDown(platform::MouseButton::mbRight, 0, 167, 107);
  EXPECT_EQ(std::tuple(int(Game()->Tries), Game()->MissShown), std::tuple(5, false));
  // Time up: result 0, reported three seconds later.
  Run(100000);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(std::tuple(int(Game()->State), MiniGameResult), std::tuple(int(TROV_WantCake::kEnded), 0));
  Run(3020);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(WantCakeTest, TheFifthClickEndsTheGameEitherWay) {
  struct Case {
    std::int32_t lastCell;
    std::deque<std::uint32_t> lastDraws;
    std::int32_t result;
  } cases[] = {{7, {4, 4, 4, 4}, 0},  // cell 7 never hides it
               {12, {0, 0, 3}, 1},    // 1, 2, then 3 x 4
               {20, {0, 0, 0, 4}, 1},
               {1, {0}, 1}};
  for (const Case& c : cases) {
    Start();
    Run(5020);
    for (int k = 0; k < 4; ++k) {
      draws = {4, 4, 4, 4};  // 5, 10, 15, 20: no find for cell 7
      ClickCell(7);
    }
    EXPECT_EQ(std::tuple(int(Game()->Tries), int(Game()->State)), std::tuple(1, int(TROV_WantCake::kRunning)));
    // The k-th test compares the cell with k times the draw plus one. Cell 12 fails with 1 and 2
    // and is found by 3 x 4; cell 20 needs all four tests, ending in 4 x 5.
    draws = c.lastDraws;
    ClickCell(c.lastCell);
    EXPECT_EQ(std::tuple(int(Game()->State), MiniGameResult, Game()->Found),
              std::tuple(int(TROV_WantCake::kEnded), c.result, c.result == 1))
        << c.lastCell;
    ClickCell(c.lastCell);
    EXPECT_EQ(Game()->Tries, 0) << "no click after the end";
    Run(3040);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(MiniGameResult, c.result);
  }
  // A find names the game's dark-iron token.
  EXPECT_EQ(platform::GbkToUtf8(TROV_WantCake::FoundMessage()), "找到了玄铁令");
}

TEST_F(WantCakeTest, AFindInTheLastSecondsKeepsItsResultPastTheTimeLimit) {
  Start();
  Run(5020);
  Run(98000);  // 103 s after the start
  ASSERT_EQ(Game()->State, TROV_WantCake::kRunning);
  draws = {0};
  ClickCell(1);
  ASSERT_TRUE(Game()->Found);
  // The intro and the 100 s of play end about 105 s after the start. The find came at 103 s, so
  // 2.5 s later the limit is past but the 3 s of the end display are not.
  Run(2500);  // the limit passes while the end is shown
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(MiniGameResult, 1);
  Run(600);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_EQ(MiniGameResult, 1);
}

TEST_F(WantCakeTest, OnlyThirteenCellsCanHideTheToken) {
  std::vector<std::int32_t> can;
  for (std::int32_t cell = 1; cell <= TROV_WantCake::kCells; ++cell)
    for (std::uint32_t r = 0; r < 5; ++r)
      for (int k = 0; k < 4; ++k) {
        // The queue is refilled for each trial, since a trial may stop early and leave draws
        // behind. Each 9 counts as 4 in a range of five, which gives the factor 5.
        draws = std::deque<std::uint32_t>(4, 9);  // 5, 10, 15, 20 ...
        draws[static_cast<std::size_t>(k)] = r;  // ... but r in the k-th test
        if (TROV_WantCake::FindsToken(cell) && (can.empty() || can.back() != cell)) can.push_back(cell);
      }
  // These are the products of 1 to 4 with 1 to 5. The rest, such as 7, 11 and 14, are no such
  // product.
  EXPECT_EQ(can, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 20}));
}

}  // namespace
}  // namespace xv::test
