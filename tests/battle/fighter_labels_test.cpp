/*
 * Checks the text lines drawn around a fighter: conditions, hit points, mount life, war states,
 * sect and organisation. The tests set up a fighter in merged slot 1, call one of the controller's
 * draw methods with a point, and read text, place and colour back from the recording canvas; a few
 * ask the static text helpers directly. The fighter, the battle and the canvas live through a
 * whole test, so a loop clears the recorded calls before each case and a field it doesn't set
 * keeps its last value. Text is centred by bytes at 4 pixels a byte to the left of the point, so
 * Chinese characters, two bytes each in GBK, count twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kLabelsOwnId = 120;
constexpr std::string_view kLabelsLifeWords = "生命值/最大生命值"_gbk;

class FighterLabelsTest : public ::testing::Test {
 protected:
  // The state is built before H() is used, since H() reaches into it. Slot 1 is used because slot
  // 0 counts as the player's own fighter in the organisation line. The two poison values differ,
  // so each poison text shows which of them it asked for.
  FighterLabelsTest() {
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"..."}).Build());
    BattlePortSet().ownCharacterId = [] { return kLabelsOwnId; };
    BattlePortSet().ownPoisonValue = [](int which) { return which == 1 ? 3 : 7; };
    H().InUse = 1;
    H().Id = 555;
    H().Kind = 555;
  }
  ~FighterLabelsTest() override {
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  static Human& H() { return F().AllFighters[1]; }
  static TGU& Gu() { return BattleCtrl(); }

  test::RecordingFighterCanvas canvas;
};

// Conditions are taken in ascending number and cut off after five lines, so 23 and 27 don't appear
// in the first half although their counters are set.
TEST_F(FighterLabelsTest, AtMostFiveConditionsInOrderAndAWoundBeyondItsBandsKeepsItsLine) {
  // Seven conditions: 1, 2, 3, 13, 14, 23 (counter 300: no text) and 27.
  for (int n : {1, 2, 3, 13, 14, 27}) H().StatusCounter(n) = 1;
  H().StatusCounter(23) = 300;
  Gu().DrawFighterConditions(1, 400, 300);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{std::string("醉"_gbk), std::string("内伤"_gbk),
                                                       std::string("麻痹"_gbk), std::string("中物品毒3等"_gbk),
                                                       std::string("中毒程度7"_gbk)}));
  const auto labels = canvas.Of("label");
  ASSERT_EQ(labels.size(), 5u);
  // Lines are 17 pixels apart and the first is 38 above the given point, so the second is at 279.
  // Its text has two characters, four bytes, which moves it 16 pixels left.
  EXPECT_EQ(labels[1].y, 300 + 17 - 38);
  EXPECT_EQ(labels[1].x, 400 - 4 * 4);
  EXPECT_EQ(labels[1].b, 0x07E0);

  canvas.calls.clear();
  for (int n : {1, 2, 3, 13, 14, 27}) H().StatusCounter(n) = 0;
  // Condition 23 still holds 300 from above and now falls between 22 and 24, which makes its empty
  // line visible in the middle of three.
  H().StatusCounter(22) = 1;
  H().StatusCounter(24) = 1;
  F().BattleKind = 5;
  Gu().DrawFighterConditions(1, 400, 300);
  ASSERT_EQ(canvas.Texts().size(), 3u);
  EXPECT_EQ(canvas.Texts()[1], "") << "condition 23 at 300 shows nothing but takes its line";
  EXPECT_EQ(canvas.Of("label")[2].y, 300 + 34 - 30) << "kind 5 lifts the lines by 30";
}

TEST_F(FighterLabelsTest, WoundBandsByCounter) {
  struct Case {
    std::int32_t counter;
    std::string_view text;
  };
  // The upper ends belong to their bands: 50 is still the lightest wound and 250 still the
  // fracture, while 251 and a negative counter give an empty text.
  for (const Case c : {Case{1, "重创「轻伤」"_gbk}, Case{50, "重创「轻伤」"_gbk}, Case{51, "重创「重伤」"_gbk},
                       Case{200, "重创「骨折」"_gbk}, Case{250, "重创「骨折」"_gbk}, Case{251, ""}, Case{-3, ""}})
    EXPECT_EQ(TGU::ConditionText(23, c.counter), c.text) << c.counter;
}

TEST_F(FighterLabelsTest, StealthHidesTheLabelsOfOthersUnlessStealthIsSeen) {
  struct Case {
    std::uint8_t stealth1, stealth2;
    std::int32_t kind;
    std::uint8_t seeStealth;
    bool shown;
  };
  // Either stealth byte is enough to hide the labels. The own character is recognised by Kind: the
  // fourth row changes only that, and Id stays 555.
  const std::vector<Case> cases = {{0, 0, 555, 0, true},          {1, 0, 555, 0, false}, {0, 2, 555, 0, false},
                                   {1, 0, kLabelsOwnId, 0, true}, {1, 1, 555, 1, true}};
  for (const Case& c : cases) {
    canvas.calls.clear();
    H().Stealth = {c.stealth1, c.stealth2};
    H().Kind = c.kind;
    F().SeeStealth = c.seeStealth;
    // One running condition gives one line and the hit points give another, hence two calls when
    // the labels are shown.
    H().StatusCounter(1) = 1;
    Gu().DrawFighterConditions(1, 0, 0);
    Gu().DrawFighterLife(1, 0, 0);
    EXPECT_EQ(canvas.calls.size(), c.shown ? 2u : 0u) << int(c.stealth1) << "/" << int(c.stealth2) << " " << c.kind;
  }
}

TEST_F(FighterLabelsTest, LifeTextsByKind) {
  struct Case {
    std::int32_t id, kind, hp, maxHp, owner;
    std::uint8_t battleKind, camp;
    std::string_view text;  // empty: nothing drawn
    std::int32_t x, y;
  };
  // Kind 60236 with an owner shows the points lost, 100 - 30 = 70, and without one the points
  // left. Kind 38700 shows nothing, and 44010 shows a fixed text of 17 bytes, centred by 68
  // pixels. Kind 60330 has its own offset. In battle kind 5 camp 1 is drawn 10 pixels lower than
  // camp 2.
  const std::vector<Case> cases = {
      {555, 555, 30, 100, 0, 2, 1, "30/100", 100 - 24, 200 - 55},
      {100000123, 60236, 30, 100, 1, 2, 1, "70/100", 100 - 24, 200 - 55},
      {100000123, 60236, 30, 100, 0, 2, 1, "30/100", 100 - 24, 200 - 55},
      {100000123, 38700, 30, 100, 0, 2, 1, "", 0, 0},
      {100000123, 44010, 30, 100, 0, 2, 1, kLabelsLifeWords, 100 - 68, 200 - 55},
      {100000123, 60330, 5, 9, 0, 2, 1, "5/9", 100 - 12 - 48, 200 - 75},
      {555, 555, 5, 9, 0, 5, 1, "5/9", 100 - 12, 200 + 10 - 55},
      {555, 555, 5, 9, 0, 5, 2, "5/9", 100 - 12, 200 - 55},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    H().Id = c.id;
    H().Kind = c.kind;
    H().Hp = c.hp;
    H().MaxHp = c.maxHp;
    H().OwnerId = c.owner;
    H().Camp = c.camp;
    F().BattleKind = c.battleKind;
    Gu().DrawFighterLife(1, 100, 200);
    const auto labels = canvas.Of("label");
    if (c.text.empty()) {
      EXPECT_TRUE(labels.empty()) << c.kind;
      continue;
    }
    ASSERT_EQ(labels.size(), 1u) << c.kind;
    EXPECT_EQ(labels[0].text, c.text) << c.kind;
    EXPECT_EQ(labels[0].x, c.x) << c.kind;
    EXPECT_EQ(labels[0].y, c.y) << c.kind;
    EXPECT_EQ(labels[0].b, 0xF800);
  }
}

// A mount with life left shows it in yellow under the hit points, centred on its own text; a
// fighter whose labels are hidden shows neither.
TEST_F(FighterLabelsTest, AMountWithLifeShowsItUnderTheHitPoints) {
  struct Case {
    std::uint16_t figure;
    std::int32_t life;
    std::uint8_t stealth;
    bool shown;
  };
  // The first row has all that is needed; each of the others takes away one thing: the figure, the
  // life or the visibility.
  for (const Case c : {Case{3001, 250, 0, true}, Case{0, 250, 0, false}, Case{3001, 0, 0, false},
                       Case{3001, 250, 1, false}}) {
    canvas.calls.clear();
    H().Hp = 5;
    H().MaxHp = 9;
    H().MountFigure = c.figure;
    H().MountLife = c.life;
    H().Stealth = {c.stealth, 0};
    F().BattleKind = 2;
    Gu().DrawFighterLife(1, 100, 200);
    const auto labels = canvas.Of("label");
    std::vector<test::CanvasCall> mount;
    for (const auto& l : labels)
      if (l.text.rfind("Life:", 0) == 0) mount.push_back(l);
    ASSERT_EQ(mount.size(), c.shown ? 1u : 0u) << c.figure << " " << c.life;
    if (!c.shown) continue;
    EXPECT_EQ(mount[0].text, "Life:250");
    // "Life:250" has 8 bytes: 100 - 32 + 10 puts it at x 78, 10 pixels right of true centring.
    EXPECT_EQ(mount[0].x, 100 - 4 * 8 + 10);
    EXPECT_EQ(mount[0].y, 200 - 20);
    EXPECT_EQ(mount[0].b, 0xFFE0);
  }
}

TEST_F(FighterLabelsTest, WarStatesShowOnlyTheNamedOnesNineAtMost) {
  // State numbers start at 1, so entry 0 is left alone. With all 74 set, the first and last texts
  // show where the list begins and where the limit of nine cuts it.
  for (int n = 1; n <= 74; ++n) H().StateFlags[static_cast<std::size_t>(n)] = 1;
  Gu().DrawFighterWarConditions(1, 0, 0);
  ASSERT_EQ(canvas.Texts().size(), 9u);
  EXPECT_EQ(canvas.Texts().front(), "无敌"_gbk);
  EXPECT_EQ(canvas.Texts().back(), "中毒后持续扣内力"_gbk);
  canvas.calls.clear();
  // The flags are still set from above, so only the state view can explain the empty canvas.
  H().StateView = 1;
  Gu().DrawFighterWarConditions(1, 0, 0);
  EXPECT_TRUE(canvas.calls.empty()) << "the fighter's state view hides them while the battle shows no states";
}

TEST_F(FighterLabelsTest, SectNamesOfComputerFightersAndCharacters) {
  BattlePortSet().ownSect = [] { return std::uint8_t{0}; };
  BattlePortSet().characterFactionName = [](std::int32_t id) { return id == kLabelsOwnId ? std::string("F") : ""; };
  // Only 777 is found on the map. That separates a character with a sect from 778, whose sect the
  // port would also give as 10 but whose name stays empty.
  BattlePortSet().characterById = [](std::int32_t id) {
    BattleCharacter c;
    c.found = id == 777;
    return c;
  };
  BattlePortSet().characterSect = [](std::int32_t) { return std::uint8_t{10}; };
  EXPECT_EQ(TGU::FighterSectName(kLabelsOwnId, 0), "F") << "no sect: the faction's name";
  EXPECT_EQ(TGU::FighterSectName(777, 0), SectName(10));
  EXPECT_EQ(TGU::FighterSectName(778, 0), "") << "not on the map";
  EXPECT_EQ(TGU::FighterSectName(100000001, -1), "") << "no NPC record";
  F().BattleKind = 13;
  Gu().DrawFighterTitle(1, 0, 0);
  EXPECT_TRUE(canvas.calls.empty()) << "no titles in kind 13";
}

// The sect line at y - 147 and the organisation line at y - 108, centred at 8 pixels a byte: the
// player's fighter (merged index 0) names the own organisation, any other the organisation of the
// character with its id; kinds 19 and 26 show neither, kind 13 shows only the organisation.
TEST_F(FighterLabelsTest, SectAndOrganisationLinesByBattleKind) {
  BattlePortSet().ownSect = [] { return std::uint8_t{0}; };
  BattlePortSet().characterById = [](std::int32_t) {
    BattleCharacter c;
    c.found = true;
    return c;
  };
  BattlePortSet().characterSect = [](std::int32_t) { return std::uint8_t{10}; };
  std::vector<std::int32_t> asked;
  BattlePortSet().characterOrgName = [&asked](std::int32_t id) {
    asked.push_back(id);
    return std::string(id == kLabelsOwnId ? "Own" : "Other");
  };
  F().AllFighters[0] = H();
  // The id 9 differs from the own id 120, so the recorded lookup shows that slot 0 asks with the
  // own character's id and not with the one stored in the fighter.
  F().AllFighters[0].Id = F().AllFighters[0].Kind = 9;
  const std::string sect(SectName(10));
  struct Case {
    std::uint8_t battleKind;
    bool sectShown, orgShown;
  };
  for (const Case c : {Case{1, true, true}, Case{13, false, true}, Case{19, false, false}, Case{26, false, false}}) {
    for (const int index : {0, 1}) {
      canvas.calls.clear();
      asked.clear();
      F().BattleKind = c.battleKind;
      Gu().DrawFighterTitle(index, 300, 400);
      Gu().DrawFighterOrg(index, 300, 400);
      std::vector<test::CanvasCall> labels = canvas.Of("label");
      ASSERT_EQ(labels.size(), (c.sectShown ? 1u : 0u) + (c.orgShown ? 1u : 0u)) << int(c.battleKind) << " " << index;
      if (c.sectShown) {
        EXPECT_EQ(labels[0].text, sect);
        EXPECT_EQ(labels[0].x, 300 - 4 * static_cast<std::int32_t>(sect.size()));
        EXPECT_EQ(labels[0].y, 253);
        EXPECT_EQ(labels[0].b, 0x07E0);
      }
      if (!c.orgShown) continue;
      const test::CanvasCall& org = labels.back();
      const std::string name = index == 0 ? "Own" : "Other";
      // Comparing the whole list also checks that the name is looked up just once per draw.
      EXPECT_EQ(asked, std::vector<std::int32_t>{index == 0 ? kLabelsOwnId : 555});
      EXPECT_EQ(org.text, name);
      EXPECT_EQ(org.x, 300 - 4 * static_cast<std::int32_t>(name.size()));
      EXPECT_EQ(org.y, 292);
      EXPECT_EQ(org.b, 0xF81F);
    }
  }
  // A stealthed stranger shows neither line.
  canvas.calls.clear();
  F().BattleKind = 1;
  H().Stealth[0] = 1;
  Gu().DrawFighterTitle(1, 300, 400);
  Gu().DrawFighterOrg(1, 300, 400);
  EXPECT_TRUE(canvas.calls.empty());
}

// A bound unit's line joins its own hit points to its owner's maximum, in red at y - 55.
TEST_F(FighterLabelsTest, TheUnitOwnerLifeJoinsTheUnitsPointsToTheOwnersMaximum) {
  Human& unit = F().AllFighters[2];
  unit.Hp = 40;
  unit.MaxHp = 50;
  H().Hp = 900;
  H().MaxHp = 1200;
  Gu().DrawUnitOwnerLife(2, 1, 300, 400);
  const auto labels = canvas.Of("label");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "40/1200");
  EXPECT_EQ(labels[0].x, 300 - 4 * 7);
  EXPECT_EQ(labels[0].y, 345);
  EXPECT_EQ(labels[0].b, 0xF800);
}

}  // namespace
}  // namespace xv
