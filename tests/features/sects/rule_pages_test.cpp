// The rule explanation pages: the book read from "dat\Simulate.dat", the choices' places, going
// back along the pages visited, the example's parts, and the final answer whose OK opens the sect
// window; a missing book or a page target beyond it goes straight on.
#include "features/sects/rule_pages.h"

#include <gtest/gtest.h>

#include "features/sects/ods_my_faction_form.h"
#include "features/sects/sect_windows.h"
#include "fixture_writers/rule_pages_file.h"
#include "messages/family_test_support.h"
#include "messages/sect_child_message.h"
#include "resources/resource_root.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "support/resources/resource_scope.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

using fixture::RulePageSpec;

// Runs the rule pages inside the real window manager with a book written to a temporary resource
// folder. Book must come before OpenRulePages. The resulting windows are reached through
// RulePagesWindow, RuleAnswerWindow and SectWindow, which are null while no such window exists.
// TearDown destroys the windows and runs the menu handler's queues before the base class is torn
// down.
class RulePagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    SectAndChildRouter().Clear();
    RegisterSectWindows();
  }
  void TearDown() override {
    DestroyRulePages();
    DestroySectWindow();
    SectAndChildRouter().Clear();
    MenuHandler()->ProcessQueues();
    FamilyTest::TearDown();
  }
  // Can be called again within a test: the file is overwritten and the root resolved anew, so the
  // next OpenRulePages works from the new book.
  void Book(const std::vector<RulePageSpec>& pages, std::int32_t count = -1) {
    resources.dir().Write("dat/Simulate.dat", fixture::RulePagesFile(pages, count));
    ResolveResourceRoot(resources.dir().path().string());  // the root's listing taken afresh
  }
  // Six pages: page k's first choice turns to page k + 1 (target k + 2), its second is the answer.
  void SixPages() {
    std::vector<RulePageSpec> pages;
    // Targets count pages from 1 and 0 means the answer, so "jump" with target 4 turns to page 3
    // from wherever it is chosen, page 3 itself included.
    for (int k = 0; k < 6; ++k)
      pages.push_back({"page " + std::to_string(k), {{"next", static_cast<std::uint8_t>(k + 2)}, {"done", 0}, {"jump", 4}}, ""});
    Book(pages);
  }

  ResourceScope resources;
  ToolkitScope scope;
};

// The first walk is 0, 3, 4, 5, and three backs give 4, 3, 0. This shows that going back follows
// the visited pages and not the page numbers, since page 3 returns straight to 0.
TEST_F(RulePagesTest, BackWalksThePagesVisitedAndStopsAtTheFirst) {
  SixPages();
  CommandForm().OpenRulePages(3);
  TOds_Simulate* w = RulePagesWindow();
  ASSERT_NE(w, nullptr);
  w->GoBack();
  EXPECT_EQ(w->CurrentPage, 0) << "back on page 0 stays there";
  w->ChooseChoice(2);  // page 3
  w->ChooseChoice(0);
  w->ChooseChoice(0);  // page 5
  EXPECT_EQ(w->CurrentPage, 5);
  w->GoBack();
  EXPECT_EQ(w->CurrentPage, 4);
  w->GoBack();
  w->GoBack();
  EXPECT_EQ(w->CurrentPage, 0);
  w->ChooseChoice(2);
  w->GoBack();
  w->ChooseChoice(2);
  w->ChooseChoice(2);  // page 3 twice
  w->GoBack();
  EXPECT_EQ(w->CurrentPage, 3) << "a page turned to twice needs two backs";
  w->GoBack();
  EXPECT_EQ(w->CurrentPage, 0);
}

TEST_F(RulePagesTest, ChoicesStandBelowTheTextAndOnlyShownOnesTakePresses) {
  // A text line holds 54 bytes and takes 20 pixels: 54 bytes put the first choice at 70, and one
  // byte more adds a second line and moves it to 90.
  struct Case {
    std::size_t textBytes;
    std::uint16_t firstY;
  } const cases[] = {{54, 70}, {55, 90}};
  for (const Case& c : cases) {
    Book({{std::string(c.textBytes, 'x'), {{"one", 1}, {"two", 1}}, ""}});
    CommandForm().OpenRulePages(3);
    TOds_Simulate& w = *RulePagesWindow();
    EXPECT_EQ(w.ChoiceY[0], c.firstY) << c.textBytes;
    EXPECT_EQ(w.ChoiceY[1], c.firstY + 20) << c.textBytes;
    EXPECT_FALSE(w.ChoiceShown[2]);
    EXPECT_FALSE(w.ChoiceAt(100, c.firstY + 50).has_value()) << "below the two choices";
    DestroyRulePages();
  }
  // An empty choice before a shown one: the later one stands below the one shown before it.
  Book({{"t", {{"one", 1}, {"", 1}, {"three", 1}}, ""}});
  CommandForm().OpenRulePages(3);
  // The first choice stands at 70 and takes one line of 20. The empty one takes no room, otherwise
  // this would be 110.
  EXPECT_EQ(RulePagesWindow()->ChoiceY[2], 70 + 20);
}

TEST_F(RulePagesTest, AChoiceOfOneLinesBytesIsDrawnOnTheOneLineItIsGiven) {
  // 54 bytes make one line: the next choice stands 20 below, so the text must not wrap into it.
  Book({{"t", {{std::string(54, 'A'), 1}}, ""}});
  CommandForm().OpenRulePages(3);
  TOds_Simulate& w = *RulePagesWindow();
  ASSERT_EQ(w.ChoiceLines[0], 1);
  MenuHandler()->PaintWindows();
  const std::int32_t top = w.Top + w.ChoiceY[0];
  // Counts the painted pixels in the choice's own 20 rows and in the 20 rows below. The book has a
  // single choice, so ink in the lower band can only be wrapped text. The first count guards
  // against passing because nothing was drawn.
  int firstLine = 0, below = 0;
  for (std::int32_t x = w.Left; x < w.Left + w.Width; ++x)
    for (std::int32_t dy = 0; dy < 20; ++dy) {
      firstLine += scope.canvas().Pixel(x, top + dy) != 0 ? 1 : 0;
      below += scope.canvas().Pixel(x, top + 20 + dy) != 0 ? 1 : 0;
    }
  EXPECT_GT(firstLine, 0);
  EXPECT_EQ(below, 0) << "the line's last characters wrapped below it";
}

TEST_F(RulePagesTest, TheExampleSplitsAtItsSeparators) {
  // Text without an "@" goes whole into the last part, not the first.
  EXPECT_EQ(SplitExampleParts("no separator"), (std::array<Bytes, 4>{"", "", "", "no separator"}));
  EXPECT_EQ(SplitExampleParts("aaaaaa1@bbbbbb2@cccccc3@dddddddddd4"),
            (std::array<Bytes, 4>{"aaaaaa1", "bbbbbb2", "cccccc3", "dddddddddd4"}));
  Book({{"t", {{"one", 1}}, "label1" + std::string(30, 'x') + "@label2@label3@"}});
  CommandForm().OpenRulePages(3);
  TOds_Simulate& w = *RulePagesWindow();
  w.ShowExample();
  // The first part has 36 bytes and pushes the second from 15 down to 55. The short second and
  // third parts add no height, so the others share 55.
  EXPECT_EQ(w.ExampleY, (std::array<std::uint8_t, 4>{15, 55, 55, 55}));
  EXPECT_EQ(MenuHandler()->Popup, w.Pop.get()) << "the pop-up is the current one";
}

TEST_F(RulePagesTest, TheAnswersOkOpensTheSectWindow) {
  SixPages();
  CommandForm().OpenRulePages(3);
  // Choice 1 has target 0, so its text "done" becomes the answer and the pages close. The sect
  // window has to wait for Confirm.
  RulePagesWindow()->ChooseChoice(1);
  EXPECT_EQ(RulePagesWindow(), nullptr);
  ASSERT_NE(RuleAnswerWindow(), nullptr);
  EXPECT_EQ(RuleAnswerWindow()->AnswerText, "done");
  EXPECT_EQ(SectWindow(), nullptr);
  RuleAnswerWindow()->Confirm();
  EXPECT_NE(SectWindow(), nullptr);
}

TEST_F(RulePagesTest, WithoutAPageToShowTheEntryIsCarriedOutAtOnce) {
  struct Case {
    const char* what;
    // "no file" has to stay first, because a book written by a later case remains in the folder
    // for the rest of the test.
    bool book;
    std::int32_t count;
  } const cases[] = {{"no file", false, -1}, {"a count of 0", true, 0}, {"a count beyond the file", true, 9}};
  for (const Case& c : cases) {
    if (c.book) Book({{"only page", {{"far", 20}}, ""}}, c.count);
    CommandForm().OpenRulePages(3);
    // With a count of 9 the one page present is still shown, and its choice with target 20 points
    // past the book, which leads to the sect window.
    if (c.count == 9) {
      ASSERT_NE(RulePagesWindow(), nullptr) << "the one whole page is shown";
      RulePagesWindow()->ChooseChoice(0);
    }
    EXPECT_EQ(RulePagesWindow(), nullptr) << c.what;
    EXPECT_NE(SectWindow(), nullptr) << c.what;
    DestroySectWindow();
    // Clears away this case's sect window, so that the next case can't pass on a window left over
    // from this one.
    MenuHandler()->ProcessQueues();
  }
}

}  // namespace
}  // namespace xv::test
