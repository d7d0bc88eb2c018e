// The organisation member list of 173/16: its lines ordered by the grade's first digit, a record
// cut by the body's end, fourteen rows a page with the list's scrolling, and a click on a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fixture_writers/body_writer.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/ny_air_light_list.h"

namespace xv::test {
namespace {

class OrgMemberListTest : public ::testing::Test {
 protected:
  OrgMemberListTest() { CreateUiSystem(std::make_unique<platform::NullCursorDevice>()); }
  ~OrgMemberListTest() override { DestroyOrgMemberForm(); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const Bytes& line : OrgMemberForm()->Texts) out.push_back(platform::GbkToUtf8(line));
    return out;
  }
  ToolkitScope scope;
};

TEST_F(OrgMemberListTest, GradesAreOrderedByTheirFirstDigit) {
  fixture::BodyWriter body;
  for (const auto& [grade, name] : std::vector<std::pair<int, std::string>>{{3, "丙"}, {1, "甲"}, {2, "乙"}, {12, "丁"}})
    body.U8(static_cast<std::uint8_t>(grade)).Text8(name);
  ShowOrgGrades(body.Body());
  ASSERT_NE(OrgMemberForm(), nullptr);
  // Grade 12 sorts with grade 1; the first of equal digits keeps its place.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"第1位阶  甲", "第12位阶  丁", "第2位阶  乙", "第3位阶  丙"}));
  EXPECT_EQ(OrgMemberForm()->Left, 90);
  EXPECT_EQ(OrgMemberForm()->Top, 60);
  EXPECT_EQ(OrgMemberForm()->Mode, Tny_AirLightList::kOrgMembers);
  EXPECT_EQ(OrgMemberForm()->VisibleRows, 4);

  // A text whose length runs past the body takes what is left; a grade without its length byte
  // is dropped. The same window is filled again.
  Tny_OrgMemberForm* first = OrgMemberForm();
  ShowOrgGrades(fixture::BodyWriter().U8(5).U8(2).Raw("ab").U8(4).U8(9).Raw("xy").Body());
  EXPECT_EQ(OrgMemberForm(), first);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"第4位阶  xy", "第5位阶  ab"}));
  ShowOrgGrades(Bytes(1, '\x07'));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(OrgMemberListTest, FourteenRowsAPageScrollAndAClickSelects) {
  fixture::BodyWriter body;
  for (int k = 0; k < 20; ++k) body.U8(2).Text8("m" + std::to_string(k));
  ShowOrgGrades(body.Body());
  Tny_OrgMemberForm& form = *OrgMemberForm();
  EXPECT_EQ(form.VisibleRows, 14);
  for (int k = 0; k < 8; ++k) form.ScrollDown();
  EXPECT_EQ(form.TopRow, 6);
  EXPECT_EQ(form.Thumb->Top, 304);
  form.ScrollUp();
  EXPECT_EQ(form.TopRow, 5);
  std::vector<std::int32_t> picks;
  form.OnPick = [&picks](std::uint8_t mode, std::int32_t entry) {
    EXPECT_EQ(mode, Tny_AirLightList::kOrgMembers);
    picks.push_back(entry);
  };
  // The second row slot, its left edge and just left of it; below the last slot nothing.
  form.MouseLeftDown({}, 90 + 75, 60 + 90 + 17 + 3);
  form.MouseLeftDown({}, 90 + 74, 60 + 90 + 17 + 3);
  form.MouseLeftDown({}, 200, 60 + 90 + 17 * 14 + 1);
  EXPECT_EQ(picks, std::vector<std::int32_t>{6});
  EXPECT_EQ(form.Selected, 6);
  form.CloseButton->OnClick();
  EXPECT_EQ(form.TopRow, 0);
}

TEST_F(OrgMemberListTest, AShorterListShownAfterScrollingStartsInView) {
  const auto grades = [](int count) {
    fixture::BodyWriter body;
    for (int k = 0; k < count; ++k) body.U8(1).Text8("");
    return body.Body();
  };
  ShowOrgGrades(grades(24));
  Tny_OrgMemberForm& form = *OrgMemberForm();
  for (int k = 0; k < 12; ++k) form.ScrollDown();
  ASSERT_EQ(form.TopRow, 10);
  // Top row, thumb: the shorter list ends at its last row, a list within one page starts at 0.
  for (const auto& [count, top, thumb] : std::vector<std::tuple<int, int, int>>{{15, 1, 304}, {24, 1, 118}, {5, 0, 98}}) {
    ShowOrgGrades(grades(count));
    EXPECT_EQ(form.TopRow, top) << count;
    EXPECT_EQ(form.Thumb->Top, thumb) << count;
  }
}

}  // namespace
}  // namespace xv::test
