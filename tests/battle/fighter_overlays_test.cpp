#include <gtest/gtest.h>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kOverlaysOwnId = 120;
constexpr std::string_view kOverlaysMiss = "未命中"_gbk;
constexpr std::string_view kOverlaysLost = "负"_gbk;
constexpr std::string_view kOverlaysWon = "胜"_gbk;
constexpr std::string_view kOverlaysPoints = "分"_gbk;

class FighterOverlaysTest : public ::testing::Test {
 protected:
  FighterOverlaysTest() {
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"..."}).Kind(2).Build());
    BattlePortSet().ownCharacterId = [] { return kOverlaysOwnId; };
    BattlePortSet().floatingNumbersOn = [this] { return numbersOn; };
    BattlePortSet().pictureNumbersOn = [this] { return pictureNumbers; };
    Put(0, kOverlaysOwnId, "Me", 1, 100, 200);
    Put(1, 100000777, "Npc", 2, 300, 200);
  }
  ~FighterOverlaysTest() override {
    ResetBattlePorts();
    ClearConstants();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  static TGU& Gu() { return BattleCtrl(); }
  static void Put(int i, std::int32_t id, std::string_view name, std::uint8_t camp, std::int32_t x, std::int32_t y) {
    Human& h = F().AllFighters[static_cast<std::size_t>(i)];
    h.InUse = 1;
    h.Id = h.Kind = id;
    h.ShortName.Assign(name);
    h.Camp = camp;
    h.PixelX = x;
    h.PixelY = y;
    h.Hp = 60;
    h.MaxHp = 100;
    h.Readiness = 43;
    F().FighterCount = static_cast<std::uint8_t>(std::max<int>(F().FighterCount, i + 1));
  }

  bool numbersOn = true;
  bool pictureNumbers = false;
  test::RecordingFighterCanvas canvas;
};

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

  canvas.calls.clear();
  F().FightersHidden = 1;
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(canvas.calls.empty()) << "after the window came back no overlay is drawn";
}

TEST_F(FighterOverlaysTest, TheStaffFilterLimitsIdsAndBarsButNotNames) {
  SetConstant("battle.staff_ids", "120");
  F().TargetIdFilter = 100000777;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Me", "ID:100000777", "Npc"}));
  for (const test::CanvasCall& g : canvas.Of("gauge")) EXPECT_EQ(g.x, 300 + 130) << "only the filtered fighter's bars";
  EXPECT_EQ(canvas.Of("gauge").size(), 2u);
}

// The four value slots ride on the effect counters, each from its own height in its own colour,
// 3 px higher a step; at step 28 a slot is emptied in every side-1 fighter.
TEST_F(FighterOverlaysTest, EachValueSlotRisesThreePixelsAStepAndEndsAt28) {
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
      npc.*c.value = -25;
      Gu().DrawFighterOverlays();
      const auto numbers = canvas.Of("label");
      ASSERT_EQ(numbers.size(), 4u) << "two names and two digits";
      EXPECT_EQ(numbers[2].text, "2");
      EXPECT_EQ(numbers[3].text, "5");
      EXPECT_EQ(numbers[2].b, c.colour);
      heights.push_back(numbers[2].y);
    }
    EXPECT_EQ(heights, (std::vector<std::int32_t>{300 - c.lift - 3, 300 - c.lift - 6, 300 - c.lift - 30}));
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
    if (c.text == "4" || c.text == "5") EXPECT_EQ(c.b, 0xF800) << "the loss is red";
}

// The loss the step moved into the damage list rises with its place in the list (3 px a place
// from 65 px over the name line); in state 20 it shows as two halves 25 px apart.
TEST_F(FighterOverlaysTest, TheDamageListShowsEachLossAtItsPlaceAndSplitsItInStateTwenty) {
  Human& npc = F().AllFighters[1];
  const auto textsAt = [this](std::int32_t y) {
    std::vector<std::string> texts;
    for (const test::CanvasCall& c : canvas.Of("label"))
      if (c.y == y) texts.push_back(c.text);
    return texts;
  };
  npc.DamageStep = 3;
  npc.DamageTrail[2] = 45;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(textsAt(300 - 6 - 65), (std::vector<std::string>{"4", "5"}));
  canvas.calls.clear();
  npc.StateMarks[20] = 20;
  Gu().DrawFighterOverlays();
  EXPECT_EQ(textsAt(300 - 6 - 65), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(textsAt(300 - 6 - 40), (std::vector<std::string>{"2", "3"}));
  canvas.calls.clear();
  npc.DamageStep = 0;
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(textsAt(300 - 6 - 65).empty()) << "no list once its counter stopped";
}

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
    pictureNumbers = c.pictures;
    Gu().DrawFloatingNumber(100, 50, c.kind, c.text, c.code);
    std::vector<std::string> drawn;
    for (const test::CanvasCall& call : canvas.calls)
      drawn.push_back(call.what == "number" ? "cell " + std::to_string(call.a) : call.text);
    EXPECT_EQ(drawn, c.drawn) << c.kind << " " << c.text;
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls[0].x, c.firstX) << c.kind << " " << c.text;
    if (!c.pictures) EXPECT_EQ(canvas.calls[0].b, c.colour) << c.kind << " " << c.text;
  }
  canvas.calls.clear();
  numbersOn = false;
  Gu().DrawFloatingNumber(100, 50, 0, "5", 4);
  EXPECT_TRUE(canvas.calls.empty()) << "the numbers setting off";
}

TEST_F(FighterOverlaysTest, ReloadBarGrowsSevenASecondUpTo40) {
  for (auto [seconds, width] : std::vector<std::pair<int, int>>{{0, 5}, {1, 12}, {4, 33}, {5, 40}, {100, 40}})
    EXPECT_EQ(TGU::ReloadBarWidth(seconds), width) << seconds;
}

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


TEST_F(FighterOverlaysTest, WinAndLoseMarksByEndCodeCampAndHitPoints) {
  F().ShowResults = 1;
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
      if (l.y != 300 - 115) continue;
      (l.x == 230 - 8 ? mine : npcs) = l.text;
      EXPECT_EQ(l.b, 0xFFFF);
    }
    EXPECT_EQ(mine, c.mine) << c.code;
    EXPECT_EQ(npcs, c.npcs) << c.code << " hp " << c.npcHp;
  }
}

TEST_F(FighterOverlaysTest, TheGainStaysOverItsCharacterFor200msThenRisesAndEndsAtStep25) {
  std::uint32_t now = 1000;
  BattlePortSet().frameClockMs = [&now] { return now; };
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
  EXPECT_EQ(gains[0].x, 230 - 12 - 10);
  EXPECT_EQ(gains[0].y, 300 - 50) << "still within 200 ms";
  std::vector<std::int32_t> heights;
  for (now = 1201; Gu().GainNoticeOn != 0 && heights.size() < 40; ++now) {
    Gu().DrawFighterOverlays();
    for (const test::CanvasCall& g : gainLabels()) heights.push_back(g.y);
  }
  ASSERT_EQ(heights.size(), 25u) << "steps 0..24, then the notice is off";
  EXPECT_EQ(heights.front(), 250);
  EXPECT_EQ(heights[1], 245);
  EXPECT_EQ(heights.back(), 250 - 5 * 24);
  Gu().DrawFighterOverlays();
  EXPECT_TRUE(gainLabels().empty());

  // A new gain starts low again; an NPC or another character never shows it.
  Gu().ShowGainNotice(kOverlaysOwnId, "7", now);
  Gu().DrawFighterOverlays();
  gains = gainLabels();
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0].y, 250);
  for (std::int32_t other : {100000777, kOverlaysOwnId + 1}) {
    Gu().ShowGainNotice(other, "7", now);
    Gu().DrawFighterOverlays();
    EXPECT_TRUE(gainLabels().empty()) << other;
  }
}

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

}  // namespace
}  // namespace xv
