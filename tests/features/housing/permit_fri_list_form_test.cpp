// The authorised-names window: twelve rows over a longer list with its thumb, the row a click
// selects, and a fresh window after closing.
#include <gtest/gtest.h>

#include "features/housing/permit_fri_list_form.h"
#include "furnishing_fixture.h"
#include "ui/qe_scroll_button.h"

namespace xv::test {
namespace {

using PermitFriListFormTest = FurnishingTest;

std::vector<Bytes> NamesUpTo(int count) {
  std::vector<Bytes> names;
  for (int i = 1; i <= count; ++i) names.push_back("n" + std::to_string(i));
  return names;
}

TEST_F(PermitFriListFormTest, TwelveRowsScrollOverTheRestAndAClickSelectsTheShownRow) {
  AddPermitNames(false, NamesUpTo(10), false);
  AddPermitNames(false, NamesUpTo(5), true);
  Tmir_PermitFriListForm& form = *PermitFriListForm();
  EXPECT_EQ(form.Organisation, 0);
  EXPECT_EQ(form.TotalRows, 15);
  EXPECT_EQ(form.ShownRows, 12);
  for (int i = 0; i < 5; ++i) form.RowDown();
  EXPECT_EQ(form.FirstRow, 3) << "no further than the last twelve";
  EXPECT_EQ(form.Thumb->Top, 300);
  form.RowUp();
  EXPECT_EQ(form.Thumb->Top, 78 + 222 * 2 / 3);
  form.Thumb->Top = 78 + 111;
  form.ThumbMoved();
  EXPECT_EQ(form.FirstRow, 1);
  // Row 2 of the shown rows (name 4), inside its 16 px band; the gap between rows selects nothing.
  form.MouseLeftDown({}, form.Left + 18, form.Top + 92 + 42 + 3);
  EXPECT_EQ(form.SelectedRow, 3);
  form.MouseRightDown({}, form.Left + 18, form.Top + 92 + 21 + 17);
  EXPECT_EQ(form.SelectedRow, 3);
  form.Close();
  EXPECT_EQ(PermitFriListForm(), nullptr);
  AddPermitNames(true, NamesUpTo(2), true);
  ASSERT_NE(PermitFriListForm(), nullptr);
  EXPECT_EQ(PermitFriListForm()->Names, NamesUpTo(2)) << "a new window starts empty";
  EXPECT_EQ(PermitFriListForm()->ShownRows, 2);
  EXPECT_EQ(PermitFriListForm()->Thumb->Top, 78);
  ClosePermitFriListForm();
}

TEST_F(PermitFriListFormTest, TwelveNamesFitAndAThirteenthScrollsByOne) {
  struct Case {
    int names, firstRowAfterStep;
  };
  for (const Case c : {Case{12, 0}, {13, 1}}) {
    SCOPED_TRACE(c.names);
    AddPermitNames(false, NamesUpTo(c.names), true);
    Tmir_PermitFriListForm& form = *PermitFriListForm();
    EXPECT_EQ(form.ShownRows, 12);
    form.RowDown();
    EXPECT_EQ(form.FirstRow, c.firstRowAfterStep);
    if (c.names == 12) {
      EXPECT_EQ(form.Thumb->Top, 78);
    }
    ClosePermitFriListForm();
  }
}

}  // namespace
}  // namespace xv::test
