// The fighter's body beyond its look: the timed effect and its end, the aura, the mount, the
// transformed and disguised looks, the contest and hall battles' figures, the debug view and the
// giant octopus's boss point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_actions.h"
#include "battle/battle_clock.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "messages/holy_beast_rows.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"

namespace xv {
namespace {

using namespace xv::literals;

// The character the ports report as the player's own. The tests use 501 as the stranger, so a rule
// for the own character shows up as a difference between the two ids.
constexpr std::int32_t kBodyOwnId = 500;

class FighterBodyTest : public ::testing::Test {
 protected:
  // Both clocks read the fixture's now, so a test moves time just by changing that member and no
  // test sleeps. The state must exist before a test uses F(), which dereferences BattleState().
  FighterBodyTest() {
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"....", "....", "....", "...."}).Build());
    SetBattleClock([this] { return now; });
    BattlePortSet().frameClockMs = [this] { return static_cast<std::uint32_t>(now); };
    BattlePortSet().ownCharacterId = [] { return kBodyOwnId; };
    // The look's first value is the id modulo 200, which gives each test id a known figure to find
    // on the canvas: 501 gives 101, so a "dressed" call with a equal to 101 means the character
    // kept its own look.
    BattlePortSet().fighterLook = [](std::int32_t id) { return BattleLook{static_cast<std::uint8_t>(id % 200), {}}; };
    BattlePortSet().queueMessage = [this](std::string_view bytes) { queued.emplace_back(bytes); };
  }
  // The clock and several ports hold lambdas that capture this fixture, so they are removed before
  // its members go; left in place they would point into a destroyed object. The constants are
  // cleared because the debug view test sets the viewer list, which would otherwise carry over
  // into later tests.
  ~FighterBodyTest() override {
    SetBattleClock(nullptr);
    ResetBattlePorts();
    ResetBattleCtrl();
    ClearConstants();
  }
  static TGU_Fight& F() { return *BattleState(); }
  static TGU& Gu() { return BattleCtrl(); }
  // A character in side-1 slot 0 (merged index 0) on screen, entry 0 of the depth list.
  static Human& PutCharacter(std::int32_t id) {
    Human& h = F().Side1[0];
    h = Human{};
    h.InUse = 1;
    h.Id = h.Kind = id;
    h.Side = 1;
    h.PixelX = 100;
    h.PixelY = 100;
    F().AllFighters[0] = h;
    F().FighterCount = 1;
    F().Side1Count = 1;
    F().DrawList[0] = {0, 0, 0};
    return F().AllFighters[0];
  }
  std::vector<test::CanvasCall> Men(const test::RecordingFighterCanvas& canvas) const { return canvas.Of("man"); }

  // Starts well above the longest time a case looks back. StartMs is computed as now minus up to
  // 10001 on unsigned values, so a start near zero would wrap round to a huge time.
  std::uint64_t now = 100000;
  std::vector<std::string> queued;
};

// The effect lasts Seconds * 1000 ms from StartMs. With 10 seconds, 9999 ms still runs and 10001
// ms is over; the draw itself notices the end, clears Running and, for the own character, queues
// the message.
TEST_F(FighterBodyTest, TheTimedEffectStepsEvery50MsAndItsEndIsToldOnlyForTheOwnCharacter) {
  struct Case {
    std::int32_t id;
    std::uint64_t sinceStartMs;  // at the first draw
    std::size_t messages;
    bool runningAfter;
  };
  // The two ids share the 10001 ms case, so the only thing that can explain one queued message
  // against none is whether the fighter is the own character.
  for (const Case c : {Case{kBodyOwnId, 5000, 0, true}, Case{kBodyOwnId, 10001, 1, false}, Case{501, 10001, 0, false},
                       Case{501, 9999, 0, true}}) {
    test::RecordingFighterCanvas canvas;
    queued.clear();
    PutCharacter(c.id);
    auto effect = std::make_unique<TGU_Fight::FighterTimedEffect>();
    effect->Running = 1;
    effect->Seconds = 10;
    effect->StartMs = now - c.sinceStartMs;
    // The slot owns the effect, so each case replaces and frees the one before it. The object of
    // the last case survives the loop and is used again below.
    F().TimedEffects1[0] = std::move(effect);
    Gu().DrawFighter(0);
    EXPECT_EQ(queued.size(), c.messages) << c.id << " after " << c.sinceStartMs;
    if (c.messages) { EXPECT_EQ(queued[0], std::string("\x31\x04", 2)); }
    EXPECT_EQ(F().TimedEffects1[0]->Running != 0, c.runningAfter) << c.id << " after " << c.sinceStartMs;
    const auto cells = canvas.Of("cell");
    ASSERT_EQ(cells.size(), 1u) << "the frame of the ending draw still shows";
    // The character stands at pixel (100, 100), so the cell lands at (155, 80).
    EXPECT_EQ(cells[0].x, 100 + 130 - 75);
    EXPECT_EQ(cells[0].y, 100 + 100 - 120);
    EXPECT_EQ(cells[0].b, 11) << "added";
  }
  // The frames: one more every 50 ms, 0..12 and round again; a stored frame above 13 restarts.
  test::RecordingFighterCanvas canvas;
  PutCharacter(501);
  // This refers to the effect the last loop case left in the slot; putting the character again
  // didn't touch it. The reference dies with the reset() further down and must not be used after
  // that.
  auto& effect = *F().TimedEffects1[0];
  effect.Running = 1;
  effect.StartMs = now;
  effect.Seconds = 60;
  effect.Frame = 11;
  // The advances add up: draws at 0 and 49 ms show frame 11, the one at 50 ms shows 12, at 70 ms
  // it is still 12 because only 20 ms have passed since that step, and at 120 ms the frame after
  // 12 is 0 again.
  const std::vector<std::pair<std::uint64_t, std::int32_t>> steps = {{0, 11}, {49, 11}, {1, 12}, {20, 12}, {50, 0}};
  for (const auto& [advance, frame] : steps) {
    now += advance;
    canvas.calls.clear();
    Gu().DrawFighter(0);
    ASSERT_EQ(canvas.Of("cell").size(), 1u);
    EXPECT_EQ(canvas.Of("cell")[0].effect, frame) << "after " << advance;
  }
  // The clock isn't moved here, so the return to 0 comes from the range check on the stored frame
  // and not from a 50 ms step.
  effect.Frame = 20;
  canvas.calls.clear();
  Gu().DrawFighter(0);
  EXPECT_EQ(canvas.Of("cell")[0].effect, 0);
  // No timer, or a stopped one: nothing over the character.
  F().TimedEffects1[0].reset();
  canvas.calls.clear();
  Gu().DrawFighter(0);
  EXPECT_TRUE(canvas.Of("cell").empty());
}

// Aura frames come straight from the controller's two counters. The picture is hidden when AuraOn
// is 0 and on map 17001, while 17091 shows it, so a nearby map number alone doesn't hide it.
TEST_F(FighterBodyTest, TheAuraFollowsTheFastCountersOffTheBattlegroundMapsAndRisesWithTheJump) {
  struct Case {
    std::uint8_t aura;
    std::int32_t map;
    std::int32_t jump;  // 0: standing
    bool drawn;
  };
  // Two different values, so that swapping the counters between the two aura pictures would fail
  // the frame checks.
  Gu().FastCounterA = 4;
  Gu().FastCounterB = 9;
  for (const Case c : {Case{1, 100, 0, true}, Case{0, 100, 0, false}, Case{1, 17001, 0, false},
                       Case{1, 17091, 0, true}, Case{1, 100, 40, true}}) {
    test::RecordingFighterCanvas canvas;
    BattlePortSet().ownMapId = [&c] { return c.map; };
    Human& h = PutCharacter(501);
    h.AuraOn = c.aura;
    h.LightnessOn = c.jump != 0;
    h.JumpHeight = c.jump;
    // The second argument is the merged slot. For the first, the tests pass 0 for characters, 1
    // for ordinary computer fighters and 2 for the giant monsters. The next two are the point the
    // expected positions are worked out from.
    Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
    const auto men = Men(canvas);
    ASSERT_EQ(men.size(), c.drawn ? 2u : 0u) << int(c.aura) << " map " << c.map;
    if (!c.drawn) continue;
    EXPECT_EQ(men[0].a, static_cast<int>(ManPicture::Aura150));
    EXPECT_EQ(men[0].b, 4);
    // The offsets from (300, 400) are (-75, -120) for the first picture and (-100, -150) for the
    // second. The jump height comes off y in both: with a jump of 40 they are drawn at y 240 and
    // 210.
    EXPECT_EQ(men[0].x, 225);
    EXPECT_EQ(men[0].y, 280 - c.jump);
    EXPECT_EQ(men[1].a, static_cast<int>(ManPicture::Aura200));
    EXPECT_EQ(men[1].b, 9);
    EXPECT_EQ(men[1].x, 200);
    EXPECT_EQ(men[1].y, 250 - c.jump);
  }
}

// Three things must hold for the mount to be drawn: a real figure number, MountShown set and life
// above zero. Figure 0 and 65535, the largest value the 16-bit field holds, both mean no mount.
TEST_F(FighterBodyTest, AMountIsDrawnUnderItsRiderOnlyWhenShownAndAlive) {
  struct Case {
    std::uint16_t figure;
    std::uint8_t shown;
    std::int32_t life;
    std::uint8_t performing;  // 1 walking
    std::int32_t pose;        // of the mount; 0 not drawn
  };
  // The first two rows differ only in Performing: a standing rider gives the mount pose 2, a
  // walking one pose 1. Each later row spoils one condition of the first.
  for (const Case c : {Case{20581, 1, 10, 0, 2}, Case{20581, 1, 10, 1, 1}, Case{20581, 0, 10, 0, 0},
                       Case{20581, 1, 0, 0, 0}, Case{0, 1, 10, 0, 0}, Case{65535, 1, 10, 0, 0}}) {
    test::RecordingFighterCanvas canvas;
    Human& h = PutCharacter(501);
    h.MountFigure = c.figure;
    h.MountShown = c.shown;
    h.MountLife = c.life;
    h.Performing = c.performing;
    Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
    const auto figures = canvas.Of("figure");
    ASSERT_EQ(figures.size(), c.pose ? 1u : 0u) << c.figure << " shown " << int(c.shown) << " life " << c.life;
    if (!c.pose) continue;
    EXPECT_EQ(figures[0].a, c.figure);
    EXPECT_EQ(figures[0].b, c.pose);
    // The mount sits 10 pixels right of and 35 below the rider's point (300, 400).
    EXPECT_EQ(figures[0].x, 310);
    EXPECT_EQ(figures[0].y, 435);
    EXPECT_EQ(figures[0].effect, 8);
  }
}

// A transformation applies only to the fighter whose id the port names, and the disguise byte
// counts only in battle kind 5. Where neither applies the character keeps its own look, 101 for id
// 501.
TEST_F(FighterBodyTest, TransformedAndDisguisedCharactersBorrowTheirFigure) {
  struct Case {
    std::uint8_t battleKind;
    std::int32_t transformedId;
    std::uint8_t transformByte;
    std::uint8_t disguise;
    std::string drawn;       // "dressed" or "figure"
    std::int32_t what;       // the profession or figure drawn
  };
  // The rows with 0x81 and 0x01 share everything but the top bit of the byte, and that bit decides
  // between 131 and 5. The row with id 777 names somebody else, so 501 stays 101. Disguises 1 and
  // 2 have figures of their own; 3 has none and falls back to the look.
  const std::vector<Case> cases = {
      {3, 501, 0x81, 0, "dressed", 131}, {3, 501, 0x01, 0, "dressed", 5},   {19, 501, 0x81, 0, "", 0},
      {3, 777, 0x81, 0, "dressed", 101}, {5, 0, 0, 1, "figure", 42015},     {5, 0, 0, 2, "figure", 42016},
      {5, 0, 0, 3, "dressed", 101},      {3, 0, 0, 1, "dressed", 101},
  };
  for (const Case& c : cases) {
    test::RecordingFighterCanvas canvas;
    // The lambda holds a reference to the current case, so it is set anew on each pass; it must
    // not be called once the loop is over.
    BattlePortSet().transformedPlayer = [&c] { return std::pair<std::int32_t, std::uint8_t>{c.transformedId, c.transformByte}; };
    Human& h = PutCharacter(501);
    h.Transform = c.disguise;
    F().BattleKind = c.battleKind;
    Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
    if (c.drawn.empty()) {
      EXPECT_TRUE(canvas.Of("dressed").empty()) << "the battleground draws its own figures";
      continue;
    }
    const auto calls = canvas.Of(c.drawn);
    ASSERT_EQ(calls.size(), 1u) << int(c.battleKind) << " " << c.transformedId << " " << int(c.disguise);
    EXPECT_EQ(calls[0].a, c.what) << int(c.battleKind) << " " << c.transformedId << " " << int(c.disguise);
  }
}

// The role's figure replaces the look only in battle kind 13 and only for a row other than 0; kind
// 11 ignores the row. The second half checks the three timed pictures, which two flags switch.
TEST_F(FighterBodyTest, ContestCharactersTakeTheirRolesFigureAndShowTheirTimedPictures) {
  struct Case {
    std::uint8_t battleKind;
    std::uint8_t row;
    std::string drawn;
    std::int32_t what;
  };
  // The expected figure is read from the same table the drawing uses, so an edit to the table's
  // numbers doesn't break this test; only a wrong row or a missed lookup does.
  const std::vector<Case> cases = {
      {13, 2, "figure", EminentFights[2].figure}, {13, 0, "dressed", 101}, {11, 2, "dressed", 101}};
  for (const Case& c : cases) {
    test::RecordingFighterCanvas canvas;
    Human& h = PutCharacter(501);
    h.EventTableIndex = c.row;
    F().BattleKind = c.battleKind;
    Gu().DrawFighterBody(0, 0, 300, 400, 6, 0);
    const auto calls = canvas.Of(c.drawn);
    ASSERT_EQ(calls.size(), 1u) << int(c.battleKind) << " row " << int(c.row);
    EXPECT_EQ(calls[0].a, c.what);
    EXPECT_EQ(calls[0].b, 2) << "standing";
  }
  // The timed pictures run while their flags are set; each flag ends with its counters.
  struct Timed {
    std::uint16_t a, b, c;
    std::uint8_t flagAAfter, flagBAfter;
  };
  // FlagA follows the first counter: 25 keeps it and 30 ends it. FlagB ends when either of the
  // other two runs out, at 28 in the second row and at 21 in the third. Even the draw that clears
  // a flag still shows all three pictures, which is why the count of 3 holds for each row.
  for (const Timed t : {Timed{20, 5, 5, 1, 1}, Timed{30, 28, 5, 0, 0}, Timed{25, 10, 21, 1, 0}}) {
    test::RecordingFighterCanvas canvas;
    PutCharacter(501);
    F().BattleKind = 11;
    F().PictureTimers[0] = {0, t.a, t.b, t.c, 1, 1};
    Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
    const auto men = Men(canvas);
    ASSERT_EQ(men.size(), 3u);
    EXPECT_EQ(men[0].a, static_cast<int>(ManPicture::Timed350));
    EXPECT_EQ(men[0].b, t.a);
    // From the point (300, 400) the first picture is offset by (-150, -200), and the third is
    // raised by 150.
    EXPECT_EQ(men[0].x, 150);
    EXPECT_EQ(men[0].y, 200);
    EXPECT_EQ(men[1].b, t.b);
    EXPECT_EQ(men[2].b, t.c);
    EXPECT_EQ(men[2].y, 250);
    EXPECT_EQ(F().PictureTimers[0].FlagA, t.flagAAfter) << t.a;
    EXPECT_EQ(F().PictureTimers[0].FlagB, t.flagBAfter) << t.b << " " << t.c;
  }
}

// A jumping character of the contest battles shows its shadow, the lifted body and the jump's
// label over it: the own character's light-body art, another's "轻功跳跃".
TEST_F(FighterBodyTest, JumpingContestCharactersCarryTheJumpLabel) {
  BattlePortSet().ownLightSkillArt = [] { return 1005; };
  // Any art but 1005 has an empty name, so asking for the wrong one would show up as an empty
  // label.
  BattlePortSet().artName = [](std::int32_t art) { return art == 1005 ? std::string("Cloud Step") : std::string(); };
  for (const std::uint8_t battleKind : {11, 13}) {
    for (const std::int32_t id : {kBodyOwnId, 501}) {
      test::RecordingFighterCanvas canvas;
      Human& h = PutCharacter(id);
      h.LightnessOn = 1;
      h.JumpHeight = 30;
      F().BattleKind = battleKind;
      Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
      const auto bodies = canvas.Of("dressed");
      ASSERT_EQ(bodies.size(), 2u) << int(battleKind);
      // The shadow stays on the ground at 400 + 10, while the body is lifted by the jump height to
      // 400 - 30.
      EXPECT_EQ(bodies[0].y, 410);
      EXPECT_EQ(bodies[1].y, 370);
      const auto labels = canvas.Of("label");
      ASSERT_EQ(labels.size(), 1u) << int(battleKind) << " " << id;
      EXPECT_EQ(labels[0].text, id == kBodyOwnId ? std::string("Cloud Step") : std::string("轻功跳跃"_gbk));
      EXPECT_EQ(labels[0].x, 270);
      EXPECT_EQ(labels[0].y, 400 - 30 - 60);
    }
  }
}

// Each effect type has its own figure and its own set of points, all drawn after the fighter's
// figure, which is why the effect's figures start at index 1.
TEST_F(FighterBodyTest, TheHallEffectRunsOverTheOwnCharacterUntilItsCounterPasses120) {
  struct Case {
    std::uint8_t type;
    std::vector<std::pair<std::int32_t, std::int32_t>> points;  // of the effect's figures
    std::int32_t figure;
  };
  // Type 1 spreads three figures 18 pixels apart around x 296, type 2 draws one just below the
  // fighter's point at y 308, and type 3 puts two at 10 pixels to either side.
  const std::vector<Case> cases = {{1, {{278, 460}, {296, 460}, {314, 460}}, 42007},
                                   {2, {{300, 400 + 8 - 100}}, 41163},
                                   {3, {{290, 450}, {310, 450}}, 42008}};
  for (const Case& c : cases) {
    test::RecordingFighterCanvas canvas;
    PutCharacter(kBodyOwnId);
    F().BattleKind = 15;
    F().HallEffectType = c.type;
    F().HallEffectActive = 1;
    F().HallEffectCounter = 0;
    Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
    const auto figures = canvas.Of("figure");
    ASSERT_EQ(figures.size(), 1 + c.points.size()) << int(c.type);
    EXPECT_EQ(figures[0].a, 42103) << "every character is the hall fighter";
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_EQ(figures[i + 1].a, c.figure);
      EXPECT_EQ(std::make_pair(figures[i + 1].x, figures[i + 1].y), c.points[i]) << int(c.type) << " " << i;
    }
  }
  // Another character carries none; past 120 the effect ends.
  test::RecordingFighterCanvas canvas;
  // The type 3 effect of the last case is still active at this point, so the single figure shows
  // that the draw checks whose body it is. The same active effect is then used for the own
  // character with the counter past its end.
  PutCharacter(501);
  Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
  EXPECT_EQ(canvas.Of("figure").size(), 1u);
  PutCharacter(kBodyOwnId);
  F().HallEffectCounter = 121;
  canvas.calls.clear();
  Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
  EXPECT_EQ(canvas.Of("figure").size(), 1u);
  EXPECT_EQ(F().HallEffectActive, 0);
}

// The list is matched against the own character, 500, not against the fighter being drawn: a list
// holding only 501 shows nothing even though 501 is on screen. An empty list admits nobody, and
// the debug flag must be set as well.
TEST_F(FighterBodyTest, TheDebugViewShowsCampAndCellOnlyToItsViewers) {
  struct Case {
    std::uint8_t debugView;
    const char* viewers;
    bool shown;
  };
  for (const Case c : {Case{1, "500", true}, Case{0, "500", false}, Case{1, "", false}, Case{1, "501", false}}) {
    test::RecordingFighterCanvas canvas;
    SetConstant("battle.debug_viewer_ids", c.viewers);
    Human& h = PutCharacter(501);
    h.Camp = 2;
    h.CellX = 7;
    h.CellY = 9;
    F().DebugView = c.debugView;
    Gu().DrawFighterBody(0, 0, 300, 400, 0, 0);
    const std::vector<std::string> expected =
        c.shown ? std::vector<std::string>{std::string("阵营:"_gbk) + "2", "7,9"} : std::vector<std::string>{};
    EXPECT_EQ(canvas.Texts(), expected) << int(c.debugView) << " '" << c.viewers << "'";
  }
}

// Part 0 records its picture's point and its frame in the battle state while it is drawn. The
// expected values are 500 - 100, 600 - 70 and the frame (4 div 2) mod 3 + 1 = 3; part 1 leaves the
// fields alone.
TEST_F(FighterBodyTest, TheOctopusFirstPartKeepsItsFrameAndPointForTheBossEffect) {
  test::RecordingFighterCanvas canvas;
  Human& h = F().AllFighters[0];
  h = Human{};
  h.InUse = 1;
  h.Id = 100000000 + 50002;
  h.Kind = 50002;
  h.Side = 2;
  h.Performing = 3;
  h.ActionFrame = 4;  // (4 div 2) mod 3 + 1
  struct Case {
    std::uint8_t part;
    bool kept;
  };
  for (const Case c : {Case{1, false}, Case{0, true}}) {
    // The fields are reset before each draw to values the expected results don't use, so an
    // untouched field can be told from a written one.
    F().EventX = F().EventY = -1;
    F().EventTrigger = 0;
    h.SideIndex = c.part;
    Gu().DrawFighterBody(2, 0, 500, 600, 0, 0);
    EXPECT_EQ(F().EventX, c.kept ? 400 : -1) << int(c.part);
    EXPECT_EQ(F().EventY, c.kept ? 530 : -1) << int(c.part);
    EXPECT_EQ(F().EventTrigger, c.kept ? 3 : 0) << int(c.part);
  }
}

// A computer fighter in merged slot 0, its NPC record naming no figure.
Human& BodyPutComputer(std::int32_t kind) {
  Human& h = BattleState()->AllFighters[0];
  h = Human{};
  h.InUse = 1;
  h.Kind = kind;
  h.Id = 100000000 + kind;
  h.Side = 2;
  return h;
}

// The giant monsters' frames and points by kind, part and action, and their colour: the colour
// effect while they stay (a fighter in the marked area is red, effect 8), the fade as alpha once
// they go.
TEST_F(FighterBodyTest, GiantMonstersTakeTheirFrameByActionAndTheirColourEffectUntilTheyFade) {
  struct Case {
    std::int32_t kind;
    std::uint8_t part, action;
    std::int32_t value;
    std::int32_t frame, x, y;
  };
  const std::vector<Case> cases = {
      {50001, 0, 0, 5, 1, 500 - 117, 600 - 900},   // (5 mod 8) div 4
      {50001, 0, 3, 7, 5, 500 - 117, 600 - 900},   // (7 div 2) mod 5 + 2
      {50001, 0, 7, 5, 1, 500 - 117, 600 - 900},   // 5 mod 2
      {50003, 0, 1, 7, 2, 500 - 740, 600 - 750},   // (7 mod 9) div 3
      {50003, 0, 5, 9, 3, 500 - 740, 600 - 750},   // (9 div 2) mod 4 + 3
      {50002, 5, 2, 6, 2, 500 - 350, 600 - 293},   // Taco3: (6 div 2) mod 3 + 2
      {50002, 2, 2, 6, 3, 500 - 100, 600 - 680},   // Taco2: (6 div 2) mod 4
      {50002, 1, 4, 2, 2, 500 - 100, 600 - 415},   // Taco1: (2 div 2) mod 3 + 1
  };
  for (const Case& c : cases) {
    // Kind and part share one number: 500025 is kind 50002, part 5.
    SCOPED_TRACE(c.kind * 10 + c.part);
    test::RecordingFighterCanvas canvas;
    Human& h = BodyPutComputer(c.kind);
    h.SideIndex = c.part;
    h.Performing = c.action;
    h.ActionFrame = c.value;
    Gu().DrawFighterBody(2, 0, 500, 600, 0, 0);
    const auto cells = canvas.Of("cell");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].a, c.frame);
    EXPECT_EQ(cells[0].x, c.x);
    EXPECT_EQ(cells[0].y, c.y);
    EXPECT_EQ(cells[0].b, 0);
  }
  // InArea is set in both passes, so the second shows that the fade takes precedence over the area
  // colour: a FadeLevel of 60 comes out as 160 in the value that held 8 before.
  for (const std::uint8_t fading : {0, 1}) {
    test::RecordingFighterCanvas canvas;
    Human& h = BodyPutComputer(50001);
    h.InArea = 1;
    h.GiantFlag = fading;
    h.FadeLevel = 60;
    Gu().DrawFighterBody(2, 0, 500, 600, 0, 0);
    const auto cells = canvas.Of("cell");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].b, fading ? 160 : 8) << int(fading);
  }
}

// Drawing kind 40022 has a side effect: it sets the fighter's first mark flag. The neighbouring
// kind 40023 draws its figure and leaves the flag at 0.
TEST_F(FighterBodyTest, TheMarkedKindCarriesItsMarkAndTheWallFrameShowsItsPictureOnlyWhileItsCounterRuns) {
  for (const std::int32_t kind : {40022, 40023}) {
    test::RecordingFighterCanvas canvas;
    BodyPutComputer(kind);
    Gu().DrawFighterBody(1, 0, 300, 400, 0, 0);
    EXPECT_EQ(F().AllFighters[0].MarkFlags[0], kind == 40022 ? 1 : 0) << kind;
    EXPECT_EQ(canvas.Of("figure").size(), 1u) << kind;
  }
  struct Case {
    std::int32_t counter;
    std::int32_t cell;  // -1: the plain figure only
  };
  // The counter wraps at 20 to choose the cell, so 19 is used as it is and 25 becomes 5. At 0 the
  // fighter falls back to its plain figure and no cell is drawn.
  for (const Case c : {Case{0, -1}, Case{1, 1}, Case{19, 19}, Case{25, 5}}) {
    test::RecordingFighterCanvas canvas;
    BodyPutComputer(60443);
    Gu().AnimCounters[0] = c.counter;
    Gu().DrawFighterBody(1, 0, 300, 400, 0, 0);
    const auto figures = canvas.Of("figure");
    const auto cells = canvas.Of("cell");
    ASSERT_EQ(figures.size(), 1u) << c.counter;
    ASSERT_EQ(cells.size(), c.cell < 0 ? 0u : 1u) << c.counter;
    if (c.cell < 0) {
      EXPECT_NE(figures[0].a, 10694);
      continue;
    }
    EXPECT_EQ(figures[0].a, 10694);
    EXPECT_EQ(cells[0].a, c.cell);
    EXPECT_EQ(cells[0].b, 11);
    EXPECT_EQ(cells[0].x, 170);
    EXPECT_EQ(cells[0].y, 70);
    EXPECT_EQ(cells[0].picture, Gu().WallFramePicture.get());
  }
}

// The four bosses show the ranked picture their boss mark names behind the figure, on counter E:
// mark 2 the third place's (frames 136 x 92 at (x - 70, y - 50)), 3 the second's (at
// (x - 90, y - 150)), 4 the first's (at (x - 100, y - 150)); other marks and kinds show none.
TEST_F(FighterBodyTest, TheBossesGlowWithThePictureOfTheirMark) {
  struct Case {
    std::int32_t kind;
    std::uint8_t mark;
    int picture;  // -1: none
    std::int32_t x, y;
  };
  const std::vector<Case> cases = {
      {60720, 2, static_cast<int>(ManPicture::RankedThird), 230, 350},
      {60721, 3, static_cast<int>(ManPicture::RankedSecond), 210, 250},
      {60723, 4, static_cast<int>(ManPicture::RankedFirst), 200, 250},
      {60722, 1, -1, 0, 0},
      {60722, 5, -1, 0, 0},
      {60719, 4, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    test::RecordingFighterCanvas canvas;
    BodyPutComputer(c.kind);
    F().BossMarks = {};
    // Kind 60719 would give index -1, which turns into a huge unsigned number, so its mark isn't
    // stored. All marks are cleared first so that one case can't light up the next.
    if (c.kind >= 60720) F().BossMarks[static_cast<std::size_t>(c.kind - 60720)] = c.mark;
    Gu().Kind14CounterE = 7;
    Gu().DrawFighterBody(1, 0, 300, 400, 0, 0);
    const auto men = canvas.Of("man");
    EXPECT_EQ(canvas.Of("figure").size(), 1u) << "the boss itself is drawn as well";
    if (c.picture < 0) {
      EXPECT_TRUE(men.empty());
      continue;
    }
    ASSERT_EQ(men.size(), 1u);
    EXPECT_EQ(men[0].a, c.picture);
    EXPECT_EQ(men[0].b, 7);
    EXPECT_EQ(men[0].x, c.x);
    EXPECT_EQ(men[0].y, c.y);
    // Calls are recorded in drawing order, so being first on the canvas means being painted
    // beneath whatever follows.
    EXPECT_EQ(canvas.calls.front().what, "man") << "the glow goes under the figure";
  }
}

// A hall component outside the hall battle shows the grown holy beast of the siege zone the own
// character stands in, moved by the kind's level; an ungrown beast, a map off the siege zones or
// the hall battle itself keep the component's own figure at its own point.
TEST_F(FighterBodyTest, HallComponentsShowTheirZonesGrownBeastOutsideTheHallBattle) {
  std::int32_t map = 9608;  // zone 3
  BattlePortSet().ownMapId = [&map] { return map; };
  BattlePortSet().objectKindLevel = [](std::int32_t kind) -> std::uint8_t { return kind == 44005 ? 3 : 0; };
  // The beasts live outside the battle state and the fixture doesn't reset them, so this test
  // clears them before and after its own use. Otherwise the grown beast of zone 3 would stay for
  // later tests.
  ResetHolyBeasts();
  HolyBeastOfZone(3).Stage = 2;
  HolyBeastOfZone(3).FigureNumber = 44024;
  struct Case {
    std::int32_t kind;
    std::uint8_t battleKind;
    std::int32_t map;
    std::int32_t figure, x, y;
  };
  // An expected figure of 0 is the component's own figure, as these fighters have no NPC record
  // that names one.
  const std::vector<Case> cases = {
      {44005, 5, 9608, 44024, 320, 450},   // moved by level 3 of its kind
      {44017, 13, 9603, 44024, 300, 400},  // zone 3 again; no level, no move
      {41395, 11, 9608, 44024, 300, 400},
      {44005, 15, 9608, 0, 300, 400},      // the hall battle: its own figure
      {44005, 5, 9604, 0, 300, 400},       // zone 4 has no grown beast
      {44005, 5, 9700, 0, 300, 400},       // off the siege zones
      {44008, 5, 9608, 0, 300, 400},       // not a hall component
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.battleKind);
    test::RecordingFighterCanvas canvas;
    map = c.map;
    F().BattleKind = c.battleKind;
    BodyPutComputer(c.kind);
    Gu().DrawFighterBody(1, 0, 300, 400, 0, 0);
    const auto figures = canvas.Of("figure");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].a, c.figure);
    EXPECT_EQ(figures[0].x, c.x);
    EXPECT_EQ(figures[0].y, c.y);
  }
  ResetHolyBeasts();
}

// Item 48007's countdown: each draw of the own character's panel shows the next frame of the
// strip (8 frames of 20 pixels) and moves it on; once the last has shown, the battle step ends the
// battle with outcome 6. Another fighter's draw neither shows nor moves it.
TEST_F(FighterBodyTest, TheItemCountdownShowsItsEightFramesOverTheOwnPanelThenEndsTheBattle) {
  struct Strip final : Tqe_Mem8bit {
    Strip() { Allocate(160, 30); }
  };
  // With no archives to search, the image counts as not found until FoundIn is set below. The
  // strip given to it is 160 pixels wide, eight frames of 20.
  Gu().CountdownPicture = std::make_unique<TMyImage>(TGUBattlePictures::CountdownPictureName(), MyImageArchives{});
  Gu().CountdownPicture->Picture = std::make_unique<Strip>();
  test::RecordingFighterCanvas canvas;
  PutCharacter(kBodyOwnId + 1);
  NoteOncePerBattleItem(F(), 48007);
  ASSERT_EQ(F().ItemCountdown, 1);
  Gu().DrawFighter(0);
  EXPECT_TRUE(canvas.Of("cell").empty()) << "another fighter's draw";
  EXPECT_EQ(F().ItemCountdown, 1);
  PutCharacter(kBodyOwnId);
  Gu().DrawFighter(0);
  EXPECT_TRUE(canvas.Of("cell").empty()) << "the stand-in of a missing strip is not drawn";
  EXPECT_EQ(F().ItemCountdown, 2) << "the countdown runs on without its picture";
  // Put back to 1, since the draw without a picture has already used up the first frame.
  F().ItemCountdown = 1;
  Gu().CountdownPicture->FoundIn = 0;
  std::vector<std::int32_t> columns, counts;
  // After the seventh draw the counter stands at 8, where the step would end the battle, so the
  // step is left out from then on. The last two draws then show that the counter stays at 8 and
  // column 7 repeats.
  for (int draw = 0; draw < 9; ++draw) {
    canvas.calls.clear();
    Gu().DrawFighter(0);
    // Other pictures may also record cells, so only those of the countdown's own picture are
    // collected.
    for (const test::CanvasCall& c : canvas.Of("cell"))
      if (c.picture == Gu().CountdownPicture.get()) {
        columns.push_back(c.a);
        EXPECT_EQ(c.x, 390);
        EXPECT_EQ(c.y, 60);
      }
    counts.push_back(F().ItemCountdown);
    if (draw < 6) ItemCountdownStep(F());
  }
  EXPECT_EQ(columns, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 7}));
  EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 8, 8}));
  EXPECT_EQ(F().OutcomeCode, 0) << "running, the countdown ends nothing";
  ItemCountdownStep(F());
  EXPECT_EQ(F().ItemCountdown, 0);
  // Only the last three digits of the outcome code are compared.
  EXPECT_EQ(F().OutcomeCode % 1000, 6);
  canvas.calls.clear();
  Gu().DrawFighter(0);
  EXPECT_TRUE(canvas.Of("cell").empty()) << "a finished countdown shows nothing";
}

}  // namespace
}  // namespace xv
