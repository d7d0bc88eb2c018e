// The alchemy furnace and its explanation window: level gates, the count from the carried
// ingredients, the three ways to 144 steps, the timed steps and their requests, the progress
// bar and the sliding status text.
#include "life_skill_window_test.h"
#include "features/life_skills/mir_gold_stove_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "core/single_instance.h"
#include "features/life_skills/mir_explain_form.h"
#include "world/mir_high_level_skill.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kHerb = 20001, kOre = 20002;
constexpr std::uint8_t kMaterialKind = 20;  // carried in the third list

// Each case starts as a maker of tools (servant kind 1) at level 100, carrying seven herbs and
// five ores. The stove, the skill holder, the cursor and the text prompt are reached through
// global accessors, so a case sets their fields directly and reads the outcome back there or in
// the send queue.
class GoldStoveTest : public LifeSkillWindowTest {
 protected:
  void SetUp() override {
    LifeSkillWindowTest::SetUp();
    // Tools of level 1 (61538): two herbs and one ore a batch; level 2 (61539): an empty recipe.
    GoldStoveHookSet().recipe = [](std::uint16_t key) -> std::optional<FurnaceRecipe> {
      // The record index is the key less 61000, and the start request carries it low byte first:
      // 61538 gives 538, or 0x021A, which appears as 1a02 behind a01d.
      FurnaceRecipe r;
      r.RecordIndex = static_cast<std::uint16_t>(key - 61000);
      if (key != 61539) r.Ingredients = {{{kHerb, 2}, {kOre, 1}}};
      return r;
    };
    NameItem(kHerb, 41, "草药");
    NameItem(kOre, 42, "矿石");
    NameItem(61538, 43, "一级宝物");
    // These are the table indexes given to the two NameItem calls above, so the numbers must
    // change together.
    for (const std::uint16_t index : {41, 42}) ItemTable[index].kind = kMaterialKind;
    Tqe_Role& role = *Role();
    // Carrying strength for the twelve items; the overload case sets this and the constitution to
    // 0 to trip the weight check.
    role.Strength = 20;
    role.LifeSkillWork.ServantKind = 1;  // tools
    role.LifeSkillWork.ServantValue = 100;
    Carry(kHerb, 7);
    Carry(kOre, 5);
    // The clock must not start at 0, because a StepStart of 0 means that no step is being timed.
    FrameClock = 1000;
  }
  void TearDown() override {
    // Closing is harmless when a case has left no window open: CloseGoldStoveForm then just
    // returns false.
    CloseGoldStoveForm();
    CloseExplainForm();
    MenuHandler()->ProcessQueues();
    // The hooks and the debug flag outlive the fixture, so they are put back here or they would
    // reach the next test.
    GoldStoveHookSet() = {};
    DebugFlag = 0;
    LifeSkillWindowTest::TearDown();
  }
  // Adds to what is already carried. A case that needs fewer items has to clear the lists first.
  static void Carry(std::uint16_t id, int n) {
    for (int i = 0; i < n; ++i) Role()->AddItem({id, 0, 0}, ItemState::Ready);
  }
  Tmir_GoldStoveForm& Stove() { return EnsureGoldStoveForm(); }
  Tmir_HighLevelSkill& Holder() { return *HighLevelSkill(); }
  std::string Prompt() { return platform::GbkToUtf8(TextInputForm()->Prompt()); }
  // The count prompt answered as typed.
  void Type(std::string_view text, bool ok = true) { TextInputForm()->Answer(ok, text); }
  // Copies the requests before clearing the queue, so each expectation sees just what was sent
  // since the last take.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
};

TEST_F(GoldStoveTest, TheAlchemyLevelGatesTheProducts) {
  struct Case {
    int level, row;
    bool allowed;
  };
  // Level 25 covers rows 1 and 2 but not 3, and row 6 opens at exactly 100.
  const Case cases[] = {{25, 1, true}, {25, 2, true}, {25, 3, false}, {100, 6, true}, {99, 6, false}, {0, 1, false}};
  for (const Case& c : cases) {
    services.Notes.clear();
    Role()->LifeSkillWork.ServantValue = static_cast<std::uint16_t>(c.level);
    Stove().SelectRecipe(c.row);
    // The chosen row is recorded even when the level refuses it.
    EXPECT_EQ(Holder().SynthesisLevel, c.row);
    const bool refused = !Notes().empty() && Notes().back() == "等级不足";
    EXPECT_EQ(refused, !c.allowed) << "level " << c.level << ", row " << c.row;
  }
}

TEST_F(GoldStoveTest, TheCarriedIngredientsBoundTheTypedCount) {
  Stove().SelectRecipe(1);  // 7 herbs / 2 = 3 batches, 5 ores: 5
  EXPECT_EQ(Stove().MaxCount, 3);
  // The row and the servant kind lead to the recipe key: row 1 for tools is 61538, row 2 is 61539.
  EXPECT_EQ(Stove().RecipeKey, 61538u);
  EXPECT_EQ(Prompt(), "目前身上有3份原料可以合成「" + platform::GbkToUtf8(ItemName(61538)) + "」，你要系统自动帮你合成吗？");
  Type("4");
  EXPECT_EQ(Notes().back(), "超过可合成数量数量");
  // Called directly, without going through the prompt. A leading digit is not enough: "3x" is
  // refused as a whole.
  Stove().ConfirmCount(true, "3x");
  EXPECT_EQ(Notes().back(), "请输入正确数字");
  Stove().ConfirmCount(false, "2");  // cancelled
  Stove().ConfirmCount(true, "0");   // nothing to make
  Stove().ConfirmCount(true, "");
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Holder().SynthesisCount, 0);
  // The maximum itself is accepted, and the accepted count starts the run.
  Stove().ConfirmCount(true, "3");
  EXPECT_EQ(Holder().SynthesisCount, 3);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a01d1a02"});  // record index 538
  EXPECT_EQ(GameCursor()->Kind, 89);
  EXPECT_TRUE(GameCursor()->TargetMode);
  // Too few herbs: refused before any prompt.
  Role()->ClearItemLists();
  Carry(kHerb, 1);
  Carry(kOre, 5);
  // One herb for batches of two gives 1 / 2 = 0, however many ores there are.
  Stove().SelectRecipe(1);
  EXPECT_EQ(Notes().back(), "原料不够");
  // An empty recipe gives a maximum of 0: any count is too many.
  Stove().SelectRecipe(2);
  // Unlike missing ingredients, an empty recipe still opens the prompt; the refusal comes when the
  // count is answered.
  EXPECT_EQ(Stove().MaxCount, 0);
  Type("1");
  EXPECT_EQ(Notes().back(), "超过可合成数量数量");
}

TEST_F(GoldStoveTest, TheAidFlagTheWornItemAndTheServantRun144Steps) {
  // The count is zeroed first, so the 144 must come from this selection. It is reached although
  // the ingredients carried cover three batches.
  const auto run = [this](const char* why) {
    Holder().SynthesisCount = 0;
    Stove().SelectRecipe(1);
    EXPECT_EQ(Holder().SynthesisCount, 144) << why;
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"a01d1a02"}) << why;
  };
  Role()->HotKeyItems.MerchantItemFlag = 1;
  run("the aid flag");
  EXPECT_FALSE(TextInputForm()->Visible);  // no prompt
  // Each way is switched off before the next is tried, so that it alone explains the run.
  Role()->HotKeyItems.MerchantItemFlag = 0;
  Role()->Equipment[4].ItemId = 23062;
  run("the worn item");
  Role()->Equipment[4].ItemId = 0;
  // The servant: asked without the count, the typed number ignored; levels 5 and 6 and too
  // little money refused.
  Holder().ServantHired = 1;
  // One below the 220 that is accepted further down.
  Role()->Money = 219;
  Stove().SelectRecipe(1);
  EXPECT_EQ(Notes().back(), "雇用仆人状态下 金钱不足");
  // The money is still 219 here, yet the last note is about the row.
  Stove().SelectRecipe(5);
  EXPECT_EQ(Notes().back(), "请先取消雇用仆人才能练制5级以上虚拟宝物");
  Role()->Money = 220;
  Stove().SelectRecipe(1);
  EXPECT_EQ(Prompt(), "你要系统自动帮你合成吗？");
  Type("2");
  EXPECT_EQ(Holder().SynthesisCount, 144);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a01d1a02"});
}

TEST_F(GoldStoveTest, StepsEndAfterTheirTimeAndOverloadStopsTheRun) {
  Tmir_GoldStoveForm& stove = Stove();
  stove.Tick();  // no run: nothing
  // The run is set up by hand, without ConfirmCount, so no start request is mixed into the queue.
  Holder().SynthesisCount = 2;
  stove.RecipeKey = 61538;
  stove.StepStart = FrameClock;  // 189/35
  // A step is unfinished one millisecond before kStepMs and finished at exactly kStepMs.
  FrameClock += Tmir_GoldStoveForm::kStepMs - 1;
  stove.Tick();
  EXPECT_TRUE(TakeSent().empty());
  FrameClock += 1;
  stove.Tick();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a01e"});
  // Asking for the end drops this flag, which keeps later ticks from asking again; the case raises
  // it by hand below.
  EXPECT_EQ(stove.StepReady, 0);
  FrameClock += Tmir_GoldStoveForm::kStepMs;
  stove.Tick();  // the end asked already: once per step
  EXPECT_TRUE(TakeSent().empty());
  DebugFlag = 1;
  stove.StepReady = 1;
  FrameClock += Tmir_GoldStoveForm::kDebugStepMs;
  stove.Tick();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a01e"});
  // Overloaded when the next step would start.
  Role()->Strength = 0;
  Role()->Constitution = 0;
  Carry(kOre, 1);
  stove.StartStep();
  EXPECT_EQ(Notes().back(), "负重超载,无法合成");
  // Overload ends the whole run: count, step time and cursor are reset and no start request
  // leaves.
  EXPECT_EQ(Holder().SynthesisCount, 0);
  EXPECT_EQ(stove.StepStart, 0u);
  EXPECT_EQ(GameCursor()->Kind, 0);
  EXPECT_TRUE(TakeSent().empty());
}

// A press in target mode that nothing else took ends the run; only the furnace cursor with the
// servant at work lets him go and tells the server the synthesis stopped.
TEST_F(GoldStoveTest, APressInTargetModeInterruptsTheRun) {
  struct Case {
    std::int32_t kind;
    std::uint8_t servant, servantAfter;
    std::vector<std::string> sent;
  } cases[] = {{89, 1, 0, {"9e26", "a01f"}}, {89, 0, 0, {}}, {88, 1, 1, {}}};
  for (const Case& c : cases) {
    Tmir_GoldStoveForm& stove = Stove();
    Holder().ServantHired = c.servant;
    Holder().SynthesisCount = 5;
    stove.StepStart = FrameClock;
    GameCursor()->SetKind(c.kind);
    GameCursor()->SetTargetMode(true);
    services.Notes.clear();
    stove.InterruptByPress(c.kind);
    EXPECT_EQ(TakeSent(), c.sent) << c.kind << "/" << int(c.servant);
    EXPECT_EQ(Holder().ServantHired, c.servantAfter) << c.kind;
    // The interruption note appears exactly in the case that sends requests.
    EXPECT_EQ(!Notes().empty() && Notes().back() == "合成中断", !c.sent.empty()) << c.kind;
    // Whatever the cursor kind or servant, the run itself is cleared.
    EXPECT_EQ(Holder().SynthesisCount, 0);
    EXPECT_EQ(stove.StepStart, 0u);
    EXPECT_EQ(GameCursor()->Kind, 0);
    EXPECT_FALSE(GameCursor()->TargetMode);
  }
}

TEST_F(GoldStoveTest, TheProgressBarAndTheStatusTextMoveInTheirSteps) {
  Tmir_GoldStoveForm& stove = Stove();
  // With StepStart at 0 the 5000 is not taken as elapsed time.
  EXPECT_EQ(stove.ProgressWidth(5000), 0);  // no step timed
  stove.StepStart = 1000;
  // The widths fit whole steps of 1500 ms at 1.1 pixels each: 15000 is 10 steps and 11 pixels,
  // 300000 is 200 steps and 220. At 1499 no step is complete, so the width is still 0.
  const std::pair<std::uint32_t, std::int32_t> widths[] = {{0, 0}, {1499, 0}, {1500, 1}, {15000, 11}, {300000, 220}};
  for (const auto& [elapsed, width] : widths) EXPECT_EQ(stove.ProgressWidth(1000 + elapsed), width) << elapsed;
  std::vector<int> offsets;
  // The text slides 3 a draw and reaches 27 on the ninth; two more draws show that it rests there
  // and does not wrap.
  for (int frame = 0; frame < 11; ++frame) {
    stove.DrawSkillStatus();
    offsets.push_back(stove.SlideOffset);
  }
  EXPECT_EQ(offsets, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 27, 27}));
  EXPECT_EQ(stove.ModeText, Bytes("<<炼工具>> "_gbk));
}

TEST_F(GoldStoveTest, TheExplanationOpensTheFurnaceOnlyForAnAlchemist) {
  Role()->LifeSkillWork.ServantKind = 0;
  OpenExplainForm();
  ASSERT_NE(ExplainForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, ExplainForm());
  ExplainForm()->OpenFurnaceClick();
  // The click closes the explanation even when the furnace is refused, hence the second
  // OpenExplainForm below.
  EXPECT_EQ(ExplainForm(), nullptr);
  EXPECT_EQ(GoldStoveForm(), nullptr);
  EXPECT_EQ(Notes().back(), "无炼金术技能 无法使用此工具");
  Role()->LifeSkillWork.ServantKind = 2;
  OpenExplainForm();
  ExplainForm()->OpenFurnaceClick();
  ASSERT_NE(GoldStoveForm(), nullptr);
  EXPECT_EQ(GoldStoveForm()->ModeText, Bytes("<<炼丹>> "_gbk));
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);  // focused, not modal
  // The result tells whether there was a window to close.
  EXPECT_TRUE(CloseGoldStoveForm());
  EXPECT_FALSE(CloseGoldStoveForm());
}

}  // namespace
}  // namespace xv::test
