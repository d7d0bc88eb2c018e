// The exploring tools' resource list and the restore tools' item list: what each offers by the
// advanced-skill entries, and the request a chosen row sends.
#include <string>
#include <tuple>
#include <vector>

#include "features/life_skills/explore_list.h"
#include "features/life_skills/restore_list.h"
#include "life_skill_window_test.h"
#include "platform/code_page.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class ExploreAndRestoreTest : public LifeSkillWindowTest {
 protected:
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> out;
    for (const OdsRow& row : OdsForm()->Rows) out.push_back(platform::GbkToUtf8(row.text));
    return out;
  }
  // The list's title: its text, colour, offset from the top and large-title flag.
  static std::tuple<std::string, int, int, bool> Title() {
    const TOds_Form& f = *OdsForm();
    return {platform::GbkToUtf8(f.Header1), f.HeaderColour1, f.HeaderTop1, f.LargeHeader};
  }
};

TEST_F(ExploreAndRestoreTest, TheResourceListOffersTheLevelsCountAndSendsTheChosenResource) {
  OwnRole().Sheet.AdvancedSkills[2] = {2, 6, 5, 0};  // mining, moon, level 5: two stones
  CommandForm().RememberedItemId = 45202;
  CommandForm().RememberedItemValue = 90;
  CommandForm().RememberedSubValue = 3;
  ChooseResourceToExplore(6, 2);
  ASSERT_TRUE(OdsForm()->Shown);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"月烁石", "月耀石"}));
  EXPECT_EQ(Title(), std::tuple(std::string("请选择欲探勘的资源"), 1397, 22, true));
  OdsForm()->OnRowChosen(2);
  // 0xA0/1: tool 45202, value 90, sub 3, resource 59033 + 2.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a001" "92b0" "5a00" "03" "9be6"});

  // Without an entry of the grade, or at level 0, nothing is offered.
  OdsForm()->CloseList();
  ChooseResourceToExplore(6, 3);
  OwnRole().Sheet.AdvancedSkills[2].Level = 0;
  ChooseResourceToExplore(6, 2);
  EXPECT_FALSE(OdsForm()->Shown);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此进阶技能等级不足 无法探勘", "此进阶技能等级不足 无法探勘"}));
}

TEST_F(ExploreAndRestoreTest, AChosenResourceCountsFromTheRememberedToolsBase) {
  struct Case {
    std::uint16_t tool;
    std::int32_t row;
    std::string sent;
  };
  const Case cases[] = {
      {45257, 3, "a001" "c9b0" "0700" "02" "9ce6"},   // second tier, base 59033: resource 59036
      {45330, 1, "a001" "12b1" "0700" "02" "13e9"},   // third tier, base 59666: resource 59667
      {45204, 1, "a001"},                           // no base: the request alone
  };
  for (const Case& c : cases) {
    CommandForm().RememberedItemId = c.tool;
    CommandForm().RememberedItemValue = 7;
    CommandForm().RememberedSubValue = 2;
    ExploreResourceRow(c.row);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{c.sent}) << c.tool;
  }
}

TEST_F(ExploreAndRestoreTest, ARestoreToolOffersTheItemsOfItsGradeThatAnEntryReaches) {
  NameItem(12605, 1, "月剑");
  NameItem(12505, 2, "日剑");
  NameItem(20610, 3, "月衣");
  NameItem(12606, 4, "重剑");
  recipes[12605] = {41, 12605, 0, 0, 30};
  recipes[12505] = {42, 12505, 0, 0, 1};
  recipes[20610] = {43, 20610, 0, 0, 10};
  recipes[12606] = {44, 12606, 0, 0, 80};  // above every entry
  OwnRole().Sheet.AdvancedSkills[0] = {2, 7, 40, 0};  // smithing, moon
  OwnRole().Sheet.AdvancedSkills[1] = {2, 3, 10, 0};  // weaving, moon
  OwnRole().ItemList(1).Entries[0] = {12505, 7, 1, 1, 0, 0};
  OwnRole().ItemList(1).Entries[1] = {12605, 8, 2, 1, 0, 0};
  OwnRole().ItemList(1).Entries[2] = {12606, 9, 0, 1, 0, 0};
  OwnRole().ItemList(2).Entries[0] = {20610, 5, 4, 1, 0, 0};
  ChooseItemToRestore(45283, 60, 1);  // grade 2
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"月剑", "月衣"}));
  EXPECT_EQ(Title(), std::tuple(std::string("请选择要还原的物品"), 2113, 42, false));
  EXPECT_EQ(CommandForm().RememberedItemId, 45283);
  OdsForm()->OnRowChosen(2);
  EXPECT_EQ(HighLevelSkill()->ChosenRestore, 1);
  // 0xA0/8: item 20610, value 5, sub 4, recipe 43.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a008" "8250" "0500" "04" "2b00"});

  // A grade 1 tool finds nothing of grade 1 the entries reach: the list stays empty.
  OdsForm()->CloseList();
  ChooseItemToRestore(45227, 60, 1);
  EXPECT_TRUE(HighLevelSkill()->RestoreList.empty());
  EXPECT_FALSE(OdsForm()->Shown);
  EXPECT_EQ(Notes(), std::vector<std::string>{"根据你的等级目前无适合物品可还原"});
  EXPECT_EQ(RestoreToolGrade(45336), 3);
  EXPECT_EQ(RestoreToolGrade(45230), 0);
}

}  // namespace
}  // namespace xv::test
