/*
 * Runs a battle in progress on a small field, mostly one method at a time, and checks what each
 * step does to fighters, view, cells and outgoing commands. Time comes from a fake clock that the
 * timers measure against, so a test sets fields, advances the clock and then calls the step.
 * Commands and notes are recorded through ports, random draws can be scripted, and server walks
 * enter as raw message bytes. The battle state and control block are global: SetUp rebuilds them,
 * and several table tests call SetUp and TearDown themselves to start each case afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_entry.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/battle_step.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

constexpr std::int32_t kStepOwnId = 500;
constexpr std::int32_t kStepNpcId = 100000000 + 40001;

// A 6 x 6 field laid out on the screen: the player (camp 1) on row 2, column 1; an NPC of camp 2
// on row 3, column 4; each with its readiness timer, the step timers and the action clock.
class BattleStepping : public ::testing::Test {
 protected:
  // Order matters here: the cells are laid out only once the field size is known, and the fighters
  // are placed only once the cells have positions.
  void SetUp() override {
    ResetBattleCtrl();
    RecordedBattleCommands().clear();
    BattlePorts& p = BattlePortSet();
    p.ownCharacterId = [] { return kStepOwnId; };
    p.connectionUp = [] { return true; };
    p.addNoteLine = [this](std::string_view text) { notes.emplace_back(text); };
    // The last two arguments of Fighter are column, then row, the reverse of the Cell(row, column)
    // order used below.
    SetBattleState(test::BattleStateBuilder({"......", "......", "......", "......", "......", "......"})
                       .Kind(3)
                       .Fighter(1, 0, kStepOwnId, 1, 1, 2)
                       .Fighter(2, 0, kStepNpcId, 2, 4, 3)
                       .Build());
    TGU_Fight& f = S();
    f.FieldWidth = 1200;
    f.FieldHeight = 800;
    f.LayOutCells();
    // The timers count from the moment they are made here, so whatever a test advances the clock
    // by is the elapsed time its first step sees.
    f.Side1Timer() = std::make_unique<TGTime>();
    f.Side2Timers()[0] = std::make_unique<TGTime>();
    f.ActionTimer = std::make_unique<TGTime>();
    f.ClockTimer = std::make_unique<TGTime>();
    for (auto& t : f.StepTimers) t = std::make_unique<TGTime>();
    f.Side1Count = 1;
    f.Side2Count = 1;
    for (Human* h : {&f.Side1[0], &f.Side2[0]}) {
      h->AtRest = 1;
      h->MovePoints = 4;
      f.PlaceOnCell(*h);
      // The walk's start equals the present position, so a fighter is not taken for one that is
      // under way.
      h->WalkFromX = h->PixelX;
      h->WalkFromY = h->PixelY;
    }
    // The opening is over. The test of the start view sets this back to 0 to have the view brought
    // onto the player.
    f.StartPhase = 2;
  }
  void TearDown() override {
    TakeBattleState();
    ResetBattleCtrl();
  }
  TGU_Fight& S() { return *BattleState(); }

  test::RecordingBattlePorts ports;
  test::FakeClock clock;
  std::vector<std::string> notes;
};

TEST_F(BattleStepping, ReadinessGrowsByTheTimersWithDelaysCarryAndCaps) {
  struct Case {
    const char* what;
    int side;
    std::int32_t speed;
    std::uint8_t readiness;
    std::uint64_t elapsed;
    std::function<void(Human&)> prepare;
    std::uint8_t want;
    std::int32_t carry;
  };
  const auto plain = [](Human&) {};
  // Growth is the elapsed time divided by speed plus delay, but the carry is the remainder by
  // speed alone. 250 ms at speed 100 and delay 10 gives 250 / 110 = 2 with carry 250 % 100 = 50.
  // The quotient counts only once the time exceeds the sum: 110 ms against 110 gives nothing.
  const Case cases[] = {
      {"speed 0 never grows", 1, 0, 0, 5000, plain, 0, 0},
      {"player: 250 ms at speed 100 with delay 10", 1, 100, 0, 250, plain, 2, 50},
      {"side 2: 250 ms at speed 100 without delay", 2, 100, 0, 250, plain, 2, 0},
      {"player resting (delay 40): 150 ms give 1", 1, 100, 0, 150, [](Human& h) { h.Stance = 9; }, 1, 50},
      {"not yet past speed plus delay", 1, 100, 5, 110, plain, 5, 0},
      {"a walker is held at 42", 1, 100, 40, 1000, [](Human& h) { h.Performing = 1; }, 42, 0},
      {"saturates at 255 and keeps the carry", 1, 10, 250, 5000, [](Human& h) { h.SpeedCarry = 7; }, 255, 7},
      {"a fallen fighter stays", 2, 100, 0, 5000, [](Human& h) { h.Fallen = 1; }, 0, 0},
      {"paralysis (status 6) on side 2 waits 1000 more", 2, 100, 0, 1050, [](Human& h) { h.Status[6] = 1; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already called SetUp once; calling it again gives this case new fighters
    // and timers that start at zero.
    SetUp();
    Human& h = c.side == 1 ? S().Side1[0] : S().Side2[0];
    h.Speed = c.speed;
    h.Readiness = c.readiness;
    c.prepare(h);
    // Read after prepare, so that a case which sets a carry, such as the 7 at saturation, expects
    // that value back.
    const std::int32_t carryBefore = h.SpeedCarry;
    clock.Advance(c.elapsed);
    S().GrowReadiness();
    EXPECT_EQ(h.Readiness, c.want);
    // Side 2 keeps no carry. On side 1 the carry changes only if readiness grew and did not
    // saturate at 255; otherwise the old value must remain.
    EXPECT_EQ(h.SpeedCarry, c.side == 1 && c.want != c.readiness && c.want != 255 ? c.carry : carryBefore);
    // The framework calls TearDown once more after the test, so it has to work when no battle
    // state is left.
    TearDown();
  }
}

TEST_F(BattleStepping, FastActionAndABoundUnitWithoutOwner) {
  S().Side1[0].Speed = 100;
  S().Side1[0].Status[6] = 1;  // 1400 ms more, unless the role acts fast
  BattlePortSet().ownFastAction = [] { return true; };
  Human& unit = S().Side2[0];
  unit.Kind = 38179;
  unit.ObjectIndex = -1;
  unit.Speed = 100;
  // With the player's usual delay of 10 this would give 205 / 110 = 1. The expected 2 shows that
  // acting fast drops that delay as well as the one from paralysis.
  clock.Advance(205);
  S().GrowReadiness();
  EXPECT_EQ(S().Side1[0].Readiness, 2);
  EXPECT_EQ(unit.Readiness, 2) << "an owner that does not exist adds no delay";
  BattlePortSet().connectionUp = [] { return false; };
  clock.Advance(5000);
  S().GrowReadiness();
  EXPECT_EQ(S().Side1[0].Readiness, 2) << "nothing grows while the connection is down";
}

TEST_F(BattleStepping, SelfReadyAtFortyThreeAndMergeCopiesTheSides) {
  S().Side1[0].Readiness = 42;
  EXPECT_FALSE(S().SelfReady());
  // Readiness must exceed 42. As a walking fighter is held at 42, it cannot become ready before
  // its walk ends.
  S().Side1[0].Readiness = 43;
  EXPECT_TRUE(S().SelfReady());
  S().Side2[0].Hp = 77;
  // The merged list is a copy, so changes to a side appear in it only after this call. Side 2
  // follows side 1, which puts the NPC at index 1 while side 1 has one fighter.
  S().MergeSides();
  EXPECT_EQ(S().AllFighters[1].Id, kStepNpcId);
  EXPECT_EQ(S().AllFighters[1].Side, 2);
  EXPECT_EQ(S().AllFighters[1].Hp, 77);
}

TEST_F(BattleStepping, APausedBattleStepChangesNothing) {
  S().Paused = 3;
  S().Side1[0].Speed = 10;
  S().Side1[0].ResultText.Step = 5;
  clock.Advance(1000);
  // While paused, the step returns the pause value and touches neither readiness nor text
  // counters.
  EXPECT_EQ(BattleStep(S()), 3);
  EXPECT_EQ(S().Side1[0].Readiness, 0);
  EXPECT_EQ(S().Side1[0].ResultText.Step, 5);
  S().Paused = 0;
  EXPECT_EQ(BattleStep(S()), 0);
  // The clock has not moved since the pause ended, so the 50 comes entirely from the 1000 ms that
  // passed during it.
  EXPECT_EQ(S().Side1[0].Readiness, 1000 / (10 + 10)) << "the timer kept measuring through the pause";
  EXPECT_EQ(S().Side1[0].ResultText.Step, 6);
}

TEST_F(BattleStepping, DisplayCountersExpireAndFloatingTextsBounce) {
  // Rise-and-bounce by step: quick rise, drop, smaller hop, one pixel back down.
  const std::pair<std::int32_t, std::int32_t> bounce[] = {{1, -4}, {12, 0}, {13, 1}, {22, 3}, {23, -2}, {30, 0}, {31, 1}, {35, 1}, {36, 0}};
  // The function returns the base plus the shift for that step, so the base of 100 is subtracted
  // again. From step 36 there is no shift.
  for (auto [c, dy] : bounce) EXPECT_EQ(BounceOffset(100, c) - 100, dy) << "step " << c;
  Human& h = S().Side1[0];
  // Most counters start one below their end, so a single update must reset them: 35 turns to 36
  // and 29 to 30, and both go back to 0 along with their text.
  h.ResultText.Step = 35;
  h.ResultText.Text.Assign("hit");
  h.StateText.Step = 35;
  h.EffectCounterA = 29;
  h.CastTextStep = 29;
  h.CastText.Assign("art");
  h.DamageStep = 29;
  h.DamageValue = 12;
  h.StateMarks[20] = 1;
  S().UpdateAllFighters();
  EXPECT_EQ(h.ResultText.Step, 0);
  EXPECT_TRUE(h.ResultText.Text.View().empty());
  EXPECT_EQ(h.StateText.Step, 36) << "the state text lasts to 54";
  EXPECT_EQ(h.EffectCounterA, 0);
  EXPECT_EQ(h.CastTextStep, 0);
  EXPECT_TRUE(h.CastText.View().empty());
  EXPECT_EQ(h.DamageStep, 0);
  // When the damage display ends, its value moves into the trail and is not lost.
  EXPECT_EQ(h.DamageTrail[0], 12);
  EXPECT_EQ(h.StateMarks[20], 0);
}

TEST_F(BattleStepping, SnapWaitsTwoFramesThenSnapsOnFour) {
  Human& h = S().Side2[0];
  const std::int32_t home = h.PixelX;
  std::vector<std::int32_t> seen;
  S().SnapCounter = 1;
  for (int frame = 0; frame < 7; ++frame) {
    // The fighter is pushed off its cell before every call, so each recorded value shows whether
    // that one call snapped it back.
    h.PixelX = home + 50;
    S().SnapFightersToCells();
    seen.push_back(h.PixelX - home);
  }
  // The counter starts at 1. Two calls leave the fighter 50 pixels off, the next four snap it
  // home, and the seventh does nothing because the counter has returned to 0.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{50, 50, 0, 0, 0, 0, 50}));
  EXPECT_EQ(S().SnapCounter, 0);
}

TEST_F(BattleStepping, FacingTable) {
  struct Case {
    int dx, dy;
    std::uint8_t want;
  };
  // Facings run counter-clockwise from 0 for up: 2 is left, 4 down and 6 right, with the diagonals
  // on the odd numbers. With dx 10, a dy of 21 is steep enough for straight down but 20 is not.
  // Without any distance the facing passed in, 3, is kept.
  const Case cases[] = {{0, -10, 0}, {0, 10, 4}, {-10, 0, 2}, {10, 0, 6}, {10, -10, 7}, {10, 10, 5},
                        {-10, -10, 1}, {-10, 10, 3}, {10, 21, 4}, {10, -21, 0}, {10, 20, 5}, {0, 0, 3}};
  // r = dy / (dx + 0.001): an exact 2:1 slope stays just below 2 and is still diagonal.
  for (const Case& c : cases) EXPECT_EQ(TGU_Fight::FacingBetween(100, 100, 100 + c.dx, 100 + c.dy, 3), c.want) << c.dx << "," << c.dy;
}

TEST_F(BattleStepping, AComputerFighterWalksNinePixelsAStepAndArrivesWithinTen) {
  Human& h = S().Side2[0];
  const std::int32_t spotX = h.PixelX;
  h.PixelX = spotX - 30;
  h.AtRest = 0;
  h.Performing = 1;
  h.WalkDX = spotX;
  h.WalkDY = h.PixelY;
  std::vector<std::int32_t> left;
  for (int step = 0; step < 3; ++step) {
    S().UpdateComputerFighters();
    left.push_back(spotX - h.PixelX);
  }
  // Nine pixels a step takes 30 to 21 and then 12. The third step leaves 3, which is within ten,
  // so the fighter is put exactly on its spot.
  EXPECT_EQ(left, (std::vector<std::int32_t>{21, 12, 0}));
  EXPECT_EQ(h.AtRest, 1);
  EXPECT_EQ(h.Performing, 0);
  // The arrival flags side 2 as changed, so that work depending on positions is done again.
  EXPECT_EQ(S().Side2Changed, 1);
}

TEST_F(BattleStepping, ArcHeightOfARidingWalk) {
  Human& h = S().Side2[0];
  h.LightnessOn = 1;
  h.WalkDistance = 100;
  h.WalkDX = h.PixelX + 50;
  h.WalkDY = h.PixelY;
  // The first argument is the side, the second the slot.
  S().ArcStep(2, 0);
  // Half-way: h = 0.5 x 100 x 1.7 = 85; 85 - round(85^1.8 x 0.007) + 130.
  EXPECT_EQ(h.JumpTravelled, 50);
  EXPECT_EQ(h.JumpHeight, 85 - 21 + 130);
  h.LightnessOn = 2;
  S().ArcStep(2, 0);
  // The other lightness mode starts from the same 85 but subtracts 82 and adds 150, giving 153
  // where the first gave 194.
  EXPECT_EQ(h.JumpHeight, 85 - 82 + 150);
}

TEST_F(BattleStepping, ArrivalPicksUpByKindAndLoad) {
  struct Case {
    const char* what;
    std::uint8_t kind;
    std::uint16_t item;
    bool canCarry;
    std::uint8_t locked;
    bool sends;
    std::string note;
  };
  // Kinds 11 and 23 send the pick-up although the port says the load is too heavy. The item 58028
  // is refused without a note, while a refusal for weight or a locked outcome tells the player
  // why.
  const Case cases[] = {
      {"an ordinary item that fits", 3, 1234, true, 0, true, ""},
      {"too heavy", 3, 1234, false, 0, false, std::string("负重不足,无法捡拾"_gbk)},
      {"the sealed items are never picked up", 3, 58028, true, 0, false, ""},
      {"a tally after the outcome was locked", 5, 40422, true, 1, false, std::string("胜败已定,无法捡拾虎符"_gbk)},
      {"a tally in a contest battle", 11, 33731, false, 0, true, ""},
      {"any item in kind 23", 23, 1, false, 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    RecordedBattleCommands().clear();
    // SetUp clears the recorded commands but not the notes, so a note from the previous case would
    // otherwise still be here.
    notes.clear();
    S().BattleKind = c.kind;
    S().OutcomeLocked = c.locked;
    BattlePortSet().ownCanCarry = [&c](std::uint16_t) { return c.canCarry; };
    Human& self = S().Side1[0];
    S().Cell(self.CellY, self.CellX).ObjectKind = c.item;
    // The target is the fighter's own cell and the figure stands 5 pixels short of it, so a single
    // step completes the arrival and handles the item there.
    self.WalkDX = self.PixelX;
    self.WalkDY = self.PixelY;
    self.PixelX -= 5;
    self.AtRest = 0;
    S().WalkPlayerFighters();
    EXPECT_EQ(self.AtRest, 1);
    const bool sent = !RecordedBattleCommands().empty() && RecordedBattleCommands().back().code == 228;
    EXPECT_EQ(sent, c.sends);
    EXPECT_EQ(notes, c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    TearDown();
  }
}

TEST_F(BattleStepping, EightyComputerFightersDecideHalfTheTime) {
  S().Side2Count = 80;
  S().DrivesNpcs = 1;
  for (int j = 0; j < 80; ++j) {
    Human& h = S().Side2[static_cast<std::size_t>(j)];
    h.InUse = 1;
    h.AtRest = 1;
    h.Camp = 2;
    h.TargetIndex = 0;
    h.TargetMode = 1;
    h.Facing = 2;
  }
  // Called after the loop because it copies the fighters; the merged list must hold all eighty as
  // they are now.
  S().MergeSides();
  // A deciding fighter (its draw below 40) not yet ready only turns, after the gate of its
  // battle kind (80 div 10 + 5) lets it.
  std::vector<std::int32_t> answers, bounds;
  // Even fighters draw 39 and decide, and then take a second draw with bound 80 / 10 + 5 = 13. Odd
  // ones draw 40 and stop there. That makes 120 draws in all.
  for (int j = 0; j < 80; ++j) {
    answers.push_back(j % 2 == 0 ? 39 : 40);
    bounds.push_back(80);
    if (j % 2 != 0) continue;
    answers.push_back(0);
    bounds.push_back(13);
  }
  // Answers are handed out in call order, so one draw too many or too few would shift every later
  // fighter's answer. The comparison of the bounds below would reveal it.
  test::ScriptedRng rng(answers);
  S().UpdateComputerFighters();
  int turned = 0;
  for (int j = 0; j < 80; ++j) turned += S().Side2[static_cast<std::size_t>(j)].Facing != 2;
  EXPECT_EQ(turned, 40) << "only the fighters whose draw was below 40 faced their target";
  EXPECT_EQ(rng.Bounds(), bounds);
}

TEST_F(BattleStepping, ActionFramesAdvanceBySeventyFiveMsAndReportTheBlow) {
  Human& self = S().Side1[0];
  self.Performing = 3;
  self.ActionStage = 1;
  self.ActionFrame = 6;
  // 160 ms is two whole frames of 75 ms. Frame 6 plus 2 reaches 8, which ends the stage: the frame
  // returns to 0, stage 1 becomes 2 and the blow is sent as command 223.
  clock.Advance(160);
  S().AdvanceActionFrames(false);
  EXPECT_EQ(S().FrameLag, 2);
  EXPECT_EQ(S().FrameClock, 2);
  EXPECT_EQ(self.ActionFrame, 0);
  EXPECT_EQ(self.ActionStage, 2);
  EXPECT_EQ(self.CastTextStep, 1);
  ASSERT_FALSE(RecordedBattleCommands().empty());
  EXPECT_EQ(RecordedBattleCommands().back().code, 223);
  // A clock set back reads as a huge gap: the lag saturates instead of wrapping.
  clock.Back(10000);
  S().AdvanceActionFrames(false);
  EXPECT_EQ(S().FrameLag, 255);
}

// The fortress-wide battles report every blow at both stage advances; the siege (kind 5) and
// the small battles report a strike's blow alone, when it reaches the blow stage.
TEST_F(BattleStepping, TheBlowIsReportedByTheBattleKindAndStage) {
  struct Case {
    std::uint8_t kind;
    std::int32_t arg;
    std::uint8_t performing, stage, reportOff;
    bool sent;
  };
  // Kinds 3 and 5 report only performing 3, and only when leaving stage 1. Kinds 11 and 15, and
  // kind 12 with argument 9601, also report other actions and the step out of stage 3.
  // BlowReportOff silences even those.
  for (const Case& c : {Case{3, 0, 3, 1, 0, true}, Case{3, 0, 3, 3, 0, false}, Case{3, 0, 4, 1, 0, false},
                        Case{5, 0, 3, 1, 0, true}, Case{5, 0, 3, 3, 0, false}, Case{5, 0, 2, 1, 0, false},
                        Case{11, 0, 2, 1, 0, true}, Case{11, 0, 4, 3, 0, true}, Case{11, 0, 3, 1, 1, false},
                        Case{15, 0, 6, 3, 0, true}, Case{12, 9601, 4, 3, 0, true}, Case{12, 0, 4, 3, 0, false}}) {
    // All cases share one battle state, so each field that decides about the report is set again
    // in every round.
    TGU_Fight& f = S();
    f.BattleKind = c.kind;
    f.BattleArg = c.arg;
    f.BlowReportOff = c.reportOff;
    Human& self = f.Side1[0];
    self.Performing = c.performing;
    self.ActionStage = c.stage;
    self.ActionFrame = 7;
    self.CastTextStep = 1;
    RecordedBattleCommands().clear();
    // 80 ms is one frame, which takes frame 7 to 8 and so ends the stage exactly once per case.
    clock.Advance(80);
    f.AdvanceActionFrames(false);
    const std::vector<BattleCommandCall> want =
        c.sent ? std::vector<BattleCommandCall>{{223, 0, 0}} : std::vector<BattleCommandCall>{};
    EXPECT_EQ(RecordedBattleCommands(), want) << int(c.kind) << " performing " << int(c.performing) << " stage "
                                              << int(c.stage);
  }
}

// In the camp battles of kind 12 the player's bound unit draws the view like in the small
// battles; in the fortress kinds it does not.
TEST_F(BattleStepping, TheBoundUnitDrawsTheViewOutsideTheFortressKinds) {
  struct Case {
    std::uint8_t kind;
    std::int32_t arg;
    bool followsUnit;
  };
  for (const Case& c : {Case{3, 0, true}, Case{12, 9601, true}, Case{11, 0, false}, Case{5, 0, false}}) {
    TGU_Fight& f = S();
    f.BattleKind = c.kind;
    f.BattleArg = c.arg;
    Human& unit = f.Side2[0];
    unit.Kind = 38179;
    // The unit counts as the player's through its owner id, although it stands on side 2.
    unit.OwnerId = kStepOwnId;
    unit.PixelX = 700;
    unit.PixelY = 500;
    f.ViewX = f.ViewY = 0;
    f.CenterViewOnSelf(100, 50);
    // The figure's middle lies 81 right and 91 below its pixel position, and the screen's centre
    // is (400, 300). Following the unit gives 700 + 81 - 400 = 381 and 500 + 91 - 300 = 291, while
    // the given point (100, 50) gives -219 and -159.
    EXPECT_EQ(f.CentreDX, (c.followsUnit ? 700 : 100) + 81 - 400) << int(c.kind);
    EXPECT_EQ(f.CentreDY, (c.followsUnit ? 500 : 50) + 91 - 300) << int(c.kind);
  }
}

// The shaking view moves the cells under a still mouse: a new cursor cell brings the cell marks,
// the hall objects under the cursor and the structure under the cursor up to date, an unchanged
// one does not.
TEST_F(BattleStepping, TheShakingViewRefreshesTheMarksUnderTheCursor) {
  TGU_Fight& f = S();
  f.BattleKind = 5;  // a fortress battle, fought among a hall's objects
  const FieldObject& wall = test::PlaceFieldObject(f, 0, 0, 7, 2, 2, 2, 2);
  std::vector<std::string> calls;
  BattlePortSet().updateStructureCursor = [&calls] { calls.emplace_back("structures"); };
  const FightCell& cell = f.Cell(2, 1);
  // The mouse is put inside cell (2, 1), away from its corner, so a small shake does not carry it
  // onto a neighbouring cell.
  f.MouseX = cell.ScreenX + 48;
  f.MouseY = cell.ScreenY + 16;
  f.ShakeView = 1;
  // All answers are equal, so both calls of ScrollView shake the view alike and the second leaves
  // the cursor on the same cell.
  test::ScriptedRng rng({10, 10, 10, 10});
  f.ScrollView();
  EXPECT_EQ(f.CursorCellY, 2);
  EXPECT_EQ(f.CursorCellX, 1);
  EXPECT_EQ(wall.UnderCursor, 1) << "the cursor cell lies in the wall's footprint";
  EXPECT_EQ(calls, (std::vector<std::string>{"structures"}));
  EXPECT_EQ(f.PickX, cell.BaseX + f.ViewX + 48);
  calls.clear();
  // This is the same object as wall. Its mark is cleared by hand so that an unwanted second
  // refresh would show up as a 1.
  f.FieldObjects[0].UnderCursor = 0;
  f.ScrollView();
  EXPECT_TRUE(calls.empty()) << "the cursor stayed on its cell";
  EXPECT_EQ(wall.UnderCursor, 0);
}

// A step after fighters moved marks the walking range anew from the player's cell.
TEST_F(BattleStepping, AStepAfterAMoveMarksTheWalkingRangeAnew) {
  TGU_Fight& f = S();
  f.Current.ActionCode = 1;
  f.Side1[0].MovePoints = 1;
  // Fills the whole grid with a value that no walk of one step could give, so the range cannot
  // come from leftover numbers. GridMax is inclusive.
  for (int r = 0; r <= f.GridMax; ++r)
    for (int c = 0; c <= f.GridMax; ++c) f.Cell(r, c).WalkSteps = 99;
  // This flag stands for a fighter having moved and causes the range to be worked out again.
  f.Side1Changed = 1;
  f.UpdateAllFighters();
  EXPECT_NE(f.Cell(2, 2).WalkMark, 0) << "the cell beside the player (row 2, column 1)";
  EXPECT_EQ(f.Cell(2, 4).WalkMark, 0) << "three cells away";
}

// The player's arrival in a fortress battle recomputes the see-through hall objects.
TEST_F(BattleStepping, ThePlayersArrivalShowsTheWallInFrontSeeThrough) {
  TGU_Fight& f = S();
  f.BattleKind = 5;
  // The player at row 2, column 1 stands behind it.
  FieldObject& wall = test::PlaceFieldObject(f, 0, 45001, 1, 4, 3, 2, 2);
  // Depth and footprint put the wall in front of the player's cell; the see-through mark itself is
  // set only by the arrival below.
  wall.Depth = 6;
  Human& self = f.Side1[0];
  self.WalkDX = self.PixelX;
  self.WalkDY = self.PixelY;
  self.PixelX -= 5;
  self.AtRest = 0;
  f.WalkPlayerFighters();
  EXPECT_EQ(self.AtRest, 1);
  EXPECT_EQ(wall.SeeThrough, 1);
}

// The item countdown that has run its eight frames ends the battle with outcome 6.
TEST_F(BattleStepping, TheRunOutItemCountdownEndsTheBattle) {
  TGU_Fight& f = S();
  f.ItemCountdown = 8;
  f.UpdateAllFighters();
  EXPECT_EQ(f.ItemCountdown, 0);
  // Only the last three digits are compared, so whatever the code carries above them does not
  // matter here.
  EXPECT_EQ(f.OutcomeCode % 1000, 6);
}

// While a formation's cell effects stand, a move counts the members on them again.
TEST_F(BattleStepping, AMoveCountsTheFormationMembersAgain) {
  TGU_Fight& f = S();
  Human& mate = f.Side1[1];
  mate.InUse = 1;
  mate.Id = 901;
  mate.Camp = 1;
  mate.CellY = 4;
  mate.CellX = 4;
  mate.AtRest = 1;
  mate.FormationSkillArt = 111301;
  mate.FormationSkills[11] = 1101;  // no weapon: slot 11, family 11
  f.PlaceOnCell(mate);
  mate.WalkFromX = mate.PixelX;
  mate.WalkFromY = mate.PixelY;
  FightCell& cell = f.Cell(4, 4);
  // The effect matches the mate in camp, art and family, so the mate standing on this cell can be
  // counted as a member.
  cell.EffectOn = 1;
  cell.EffectCamp = 1;
  cell.EffectArt = 111301;
  cell.EffectMembers = 1;
  cell.EffectFamily = 11;
  cell.EffectClassA = 2;
  cell.EffectClassB = 11;
  // Without this count the update would not reach slot 1, where the mate is.
  f.Side1Count = 2;
  f.CellEffectsOn = 1;
  f.UpdateAllFighters();
  EXPECT_EQ(mate.InFormation, 0) << "nothing moved";
  // Members are counted again only after a change, so the second update does what the first, with
  // the same positions, did not.
  f.Side1Changed = 1;
  f.UpdateAllFighters();
  EXPECT_EQ(mate.FormationCount, 1);
  EXPECT_EQ(mate.InFormation, 1);
}

// The hall objects near the core of battle kinds 5 and 15 are found on every step, not while a
// talk holds it.
TEST_F(BattleStepping, EveryStepRefreshesTheZoneMarksOutsideATalk) {
  TGU_Fight& f = S();
  f.BattleKind = 5;
  test::PlaceFieldObject(f, 0, 44003, 3, 3, 3, 1, 1);  // the core
  const FieldObject& gate = test::PlaceFieldObject(f, 1, 45019, 4, 5, 4, 1, 1);
  BattleStep(f);
  // The anchor count is not restarted by a step: it is 1 after the first, stays 1 during the talk
  // and reaches 2 on the next free step.
  EXPECT_EQ(BattleCtrl().CoreAnchorCount, 1);
  EXPECT_EQ(gate.NearCore, 1);
  BattleCtrl().TalkActive = 1;
  BattleStep(f);
  EXPECT_EQ(BattleCtrl().CoreAnchorCount, 1);
  BattleCtrl().TalkActive = 0;
  BattleStep(f);
  EXPECT_EQ(BattleCtrl().CoreAnchorCount, 2);
  EXPECT_EQ(BattleCtrl().CoreAreaShown, 1);
}

// The continuous action chosen from a list comes back with its command and choice when the
// player is ready again, and is confirmed on its remembered cell.
TEST_F(BattleStepping, TheContinuousActionRestoresItsCommandAndChoice) {
  TGU_Fight& f = S();
  std::vector<int> chosen;
  std::vector<std::pair<int, int>> confirmed;
  // Code and choice are read at the moment of the call, so this also proves that both are restored
  // before the list entry is chosen.
  BattlePortSet().chooseListEntry = [&] { chosen.push_back(S().Current.ActionCode * 100 + S().Current.ActionSub); };
  BattlePortSet().confirmTarget = [&](int y, int x) { confirmed.emplace_back(y, x); };
  f.Side1[0].Readiness = 43;
  f.Current.Open = 1;
  f.Current.ActionCode = 0;
  f.ContinuousMode = 1;
  // The trail holds the command and then the choice, 3 and 2, which the port above records as 3 *
  // 100 + 2 = 302.
  f.ContinuousDepth = 2;
  f.ContinuousTrail[0] = 3;
  f.ContinuousTrail[1] = 2;
  f.ContinuousCellY = 3;
  f.ContinuousCellX = 4;
  f.WalkPlayerFighters();
  EXPECT_EQ(chosen, std::vector<int>{302});
  EXPECT_EQ(confirmed, (std::vector<std::pair<int, int>>{{3, 4}}));
}

TEST_F(BattleStepping, ViewScrollsWithinTheFieldAndCellsLieOnTheDiamondGrid) {
  TGU_Fight& f = S();
  f.FieldWidth = 1000;
  f.FieldHeight = 800;
  f.LayOutCells();
  EXPECT_EQ(f.Cell(0, 0).BaseX, 1000 / 2 - 96);
  EXPECT_EQ(f.Cell(0, 0).BaseY, -400);
  EXPECT_EQ(f.Cell(0, 1).BaseX - f.Cell(0, 0).BaseX, 48) << "cell (1, 0): right and down";
  EXPECT_EQ(f.Cell(0, 1).BaseY - f.Cell(0, 0).BaseY, 16);
  EXPECT_EQ(f.Cell(1, 0).BaseX - f.Cell(0, 0).BaseX, -48) << "cell (0, 1): left and down";
  f.MouseX = 400;
  f.MouseY = 300;
  f.ScrollRight = 1;
  // A field 1000 wide on a screen 800 wide can move left by at most 200. Ten calls are enough to
  // reach that limit, and the view must stop on it.
  for (int i = 0; i < 10; ++i) f.ScrollView();
  EXPECT_EQ(f.ViewX, -200);
  f.ScrollRight = 0;
  f.ScrollLeft = 1;
  for (int i = 0; i < 10; ++i) f.ScrollView();
  EXPECT_EQ(f.ViewX, 0);
  // The left scroll is still on, so in kind 4 the view goes on from 0 until it meets its margin.
  f.BattleKind = 4;
  for (int i = 0; i < 10; ++i) f.ScrollView();
  EXPECT_EQ(f.ViewX, 200) << "the camp battles keep a margin of 200";
}

// At the battle's start the view is brought onto the player's figure (the screen's centre, 400,
// 300) as far as the field reaches; a field smaller than the screen stays pinned to the screen's
// right and bottom edges wherever the fighter stands.
TEST_F(BattleStepping, TheStartCentresTheViewOnThePlayerWithinTheField) {
  struct Case {
    std::int32_t width, height;
    std::uint8_t cell;
    std::int32_t viewX, viewY;
  };
  // On the large field the corner of cell (50, 50) is at (904, 800), so the view becomes (-504,
  // -500). The small field gets (316, 209) instead; its lower edge rests at 565, not at 600.
  for (const Case& c : {Case{2000, 1600, 50, 400 - (1000 - 96), 300 - 800}, Case{484, 356, 0, 800 - 484, 565 - 356}}) {
    TGU_Fight& f = S();
    f.FieldWidth = c.width;
    f.FieldHeight = c.height;
    // The cells are laid out again for the new size before the player is placed, or the figure
    // would keep its position from the old field.
    f.LayOutCells();
    Human& self = f.Side1[0];
    self.CellX = self.CellY = c.cell;
    f.PlaceOnCell(self);
    f.StartPhase = 0;
    f.WalkPlayerFighters();
    f.ScrollView();
    EXPECT_EQ(f.StartPhase, 1);
    EXPECT_EQ(f.ViewX, c.viewX) << c.width;
    EXPECT_EQ(f.ViewY, c.viewY) << c.width;
    if (c.width == 2000) {
      EXPECT_EQ(self.PixelX + 81 + f.ViewX, 400);
      EXPECT_EQ(self.PixelY + 91 + f.ViewY, 300);
    }
  }
}

TEST_F(BattleStepping, TalkLinesLastByTheirLength) {
  TGU_Fight& f = S();
  f.TalkLines[1] = {65535, 7};
  f.TalkLines[2] = {0, 0};
  int hidden = 0, shown = 0;
  BattlePortSet().eventText = [](std::int32_t) { return std::string(10, 'x'); };
  BattlePortSet().hideControlBar = [&hidden] { ++hidden; };
  BattlePortSet().showControlBar = [&shown] { ++shown; };
  f.FighterCount = 2;
  f.MergeSides();
  f.StepTimers[1]->Counter = 1;
  clock.Advance(2001);
  f.PlayBattleTalk();
  EXPECT_EQ(BattleCtrl().TalkActive, 1);
  EXPECT_EQ(f.TalkDuration, 1180);
  EXPECT_EQ(hidden, 1);
  // A line stays until more than its duration has passed: at exactly 1180 ms the talk is still
  // active, and one millisecond later it is over and the control bar returns.
  clock.Advance(1180);
  f.PlayBattleTalk();
  EXPECT_EQ(BattleCtrl().TalkActive, 1) << "not before its 1180 ms have passed";
  clock.Advance(1);
  f.PlayBattleTalk();
  EXPECT_EQ(BattleCtrl().TalkActive, 0);
  EXPECT_EQ(shown, 1);
}

// Builds the body of a walk message: the id in four bytes, lowest first, then row and column, and
// a lightness byte only if one is given. Id 500 starts with the bytes F4 01 00 00.
std::string WalkBody(std::int32_t id, int row, int col, int lightness = -1) {
  std::string b;
  for (int i = 0; i < 4; ++i) b += static_cast<char>((static_cast<std::uint32_t>(id) >> (8 * i)) & 0xFF);
  b += static_cast<char>(row);
  b += static_cast<char>(col);
  if (lightness >= 0) b += static_cast<char>(lightness);
  return b;
}

TEST_F(BattleStepping, AServerWalkMovesTheFighterWhichThenWalksThere) {
  Human& npc = S().Side2[0];
  npc.Readiness = 30;
  npc.Facing = 7;
  HandleBattleMessage(212, WalkBody(kStepNpcId, 3, 4));
  EXPECT_EQ(npc.Readiness, 30) << "a walk to its own cell keeps readiness";
  HandleBattleMessage(212, WalkBody(kStepNpcId, 3, 2, 2));
  EXPECT_EQ(npc.CellX, 2);
  EXPECT_EQ(npc.Readiness, 0);
  EXPECT_EQ(npc.Performing, 1);
  EXPECT_EQ(npc.AtRest, 0);
  EXPECT_EQ(npc.LightnessOn, 2);
  // Two columns to the left are 2 * 48 = 96 pixels across and 2 * 16 = 32 up, and the root of 96 *
  // 96 + 32 * 32 is about 101.2.
  EXPECT_EQ(npc.WalkDistance, 101) << "two cells: 96 across, 32 up";
  EXPECT_EQ(npc.Facing, 1) << "toward the upper left";
  EXPECT_EQ(S().Side2Changed, 1);
  // The limit of 40 steps ends the loop even if the fighter does not arrive; the check after it
  // then fails and the test does not hang.
  for (int step = 0; step < 40 && npc.AtRest == 0; ++step) S().UpdateComputerFighters();
  EXPECT_EQ(npc.AtRest, 1);
  EXPECT_EQ(npc.PixelX, npc.WalkDX);
  EXPECT_EQ(npc.PixelY, npc.WalkDY);
  HandleBattleMessage(212, WalkBody(kStepNpcId, 3, 1).substr(0, 5));  // too short: dropped by the guard
  EXPECT_EQ(npc.CellX, 2);
}

TEST_F(BattleStepping, OwnFighterWalksAreNotMovedButTheSupplyCellStillSends) {
  test::CapturedRequests requests;
  BattlePortSet().ownMapId = [] { return 1750; };
  Human& self = S().Side1[0];
  self.Kind = kStepOwnId;
  // Row 117, column 113 on map 1750 is the supply cell. The player stands there already, and the
  // message's own cell (3, 3) plays no part in the request.
  self.CellY = 117;
  self.CellX = 113;
  HandleBattleMessage(211, WalkBody(kStepOwnId, 3, 3));
  EXPECT_EQ(self.CellY, 117) << "slot 0 is never moved by the message";
  // The braces make a string of these three bytes, not a repeated character.
  const std::vector<std::string> supply = {std::string{49, 28, 5}};
  EXPECT_EQ(requests.requests, supply);
}

TEST_F(BattleStepping, TheRunnerOnItsCampsGateWinsTheContest) {
  struct Case {
    const char* name;
    std::uint8_t kind, camp;
    int row, col;
    std::int32_t runner1, runner2;
    bool wins;
  };
  // The gates stand at (row 7, col 8) for camp 1 and (row 9, col 10) for camp 2.
  const std::vector<Case> cases = {
      {"camp 1 at its gate", 11, 1, 7, 8, kStepOwnId, 0, true},
      {"camp 2 at its gate", 11, 2, 9, 10, 0, kStepOwnId, true},
      {"camp 2 is judged by the second runner", 11, 2, 9, 10, kStepOwnId, 0, false},
      {"camp 1 at the other camp's gate", 11, 1, 9, 10, kStepOwnId, kStepOwnId, false},
      {"not a contest battle", 12, 1, 7, 8, kStepOwnId, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> contest;
    BattlePortSet().sendContestCommand = [&](std::uint8_t sub) { contest.push_back(sub); };
    TGU_Fight& f = S();
    f.BattleKind = c.kind;
    // The state is shared by all cases, so the outcome 11 left by a win has to be cleared before
    // the next one.
    f.OutcomeCode = 0;
    f.GateCell1Y = 7, f.GateCell1X = 8, f.GateCell2Y = 9, f.GateCell2X = 10;
    f.GateRunnerId = c.runner1;
    f.GateRunnerId2 = c.runner2;
    Human& self = f.Side1[0];
    self.Kind = kStepOwnId;
    self.Camp = c.camp;
    self.CellY = static_cast<std::uint8_t>(c.row);
    self.CellX = static_cast<std::uint8_t>(c.col);
    // The message moves the NPC, not the player: a walk of another fighter is enough to have the
    // player's own cell checked against the gate.
    HandleBattleMessage(211, WalkBody(kStepNpcId, 3, 3));
    EXPECT_EQ(contest, c.wins ? std::vector<std::uint8_t>{17} : std::vector<std::uint8_t>{});
    EXPECT_EQ(f.OutcomeCode, c.wins ? 11 : 0);
  }
}

TEST_F(BattleStepping, AFormationNumberOutsideOneToFourSkipsTheFollowUp) {
  TGU_Fight& f = S();
  f.Side1Count = 2;
  f.FighterCount = 2;
  Human& mate = f.Side1[1];
  mate.InUse = 1;
  mate.Id = 501;
  mate.Camp = 1;
  mate.CellY = 1;
  mate.CellX = 1;
  // The formation number is the value divided by 100, less 4126. This one, 413101, gives 5, which
  // is outside the range, and 413001 further down gives 4.
  mate.GroupFormation = (4126 + 5) * 100 + 1;
  mate.GroupFormationCells[0] = {1, 1, 0};
  // Marks the old cell as covered by hand, so that leaving it uncovers something visible.
  f.Cell(1, 1).CampOccupancy[4] = 1;
  HandleBattleMessage(211, WalkBody(501, 2, 2));
  EXPECT_EQ(mate.CellY, 2) << "the move is done";
  EXPECT_EQ(f.Cell(1, 1).CampOccupancy[4], 1);
  mate.GroupFormation = (4126 + 4) * 100 + 1;
  // With a valid number the follow-up runs: the cell remembered in GroupFormationCells is released
  // before the one at the new position is covered.
  HandleBattleMessage(211, WalkBody(501, 5, 5));
  EXPECT_EQ(f.Cell(1, 1).CampOccupancy[4], 0) << "formation 4 leaves its old cells";
  EXPECT_EQ(f.Cell(5, 5).CampOccupancy[4], 1) << "and covers the new ones";
}

}  // namespace
}  // namespace xv
