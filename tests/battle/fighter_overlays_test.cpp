/*
 * These GoogleTest cases pin down what TGU draws over the fighters of a battle: names, bars,
 * rising numbers, timed texts, titles and badges. A test writes fields of the shared battle state
 * and swaps port callbacks, calls DrawFighterOverlays (or DrawFloatingNumber), then reads the
 * calls the recording canvas collected. Positions, colours and drawing order are compared as exact
 * values, so moving a line by one pixel breaks a test. Drawing also changes state, ending effects
 * and emptying spent values, and several cases check the records afterwards. Battle state,
 * controller, ports, clock and NPC tables are reached through global functions or names, so setup
 * has to come before the draw and be undone at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_clock.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/text_tables_martial.h"
#include "resources/qe_mem8bit.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"

namespace xv {
namespace {

using namespace xv::literals;

// This id lies outside 90..400, so the id labels for staff stay off unless a test replaces the
// ownCharacterId port.
constexpr std::int32_t kOverlaysOwnId = 5120;
// The length in GBK bytes matters as much as the text, since centred labels start 4 px left of
// their centre for each byte. These three characters are 6 bytes, hence the 24 subtracted in the
// expected x values.
constexpr std::string_view kOverlaysMiss = "未命中"_gbk;
constexpr std::string_view kOverlaysLost = "负"_gbk;
constexpr std::string_view kOverlaysWon = "胜"_gbk;
constexpr std::string_view kOverlaysPoints = "分"_gbk;
constexpr std::string_view kBadgeTiger = "虎"_gbk;
constexpr std::string_view kBadgeTally = "符"_gbk;
// The spaces count towards the width: three two-byte characters and two spaces make 8 bytes, so
// the text starts 32 px left of the centre (430 - 32 = 398).
constexpr std::string_view kBadgeGuardian = "守 护 神"_gbk;
constexpr std::string_view kOverlaysMasked = "蒙面人"_gbk;
constexpr std::string_view kOverlaysCounter = "反击"_gbk;
constexpr std::string_view kOverlaysOf = "的"_gbk;
constexpr std::string_view kOverlaysImp = "小鬼"_gbk;
// Only the front part of the line; the number follows it directly, as in the expected text ending
// in "12".
constexpr std::string_view kOverlaysKillsLeft = "剩余人斩量:"_gbk;
// This goes behind the name of the effect that ended, without a space between them.
constexpr std::string_view kOverlaysBuffEnded = "效果结束"_gbk;
constexpr std::string_view kOverlaysInvincible = "无敌"_gbk;
constexpr std::string_view kOverlaysSuperRage = "超狂暴"_gbk;
constexpr std::string_view kOverlaysRage = "狂暴"_gbk;
constexpr std::string_view kOverlaysArmour = "铁甲"_gbk;

// Every test starts with two fighters: the player's character in slot 0 (camp 1, field 100,200)
// and an NPC in slot 1 (camp 2, field 300,200). With the view at 0,0 their centres are x 230 and
// 430, and both have their base line at y 300. Most expected coordinates are offsets from those
// three numbers.
class FighterOverlaysTest : public ::testing::Test {
 protected:
  // The order counts: the controller is reset first, the state is installed next, and Put comes
  // last because it writes through F(), which dereferences that state.
  FighterOverlaysTest() {
    ResetBattleCtrl();
    // Battle kind 2 is what a test runs in unless it sets BattleKind itself; the tables also use
    // it as the kind in which special rules are off.
    SetBattleState(test::BattleStateBuilder({"..."}).Kind(2).Build());
    BattlePortSet().ownCharacterId = [] { return kOverlaysOwnId; };
    // The callbacks capture this and read the members on each call, so a test switches a setting
    // in the middle by assigning the member.
    BattlePortSet().floatingNumbersOn = [this] { return numbersOn; };
    BattlePortSet().pictureNumbersOn = [this] { return pictureNumbers; };
    Put(0, kOverlaysOwnId, "Me", 1, 100, 200);
    Put(1, 100000777, "Npc", 2, 300, 200);
  }
  // The ports still hold callbacks that point into this fixture, so they are reset here, while its
  // members exist. Callbacks set by a test may point to locals of the test body, which are already
  // gone by now, so nothing may be drawn from here on.
  ~FighterOverlaysTest() override {
    ResetBattlePorts();
    ClearConstants();
    ResetBattleCtrl();
  }
  // This needs an installed battle state; there is no null check before the dereference.
  static TGU_Fight& F() { return *BattleState(); }
  static TGU& Gu() { return BattleCtrl(); }
  // Fills one fighter slot with the values the tests rely on: 60 of 100 hit points and readiness
  // 43, which come back as the recorded values of the two bars. The index must lie within
  // AllFighters.
  static void Put(int i, std::int32_t id, std::string_view name, std::uint8_t camp, std::int32_t x, std::int32_t y) {
    Human& h = F().AllFighters[static_cast<std::size_t>(i)];
    h.InUse = 1;
    // Id and Kind start out equal, but the drawing can tell them apart, so tests that change only
    // one of them do so on purpose.
    h.Id = h.Kind = id;
    h.ShortName.Assign(name);
    h.Camp = camp;
    h.PixelX = x;
    h.PixelY = y;
    h.Hp = 60;
    h.MaxHp = 100;
    h.Readiness = 43;
    // The count only grows: filling slot 0 again after slot 1 leaves it at 2, so the higher slot
    // is still visited.
    F().FighterCount = static_cast<std::uint8_t>(std::max<int>(F().FighterCount, i + 1));
  }

  // These two feed the port callbacks set in the constructor; the defaults mean numbers are shown,
  // as text and not as picture cells.
  bool numbersOn = true;
  bool pictureNumbers = false;
  test::RecordingFighterCanvas canvas;
};

// Labels come in slot order. "Me" is 2 bytes, so it starts at 230 - 8 = 222, and the name line is
// 300 - 131 = 169. Each fighter gives two gauges, readiness (a = 0) before hit points (a = 1),
// which makes four.
TEST_F(FighterOverlaysTest, NamesAndBothBarsOverEachFighterAndNothingOnceHidden) {
  Gu().DrawFighterOverlays();
  const auto labels = canvas.Of("label");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "Me");
  EXPECT_EQ(labels[0].x, 100 + 130 - 8);
  EXPECT_EQ(labels[0].y, 200 + 100 - 131);
  EXPECT_EQ(labels[0].b, TGU::CampColour(1));
  EXPECT_EQ(labels[1].text, "Npc");
  const auto gauges = canvas.Of("gauge");
  ASSERT_EQ(gauges.size(), 4u);
  EXPECT_EQ(gauges[0].a, 0) << "readiness first";
  EXPECT_EQ(gauges[0].effect, 43);
  EXPECT_EQ(gauges[1].a, 1);
  EXPECT_EQ(gauges[1].b, 60);
  EXPECT_EQ(gauges[1].x, 230);
  EXPECT_EQ(gauges[1].y, 300);

  // Without this the calls of the first pass would still be recorded and the emptiness check below
  // could not hold.
  canvas.calls.clear();
  F().FightersHidden = 1;
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(canvas.calls.empty()) << "after the window came back no overlay is drawn";
}

// A large unit (kind 40000..40999 other than 40022) labels 30 px below its draw point, or 10 px
// above it when the cell one column right and one row down weighs 99 or more for the second camp.
TEST_F(FighterOverlaysTest, ALargeUnitsLabelsSitByTheWeightOfTheCellBelowRight) {
  // For kind 40100 the base is 20 px lower than for ordinary fighters. With weight 0 the name is
  // at 200 + 120 + 30 - 131 = 219, with weight 99 at 200 + 120 - 10 - 131 = 179. Kind 40022
  // ignores the weight and keeps the ordinary 169.
  struct Case {
    std::int32_t kind;
    std::uint16_t weight;
    std::int32_t nameY;
  };
  for (const Case c : {Case{40100, 0, 200 + 120 + 30 - 131}, Case{40100, 99, 200 + 120 - 10 - 131},
                       Case{40022, 99, 200 + 100 - 131}}) {
    canvas.calls.clear();
    Human& h = F().AllFighters[1];
    h.Kind = c.kind;
    h.CellX = 1;
    h.CellY = 0;
    // The unit stands at column 1, row 0, so the cell that decides is column 2, row 1. The first
    // argument is the camp counted from zero, so 1 means the second camp.
    F().CampWeightRef(1, 2, 1) = c.weight;
    Gu().DrawFighterOverlays();
    const auto labels = canvas.Of("label");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].y, c.nameY) << c.kind << " weight " << c.weight;
  }
}

// A staff character (ids 90..400) sees the ids over the fighters; the filter keeps one id label
// and one fighter's bars, and every name.
TEST_F(FighterOverlaysTest, TheStaffFilterLimitsIdsAndBarsButNotNames) {
  // Both ends of the range are tried here, and the loop at the end tries 89 and 401, the nearest
  // ids outside. A filter of 0 means that no filter is set.
  for (const std::int32_t staff : {90, 400}) {
    canvas.calls.clear();
    BattlePortSet().ownCharacterId = [staff] { return staff; };
    F().TargetIdFilter = 0;
    Gu().DrawFighterOverlays();
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"ID:5120", "Me", "ID:100000777", "Npc"})) << staff;
  }
  canvas.calls.clear();
  F().TargetIdFilter = 100000777;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Me", "ID:100000777", "Npc"}));
  // The filtered fighter is the NPC, whose centre is 300 + 130 = 430; a gauge at 230 would mean
  // that the player's bars had slipped past the filter.
  for (const test::CanvasCall& g : canvas.Of("gauge")) EXPECT_EQ(g.x, 300 + 130) << "only the filtered fighter's bars";
  EXPECT_EQ(canvas.Of("gauge").size(), 2u);
  for (const std::int32_t other : {89, 401}) {
    canvas.calls.clear();
    BattlePortSet().ownCharacterId = [other] { return other; };
    F().TargetIdFilter = 0;
    Gu().DrawFighterOverlays();
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Me", "Npc"})) << other;
  }
}

// The four value slots ride on the effect counters, each from its own height in its own colour,
// 3 px higher a step; at step 28 a slot is emptied in every side-1 fighter.
TEST_F(FighterOverlaysTest, EachValueSlotRisesThreePixelsAStepAndEndsAt28) {
  // Member pointers let one loop drive all four counter and value pairs. The lift is the distance
  // of a slot's starting height above the base line at 300.
  struct Case {
    std::uint8_t Human::*counter;
    std::int32_t Human::*value;
    std::int32_t lift;
    std::uint16_t colour;
  } cases[] = {{&Human::EffectCounterA, &Human::EffectValueA, 45, 0xFFE0},
               {&Human::EffectCounterB, &Human::EffectValueB, 30, 0xFFFF},
               {&Human::EffectCounterC, &Human::EffectValueC, 10, 31},
               {&Human::EffectCounterD, &Human::EffectValueD, 10, 0xFFFF}};
  Human& npc = F().AllFighters[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lift);
    std::vector<std::int32_t> heights;
    for (std::uint8_t step : {1, 2, 10}) {
      canvas.calls.clear();
      npc.*c.counter = step;
      // The sign is not drawn: -25 gives the two labels "2" and "5". They come after both names,
      // so the digits sit at indexes 2 and 3.
      npc.*c.value = -25;
      Gu().DrawFighterOverlays();
      const auto numbers = canvas.Of("label");
      ASSERT_EQ(numbers.size(), 4u) << "two names and two digits";
      EXPECT_EQ(numbers[2].text, "2");
      EXPECT_EQ(numbers[3].text, "5");
      EXPECT_EQ(numbers[2].b, c.colour);
      heights.push_back(numbers[2].y);
    }
    // For the first slot, lift 45, steps 1, 2 and 10 give 252, 249 and 225, which is 300 - 45 - 3
    // * step.
    EXPECT_EQ(heights, (std::vector<std::int32_t>{300 - c.lift - 3, 300 - c.lift - 6, 300 - c.lift - 30}));
    // The side-1 record is only at step 5, yet it is emptied too, because the NPC's counter
    // reaching 28 clears the slot for the whole side. It also leaves the NPC's slot empty for the
    // next case, which counts on exactly four labels.
    npc.*c.counter = 28;
    F().Side1[0].InUse = 1;
    F().Side1[0].*c.counter = 5;
    F().Side1[0].*c.value = 9;
    Gu().DrawFighterOverlays();
    EXPECT_EQ(npc.*c.counter, 0);
    EXPECT_EQ(npc.*c.value, 0);
    EXPECT_EQ(F().Side1[0].*c.counter, 0) << "the slot is cleared in every side-1 fighter";
    EXPECT_EQ(F().Side1[0].*c.value, 0);
  }
}

// The damage list's counter runs on after the step has moved the loss into the list and emptied
// the incoming value: only the list's numbers show, no "0" of the emptied value.
TEST_F(FighterOverlaysTest, ARunningDamageListShowsNoNumberOfItsEmptiedValue) {
  Human& npc = F().AllFighters[1];
  npc.DamageStep = 4;
  npc.DamageValue = 0;
  npc.DamageTrail[3] = 45;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Me", "Npc", "4", "5"}));
  for (const test::CanvasCall& c : canvas.Of("label"))
    if (c.text == "4" || c.text == "5") { EXPECT_EQ(c.b, 0xF800) << "the loss is red"; }
}

// The loss the step moved into the damage list rises with its place in the list (3 px a place
// from 65 px over the name line); in state 20 it shows as two halves 25 px apart.
TEST_F(FighterOverlaysTest, TheDamageListShowsEachLossAtItsPlaceAndSplitsItInStateTwenty) {
  Human& npc = F().AllFighters[1];
  // Collects the texts drawn at one height, which is enough to tell the digits of the two halves
  // apart.
  const auto textsAt = [this](std::int32_t y) {
    std::vector<std::string> texts;
    for (const test::CanvasCall& c : canvas.Of("label"))
      if (c.y == y) texts.push_back(c.text);
    return texts;
  };
  npc.DamageStep = 3;
  // Entry 2 has risen 2 * 3 = 6 px, so 45 appears at 300 - 6 - 65 = 229.
  npc.DamageTrail[2] = 45;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(textsAt(300 - 6 - 65), (std::vector<std::string>{"4", "5"}));
  canvas.calls.clear();
  // In this state the odd loss is split without losing a point: 45 / 2 = 22 goes to the upper line
  // at 229, and the remaining 23 goes 25 px lower, at 254.
  npc.StateMarks[20] = 20;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(textsAt(300 - 6 - 65), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(textsAt(300 - 6 - 40), (std::vector<std::string>{"2", "3"}));
  canvas.calls.clear();
  // The entry still holds 45; the stopped counter alone keeps the list from being drawn.
  npc.DamageStep = 0;
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(textsAt(300 - 6 - 65).empty()) << "no list once its counter stopped";
}

// Kind 0 draws the digits of the text without the minus, and kind 100 turns the "@" of "1@2" into
// "-". Kind 1 draws a single sign whatever its text is, and kind 2 the miss text. The code picks
// the colour, and a code such as 99 gives colour 0.
TEST_F(FighterOverlaysTest, FloatingNumbersByKindColourCodeAndSetting) {
  struct Case {
    int kind;
    std::string_view text;
    int code;
    bool pictures;
    std::vector<std::string> drawn;  // labels, or "cell r" for number cells
    std::int32_t firstX;
    std::uint16_t colour;
  };
  // With pictures on, the two digits land two cells further than their value ("1" is cell 3, "2"
  // is cell 4), and both the "@" of kind 100 and the sign of kind 1 are cell 1.
  const std::vector<Case> cases = {
      {0, "-25", 4, false, {"2", "5"}, 100 + 17 - 8 - 4 + 10, 0xF800},
      {0, "7", 3, false, {"7"}, 100 + 17 + 4 + 10, 2016},
      {100, "1@2", 6, false, {"1", "-", "2"}, 100 + 17 - 8 - 4 + 10, 31},
      {100, "1@2", 6, true, {"cell 3", "cell 1", "cell 4"}, 115, 0},
      {1, "", 3, false, {"+"}, 126, 2016},
      {1, "x", 3, true, {"cell 1"}, 100, 0},
      {2, "", 13, false, {std::string(kOverlaysMiss)}, 100 + 20 - 24, 0xFFFF},
      {0, "9", 99, false, {"9"}, 100 + 17 - 4 + 10, 0},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    // The port reads this member at the next call, so it has to be set before DrawFloatingNumber.
    pictureNumbers = c.pictures;
    Gu().DrawFloatingNumber(100, 50, c.kind, c.text, c.code);
    std::vector<std::string> drawn;
    for (const test::CanvasCall& call : canvas.calls)
      drawn.push_back(call.what == "number" ? "cell " + std::to_string(call.a) : call.text);
    EXPECT_EQ(drawn, c.drawn) << c.kind << " " << c.text;
    // An assertion and not an expectation, because the lines after it read calls[0] and must not
    // run on an empty list.
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls[0].x, c.firstX) << c.kind << " " << c.text;
    // The colour column means something only for text labels, so rows drawn from picture cells
    // skip it.
    if (!c.pictures) { EXPECT_EQ(canvas.calls[0].b, c.colour) << c.kind << " " << c.text; }
  }
  canvas.calls.clear();
  numbersOn = false;
  Gu().DrawFloatingNumber(100, 50, 0, "5", 4);
  EXPECT_TRUE(canvas.calls.empty()) << "the numbers setting off";
}

// The width is 5 + 7 * seconds, cut off at 40: 4 seconds give 33, 5 seconds reach 40 exactly, and
// 100 seconds stay there.
TEST_F(FighterOverlaysTest, ReloadBarGrowsSevenASecondUpTo40) {
  for (auto [seconds, width] : std::vector<std::pair<int, int>>{{0, 5}, {1, 12}, {4, 33}, {5, 40}, {100, 40}})
    EXPECT_EQ(TGU::ReloadBarWidth(seconds), width) << seconds;
}

// The result text has a point of its own, moved by the view: 410 + 5 = 415. It is centred 20 px to
// the right of that and starts half its width of 24 px earlier, at 411, 20 px above the point. It
// is the third label, behind both names.
TEST_F(FighterOverlaysTest, AMissShowsTheMissTextAboveTheHitPoint) {
  Human& npc = F().AllFighters[1];
  npc.ResultText.Text.Assign(kOverlaysMiss);
  npc.ResultText.X = 410;
  npc.ResultText.Y = 188;
  F().ViewX = 5;
  Gu().DrawFighterOverlays();
  const auto labels = canvas.Of("label");
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[2].text, kOverlaysMiss);
  EXPECT_EQ(labels[2].x, 415 + 20 - 24);
  EXPECT_EQ(labels[2].y, 188 - 20);
}


// Codes 11 and 111 mark camp 1 as lost and camp 2 as won, and 22 and 222 the other way round. Code
// 1 marks only the player as lost, and 101 marks nobody. Under code 5 it depends on hit points:
// the NPC gets the lost mark at 1 and none at 60.
TEST_F(FighterOverlaysTest, WinAndLoseMarksByEndCodeCampAndHitPoints) {
  F().ShowResults = 1;
  // The player's camp is also read from the side-1 record, so both that record and the Side of
  // slot 0 are filled.
  F().Side1[0].Camp = 1;
  F().AllFighters[0].Side = 1;  // the player
  struct Case {
    std::uint16_t code;
    std::int32_t npcHp;
    std::string mine, npcs;  // the marks over the player and over the camp-2 NPC
  };
  const std::string lost(kOverlaysLost), won(kOverlaysWon);
  const Case cases[] = {{11, 60, lost, won}, {111, 60, lost, won}, {22, 60, won, lost}, {222, 1, won, lost},
                        {1, 60, lost, ""},   {101, 60, "", ""},      {5, 60, "", ""},      {5, 1, "", lost}};
  for (const Case& c : cases) {
    canvas.calls.clear();
    F().OutcomeCode = c.code;
    F().AllFighters[1].Hp = c.npcHp;
    Gu().DrawFighterOverlays();
    std::string mine, npcs;
    for (const test::CanvasCall& l : canvas.Of("label")) {
      // The marks have a height of their own, 300 - 115 = 185, away from the names at 169. A mark
      // is one character of 2 bytes, so the player's starts at 222; one at any other x is counted
      // as the NPC's.
      if (l.y != 300 - 115) continue;
      (l.x == 230 - 8 ? mine : npcs) = l.text;
      EXPECT_EQ(l.b, 0xFFFF);
    }
    EXPECT_EQ(mine, c.mine) << c.code;
    EXPECT_EQ(npcs, c.npcs) << c.code << " hp " << c.npcHp;
  }
}

// The two phases are split by the age of the notice. At 1200 it is exactly 200 ms old and still at
// rest at y 250, and at 1201 the rise begins.
TEST_F(FighterOverlaysTest, TheGainStaysOverItsCharacterFor200msThenRisesAndEndsAtStep25) {
  std::uint32_t now = 1000;
  BattlePortSet().frameClockMs = [&now] { return now; };
  // Reading the gains also clears the canvas, so each call covers only what was drawn since the
  // last one.
  const auto gainLabels = [this] {
    std::vector<test::CanvasCall> gains;
    for (const test::CanvasCall& l : canvas.Of("label"))
      if (!l.text.empty() && l.text.front() == '+') gains.push_back(l);
    canvas.calls.clear();
    return gains;
  };
  Gu().ShowGainNotice(kOverlaysOwnId, "150", 1000);
  now = 1200;
  Gu().DrawFighterOverlays();
  auto gains = gainLabels();
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0].text, "+150");
  EXPECT_EQ(gains[0].a, 4) << "outlined";
  EXPECT_EQ(gains[0].b, 0xFFFF);
  // The half width is taken from "150" without the plus (12 px), and 10 px more are taken off,
  // which gives 208.
  EXPECT_EQ(gains[0].x, 230 - 12 - 10);
  EXPECT_EQ(gains[0].y, 300 - 50) << "still within 200 ms";
  std::vector<std::int32_t> heights;
  // The port holds a reference to now, so each round draws one millisecond later. The limit of 40
  // heights ends the loop if the notice never switches itself off.
  for (now = 1201; Gu().GainNoticeOn != 0 && heights.size() < 40; ++now) {
    Gu().DrawFighterOverlays();
    for (const test::CanvasCall& g : gainLabels()) heights.push_back(g.y);
  }
  ASSERT_EQ(heights.size(), 25u) << "steps 0..24, then the notice is off";
  EXPECT_EQ(heights.front(), 250);
  EXPECT_EQ(heights[1], 245);
  // Each step lifts the text by 5 px, so step 24 stands at 250 - 120 = 130.
  EXPECT_EQ(heights.back(), 250 - 5 * 24);
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(gainLabels().empty());

  // A new gain starts low again; an NPC or another character never shows it.
  Gu().ShowGainNotice(kOverlaysOwnId, "7", now);
  Gu().DrawFighterOverlays();
  gains = gainLabels();
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0].y, 250);
  // The first id belongs to the NPC that is drawn on the field, the second to nobody there;
  // neither may bring up the text.
  for (std::int32_t other : {100000777, kOverlaysOwnId + 1}) {
    Gu().ShowGainNotice(other, "7", now);
    Gu().DrawFighterOverlays();
    EXPECT_TRUE(gainLabels().empty()) << other;
  }
}

// Kind 6 is one of the kinds with the panel. Camp 1 is written at x 650 and camp 2 at x 30, the
// name at y 10 and the points at y 22. A score of 0 is still written.
TEST_F(FighterOverlaysTest, TheScorePanelOfTheScoreKindsPutsEachCampOnItsSide) {
  F().BattleKind = 6;
  F().AllFighters[0].Score = 7;
  Gu().DrawFighterOverlays();
  std::vector<std::string> panel;
  for (const test::CanvasCall& l : canvas.Of("label"))
    if (l.y == 10 || l.y == 22) panel.push_back(std::to_string(l.x) + " " + l.text);
  const std::string points = " " + std::string(kOverlaysPoints);
  EXPECT_EQ(panel, (std::vector<std::string>{"650 Me", "650 7" + points, "30 Npc", "30 0" + points}));
}


// A unit bound to its owner rises its owner's losses plainly (no halves) and none of its own.
TEST_F(FighterOverlaysTest, ABoundUnitShowsItsOwnersDamageList) {
  Human& owner = F().AllFighters[0];
  Human& unit = F().AllFighters[1];
  unit.Kind = 38179;
  // BoundIndex is the owner's slot in AllFighters, here the player in slot 0.
  unit.BoundIndex = 0;
  unit.DamageStep = 4;
  unit.DamageTrail[0] = 99;
  owner.StateMarks[20] = 20;
  owner.DamageTrail[1] = 7;
  owner.DamageTrail[3] = -5;
  const auto overUnit = [this] {
    std::vector<std::string> out;
    // The owner's labels gather around x 230 and the unit's around 430, so a limit of 330 parts
    // them.
    for (const test::CanvasCall& c : canvas.Of("label"))
      if (c.x > 330) out.push_back(c.text + " " + std::to_string(c.y));
    return out;
  };
  Gu().DrawFighterOverlays();
  EXPECT_EQ(overUnit(), (std::vector<std::string>{"Me 169"})) << "no list while the owner's is idle";
  canvas.calls.clear();
  owner.DamageStep = 2;
  Gu().DrawFighterOverlays();
  // Entry 1 stands at 300 - 65 - 3 = 232 and entry 3 at 300 - 65 - 9 = 226. Entry 3 is drawn
  // although the owner's counter is only at 2, so the counter switches the whole list on and does
  // not limit it. A negative loss shows as a gain, with a plus in front.
  EXPECT_EQ(overUnit(), (std::vector<std::string>{"Me 169", "7 232", "+ 226", "5 226"}));
}

// A summoned fighter with its owner shows the owner's name and "的" with its own name, or with
// "小鬼" for the imp (kind 45030) in the player's camp colour; other owned fighters keep their name.
TEST_F(FighterOverlaysTest, SummonedFightersCarryTheirOwnersName) {
  const std::string of(kOverlaysOf), imp(kOverlaysImp);
  struct Case {
    std::int32_t kind;
    std::string line;
    std::uint16_t colour;
  };
  Human& npc = F().AllFighters[1];
  npc.BoundIndex = 0;
  // The player's camp comes from the side-1 record and not from slot 0, whose Camp stays 1. That
  // is why the imp row expects the colour of camp 3 while the others use the NPC's own camp 2.
  F().Side1[0].Camp = 3;
  for (const Case& c : {Case{45030, "Me" + of + imp, TGU::CampColour(3)}, Case{44001, "Me" + of + "Npc", TGU::CampColour(2)},
                        Case{38286, "Me" + of + "Npc", TGU::CampColour(2)}, Case{38000, "Npc", TGU::CampColour(2)}}) {
    canvas.calls.clear();
    npc.Kind = c.kind;
    Gu().DrawFighterOverlays();
    const auto labels = canvas.Of("label");
    ASSERT_EQ(labels.size(), 2u) << c.kind;
    EXPECT_EQ(labels[1].text, c.line) << c.kind;
    // The composed line is centred as a whole. "Me", the 2-byte link and "Npc" make 7 bytes, so it
    // starts at 430 - 28 = 402.
    EXPECT_EQ(labels[1].x, 430 - 4 * static_cast<std::int32_t>(c.line.size())) << c.kind;
    EXPECT_EQ(labels[1].y, 169) << c.kind;
    EXPECT_EQ(labels[1].b, c.colour) << c.kind;
  }
}

// The lines over a name: the hero roles of the contest battles, the escort's owner and the
// masked fighters of battle kind 26 with their tag.
TEST_F(FighterOverlaysTest, RoleOwnerAndMaskLinesOverTheName) {
  // Only the player has a tag; for any other id the empty result means that no tag line is drawn.
  BattlePortSet().playerTag = [](std::int32_t id) -> std::optional<std::string> {
    if (id == kOverlaysOwnId) return std::string("Tg");
    return std::nullopt;
  };
  Human& me = F().AllFighters[0];
  Human& npc = F().AllFighters[1];
  struct Case {
    const char* what;
    std::uint8_t battleKind;
    std::uint8_t myRole, npcRole;
    std::int32_t npcKind, npcOwner;
    std::array<std::int32_t, 2> guardians;
    std::vector<std::string> lines;  // text and y, in drawing order
  };
  const std::string role3(NpcMartials[3].name), role5(NpcMartials[5].name), eminent2(EminentFights[2].name);
  const std::string masked(kOverlaysMasked), guard(kBadgeGuardian);
  // An ordinary role line stands 15 px above the name, at 154, but the role of a guardian moves
  // down to 229 and its badge text goes to 113. The escort's owner stands at 152. In kind 26 the
  // mask text takes the place of the player's name, while the NPC keeps its own.
  const std::vector<Case> cases = {
      {"kind 11 roles", 11, 3, 5, 777, 0, {}, {role3 + " 154", "Me 169", role5 + " 154", "Npc 169"}},
      {"kind 11 guardian", 11, 0, 5, 777, 0, {777, 0}, {"Me 169", role5 + " 229", "Npc 169", guard + " 113"}},
      {"kind 13 characters only", 13, 2, 2, 777, 0, {}, {eminent2 + " 154", "Me 169", "Npc 169"}},
      {"escort owner", 2, 0, 0, 60236, kOverlaysOwnId, {}, {"Me 169", "Me 152", "Npc 169"}},
      {"escort without owner", 2, 0, 0, 60237, 0, {}, {"Me 169", "Npc 169"}},
      {"masked", 26, 0, 0, 777, 0, {}, {"[Tg] 149", masked + " 169", "Npc 169"}},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    F().BattleKind = c.battleKind;
    F().GuardianKinds = c.guardians;
    me.TroopType = c.myRole;
    npc.TroopType = c.npcRole;
    npc.Kind = c.npcKind;
    npc.OwnerId = c.npcOwner;
    Gu().DrawFighterOverlays();
    std::vector<std::string> lines;
    for (const test::CanvasCall& call : canvas.Of("label")) lines.push_back(call.text + " " + std::to_string(call.y));
    EXPECT_EQ(lines, c.lines) << c.what;
  }
  // This reads the canvas as the last case left it, so the masked row has to remain at the end of
  // the table. Index 0 is the tag and index 1 the mask.
  const auto masks = canvas.Of("label");
  ASSERT_GE(masks.size(), 2u);
  EXPECT_EQ(masks[1].x, 230 - 24) << "the mask stands 24 px left of the centre";
}

// The own firearm's reload bar grows from the top rows of its picture; a selected fighter gets
// the arrow of its camp in the shared phase.
TEST_F(FighterOverlaysTest, TheReloadBarAndTheSelectionArrows) {
  // The images are built without an archive. They serve only as distinct objects, so that a drawn
  // cell can be traced to its picture by address.
  Gu().TalkPicture = std::make_unique<TMyImage>("bar", MyImageArchives{});
  Gu().ArrowPicture = std::make_unique<TMyImage>("arrow", MyImageArchives{});
  SetBattleClock([] { return std::uint64_t{50000}; });
  Human& me = F().AllFighters[0];
  // Side and SideIndex tie slot 0 to Side1[0] and GunStates1[0], where the camp and the start of
  // the reload are kept.
  me.Side = 1;
  me.SideIndex = 0;
  me.WeaponItem = 14905;
  F().Side1[0].Camp = 1;
  F().GunStates1[0] = std::make_unique<KTime>();
  F().GunStates1[0]->StartTime = 50000 - 2600;  // 3 seconds, rounded
  const auto cellsOf = [this](const TMyImage* picture) {
    std::vector<test::CanvasCall> out;
    for (const test::CanvasCall& c : canvas.Of("cell"))
      if (c.picture == picture) out.push_back(c);
    return out;
  };
  Gu().DrawFighterOverlays();
  auto bars = cellsOf(Gu().TalkPicture.get());
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].x, 230 - 18);
  EXPECT_EQ(bars[0].y, 300 - 108);
  EXPECT_TRUE(cellsOf(Gu().ArrowPicture.get()).empty()) << "nobody is selected";

  canvas.calls.clear();
  me.WeaponItem = 14912;
  // Either flag is enough for an arrow: the NPC is inside the area and the player is under the
  // cursor.
  F().AllFighters[1].InArea = 1;
  me.OnCursor = 1;
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(cellsOf(Gu().TalkPicture.get()).empty()) << "no firearm in hand";
  const auto arrows = cellsOf(Gu().ArrowPicture.get());
  ASSERT_EQ(arrows.size(), 2u);
  // The row follows from comparing camps with the side-1 record: camp 1 against 1 gives row 0,
  // camp 2 against 1 gives row 1.
  EXPECT_EQ(arrows[0].effect, 0) << "the own camp's row";
  EXPECT_EQ(arrows[0].x, 230 - 15);
  EXPECT_EQ(arrows[0].y, 300 - 112);
  EXPECT_EQ(arrows[1].effect, 1) << "the others' row";
  EXPECT_EQ(arrows[1].x, 430 - 15);
  // This test installed the clock, not the fixture, so it also takes it out again.
  SetBattleClock(nullptr);
}

// On the battleground a fighter can keep its name and bars to itself: an NPC whose state view is
// set shows them only to a player who sees states (the wide kinds 60328..60332 always), and a
// character wearing item 4167 or 4222 only to its own player (its hit points stay).
TEST_F(FighterOverlaysTest, BattlegroundFightersHideTheirNamesAndBarsByStateViewAndWornItems) {
  std::array<std::uint16_t, 12> worn{};
  // The callback ignores which fighter is asked for and refers to the local array, so writing
  // worn[0] changes the items for the next draw. The player in slot 0 wears the same item, but
  // only the results of slot 1 are read.
  BattlePortSet().equipmentSetItems = [&worn](int) { return worn; };
  struct Case {
    const char* what;
    std::uint8_t battleKind;
    std::int32_t id, kind;
    std::uint8_t stateView, playerSeesStates;
    std::uint16_t wornItem;
    bool name, readiness, hp;
  };
  // Kind 19 is the battleground. In the row of the own character the Id is 555 and only Kind
  // equals the player's id, so it is Kind that makes the fighter count as the player's own.
  const std::vector<Case> cases = {
      {"NPC, state view clear", 19, 100000777, 777, 0, 0, 0, true, true, true},
      {"NPC, state view set", 19, 100000777, 777, 1, 0, 0, false, false, false},
      {"NPC, the player sees states", 19, 100000777, 777, 1, 1, 0, true, true, true},
      {"NPC outside the battleground", 2, 100000777, 777, 1, 0, 0, true, true, true},
      {"wide NPC kind", 19, 100000777, 60330, 1, 0, 0, true, true, true},
      {"character wearing 4167", 19, 555, 555, 0, 0, 4167, false, false, true},
      {"own character wearing 4222", 19, 555, kOverlaysOwnId, 0, 0, 4222, true, true, true},
      {"character wearing 4167 elsewhere", 2, 555, 555, 0, 0, 4167, true, true, true},
  };
  Human& h = F().AllFighters[1];
  for (const Case& c : cases) {
    canvas.calls.clear();
    F().BattleKind = c.battleKind;
    F().StateView = c.playerSeesStates;
    h.Id = c.id;
    h.Kind = c.kind;
    h.StateView = c.stateView;
    // Set the same in every row, so that the outcome depends only on the columns of the table.
    h.Battleground.Record = 1;
    worn[0] = c.wornItem;
    Gu().DrawFighterOverlays();
    bool name = false, readiness = false, hp = false;
    for (const test::CanvasCall& l : canvas.Of("label")) name = name || l.text == "Npc";
    for (const test::CanvasCall& g : canvas.Of("gauge"))
      if (g.x != 230) (g.a == 0 ? readiness : hp) = true;
    EXPECT_EQ(name, c.name) << c.what;
    EXPECT_EQ(readiness, c.readiness) << c.what;
    EXPECT_EQ(hp, c.hp) << c.what;
  }
}

// The timed effects of battle kind 28 end more than 30 s after they began, each with one note of
// its name; other battle kinds leave them running.
TEST_F(FighterOverlaysTest, TimedEffectsOfKind28EndAfterThirtySecondsWithTheirNote) {
  std::uint32_t now = 40000;
  BattlePortSet().frameClockMs = [&now] { return now; };
  std::vector<std::string> notes;
  BattlePortSet().addColouredNoteLine = [&notes](std::string_view text, std::uint8_t colour) {
    notes.push_back(std::string(text) + " " + std::to_string(colour));
  };
  // At 40000 the ages are 30001, 30000, idle, 20000, 35000 and 39999 ms. Slots 0, 4 and 5 are past
  // the limit. A start time of 0 means that the effect is not running, so slot 2 gives no note.
  const std::array<std::uint32_t, 6> started = {9999, 10000, 0, 20000, 5000, 1};
  Gu().BuffTimers = started;
  F().BattleKind = 2;
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(Gu().BuffTimers, started);

  F().BattleKind = 28;
  Gu().DrawFighterOverlays();
  const auto note = [](std::string_view name) { return std::string(name) + std::string(kOverlaysBuffEnded) + " 0"; };
  EXPECT_EQ(notes, (std::vector<std::string>{note(kOverlaysInvincible), note(kOverlaysRage), note(kOverlaysArmour)}))
      << "once each, though two fighters are drawn";
  EXPECT_EQ(Gu().BuffTimers, (std::array<std::uint32_t, 6>{0, 10000, 0, 20000, 0, 0})) << "exactly 30 s still runs";

  notes.clear();
  // Ten seconds later slot 1 is 40000 ms old and ends. Slot 3 is now exactly 30000 ms old and
  // keeps running, so there is one note only.
  now = 50000;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(notes, (std::vector<std::string>{note(kOverlaysSuperRage)}));
}

// The four effect texts cycle their colours in groups of three steps; the last two stand 30 px
// left and up of their point.
TEST_F(FighterOverlaysTest, EffectTextsCycleTheirColoursInGroupsOfThreeSteps) {
  F().ViewX = 10;
  F().ViewY = 20;
  Human& npc = F().AllFighters[1];
  struct Case {
    int text;  // 1 state, 2 art, 3 effect, 4 extra
    std::int32_t step;
    std::uint16_t colour;
  };
  // The rows fit step / 3 in whole numbers. Step 14 gives 4, which wraps to the first of four
  // colours, and step 35 gives 11, the fourth. Step 36 gives 12 and no longer wraps: the first
  // three texts turn 0xFFFF and the extra text 2016.
  const std::vector<Case> cases = {{1, 1, 0xF800}, {1, 4, 0x0000}, {1, 7, 0xFFFF}, {1, 10, 0xFFE0}, {2, 14, 0xF800},
                                   {3, 35, 0xFFE0}, {1, 36, 0xFFFF}, {4, 2, 0xFC00}, {4, 17, 33808},
                                   {4, 20, 2016},   {4, 33, 2047},   {4, 36, 2016}, {2, 0, 0}};
  for (const Case& c : cases) {
    canvas.calls.clear();
    Human::FloatingText* texts[] = {&npc.StateText, &npc.ArtText, &npc.EffectText, &npc.ExtraText};
    // All four texts are emptied before each row; one left from the row before would be found as a
    // second "Boost".
    for (Human::FloatingText* t : texts) *t = {};
    Human::FloatingText& t = *texts[c.text - 1];
    t.Text.Assign("Boost");
    t.X = 400;
    t.Y = 150;
    t.Step = c.step;
    Gu().DrawFighterOverlays();
    std::vector<test::CanvasCall> shown;
    for (const test::CanvasCall& call : canvas.Of("label"))
      if (call.text == "Boost") shown.push_back(call);
    if (c.step == 0) {
      EXPECT_TRUE(shown.empty()) << "a text whose step stands still is not shown";
      continue;
    }
    ASSERT_EQ(shown.size(), 1u) << c.text << " at " << c.step;
    EXPECT_EQ(shown[0].b, c.colour) << c.text << " at " << c.step;
    // The point moved by the view is 400 + 10, 150 + 20. The state and art texts stand there, the
    // effect and extra texts at 380, 140.
    const std::int32_t shift = c.text >= 3 ? 30 : 0;
    EXPECT_EQ(shown[0].x, 410 - shift);
    EXPECT_EQ(shown[0].y, 170 - shift);
  }
}

TEST_F(FighterOverlaysTest, CompanionAndCounterValuesRiseAStepAPixelAndEndPastStep29) {
  // The NPC at field (300, 200) with the view at (10, 20): Sx 310, Sy 220.
  F().ViewX = 10;
  F().ViewY = 20;
  struct Case {
    const char* what;
    std::uint16_t companionKind;
    std::int32_t companionCount, companionValue;
    std::uint8_t companionStep;
    std::int32_t counterValue;
    std::uint8_t counterStep;
    std::vector<std::string> drawn;  // text x,y kind colour
    bool spent;
  };
  const std::string counter(kOverlaysCounter);
  // Both values stand at y 280 - step: step 10 gives 270, step 29 gives 251. Past step 29 a value
  // is drawn once more and then emptied together with its step. The companion value needs kind,
  // count and value all set, while a counter-attack without a value shows its word instead of a
  // number.
  const std::vector<Case> cases = {
      {"companion value", 7, 2, 40, 10, 0, 0, {"-40 436,270 1 65504"}, false},
      {"companion value past 29", 7, 1, 40, 30, 0, 0, {"-40 436,250 1 65504"}, true},
      {"companion at step 29 stays", 7, 1, 40, 29, 0, 0, {"-40 436,251 1 65504"}, false},
      {"no companion count", 7, 0, 40, 10, 0, 0, {}, false},
      {"no companion kind", 0, 2, 40, 10, 0, 0, {}, false},
      {"no companion value", 7, 2, 0, 10, 0, 0, {}, false},
      {"bare counter-attack", 0, 0, 0, 0, 0, 5, {counter + " 430,275 5 65535"}, false},
      {"counter-attack value", 0, 0, 0, 0, 12, 5, {"-12 430,275 5 2016"}, false},
      {"counter-attack past 29", 0, 0, 0, 0, 12, 31, {"-12 430,249 5 2016"}, true},
      {"counter-attack standing still", 0, 0, 0, 0, 12, 0, {}, false},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    Human& npc = F().AllFighters[1];
    npc.CompanionKind = c.companionKind;
    npc.CompanionCount = c.companionCount;
    npc.CompanionValue = c.companionValue;
    npc.CompanionStep = c.companionStep;
    npc.CounterValue = c.counterValue;
    npc.CounterStep = c.counterStep;
    Gu().DrawFighterOverlays();
    std::vector<std::string> drawn;
    for (const test::CanvasCall& l : canvas.Of("label"))
      if (l.text == counter || l.text.rfind('-', 0) == 0)
        drawn.push_back(l.text + " " + std::to_string(l.x) + "," + std::to_string(l.y) + " " + std::to_string(l.a) +
                        " " + std::to_string(l.b));
    EXPECT_EQ(drawn, c.drawn) << c.what;
    const bool companionSpent = npc.CompanionValue == 0 && npc.CompanionStep == 0;
    const bool counterSpent = npc.CounterValue == 0 && npc.CounterStep == 0;
    // A row has only one of the two steps running, so a non-zero companion step tells which pair
    // must be empty. For rows that are not spent, the steps must be unchanged, as drawing does not
    // advance them.
    if (c.spent) EXPECT_TRUE(c.companionStep ? companionSpent : counterSpent) << c.what;
    else EXPECT_TRUE(npc.CompanionStep == c.companionStep && npc.CounterStep == c.counterStep) << c.what;
  }
}

TEST_F(FighterOverlaysTest, TheTitleLineBlinksAtItsPointOutsideTheHiddenCodes) {
  F().ViewX = 10;
  F().ViewY = 20;
  struct Case {
    const char* what;
    int fighter;
    std::int32_t kind;
    std::uint8_t on;
    const char* text;
    std::int32_t code;
    bool shown;
  };
  // The hidden codes run from 800000 to 900000 with both ends included; 799999 and 900001 are the
  // nearest codes that still show.
  const std::vector<Case> cases = {
      {"a character's title", 0, kOverlaysOwnId, 1, "Hero", 0, true},
      {"an NPC's title", 1, 100000777, 1, "Hero", 799999, true},
      {"code 800,000", 1, 100000777, 1, "Hero", 800000, false},
      {"code 900,000", 0, kOverlaysOwnId, 1, "Hero", 900000, false},
      {"code 900,001", 0, kOverlaysOwnId, 1, "Hero", 900001, true},
      {"NPC kind 44008", 1, 44008, 1, "Hero", 0, false},
      {"flag clear", 0, kOverlaysOwnId, 0, "Hero", 0, false},
      {"empty text", 0, kOverlaysOwnId, 1, "", 0, false},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    // The fighter changes from row to row, so a title left on from the row before would be counted
    // in this one.
    for (Human& h : F().AllFighters) h.TitleOn = 0;
    Human& h = F().AllFighters[static_cast<std::size_t>(c.fighter)];
    h.Kind = c.kind;
    h.TitleOn = c.on;
    h.TitleText.Assign(c.text);
    h.TitleCode = c.code;
    h.TitleX = 50;
    h.TitleY = 60;
    Gu().DrawFighterOverlays();
    std::vector<test::CanvasCall> shown;
    for (const test::CanvasCall& l : canvas.Of("label"))
      if (l.text == "Hero") shown.push_back(l);
    ASSERT_EQ(shown.size(), c.shown ? 1u : 0u) << c.what;
    if (!c.shown) continue;
    // The title has its own point, moved by the view only: 50 + 10 and 60 + 20, with no centring
    // on the text.
    EXPECT_EQ(shown[0].x, 60) << c.what;
    EXPECT_EQ(shown[0].y, 80) << c.what;
    EXPECT_EQ(shown[0].b, TGU::BlinkColour()) << c.what;
  }
}

// On the two hero maps an NPC's title names its hero by the code's hundreds: the hero's art is
// shown instead (and kept); a code naming no hero, a character and other maps keep the text.
TEST_F(FighterOverlaysTest, OnTheHeroMapsAnNpcsTitleCodeNamesItsHerosArt) {
  std::int32_t map = 0;
  BattlePortSet().ownMapId = [&map] { return map; };
  const std::string art3(FamousNpcMartials[3].artName), art20(FamousNpcMartials[20].artName);
  struct Case {
    const char* what;
    std::int32_t map;
    int fighter;
    std::int32_t code;
    std::string shown;
  };
  // The hero is the code divided by 100: 399 gives 3 and 2000 gives 20. Code 99 gives 0 and 2100
  // gives 21, and neither names a hero, so the heroes tried here span 1 to 20.
  const std::vector<Case> cases = {
      {"hero 3 on map 1750", 1750, 1, 399, art3},       {"hero 20 on map 1751", 1751, 1, 2000, art20},
      {"code 2100 names no hero", 1750, 1, 2100, "Hero"}, {"code 99 names no hero", 1750, 1, 99, "Hero"},
      {"negative code", 1750, 1, -300, "Hero"},           {"another map", 1749, 1, 300, "Hero"},
      {"a character", 1750, 0, 300, "Hero"},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    map = c.map;
    for (Human& h : F().AllFighters) h.TitleOn = 0;
    Human& h = F().AllFighters[static_cast<std::size_t>(c.fighter)];
    h.TitleOn = 1;
    // The text has to be assigned again for each row, because drawing on a hero map overwrites it
    // with the name of the art.
    h.TitleText.Assign("Hero");
    h.TitleCode = c.code;
    h.TitleX = 50;
    h.TitleY = 60;
    Gu().DrawFighterOverlays();
    std::vector<std::string> titles;
    for (const test::CanvasCall& l : canvas.Of("label"))
      if (l.x == 50 && l.y == 60) titles.push_back(l.text);
    EXPECT_EQ(titles, std::vector<std::string>{c.shown}) << c.what;
    EXPECT_EQ(h.TitleText.View(), c.shown) << c.what << ": the record keeps what was shown";
    EXPECT_LE(h.TitleText.length, 30) << c.what;
  }
}

// The badge pictures are told apart by their objects (no archive is open in the tests).
class FighterBadgesTest : public FighterOverlaysTest {
 protected:
  // This runs after the base constructor has reset the controller; pictures placed before that
  // reset could not be relied on.
  FighterBadgesTest() {
    for (auto* slot : {&Gu().TigerPicture, &Gu().BeastPicture, &Gu().StatusPicture, &Gu().TwelvePictures[7],
                       &Gu().TwelvePictures[8]})
      *slot = std::make_unique<TMyImage>("badge", MyImageArchives{});
  }
  // What the badge steps drew: pictures by name with their point, the badge texts with colour.
  std::vector<std::string> Badges() const {
    // The entries keep the drawing order, so the tests also check that a guardian's text comes
    // before its picture. Names and other labels are dropped.
    std::vector<std::string> out;
    const std::array<std::string_view, 3> badgeTexts = {kBadgeTiger, kBadgeTally, kBadgeGuardian};
    for (const test::CanvasCall& c : canvas.calls) {
      const std::string at = " " + std::to_string(c.x) + "," + std::to_string(c.y);
      if (c.what == "cell") {
        const TGU& gu = BattleCtrl();
        const char* name = c.picture == gu.TigerPicture.get()          ? "tiger"
                           : c.picture == gu.BeastPicture.get()        ? "beast"
                           : c.picture == gu.StatusPicture.get()       ? "status"
                           : c.picture == gu.TwelvePictures[7].get()   ? "twelve1"
                           : c.picture == gu.TwelvePictures[8].get()   ? "twelve2"
                                                                       : "other";
        out.push_back(name + at + " col " + std::to_string(c.a));
      } else if (c.what == "label") {
        for (const std::string_view t : badgeTexts)
          if (c.text == t) out.push_back(std::string(t) + at + " " + std::to_string(c.b));
      }
    }
    return out;
  }
  // Narrows the list to the beast picture, which appears for reasons of its own and would
  // otherwise mix with the other badges.
  std::vector<std::string> Beasts() const {
    std::vector<std::string> beasts;
    for (const std::string& b : Badges())
      if (b.rfind("beast", 0) == 0) beasts.push_back(b);
    return beasts;
  }
};

TEST_F(FighterBadgesTest, BadgesByBattleKindEventAndTheFightersBadgeFlags) {
  // The NPC at field (300, 200): X 430, LY 300.
  struct Case {
    const char* what;
    std::uint8_t battleKind;
    std::int32_t event;
    std::int32_t kind;
    std::array<std::uint8_t, 2> badges;
    std::int32_t hp;
    std::uint8_t fallen, stealth;
    std::array<std::int32_t, 2> guardians;
    std::vector<std::string> drawn;
  };
  const std::string tiger(kBadgeTiger), tally(kBadgeTally), guard(kBadgeGuardian);
  // In kind 5 the holder gets two texts and the picture, in kind 7 the picture alone; a fallen or
  // stealthed holder gets none. Events 19002 and 19003 use TwelvePictures[8] and [7], in that
  // crossed order. A fighter that is both guardians gets both badges, each moved 20 px from the
  // single position: 398 becomes 378 and 418.
  const std::vector<Case> cases = {
      {"tally in kind 5", 5, 0, 777, {1, 0}, 60, 0, 0, {}, {tiger + " 395,153 31", tally + " 447,153 31", "tiger 414,134 col 0"}},
      {"tally in kind 7", 7, 0, 777, {1, 0}, 60, 0, 0, {}, {"tiger 414,134 col 0"}},
      {"tally kind 22074", 7, 0, 22074, {0, 0}, 60, 0, 0, {}, {"tiger 414,134 col 0"}},
      {"fallen holder", 7, 0, 777, {1, 0}, 60, 1, 0, {}, {}},
      {"kind 28", 28, 0, 777, {0, 1}, 60, 0, 0, {}, {"tiger 414,134 col 0"}},
      {"kind 28 stealthed", 28, 0, 777, {0, 1}, 60, 0, 1, {}, {}},
      {"event NPC of 5602", 3, 5602, 57040, {0, 0}, 60, 0, 0, {}, {"tiger 414,134 col 0"}},
      {"event 5604", 3, 5604, 57040, {0, 0}, 60, 0, 0, {}, {}},
      {"escort near death", 2, 0, 60236, {0, 0}, 1, 0, 0, {}, {"status 398,180 col 0"}},
      {"escort at 2", 2, 0, 60236, {0, 0}, 2, 0, 0, {}, {}},
      {"event 19002", 2, 19002, 777, {1, 0}, 60, 0, 0, {}, {"twelve2 398,120 col 0"}},
      {"event 19003", 2, 19003, 777, {1, 0}, 60, 0, 0, {}, {"twelve1 398,120 col 0"}},
      {"first guardian", 11, 0, 777, {0, 0}, 60, 0, 0, {777, 5}, {guard + " 398,113 63488", "tiger 419,92 col 0"}},
      {"second guardian", 11, 0, 777, {0, 0}, 60, 0, 0, {5, 777}, {guard + " 398,113 2016", "tiger 419,92 col 0"}},
      {"both guardians", 11, 0, 777, {0, 0}, 60, 0, 0, {777, 777},
       {guard + " 378,113 63488", "tiger 399,92 col 0", guard + " 418,113 2016", "tiger 439,92 col 0"}},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    F().BattleKind = c.battleKind;
    F().BattleArg = c.event;
    F().GuardianKinds = c.guardians;
    Human& npc = F().AllFighters[1];
    npc.Kind = c.kind;
    npc.EventBadges = c.badges;
    npc.Hp = c.hp;
    npc.Fallen = c.fallen;
    npc.Stealth = {c.stealth, 0};
    Gu().DrawFighterOverlays();
    std::vector<std::string> drawn;
    for (const std::string& b : Badges())
      if (b.rfind("beast", 0) != 0) drawn.push_back(b);
    EXPECT_EQ(drawn, c.drawn) << c.what;
  }
}

// The leader's form picks the column: 44003 gives 3 and 41392 gives 7, while 44006 and 9 both give
// 0. The picture stands at 230 - 18, 300 - 75. Camp 2, or another battle kind, gets none.
TEST_F(FighterBadgesTest, TheHeadquartersCampOneWearsTheLeadersBeast) {
  // The own character at field (100, 200): X 230, LY 300.
  struct Case {
    std::uint16_t form;
    std::uint8_t battleKind, camp;
    std::int32_t column;  // -1 none
  };
  for (const Case c : {Case{44003, 5, 1, 3}, Case{44006, 5, 1, 0}, Case{41392, 5, 1, 7}, Case{9, 5, 1, 0},
                       Case{44003, 5, 2, -1}, Case{44003, 7, 1, -1}}) {
    canvas.calls.clear();
    F().BattleKind = c.battleKind;
    F().LeaderForm = c.form;
    F().AllFighters[0].Camp = c.camp;
    Gu().DrawFighterOverlays();
    const std::vector<std::string> expected =
        c.column < 0 ? std::vector<std::string>{} : std::vector<std::string>{"beast 212,225 col " + std::to_string(c.column)};
    EXPECT_EQ(Beasts(), expected) << c.form << " kind " << int(c.battleKind) << " camp " << int(c.camp);
  }
  // The hall's own pieces on camp 1 wear none.
  canvas.calls.clear();
  F().BattleKind = 5;
  F().AllFighters[1].Camp = 1;
  F().AllFighters[1].Kind = 44005;
  // The player is moved off camp 1, so a badge could only come from the piece in slot 1. The
  // leader's form is still 44003 from the last row.
  F().AllFighters[0].Camp = 2;
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(Badges().empty());
}

// The column is the camp minus one, and camp 0 wears nothing. The maps are 1750 and 1751; 1749 and
// 1752 check the neighbours on both sides.
TEST_F(FighterBadgesTest, OnTheHeroMapsEveryNamedFighterWearsItsCampsBadge) {
  // The own character at field (100, 200): X 230, LY 300.
  struct Case {
    std::int32_t map;
    std::uint8_t camp;
    std::int32_t column;  // -1 none
  };
  for (const Case c : {Case{1750, 1, 0}, Case{1751, 2, 1}, Case{1750, 3, 2}, Case{1750, 0, -1}, Case{1752, 1, -1},
                       Case{1749, 2, -1}}) {
    canvas.calls.clear();
    BattlePortSet().ownMapId = [c] { return c.map; };
    F().BattleKind = 1;
    F().AllFighters[0].Camp = c.camp;
    // With the NPC on camp 0, a beast that is found can only be the player's.
    F().AllFighters[1].Camp = 0;
    Gu().DrawFighterOverlays();
    const std::vector<std::string> expected =
        c.column < 0 ? std::vector<std::string>{} : std::vector<std::string>{"beast 212,225 col " + std::to_string(c.column)};
    EXPECT_EQ(Beasts(), expected) << "map " << c.map << " camp " << int(c.camp);
  }
}

TEST_F(FighterBadgesTest, MarkedCellsHoldingAnItemOnTheShownFieldGetTheTiger) {
  F().ViewX = 4;
  F().ViewY = 6;
  // Cell takes the row first, while a marked cell is written column first, so this is the cell
  // that {2, 0} refers to.
  FightCell& cell = F().Cell(0, 2);
  cell.BaseX = 100;
  cell.BaseY = 80;
  cell.Visible = 1;
  cell.ObjectKind = 40941;
  struct Case {
    std::uint8_t battleKind;
    std::array<std::array<std::uint8_t, 2>, 2> marked;  // (column, row)
    std::uint8_t visible;
    std::size_t tigers;
  };
  // Kind 5 looks at the first marked cell only, kind 11 at both, and marking the same cell twice
  // draws the tiger twice. Cell 0,0 holds no item and gives nothing.
  for (const Case c : {Case{5, {{{2, 0}, {0, 0}}}, 1, 1}, Case{7, {{{2, 0}, {0, 0}}}, 0, 0},
                       Case{5, {{{0, 0}, {2, 0}}}, 1, 0}, Case{11, {{{0, 0}, {2, 0}}}, 1, 1},
                       Case{11, {{{2, 0}, {2, 0}}}, 1, 2}, Case{3, {{{2, 0}, {0, 0}}}, 1, 0}}) {
    canvas.calls.clear();
    F().BattleKind = c.battleKind;
    F().MarkedCells = c.marked;
    cell.Visible = c.visible;
    // With both fighters out of use, every badge found comes from the cells.
    F().AllFighters[0].InUse = F().AllFighters[1].InUse = 0;
    Gu().DrawFighterOverlays();
    // The point is the cell's base moved by the view and then by a fixed offset: 100 + 4 + 33 =
    // 137 and 80 + 6 - 50 = 36.
    const std::vector<std::string> expected(c.tigers, "tiger 137,36 col 0");
    EXPECT_EQ(Badges(), expected) << int(c.battleKind);
  }
}

TEST_F(FighterBadgesTest, CompanionNamesAndTheKillsLeftOfTheKillingContests) {
  // The own character at field (100, 200): X 230, LY 300.
  ResetNpcTables();
  // A companion's name is found in two steps: its kind 7 gives slot 3, and the record in slot 3
  // holds the name. Both tables must be filled, or the lookup does not reach "wolf".
  NpcSlotIndex[7] = 3;
  NpcTable[3].name.Assign("wolf");
  struct Case {
    const char* what;
    std::uint8_t battleKind;
    std::int32_t event;
    int fighter;  // 0 the character, 1 the NPC
    std::uint8_t camp;
    std::uint16_t companionKind;
    std::int32_t companionCount;
    std::vector<std::string> drawn;  // text or picture, x,y and colour or column
  };
  const std::string kills(kOverlaysKillsLeft);
  // The kills line needs kind 13, a character, camp 1 or 2 and a matching event; 9601 and 9613
  // show it and 9614 does not. The beast comes with it, in column 0 for camp 1 and column 1 for
  // camp 2.
  const std::vector<Case> cases = {
      {"companion", 1, 0, 0, 1, 7, 2, {"wolf 224,259 65504"}},
      {"companion without count", 1, 0, 0, 1, 7, 0, {}},
      {"kills left, camp 1", 13, 9601, 0, 1, 0, 0, {kills + "12 182,136 31", "beast 212,225 0"}},
      {"kills left, camp 2", 13, 9613, 0, 2, 0, 0, {kills + "12 182,136 63488", "beast 212,225 1"}},
      {"other camp", 13, 9605, 0, 3, 0, 0, {}},
      {"other event", 13, 9614, 0, 1, 0, 0, {}},
      {"other kind", 12, 9601, 0, 1, 0, 0, {}},
      {"an NPC", 13, 9601, 1, 1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    F().BattleKind = c.battleKind;
    F().BattleArg = c.event;
    // Cleared for every fighter, so only the one the row names can draw a line or a beast.
    for (Human& h : F().AllFighters) h.KillsLeft = 0, h.CompanionKind = 0, h.Camp = 0;
    Human& h = F().AllFighters[static_cast<std::size_t>(c.fighter)];
    if (c.fighter == 1) h.PixelX = 100;
    h.Camp = c.camp;
    h.KillsLeft = 12;
    h.CompanionKind = c.companionKind;
    h.CompanionCount = c.companionCount;
    Gu().DrawFighterOverlays();
    std::vector<std::string> drawn;
    for (const test::CanvasCall& call : canvas.calls) {
      const std::string at = " " + std::to_string(call.x) + "," + std::to_string(call.y) + " ";
      if (call.what == "label" && (call.text == "wolf" || call.text.rfind(kills, 0) == 0))
        drawn.push_back(call.text + at + std::to_string(call.b));
      else if (call.what == "cell" && call.picture == Gu().BeastPicture.get())
        drawn.push_back("beast" + at + std::to_string(call.a));
    }
    EXPECT_EQ(drawn, c.drawn) << c.what;
  }
  // The NPC tables are global and the fixture does not reset them by itself; without this, "wolf"
  // would stay for the tests that follow.
  ResetNpcTables();
}

// The picture stands at 230 - 30 = 200 and at 233 minus the lift, so lift 12 gives 221 and lift 5
// gives 228. A lift of 0 hides the picture, except for index 6, which stays at 233 whatever its
// lift is.
TEST_F(FighterOverlaysTest, StatusPicturesStandOverTheFighterTheSixthUnlifted) {
  // The own character at field (100, 200): X 230, LY 300.
  for (int n = 1; n <= 7; ++n) {
    // Indexes 1 to 7 correspond to slots 125 to 131; 0 and 8 lie just outside and must draw none
    // of these pictures.
    auto& slot = Gu().EventPictures[static_cast<std::size_t>(124 + n)];
    slot = std::make_unique<TMyImage>("status", MyImageArchives{});
    slot->Picture = std::make_unique<Tqe_Mem8bit>();
  }
  struct Case {
    std::uint8_t index;
    std::int32_t lift;
    std::optional<std::int32_t> y;
  };
  for (const Case c : {Case{1, 12, 221}, Case{7, 5, 228}, Case{5, 0, std::nullopt}, Case{6, 0, 233}, Case{6, 12, 233},
                       Case{0, 12, std::nullopt}, Case{8, 12, std::nullopt}}) {
    canvas.calls.clear();
    Human& h = F().AllFighters[0];
    h.StatusPictureIndex = c.index;
    h.StatusPictureLift = c.lift;
    Gu().DrawFighterOverlays();
    std::vector<test::CanvasCall> cells;
    for (const test::CanvasCall& cell : canvas.Of("cell"))
      for (int n = 1; n <= 7; ++n)
        if (cell.picture && cell.picture == Gu().EventPictures[static_cast<std::size_t>(124 + n)].get())
          cells.push_back(cell);
    // An empty y means that no picture is expected, so the checks on the first cell are skipped
    // for such rows.
    ASSERT_EQ(cells.size(), c.y ? 1u : 0u) << int(c.index) << " lifted " << c.lift;
    if (!c.y) continue;
    EXPECT_EQ(cells[0].picture, Gu().EventPictures[static_cast<std::size_t>(124 + c.index)].get());
    EXPECT_EQ(cells[0].x, 200);
    EXPECT_EQ(cells[0].y, *c.y);
    EXPECT_EQ(cells[0].b, 0) << "keyed";
  }
}

}  // namespace
}  // namespace xv
