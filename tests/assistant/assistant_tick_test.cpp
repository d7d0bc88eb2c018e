/*
 * Checks what one AssistantTick does: which rules act, how often, and what makes a rule uncheck
 * itself. Each test sets thresholds and role values, moves the virtual clock by hand and then
 * calls the tick, so the intervals are exact to the millisecond. Uses are read from the uses list
 * and rests from a counter. InBattle() sets the battle before the panel is made; a test that calls
 * Panel() with no battle set sees only the timed rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "assistant_test_fixture.h"
#include "core/gbk_text.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class AssistantTickTest : public AssistantTest {
 protected:
  TForm3& InBattle() {
    battle = AssistantBattle{1, 1, 0, 0};
    return Panel();
  }
};

TEST_F(AssistantTickTest, EachItemRuleUsesBelowItsThresholdOnly) {
  struct Case {
    const char* name;
    // One of the two member pointers is set and the other is null, because the role keeps some
    // values in 32 bits and others in 16; the lambda set writes through the one that is there.
    AssistantRule rule;
    std::int32_t Tqe_Role::*i32 = nullptr;
    std::uint16_t Tqe_Role::*u16 = nullptr;
    std::uint16_t item;
  };
  const std::vector<Case> cases = {
      {"hit points", AssistantRule::HitPoints, &Tqe_Role::Qi, nullptr, 31011},
      {"inner force", AssistantRule::InnerForce, &Tqe_Role::InnerForce, nullptr, 31094},
      {"killing intent", AssistantRule::KillingIntent, &Tqe_Role::EvilAura, nullptr, 31122},
      {"vigour", AssistantRule::Vigour, nullptr, &Tqe_Role::Jing, 31165},
      {"spirit", AssistantRule::Spirit, nullptr, &Tqe_Role::Shen, 31165},
  };
  for (const Case& c : cases) {
    held = {{c.item, 5}};
    uses.clear();
    TForm3& f = InBattle();
    const AssistantRuleControls& rc = RuleControls(c.rule);
    f.Window().SetChecked(rc.box, true);
    f.Window().SetText(rc.threshold, "50");
    const auto set = [&](int v) {
      if (c.i32) role.*c.i32 = v;
      else role.*c.u16 = static_cast<std::uint16_t>(v);
    };
    set(50);  // at the threshold: nothing
    // 300 ms is the default interval in Edit1, so the rules are due again at each of the two
    // ticks.
    Advance(300);
    f.AssistantTick();
    EXPECT_TRUE(uses.empty()) << c.name;
    set(49);
    Advance(300);
    f.AssistantTick();
    // One use in all: a value of 50 against a threshold of 50 did nothing, and 49 used one item.
    // The label then shows 5 - 1 = 4.
    EXPECT_EQ(uses, (std::vector<std::string>{"1:" + std::to_string(c.item)})) << c.name;
    EXPECT_EQ(f.Window().At(rc.label).caption, "数量:4"_gbk) << c.name;
    set(100);
    role.Jing = role.Shen = 100;
    DestroyAssistantForm();
  }
}

TEST_F(AssistantTickTest, OutsideBattleOnlyTheTimedUsesRunEverySixtySeconds) {
  held = {{31011, 9}, {28254, 9}};
  TForm3& f = Panel();
  f.Window().SetChecked("CheckBox2", true);
  // 5000 is above the role's 1000 hit points, so the life rule would be due at once in a battle.
  f.Window().SetText("Edit4", "5000");
  f.Window().SetChecked("CheckBox8", true);
  f.AssistantTick();
  EXPECT_TRUE(uses.empty());  // the first toggle restarted the timed watches
  // Edit10 holds 60 seconds by default. At 59,999 ms nothing is used, and one millisecond later
  // item 28254 is.
  Advance(59'999);
  f.AssistantTick();
  EXPECT_TRUE(uses.empty());
  Advance(1);
  f.AssistantTick();
  EXPECT_EQ(uses, (std::vector<std::string>{"3:28254"}));
  Advance(60'000);
  f.Window().SetText("Edit10", "");  // an empty seconds field uses nothing
  f.AssistantTick();
  EXPECT_EQ(uses.size(), 1u);
}

TEST_F(AssistantTickTest, TheLastItemUncheckItsRuleAndShowsARedZero) {
  held = {{31011, 1}};
  TForm3& f = InBattle();
  f.Window().SetChecked("CheckBox2", true);
  f.Window().SetText("Edit4", "5000");
  Advance(300);
  f.AssistantTick();
  EXPECT_EQ(uses.size(), 1u);
  // The count is taken again after the use. It fell from 1 to 0, so the rule switches itself off
  // in the same tick.
  EXPECT_FALSE(f.Window().IsChecked("CheckBox2"));
  EXPECT_EQ(f.Window().At("lbl1").caption, "数量:0"_gbk);
  EXPECT_EQ(f.Window().At("lbl1").colour, kAssistantRed);
}

TEST_F(AssistantTickTest, RestRunsEveryFrameWithEdit1AtZeroButIsSentAtMostEvery500Ms) {
  TForm3& f = InBattle();
  f.Window().SetText("Edit1", "0");
  f.Window().SetChecked("CheckBox1", true);
  f.Window().SetText("Edit2", "900");
  f.Window().SetText("Edit3", "1000");
  role.Qi = 100;
  Advance(500);
  // The frames run from 500 ms to 1480 ms on the clock. Rests go out at 500 and at 1000; the next
  // would be due at 1500, just after the last frame.
  for (int frame = 0; frame < 50; ++frame) {  // one second of frames
    f.AssistantTick();
    Advance(20);
  }
  EXPECT_EQ(rests, 2);
}

// 20 of 100 is exactly a fifth and still rests, while 19 does not and unchecks the box. A maximum
// of 0 counts as too little as well. In the arena the rule is only passed over and keeps its
// check; the same battle in scene 2806 rests as usual.
TEST_F(AssistantTickTest, RestNeedsAFifthOfVigourAndSpiritAndNeverRunsInTheArena) {
  struct Case {
    const char* name;
    std::uint16_t jing, maxJing;
    std::int32_t sceneNumber;
    int kind, variant;
    std::int32_t code;
    int rests;
    bool stillChecked;
  };
  const std::vector<Case> cases = {
      {"vigour 20 of 100", 20, 100, 1000, 1, 0, 0, 1, true},
      {"vigour 19 of 100", 19, 100, 1000, 1, 0, 0, 0, false},
      {"vigour maximum 0", 0, 0, 1000, 1, 0, 0, 0, false},
      {"life-and-death arena", 100, 100, 2807, 12, 3, 100, 0, true},
      {"arena kind elsewhere", 100, 100, 2806, 12, 3, 100, 1, true},
  };
  for (const Case& c : cases) {
    rests = 0;
    role.Jing = c.jing;
    role.MaxJing = c.maxJing;
    role.Qi = 100;
    scene = c.sceneNumber;
    // The battle takes the code before the variant, the other way round from Case.
    battle = AssistantBattle{1, c.kind, c.code, c.variant};
    TForm3& f = Panel();
    f.Window().SetChecked("CheckBox1", true);
    f.Window().SetText("Edit2", "900");
    f.Window().SetText("Edit3", "1000");
    Advance(500);
    f.AssistantTick();
    EXPECT_EQ(rests, c.rests) << c.name;
    EXPECT_EQ(f.Window().IsChecked("CheckBox1"), c.stillChecked) << c.name;
    DestroyAssistantForm();
  }
}

TEST_F(AssistantTickTest, AnEdit3AboveTheMaximumIsEmptiedAndTheRestRuleStopsActing) {
  TForm3& f = InBattle();
  f.Window().SetChecked("CheckBox1", true);
  f.Window().SetText("Edit2", "900");
  // One above MaxQi, which is 1000.
  f.Window().SetText("Edit3", "1001");
  role.Qi = 100;
  Advance(500);
  f.AssistantTick();
  EXPECT_EQ(f.Window().At("Edit3").caption, "");
  EXPECT_EQ(rests, 1);  // the rule goes on in this tick
  // Hit points are still 100, since the recorded rest heals nothing. It is the emptied Edit3 that
  // keeps the rule from acting now.
  Advance(1000);
  f.AssistantTick();
  EXPECT_EQ(rests, 1);
}

TEST_F(AssistantTickTest, TheManualButtonsUseOneItemWhateverTheirBox) {
  held = {{28196, 2}};
  TForm3& f = Panel();
  // Position 1 of this list is item 28196. Its box stays unchecked throughout, which the button
  // does not mind.
  f.Window().SetSelection("ComboBox7", 1);
  f.Button2Click();
  EXPECT_EQ(uses, (std::vector<std::string>{"3:28196"}));
  EXPECT_EQ(f.Window().At("lbl7").caption, "数量:1"_gbk);
  f.Button1Click();  // 28254 not held
  EXPECT_EQ(uses.size(), 1u);
}

}  // namespace
}  // namespace xv::test
