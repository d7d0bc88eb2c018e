/*
 * Works a scrolling list through the callbacks of its own buttons and thumb, checking that
 * FirstLine and the thumb's Top follow each other and stop at the ends.
 */
#include <gtest/gtest.h>

#include "windows/ods_scroll_form.h"

namespace xv {
namespace {

struct ClosingForm : TOds_ScrollForm {
  int closes = 0;
  void CloseWindow() override { ++closes; }
};

TEST(OdsScrollForm, StartsUnscrolledWithItsParts) {
  TOds_ScrollForm form;
  EXPECT_EQ(form.BorderWidth, 8);
  EXPECT_EQ(form.MarkedRow, -1);
  EXPECT_EQ(form.FirstLine, 0);
  EXPECT_EQ(form.Thumb->Orientation, 1);
  ASSERT_NE(form.CloseButton, nullptr);
}

TEST(OdsScrollForm, ShortListsDoNotScroll) {
  for (int total : {0, 5, 10}) {
    TOds_ScrollForm form;
    form.VisibleLines = 10;
    form.TotalLines = total;
    form.Thumb->MinPos = 58;
    form.Thumb->MaxPos = 180;
    // At most ten lines leave nothing hidden, so a thumb put at 100 must return to MinPos.
    form.Thumb->Top = 100;
    form.DownButton->OnClick();
    form.UpButton->OnClick();
    form.Thumb->OnMove();
    form.PlaceThumb();
    EXPECT_EQ(form.FirstLine, 0) << total;
    EXPECT_EQ(form.Thumb->Top, 58) << total;
  }
}

TEST(OdsScrollForm, ButtonsAndThumbFollowTheList) {
  TOds_ScrollForm form;
  form.VisibleLines = 10;
  form.TotalLines = 25;
  form.Thumb->MinPos = 58;
  form.Thumb->MaxPos = 180;
  // 25 lines less 10 visible make 15 the last FirstLine; the sixteenth click changes nothing.
  for (int i = 0; i < 16; ++i) form.DownButton->OnClick();
  EXPECT_EQ(form.FirstLine, 15);
  EXPECT_EQ(form.Thumb->Top, 180);
  form.UpButton->OnClick();
  EXPECT_EQ(form.FirstLine, 14);
  form.Thumb->Top = 119;
  form.Thumb->OnMove();
  EXPECT_EQ(form.FirstLine, 7);
  EXPECT_EQ(form.Thumb->Top, 119);
  form.Thumb->OnRelease();
  EXPECT_EQ(form.Thumb->Top, 114);
  for (int i = 0; i < 9; ++i) form.UpButton->OnClick();
  EXPECT_EQ(form.FirstLine, 0);
}

TEST(OdsScrollForm, ThumbWithoutTravelKeepsTheLine) {
  TOds_ScrollForm form;
  form.VisibleLines = 2;
  form.TotalLines = 9;
  form.FirstLine = 3;
  // Equal ends give a travel of zero, which leaves no ratio to compute a line from.
  form.Thumb->MinPos = form.Thumb->MaxPos = 40;
  form.Thumb->Top = 40;
  form.Thumb->OnMove();
  EXPECT_EQ(form.FirstLine, 3);
}

TEST(OdsScrollForm, CloseButtonRunsTheSubclassClose) {
  ClosingForm form;
  form.CloseButton->OnClick();
  EXPECT_EQ(form.closes, 1);
}

}  // namespace
}  // namespace xv
