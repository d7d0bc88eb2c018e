// The dice tables and the word lottery: the messages that open, drive and end both tables, the
// single table's stakes, throws, repeat, leaving and result, the team table's turns, countdown,
// roll, leaving rules and result lines, and the word lottery's tickets, draw and broadcast.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_gameset.h"
#include "client/server_message_table.h"
#include "core/gbk_text.h"
#include "features/minigames/dice_messages.h"
#include "features/minigames/tlf_dice.h"
#include "features/minigames/tlf_multi_dice.h"
#include "messages/family_test_support.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "fixture_writers/dice_bodies.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "world/characters/qe_group.h"
#include "world/characters/world_population.h"
#include "world/scene/mini_game_host.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using namespace xv::fixture;
using platform::MouseButton;

// Drives the dice tables and the word lottery from both ends: server bodies enter by message code,
// clicks enter through the scene, and the outcome is read from the table's state, the role's
// money, the notes and the send queues. Time is a counter that moves only in Tick, so every cup,
// countdown and result pause is measured in exact frames. A single table is opened and shaken
// before stakes are typed; a team table needs its group made first. Some tests set a table's state
// directly to reach a late stage without playing up to it.
constexpr std::int32_t kLeader = 500, kMemberA = 501, kMemberB = 502, kMemberC = 503, kMemberD = 504;

class DiceTest : public FamilyTest {
 protected:
  // The clock lambda captures this fixture, so TearDown has to reset the clocks before the fixture
  // is gone. The send queues are cleared last, which makes the first look at Sent() show only what
  // the test itself caused.
  void SetUp() override {
    FamilyTest::SetUp();
    platform::SetWallClockFromElapsedForTests([this] { return elapsedMs; });
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateGameSet();
    RegisterDiceMessageHandlers();
    OwnRole().OwnId = kOwnId;
    OwnRole().Money = 50000;
    Scene().SceneKind = kSceneTileMap;
    Ctrl().Commute().ClearSendQueues();
  }
  // Undoes SetUp from its end backwards. Several tests finish with a table still open, and the
  // tables are reached through global accessors, so both are freed here first; otherwise the next
  // test would start with the old one.
  void TearDown() override {
    FreeDiceHandle();
    FreeMultiDiceHandle();
    ResetDiceHandlePorts();
    DestroyGameSet();
    DestroyUiSystem();
    platform::ResetClocksForTests();
    FamilyTest::TearDown();
  }

  void Receive(std::uint8_t code, const Bytes& body) { DispatchToHandler(Ctrl(), code, body); }
  // Advances the clock before each draw, so a draw sees the time at the end of its frame. A span
  // that is not a multiple of 20 is rounded up: 50 would run three frames, 60 ms.
  void Tick(std::uint64_t ms) {
    // The tables step on every frame; 20 ms frames as the client runs them.
    for (std::uint64_t t = 0; t < ms; t += 20) {
      elapsedMs += 20;
      Scene().DiceDraw();
    }
  }
  // Sends the press and the release at the same point, which makes a full click. No frame runs in
  // between, so a click takes no time on the test clock.
  void Press(std::int32_t x, std::int32_t y, MouseButton button = MouseButton::mbLeft) {
    Scene().DiceMouseDown(button, 0, x, y);
    Scene().DiceMouseUp(button, 0, x, y);
  }
  // A stake typed for the area at (x, y).
  void Stake(std::int32_t x, std::int32_t y, const char* amount) {
    // The click has to open the input form before the answer can reach the table, so this works
    // only for a point inside an area while bets are open.
    Press(x, y);
    TextInputForm()->Answer(true, amount);
  }
  // The single table opened and shaken until the bets are open.
  TLF_DiceHandle& OpenSingle() {
    Receive(154, DiceTableOpens(1));
    // Shaking ends between 1700 and 1900 ms, so 2000 ms leaves the table in its betting state.
    Tick(2000);
    return *DiceHandle();
  }
  // The own group: the leader and the members in order.
  void MakeGroup(std::int32_t leader, const std::vector<std::int32_t>& members) {
    // The group must exist before members are added, since they are added by its leader's id. The
    // order given here is the seating order at the team table: the leader takes seat 0 and the
    // first member seat 1.
    GroupManager()->AddGroup(leader, "Band");
    for (std::int32_t m : members) GroupManager()->AddMemberTo(leader, m);
    GroupManager()->OwnGroup = leader;
  }
  // Call MakeGroup first. The seats and the starting state, which differs between leader and
  // member, are already set when this returns.
  TLF_MultiDiceHandle& OpenTeam() {
    Receive(154, DiceTableOpens(3));
    return *MultiDiceHandle();
  }
  void Team(const Bytes& body) { Receive(171, body); }
  // What was sent since the last look, in hex.
  std::vector<std::string> Sent() {
    // The base class name is needed: this method hides the inherited one, and an unqualified call
    // would recurse without end.
    std::vector<std::string> out = FamilyTest::Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }

  // Only Tick moves this, so messages and clicks between two ticks all happen at the same instant.
  std::uint64_t elapsedMs = 1000;
  ToolkitScope toolkit;
};

// Area 5 (320, 202, 385, 241) and area 22 (191, 155, 247, 235); the buttons.
constexpr std::int32_t kArea5X = 330, kArea5Y = 210, kArea22X = 200, kArea22Y = 160;
// These are the single table's buttons, in one row at y 410. The team tests press their own
// coordinates.
constexpr std::int32_t kThrowX = 130, kRepeatX = 320, kLeaveX = 520, kButtonY = 410;

TEST_F(DiceTest, SingleTableOpensOnceAndAResultWithoutItChangesNothing) {
  // The body carries a money value of 1. With no table open it must not reach the role, so the
  // 50000 from SetUp stays.
  Receive(155, DiceThrown(1, 2, 3, 1));
  EXPECT_EQ(OwnRole().Money, 50000u);
  Scene().SceneKind = kSceneTileMap;
  Receive(154, DiceTableOpens(1));
  ASSERT_NE(DiceHandle(), nullptr);
  EXPECT_EQ(Scene().SceneKind, kSceneDice);
  EXPECT_EQ(Scene().DiceKind, 0);
  // A second start keeps the scene the first one will return to.
  Receive(154, DiceTableOpens(1));
  EXPECT_EQ(DiceHandle()->SavedSceneKind, kSceneTileMap);
  // Row 4 is the game master's list of locked accounts: a table's body is none and is refused.
  EXPECT_ANY_THROW(Receive(154, DiceTableOpens(4)));
  EXPECT_EQ(MultiDiceHandle(), nullptr);
}

// The two checks bracket the end of the shaking: still going at 1700 ms, finished by 1900 ms.
TEST_F(DiceTest, ShakingTakesThreeCyclesBeforeTheBetsOpen) {
  Receive(154, DiceTableOpens(1));
  Tick(1700);
  EXPECT_EQ(DiceHandle()->State, TLF_DiceHandle::kShaking);
  Tick(200);
  EXPECT_EQ(DiceHandle()->State, TLF_DiceHandle::kBetting);
}

// A new stake on an area first gives back the old one: 3000 and then 1000 leaves 50000 - 1000 =
// 49000, not 46000. Refused amounts leave the earlier stake standing.
TEST_F(DiceTest, TypedStakesReplaceAndKeepTheLimits) {
  TLF_DiceHandle& table = OpenSingle();
  Stake(kArea5X, kArea5Y, "3000");
  Stake(kArea5X, kArea5Y, "1000");
  EXPECT_EQ(table.Areas[5].Stake, 1000);
  EXPECT_EQ(table.TotalStake, 1000);
  EXPECT_EQ(OwnRole().Money, 49000u);
  // One above the limit of 10000, which is the refusal that produces the note. The 600 typed with
  // only 500 in hand is refused without a note, so exactly one is expected below.
  Stake(kArea5X, kArea5Y, "10001");
  OwnRole().Money = 500;
  Stake(kArea22X, kArea22Y, "600");
  Stake(kArea22X, kArea22Y, "0");
  EXPECT_EQ(table.Areas[5].Stake, 1000);
  EXPECT_EQ(table.Areas[22].Stake, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"每次下注不可超过一万元"});
  // No area may stay marked as being typed for, also after a refused amount.
  EXPECT_EQ(table.Entering, 0);
}

TEST_F(DiceTest, RightClicksReturnStakesOnlyWhileBetting) {
  TLF_DiceHandle& table = OpenSingle();
  Stake(kArea5X, kArea5Y, "2000");
  Press(kArea5X, kArea5Y, MouseButton::mbRight);
  EXPECT_EQ(table.Areas[5].Stake, 0);
  EXPECT_EQ(OwnRole().Money, 50000u);
  Stake(kArea5X, kArea5Y, "2000");
  Press(kThrowX, kButtonY);
  // The last argument is the role's money after the throw. Here it equals what was left after
  // staking, 50000 - 2000, so a stake wrongly returned by the right click below would show up as
  // 50000.
  Receive(155, DiceThrown(1, 1, 1, 48000));
  Press(kArea5X, kArea5Y, MouseButton::mbRight);
  EXPECT_EQ(table.Areas[5].Stake, 2000);
  EXPECT_EQ(OwnRole().Money, 48000u);
}

TEST_F(DiceTest, ThrowsSendTheBetsEachTimeAndNothingWithoutAStake) {
  OpenSingle();
  Press(kThrowX, kButtonY);
  EXPECT_TRUE(Sent().empty());
  Stake(kArea22X, kArea22Y, "10000");
  Stake(kArea5X, kArea5Y, "300");
  Press(kThrowX, kButtonY);
  Press(kThrowX, kButtonY);
  // The body lists area and amount pairs in area order, not in the order of betting: 05 with 2c01
  // (300, low byte first), then 16 (area 22) with 1027 (10000). The second press sends the same
  // bets again because no result has arrived.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"7e052c01161027", "7e052c01161027"}));
}

TEST_F(DiceTest, RepeatPlacesTheLastStakesTheMoneyCoversOncePerGame) {
  TLF_DiceHandle& table = OpenSingle();
  Stake(kArea22X, kArea22Y, "5000");
  Stake(kArea5X, kArea5Y, "2000");
  Press(kThrowX, kButtonY);
  // The stakes took 7000 and left 43000. The result brings the money back to 50000, which is what
  // the player had before betting, so the net is 0.
  Receive(155, DiceThrown(2, 3, 4, 50000));
  EXPECT_EQ(table.Net, 0);
  EXPECT_EQ(table.ResultLine(), Bytes("你赢了0元"_gbk));
  Tick(2600);
  ASSERT_EQ(table.State, TLF_DiceHandle::kAsking);
  // Yes starts a new game, which shakes again before bets open; hence the second wait of 2000 ms.
  OKCancelForm()->Answer(true);
  Tick(2000);
  ASSERT_EQ(table.State, TLF_DiceHandle::kBetting);
  // 3,000 left: area 5's 2,000 fits, area 22's 5,000 does not.
  OwnRole().Money = 3000;
  Press(kRepeatX, kButtonY);
  EXPECT_EQ(table.Areas[5].Stake, 2000);
  EXPECT_EQ(table.Areas[22].Stake, 0);
  EXPECT_EQ(OwnRole().Money, 1000u);
  // Taking the repeated stake back brings the money to 3000 again, enough for area 5. The second
  // repeat therefore fails because it was already used, not for lack of money.
  Press(kArea5X, kArea5Y, MouseButton::mbRight);
  Press(kRepeatX, kButtonY);
  EXPECT_EQ(table.TotalStake, 0) << "the repeat works once per game";
}

TEST_F(DiceTest, ATypedStakeBlocksTheRepeat) {
  TLF_DiceHandle& table = OpenSingle();
  // Written directly so that there is something to repeat without playing a whole game first. Area
  // 5 staying empty then proves that the typed stake blocked it.
  table.LastStakes[5] = 700;
  Stake(kArea22X, kArea22Y, "100");
  Press(kRepeatX, kButtonY);
  EXPECT_EQ(table.Areas[5].Stake, 0);
  EXPECT_EQ(table.Areas[22].Stake, 100);
}

TEST_F(DiceTest, LeavingReturnsStakesExceptWhileTheResultIsShown) {
  struct Case {
    bool thrown;
    std::uint32_t money;
  };
  // Before the throw the 5000 comes back, giving 50000. Once the result is in, the server's 45000
  // already accounts for the stake, and returning it as well would pay it twice.
  for (const Case c : {Case{false, 50000}, Case{true, 45000}}) {
    SCOPED_TRACE(c.thrown);
    OwnRole().Money = 50000;
    OpenSingle();
    Stake(kArea5X, kArea5Y, "5000");
    if (c.thrown) {
      Press(kThrowX, kButtonY);
      Receive(155, DiceThrown(1, 2, 3, 45000));
    }
    // Throws away the bet message of the thrown case, so that both cases can expect the leave
    // message alone.
    Sent();
    Press(kLeaveX, kButtonY);
    EXPECT_EQ(DiceHandle(), nullptr);
    EXPECT_EQ(OwnRole().Money, c.money);
    EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
    EXPECT_EQ(Sent(), std::vector<std::string>{"7d00"});
  }
}

TEST_F(DiceTest, NoToAnotherGameLeavesTheTable) {
  TLF_DiceHandle& table = OpenSingle();
  Stake(kArea5X, kArea5Y, "1000");
  Press(kThrowX, kButtonY);
  Receive(155, DiceThrown(6, 6, 6, 49000 + 30000));
  // The win is measured against the money before the stake: 79000 - 50000 = 29000, although 30000
  // was paid out on top of the remaining 49000.
  EXPECT_EQ(table.ResultLine(), Bytes("你赢了29000元"_gbk));
  Tick(2400);
  EXPECT_EQ(table.State, TLF_DiceHandle::kResult) << "the cup rises, then the result stands for 2 s";
  Tick(200);
  // The stakes are already cleared when the question appears, so leaving on No has nothing to
  // return and the money stays at 79000.
  EXPECT_EQ(table.TotalStake, 0);
  Sent();
  OKCancelForm()->Answer(false);
  EXPECT_EQ(DiceHandle(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"7d00"});
  EXPECT_EQ(OwnRole().Money, 79000u);
}

// Seen from a member in seat 1. The server's stake moves the table from waiting to confirming, and
// the player's own confirmation moves it on to waiting for the start.
TEST_F(DiceTest, TeamTableStartsByRoleAndFollowsTheStake) {
  MakeGroup(kLeader, {static_cast<std::int32_t>(kOwnId), kMemberA});
  TLF_MultiDiceHandle& table = OpenTeam();
  EXPECT_EQ(Scene().SceneKind, kSceneDice);
  EXPECT_EQ(Scene().DiceKind, 1);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kWaitingForStake);
  EXPECT_EQ(table.Players[1], static_cast<std::int32_t>(kOwnId));
  Team(TeamDiceValue(4, 1000));
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kConfirmStake);
  Press(140, 410);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8702"});
  Team(TeamDicePlayer(1, kOwnId));
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kWaitingForStart);
  // The pot is the stake times the confirmed seats. The leader counts as confirmed from the moment
  // the stake is set, so one member makes it 2 x 1000.
  EXPECT_EQ(table.Pot, 2000);
  // A stake set while the others throw leaves the state alone.
  table.State = TLF_MultiDiceHandle::kOwnTurn;
  table.Confirmed[0] = 0;
  Team(TeamDiceValue(4, 3000));
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kOwnTurn);
  // A new stake drops the members' confirmations and marks the leader's again, which leaves one
  // seat: 1 x 3000.
  EXPECT_EQ(table.Pot, 3000);
  EXPECT_EQ(table.Confirmed[0], 1);
  Team(TeamDiceStakeChanged(2, 0));
  EXPECT_EQ(Notes(), std::vector<std::string>{"已有人确认赌注不可变更赌注"});
  // A stake near the top confirmed once more wraps the pot around (it overflowed before).
  Team(TeamDiceValue(4, 0x5A5A5A5A));
  Team(TeamDicePlayer(1, kMemberA));
  EXPECT_EQ(table.Pot, static_cast<std::int32_t>(0xB4B4B4B4u));
}

// Seats, points and confirmations are parallel arrays and must shift together. Removing seat 2
// moves the own role from seat 3 to 2 with its 5 points and its unset confirmation, and the freed
// last seat is zeroed.
TEST_F(DiceTest, AMemberWhoLeavesShiftsTheLaterSeatsDown) {
  MakeGroup(kLeader, {kMemberA, kMemberB, static_cast<std::int32_t>(kOwnId), kMemberC, kMemberD});
  TLF_MultiDiceHandle& table = OpenTeam();
  table.Points = {2, 3, 4, 5, 6, 7, 0};
  table.Confirmed = {1, 0, 1, 0, 1, 0, 0};
  Team(TeamDicePlayer(2, kMemberB));
  EXPECT_EQ(table.Players, (std::array<std::int32_t, 7>{kLeader, kMemberA, static_cast<std::int32_t>(kOwnId), kMemberC, kMemberD, 0, 0}));
  EXPECT_EQ(table.Points, (std::array<std::int32_t, 7>{2, 3, 5, 6, 7, 0, 0}));
  EXPECT_EQ(table.Confirmed, (std::array<std::uint8_t, 7>{1, 0, 0, 1, 0, 0, 0}));
  // An unknown thrower changes only the state; a cut body changes nothing.
  Team(TeamDiceThrew(999, 6, 6));
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kOtherRolling);
  EXPECT_EQ(table.Points[3], 6);
  // The full body would give this member 6 + 1 = 7 points. Cut to six bytes it has to throw before
  // anything is written, so the 6 stays.
  EXPECT_THROW(table.OnTeamDice(TeamDiceThrew(kMemberC, 6, 1).substr(0, 6)), RangeError);
  EXPECT_EQ(table.Points[3], 6);
  // The leader's leave ends the game.
  Team(TeamDicePlayer(2, kLeader));
  EXPECT_EQ(MultiDiceHandle(), nullptr);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(Notes(), std::vector<std::string>{"队长结束赌局"});
}

TEST_F(DiceTest, TheCountdownThrowsOnceAfterFifteenSeconds) {
  MakeGroup(kLeader, {static_cast<std::int32_t>(kOwnId)});
  TLF_MultiDiceHandle& table = OpenTeam();
  Team(TeamDiceSignal(6));
  Tick(14900);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kOwnTurn);
  EXPECT_EQ(table.Seconds, 15);
  EXPECT_TRUE(Sent().empty());
  // Brings the turn to 15100 ms, just past the limit. The throw starts by itself here, and its
  // message is looked for after the next 200 ms.
  Tick(200);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kOwnRolling);
  Tick(200);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8703"});
  // A turn thrown by hand within its first second, then another turn: each counts its own 15
  // seconds.
  Team(TeamDiceSignal(6));
  Tick(500);
  Press(400, 420);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8703"});
  Team(TeamDiceSignal(6));
  // If the 500 ms of the previous turn were carried over, this would reach 15300 ms and throw too
  // early.
  Tick(14800);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kOwnTurn);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DiceTest, TheOwnRollRepeatsUntilTheTotalArrivesAndReportsOnce) {
  MakeGroup(kLeader, {static_cast<std::int32_t>(kOwnId)});
  TLF_MultiDiceHandle& table = OpenTeam();
  table.State = TLF_MultiDiceHandle::kOwnRolling;
  Tick(2000);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kOwnRolling);
  EXPECT_TRUE(Sent().empty());
  // The total is the sum of both dice, 2 + 5 = 7. The running roll stops only after this is known.
  Team(TeamDiceThrew(kOwnId, 2, 5));
  Tick(700);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kWaitingForOthers);
  EXPECT_EQ(table.Points[1], 7);
  // Sent() has not been called since the total arrived, so the single 8704 below covers both this
  // roll and the one before it.
  table.State = TLF_MultiDiceHandle::kOwnRolling;
  Tick(700);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8704"});
}

TEST_F(DiceTest, TheLeaderStaysWhileTheGameRunsAndMembersMayAlwaysLeave) {
  MakeGroup(static_cast<std::int32_t>(kOwnId), {kMemberA});
  GroupManager()->OwnGroup = static_cast<std::int32_t>(kOwnId);
  TLF_MultiDiceHandle& table = OpenTeam();
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kLeaderSetsStake);
  // Each of these states refuses the leader with the same note, hence six copies of it below.
  // Waiting for the start is tried separately because there the leader may go.
  for (std::uint8_t state : {1, 2, 4, 5, 6, 7}) {
    table.State = state;
    Press(550, 410);
  }
  EXPECT_EQ(Notes(), std::vector<std::string>(6, "队长于赌局开始后不得离开赌局"));
  table.State = TLF_MultiDiceHandle::kWaitingForStart;
  Press(550, 410);
  EXPECT_EQ(MultiDiceHandle(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"7d00"});

  // The own role led this group; it is removed so that the role can join the next one as a member.
  GroupManager()->RemoveGroup(static_cast<std::int32_t>(kOwnId));
  MakeGroup(kLeader, {static_cast<std::int32_t>(kOwnId)});
  OpenTeam().State = TLF_MultiDiceHandle::kOwnRolling;
  Press(550, 410);
  EXPECT_EQ(MultiDiceHandle(), nullptr);
  // A member who leaves in the middle of a roll sends a second message, 29, after the leave that
  // the leader sent alone.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"7d00", "29"}));
}

TEST_F(DiceTest, TheLeaderSetsAndChangesTheStakeWithinTheMoney) {
  MakeGroup(static_cast<std::int32_t>(kOwnId), {kMemberA});
  TLF_MultiDiceHandle& table = OpenTeam();
  // Starting without a stake is refused and gives the first of the four notes. The 60000 is above
  // the 50000 in hand and gives the second.
  Press(350, 410);
  Press(150, 410);
  TextInputForm()->Answer(true, "60000");
  Press(150, 410);
  TextInputForm()->Answer(true, "4000");
  EXPECT_EQ(Sent(), std::vector<std::string>{"8701a00f0000"});
  Team(TeamDiceValue(4, 4000));
  Press(350, 410);
  // Called directly with a number instead of typed text. A stake of 4000 is already set, so this
  // goes out as a change (05) rather than a first stake (01), with 54000 as f0d20000, low byte
  // first.
  table.OnStakeEntered(true, 54000);
  // From here the stake is fixed: the change button only gives a note, and the start button,
  // refused above for want of a confirmed member, now throws.
  Team(TeamDicePlayer(1, kMemberA));
  Press(150, 410);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8705f0d20000"});
  EXPECT_EQ(Notes(), (std::vector<std::string>{"请先设定赌注", "设定赌注失败", "需有队员确认赌注", "队员已确认赌注,不可变更赌注"}));
  Press(350, 410);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8703"});
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kOwnRolling);
}

TEST_F(DiceTest, ResultLinesAndTheNextGame) {
  MakeGroup(kLeader, {static_cast<std::int32_t>(kOwnId)});
  TLF_MultiDiceHandle& table = OpenTeam();
  struct Case {
    std::uint8_t confirmed;
    std::int32_t after;
    const char* line;
  };
  // The table opened with 50000. A win shows the whole difference, 8000, while a loss shows the
  // stake: 47000 is 3000 less, yet the line says 1000. Without a confirmation the money does not
  // matter, and an unchanged sum gives an empty line.
  for (const Case c : {Case{0, 60000, "此赌局结束"}, Case{1, 58000, "你赢了8000元"}, Case{1, 47000, "你输了1000元"},
                       Case{1, 50000, ""}}) {
    table.Confirmed[1] = c.confirmed;
    table.Stake = 1000;
    table.MoneyAfter = c.after;
    EXPECT_EQ(table.ResultLine(), Gbk(c.line));
  }
  Team(TeamDiceValue(5, 47000));
  Team(TeamDiceSignal(9));
  EXPECT_EQ(OwnRole().Money, 47000u);
  // The result stands for five seconds: still there at 4900 ms, gone by 5100 ms. The table then
  // waits for a new stake and counts from the new money.
  Tick(4900);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kGameOver);
  Tick(200);
  EXPECT_EQ(table.State, TLF_MultiDiceHandle::kWaitingForStake);
  EXPECT_EQ(table.StartMoney, 47000);
  EXPECT_EQ(table.Stake, 0);
  Team(TeamDiceSignal(7));
  EXPECT_EQ(MultiDiceHandle(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"赌局取消"});
}

TEST_F(DiceTest, WordLotteryTicketsDrawAndNews) {
  NameItem(kWordLotteryTicket, 40, "字花");
  ItemTable[40].kind = 20;
  Receive(164, WordLotteryBought(kWordLotteryTicket, 12, 3, 48000, 77));
  EXPECT_EQ(OwnRole().Money, 48000u);
  EXPECT_EQ(OwnRole().WordLotteryIssue, 77);
  const RoleItemList& tickets = OwnRole().ItemList(3);
  ASSERT_EQ(tickets.Count, 1);
  // A draw that leaves the money unchanged still takes the tickets.
  Receive(165, WordLotteryDrawn(48000));
  EXPECT_EQ(OwnRole().ItemList(3).Count, 0);
  // The win is the difference to the money before the draw: 50500 - 48000 = 2500. The draw before
  // it changed nothing and gave the note for no prize.
  Receive(165, WordLotteryDrawn(50500));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"您已经成功购得字花", "您未中奖", "本期字花开奖您共赢得2500元"}));
  Receive(166, WordLotteryNews("3"));
  EXPECT_TRUE(services.ChatLines.empty());
  // The broadcast reaches the chat only with this option set; the same body was dropped just
  // above.
  GameSet()->Options[25] = 1;
  Receive(166, WordLotteryNews("3"));
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes("<字花>: 3"_gbk));
  EXPECT_EQ(services.ChatLines[0].kind, 8);
}

}  // namespace
}  // namespace xv::test
