/*
 * Drives a SideWindow through its model: typing, clicking and setters change named controls, whose
 * handlers append to a shared log that tests compare in order. The fixture builds a number field,
 * a check box on page 1 and a list, then shows the window, since clicks are ignored while it is
 * hidden. Other tests add a memo, present the model to the null view, and fit window places onto a
 * screen.
 */
#include "platform/side_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xv::platform {
namespace {

struct SideWindowTest : ::testing::Test {
  SideWindowTest() : w("x", {0, 0, 100, 100}) {
    SideControl field;
    field.name = "Edit1";
    field.kind = SideControlKind::NumberField;
    field.digitsOnly = true;
    field.bounds = {10, 10, 40, 16};
    // The handler reads the caption back through the window, so the log proves the new text is
    // stored before onChange runs.
    field.onChange = [this] { log.push_back("Edit1:" + w.At("Edit1").caption); };
    w.Add(field);
    SideControl box;
    box.name = "Box";
    box.kind = SideControlKind::CheckBox;
    box.page = 1;
    box.bounds = {10, 30, 40, 16};
    box.onChange = [this] { log.push_back(w.IsChecked("Box") ? "Box:1" : "Box:0"); };
    box.onClick = [this] { log.push_back("click"); };
    w.Add(box);
    SideControl list;
    list.name = "List";
    list.kind = SideControlKind::List;
    list.lines = {"a", "b"};
    list.onChange = [this] { log.push_back("List:" + std::to_string(w.Selection("List"))); };
    w.Add(list);
    w.Show();
  }
  SideWindow w;
  std::vector<std::string> log;
};

TEST_F(SideWindowTest, DigitsOnlyFieldsTakeDigitsAndBackspaceAlone) {
  w.TypeText("Edit1", "1a-2");
  w.Type("Edit1", 8);
  w.Type("Edit1", 8);
  w.Type("Edit1", 8);  // empty already: no change
  EXPECT_EQ(w.At("Edit1").caption, "");
  // The letter and the minus sign are refused without a change event, so four typed characters and
  // three backspaces leave four entries.
  EXPECT_EQ(log, (std::vector<std::string>{"Edit1:1", "Edit1:12", "Edit1:1", "Edit1:"}));
}

TEST_F(SideWindowTest, NumbersOfFieldsAreZeroUnlessTheWholeTextIsA32BitNumber) {
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"", 0}, {"300", 300}, {"12x", 0}, {"2147483647", 2147483647}, {"2147483648", 0}, {"-5", -5}};
  for (const auto& [text, number] : cases) {
    // SetText does not apply the field's digit filter: "-5" gets in and reads back as a number.
    w.SetText("Edit1", text);
    EXPECT_EQ(w.Number("Edit1"), number) << text;
  }
}

TEST_F(SideWindowTest, ProgramChangesFireHandlersButAProgramChoiceDoesNot) {
  // The box's page is not active here, yet a change made by the program still fires.
  w.SetChecked("Box", true);
  w.SetChecked("Box", true);  // unchanged: nothing fired
  w.SetSelection("List", 1);
  w.Select("List", 0);
  w.Select("List", 5);  // no such line
  EXPECT_EQ(log, (std::vector<std::string>{"Box:1", "List:0"}));
}

TEST_F(SideWindowTest, ClicksReachOnlyUsableControlsOfTheActivePage) {
  w.Click("Box");  // page 1 is not active
  w.SetActivePage(1);
  w.Click("Box");
  w.SetEnabled("Box", false);
  w.Click("Box");
  w.SetEnabled("Box", true);
  w.Hide();
  w.Click("Box");
  // Of the four clicks one lands, and it logs twice: the box toggles and reports its change before
  // onClick runs.
  EXPECT_EQ(log, (std::vector<std::string>{"Box:1", "click"}));
  w.Show();
  // The point lies in the box's bounds, x from 10 to 50 and y from 30 to 46, so the page alone
  // decides the second lookup.
  EXPECT_EQ(w.ControlAt(15, 35), w.Find("Box"));
  w.SetActivePage(0);
  EXPECT_EQ(w.ControlAt(15, 35), nullptr);
}

TEST_F(SideWindowTest, AMemoTakesLinesUnlessItIsReadOnly) {
  SideControl memo;
  memo.name = "Memo";
  memo.kind = SideControlKind::Memo;
  w.Add(memo);
  w.TypeText("Memo", "ab\r\ncd");
  w.Type("Memo", 8);
  EXPECT_EQ(w.At("Memo").lines, (std::vector<std::string>{"ab", "c"}));
  w.At("Memo").readOnly = true;
  w.Type("Memo", 'x');
  EXPECT_EQ(w.At("Memo").lines.back(), "c");
}

TEST_F(SideWindowTest, AMemoScrollsWithinItsLinesAndShowsWhereByItsThumb) {
  SideControl memo;
  memo.name = "Memo";
  memo.kind = SideControlKind::Memo;
  memo.bounds = {0, 0, 100, 4 * kSideLineHeight};
  memo.lines = {"1", "2", "3"};
  w.Add(memo);
  EXPECT_FALSE(SideScrollThumb(w.At("Memo"))) << "every line shown: no bar";
  w.SetLines("Memo", {"1", "2", "3", "4", "5", "6", "7", "8"});
  const std::uint64_t before = w.Revision();
  struct Case {
    int delta, top, thumbTop;
  };
  // Four of eight lines: the thumb is half the bar and moves through the other half.
  for (const Case& c : {Case{-1, 0, 0}, Case{2, 2, 16}, Case{100, 4, 32}, Case{-3, 1, 8}}) {
    w.ScrollLines("Memo", c.delta);
    EXPECT_EQ(w.At("Memo").topLine, c.top) << c.delta;
    ASSERT_TRUE(SideScrollThumb(w.At("Memo")));
    EXPECT_EQ(SideScrollThumb(w.At("Memo"))->height, 32);
    EXPECT_EQ(SideScrollThumb(w.At("Memo"))->top, c.thumbTop) << c.delta;
  }
  EXPECT_GT(w.Revision(), before);
  // Fewer lines again: the first shown stays within them.
  w.SetLines("Memo", {"1", "2", "3", "4", "5"});
  EXPECT_EQ(w.At("Memo").topLine, 1);
}

TEST_F(SideWindowTest, TheNullViewFollowsTheModel) {
  auto view = MakeSideWindowView(Backend::Null);
  auto* null = dynamic_cast<NullSideWindowView*>(view.get());
  ASSERT_NE(null, nullptr);
  view->Present(w);
  EXPECT_TRUE(null->LastShown());
  bool closed = false;
  w.onClose = [&] { closed = true; };
  w.Close();
  // LastShown tells what the latest Present saw, so the view has to be presented again after
  // Close.
  view->Present(w);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(null->LastShown());
}

// The panels' places were chosen for a screen wider than 1024: they move onto the screen.
TEST(SideWindowPlace, APlaceOffTheScreenMovesOntoIt) {
  const SideRect screen{0, 0, 1024, 768};
  const struct {
    SideRect place, fitted;
  } cases[] = {
      {{800, 0, 572, 482}, {452, 0, 572, 482}},      {{965, 268, 467, 352}, {557, 268, 467, 352}},
      {{100, 700, 200, 100}, {100, 668, 200, 100}},  {{-50, -10, 200, 100}, {0, 0, 200, 100}},
      {{10, 20, 2000, 900}, {0, 0, 2000, 900}},      {{30, 40, 200, 100}, {30, 40, 200, 100}},
  };
  for (const auto& c : cases) {
    // The position moves and the size stays: 800 + 572 passes 1024, so x becomes 1024 - 572 = 452,
    // while a place larger than the screen starts at its origin.
    const SideRect got = FitOnScreen(c.place, screen);
    EXPECT_EQ((std::vector<int>{got.x, got.y, got.w, got.h}),
              (std::vector<int>{c.fitted.x, c.fitted.y, c.fitted.w, c.fitted.h}))
        << c.place.x << "," << c.place.y;
  }
  // The screen's own left edge is the bound, not zero.
  EXPECT_EQ(FitOnScreen({0, 0, 100, 100}, {1920, 0, 1024, 768}).x, 1920);  // a second screen
}

}  // namespace
}  // namespace xv::platform
