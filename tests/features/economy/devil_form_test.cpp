// The little ghost's window: its stages by growth, the hunger bar and warnings, naming and
// renaming with their checks, feeding from the bag or the hot keys, and discarding.
#include "features/economy/tb_devil_form.h"

#include <memory>

#include "core/gbk_text.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_item_grid.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using namespace xv::literals;

TEST(GhostValues, StagesByGrowthAndTheHungerBar) {
  // The pairs stand on both sides of each stage's border: 0 to 143 is stage 0, 144 to 431 stage 1,
  // 432 to 605 stage 2. Growth outside that range, below zero too, gives -1.
  const std::pair<std::int32_t, int> stages[] = {{0, 0}, {143, 0}, {144, 1}, {431, 1}, {432, 2}, {605, 2}, {606, -1}, {-6, -1}};
  for (const auto& [growth, stage] : stages) EXPECT_EQ(TB_DevilForm::StageOf(growth), stage) << growth;
  // 12 x 167 / 24 = 83.5 goes to the even 84; above 24 the bar grows past its picture.
  const std::pair<int, std::int32_t> bars[] = {{24, 167}, {12, 84}, {1, 7}, {0, 0}, {30, 209}};
  // At 30 the exact width is 30 x 167 / 24 = 208.75, so 209: the width isn't capped at 167.
  for (const auto& [hunger, width] : bars) EXPECT_EQ(TB_DevilForm::HungerBarOf(static_cast<std::uint8_t>(hunger)), width) << hunger;
}

class DevilFormTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    DefineItemRows({{.id = 46010, .kind = 20}, {.id = 46011, .kind = 20}, {.id = 46012, .kind = 20}});
    // Empties the sent list, so that the first TakeSent of a test shows only that test's own
    // messages.
    TakeSent();
  }
  void TearDown() override {
    // Some tests have already closed the window by now, so this must also work when none is open.
    FreeDevilForm();
    FamilyTest::TearDown();
  }
  // Steps that may close the window are followed by a look at DevilForm(), not at the reference
  // returned here.
  TB_DevilForm& Ghost() { return OpenDevilForm(); }
  ToolkitScope toolkit;
};

TEST_F(DevilFormTest, GrowthSetsStageFigureAndLinesAndTheSkillStaysInTheLastStage) {
  TB_DevilForm& g = Ghost();
  // Set before the growth, so the skill line below shows that entering stage 2 keeps the skill;
  // going back to stage 1 later turns the line to "无" (none).
  g.SetSkill(2);
  g.SetGrowth(432);
  EXPECT_EQ(g.Figure, 10552);
  EXPECT_EQ(g.StageLabel->Caption, "成熟期"_gbk);
  EXPECT_EQ(g.SkillLabel->Caption, "特殊技能:恶鬼噬人"_gbk) << "stage 2 keeps the skill line";
  // Moved off zero, or the restart of the figure could not be seen.
  g.Frame = 5;
  g.SetGrowth(606);
  EXPECT_EQ(g.Stage, 2) << "beyond the last stage nothing changes";
  EXPECT_EQ(g.Frame, 0) << "but the figure starts again";
  g.SetGrowth(144);
  EXPECT_EQ(g.Figure, 10551);
  EXPECT_EQ(g.AttackLabel->Caption, "特殊攻击:小鬼噬人"_gbk);
  EXPECT_EQ(g.SkillLabel->Caption, "特殊技能:无"_gbk);
  g.SetMaxHP(300);
  g.SetHP(120);
  g.SetExperience(55);
  EXPECT_EQ(g.HpLabel->Caption, "HP:120/300");
  EXPECT_EQ(g.ExperienceLabel->Caption, "经验值:55"_gbk);
  g.SetHP(0);
  EXPECT_EQ(DevilForm(), nullptr) << "no hit points close the window";
}

TEST_F(DevilFormTest, HungerWarnsFromSixAndStarvationDiscardsTheGhost) {
  TB_DevilForm& g = Ghost();
  g.SetName("Gui");
  g.SetHunger(7);
  EXPECT_TRUE(Notes().empty());
  // Six is the first value that warns, seven the last quiet one. The bar is then 6 x 167 / 24 =
  // 41.75, rounded to 42, and the warning is a note only, with no message sent.
  g.SetHunger(6);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"Gui说_我饿扁了，快给我东西吃"});
  EXPECT_EQ(g.HungerBar, 42);
  EXPECT_TRUE(TakeSent().empty());
  g.SetHunger(0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"饥饿度已达零，小鬼死亡"});
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9729"});
  EXPECT_EQ(DevilForm(), nullptr);
}

TEST_F(DevilFormTest, NamesAreCheckedFirstAndAnUnnamedGhostGoesWithABadOne) {
  struct Case {
    const char* what;
    bool named, ok;
    const char* text;  // GBK bytes
    const char* sent;  // hex, empty for nothing
    const char* note;  // empty for none
    bool stays;
  };
  // The limit counts bytes, not characters: five Chinese characters are ten GBK bytes and pass,
  // eleven letters don't. A first name goes out behind 9728, a new name behind 972a, so "abc"
  // becomes 972a 616263.
  const Case cases[] = {
      {"five Chinese characters", false, true, "\xd0\xa1\xb9\xed\xd0\xa1\xb9\xed\xd0\xa1", "9728d0a1b9edd0a1b9edd0a1", "", true},
      {"eleven bytes while unnamed", false, true, "abcdefghijk", "", "文字长度超出限制", false},
      {"empty while unnamed", false, true, "", "", "请输入文字", false},
      {"cancelled while unnamed", false, false, "abc", "", "", false},
      {"renamed", true, true, "abc", "972a616263", "", true},
      {"eleven bytes once named", true, true, "abcdefghijk", "", "文字长度超出限制", true},
      {"cancelled once named", true, false, "abc", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TB_DevilForm& g = Ghost();
    if (c.named) g.SetName("Old");
    // Raised by hand, so that the check below can tell the two outcomes apart: the flag stays set
    // when a name was sent and falls when it was refused or cancelled.
    g.NameRequested = true;
    g.NameAnswered(c.ok, Bytes(c.text));
    const std::string sent = c.sent, note = c.note;
    EXPECT_EQ(TakeSent(), sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{sent});
    EXPECT_EQ(TakeNotes(), note.empty() ? std::vector<std::string>{} : std::vector<std::string>{note});
    EXPECT_EQ(DevilForm() != nullptr, c.stays);
    if (DevilForm() != nullptr) {
      EXPECT_EQ(DevilForm()->NameRequested, !sent.empty());
    }
    MenuHandler()->ProcessQueues();
    FreeDevilForm();
  }
  TB_DevilForm& g = Ghost();
  // The accepted answer has to come first: SetName alone leaves no note, as the hunger test
  // checks, while here it reports success.
  g.NameAnswered(true, "Gui");
  // SetName cuts a long name to its first ten bytes, where NameAnswered refuses one.
  g.SetName("GuiGuiGuiGuiGui");
  EXPECT_EQ(g.Name, "GuiGuiGuiG") << "ten bytes kept";
  EXPECT_FALSE(g.Unnamed);
  EXPECT_EQ(g.NameLabel->Left, 350);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"设定小鬼名字成功"});
}

TEST_F(DevilFormTest, FeedingTakesTheStagesFoodFromTheBagOrTheHotKeys) {
  ASSERT_TRUE(Role()->AddItem({46011, 3, 1}, ItemState::Ready));
  ASSERT_TRUE(Role()->AddItem({46012, 1, 0}, ItemState::Ready));
  ASSERT_TRUE(Role()->AddItem({46011, 4, 2}, ItemState::OnHotKeys));
  TB_DevilForm& g = Ghost();
  // Growth 200 is stage 1, which eats 46011, so the 46012 in the bag is not listed. The bag's item
  // comes before the one on the hot keys.
  g.SetGrowth(200);
  g.ListStageItems();
  ASSERT_EQ(g.Foods.size(), 2u);
  EXPECT_EQ(g.Scroller->RowCount, 1);
  g.FeedCell(1);  // the one on the hot keys
  // After 972b come the id, low byte first (46011 is B3BB hex), the value 4 in two bytes and the
  // sub-value 2. The fed item leaves the list and the grid at once.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"972b" "bbb3" "0400" "02"});
  ASSERT_EQ(g.Foods.size(), 1u);
  EXPECT_EQ(g.Grid->Count(), 1);
  // Taken from the role only; the window's list still holds it. FeedCell has to look at the role
  // again, and then sends nothing and leaves the list as it is.
  ASSERT_TRUE(Role()->RemoveItem({46011, 3, 1}, ItemState::Ready));
  g.FeedCell(0);  // gone from the bag meanwhile
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(g.Foods.size(), 1u);
}

TEST_F(DevilFormTest, DiscardingAsksFirst) {
  // The click itself sends nothing; only the answer OK sends 9729, the same message as starvation,
  // and closes the window.
  Ghost().DiscardButton->OnClick();
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(TakeSent().empty());
  ASSERT_NE(DevilForm(), nullptr);
  DevilForm()->DiscardButton->OnClick();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9729"});
  EXPECT_EQ(DevilForm(), nullptr);
}

}  // namespace
}  // namespace xv::test
