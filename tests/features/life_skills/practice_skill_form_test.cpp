// The craft kinds' practice window: the options of the grades the character has, the highest
// level's refusal, the recipe window a chosen grade opens, and the commands that open it; and
// the store answers that ask with the shared yes/no window.
#include <string>
#include <vector>

#include "features/life_skills/tb_practice_skill_form.h"
#include "features/rooms/vex_com_choose.h"
#include "life_skill_window_test.h"
#include "platform/code_page.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class PracticeSkillFormTest : public LifeSkillWindowTest {
 protected:
  void TearDown() override {
    ClosePracticeSkillForm();
    CloseComChooseForm2();
    LifeSkillWindowTest::TearDown();
  }
  void Clear() {
    TakeSent();
    TakeNotes();
  }
  static void RunCommand(std::int32_t command) {
    const CommandAction* action = FindCommandAction(command);
    ASSERT_NE(action, nullptr);
    (*action)(CommandForm());
  }
};

TEST_F(PracticeSkillFormTest, ATailorWithTheMoonGradeSeesOneOptionAndChoosesIt) {
  RegisterPracticeSkillCommands();
  RunCommand(2029);  // tailoring, without the skill
  EXPECT_EQ(PracticeSkillForm(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"职业不符"});
  services.Notes.clear();

  OwnRole().Sheet.AdvancedSkills[3] = {2, 4, 100, 0};  // tailoring, moon, the highest level
  RunCommand(2029);
  TB_PracticeSKillForm* form = PracticeSkillForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, form);
  EXPECT_TRUE(form->Options[0].Caption.empty());
  EXPECT_TRUE(form->Options[2].Caption.empty());
  const TB_PracticeSKillForm::Option moon = form->Options[1];
  EXPECT_EQ(platform::GbkToUtf8(moon.Caption), "练习月系进阶裁缝");
  EXPECT_EQ(moon.Top, 100 + 80);
  EXPECT_EQ(moon.Left, 250 + 55);
  EXPECT_EQ(moon.Width, 8 * 16 + 8);

  // A click beside the options does nothing; the option at level 100 is refused and stays.
  form->MouseLeftDown({}, moon.Left - 2, moon.Top + 5);
  EXPECT_TRUE(Notes().empty());
  form->MouseLeftDown({}, moon.Left + 3, moon.Top + 5);
  EXPECT_EQ(Notes(), std::vector<std::string>{"技能等级已是最高级，无需再练习"});
  EXPECT_EQ(PracticeSkillForm(), form);
  EXPECT_EQ(ComChooseForm2(), nullptr);

  // Below the highest level the recipe window opens on the moon grade's practice recipes and the
  // practice window closes.
  OwnRole().Sheet.AdvancedSkills[3].Level = 40;
  form->MouseLeftDown({}, moon.Left + 3, moon.Top + 5);
  ASSERT_NE(ComChooseForm2(), nullptr);
  EXPECT_EQ(static_cast<std::uint16_t>(ComChooseForm2()->OpenedFor), 61382);
  EXPECT_EQ(PracticeSkillForm(), nullptr);
}

TEST_F(PracticeSkillFormTest, WideLabelsAndTheCloseButton) {
  OwnRole().Sheet.AdvancedSkills[0] = {1, 8, 5, 0};  // sword casting, sun
  OwnRole().Sheet.AdvancedSkills[1] = {3, 8, 9, 0};  // and star
  OpenPracticeSkillForm(8);
  TB_PracticeSKillForm* form = PracticeSkillForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Options[0].Width, 16 * 16 + 8);
  EXPECT_EQ(form->Options[0].Top, 150);
  EXPECT_EQ(form->Options[2].Top, 210);
  EXPECT_TRUE(form->Options[1].Caption.empty());
  // A second opening keeps the window; the close button frees it.
  OpenPracticeSkillForm(4);
  EXPECT_EQ(PracticeSkillForm(), form);
  form->CloseButton->OnClick();
  EXPECT_EQ(PracticeSkillForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
}

// The logistics centre's store answers of the advanced skills' holder.
TEST_F(PracticeSkillFormTest, StoreAnswersCheckTheCountAndTheMoney) {
  (*HighLevelSkill()).StoreListA = {{0x01020304, 5, "Tea"}};
  (*HighLevelSkill()).StoreListB = {{0x0A0B0C0D, 2, "Ink"}};
  (*HighLevelSkill()).StoreKey = 7;
  (*HighLevelSkill()).ChosenStoreRow = 1;
  (*HighLevelSkill()).AnswerStoreQuantity(true, 6);
  EXPECT_EQ(Notes(), std::vector<std::string>{"您没有那么多 Tea 请重新输入"});
  EXPECT_FALSE(OKCancelForm()->Visible);
  Clear();
  // The whole held count is accepted and asked about; money 9999 refuses after the question.
  OwnRole().Money = 9999;
  (*HighLevelSkill()).AnswerStoreQuantity(true, 5);
  ASSERT_TRUE(OKCancelForm()->Visible);
  OKCancelForm()->Confirm();
  EXPECT_EQ(Notes(), std::vector<std::string>{"金钱不够 交易失败"});
  EXPECT_TRUE(Sent().empty());
  OwnRole().Money = 10000;
  (*HighLevelSkill()).ConfirmStore(true);
  (*HighLevelSkill()).AnswerStoreQuantity2(true, 2);
  (*HighLevelSkill()).ConfirmStore2(true);
  (*HighLevelSkill()).ConfirmStore2(false);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9e29" "04030201" "0500", "9e2e" "07000000" "0d0c0b0a" "0200"}));
  // A cancelled dialog or a row outside the list does nothing.
  Clear();
  (*HighLevelSkill()).AnswerStoreQuantity(false, 3);
  (*HighLevelSkill()).ChosenStoreRow = 2;
  (*HighLevelSkill()).AnswerStoreQuantity(true, 1);
  EXPECT_TRUE(Notes().empty());
}

}  // namespace
}  // namespace xv::test
