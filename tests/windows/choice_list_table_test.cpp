// The choice-list table: which kinds may open, how a kind's builder meets the shared list.
#include "windows/choice_list_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/item_info_recorder.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "windows/item_list_choices.h"

namespace xv {
namespace {

// The tests here drive a table that maps a kind byte to a builder and hands that builder the raw
// choice data together with the one shared TOds_Form. A test registers a builder or a windowless
// action, opens by kind, and reads the outcome from the shared form. Because the kinds outlive a
// single test, the destructor clears them, so no builder leaks into the next test.
class ChoiceListTest : public ::testing::Test {
 protected:
  ChoiceListTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The fixture only borrows this pointer; the form is shared, so rows and visibility carry over
    // from one opening to the next.
    form = OdsForm();
  }
  ~ChoiceListTest() override { ClearChoiceListKinds(); }

  // A builder that lists the data's bytes as rows and shows them.
  static void ListBytes(TOds_Form& form, std::string_view data) {
    form.SetBounds(100, 100, 300, 200);
    for (char c : data) {
      // The throw comes in the middle of filling: "a!" has already added the row "a", so a caller
      // that catches the error holds a half-built list.
      if (c == '!') throw RangeError("unreadable choice data");
      form.AddLine(std::string(1, c));
    }
    form.ShowList(1);
  }

  test::ToolkitScope scope;
  TOds_Form* form = nullptr;
};

TEST_F(ChoiceListTest, OnlyKindsThatOpenAListTakeABuilder) {
  struct Case {
    std::uint8_t kind;
    // The cases sit on the edges of the ranges: 1 to 29 and 32 to 46 open a list, while 0, 30, 31,
    // 47 and 255 do not.
    bool opens;
  } const cases[] = {{0, false}, {1, true}, {29, true}, {30, false}, {31, false}, {32, true}, {46, true}, {47, false}, {255, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Registering a kind that cannot open is no error; the builder is simply not kept, and the
    // later opening does nothing.
    RegisterChoiceListKind(c.kind, ListBytes);
    EXPECT_EQ(HasChoiceListKind(c.kind), c.opens);
    OpenChoiceList(c.kind, "ab");
    EXPECT_EQ(form->Shown, c.opens);
    // Without closing here, the next kind that must not open would still find the form shown.
    if (form->Shown) form->CloseList();
  }
}

TEST_F(ChoiceListTest, AnOpenListMakesRoomAndUnreadableDataLeavesNothingShown) {
  RegisterChoiceListKind(3, ListBytes);
  OpenChoiceList(3, "abc");
  ASSERT_TRUE(form->Shown);
  OpenChoiceList(3, "xy");
  ASSERT_TRUE(form->Shown);
  // Two rows, not five: the second opening dropped the three rows of "abc" before listing "xy".
  EXPECT_EQ(form->Rows.size(), 2u);
  form->CloseList();
  // The error reaches the caller, and the row "a" added before it must be gone as well.
  EXPECT_THROW(OpenChoiceList(3, "a!"), RangeError);
  EXPECT_FALSE(form->Shown);
  EXPECT_TRUE(form->Rows.empty());
  OpenChoiceList(4, "abc");  // no builder: nothing opens
  EXPECT_FALSE(form->Shown);
}

TEST_F(ChoiceListTest, AWindowlessKindRunsItsActionAndLeavesAnOpenListBe) {
  std::vector<std::string> dealt;
  RegisterChoiceListKind(3, ListBytes);
  RegisterWindowlessChoiceKind(44, [&dealt](std::string_view data) { dealt.emplace_back(data); });
  RegisterWindowlessChoiceKind(30, [&dealt](std::string_view data) { dealt.emplace_back(data); });
  EXPECT_FALSE(HasChoiceListKind(30)) << "a kind that never opens takes no action either";
  OpenChoiceList(3, "abc");
  OpenChoiceList(44, "xy");
  EXPECT_EQ(dealt, std::vector<std::string>{"xy"});
  EXPECT_TRUE(form->Shown);
  EXPECT_EQ(form->Rows.size(), 3u);
  // A builder registered later for the kind opens the list again.
  RegisterChoiceListKind(44, ListBytes);
  OpenChoiceList(44, "z");
  // The later builder replaces the action: the count of dealt data stays at 1, while the rows go
  // from 3 to 1.
  EXPECT_EQ(dealt.size(), 1u);
  EXPECT_EQ(form->Rows.size(), 1u);
}

TEST_F(ChoiceListTest, RowItemTooltipsCentreOnOnePointAndShowOncePerRow) {
  test::ItemInfoRecorder tips;
  form->Rows.resize(1);
  form->Values1 = {11521};
  form->Values2 = {300};
  form->Values3 = {5};
  form->EntryTable2.fill({});
  form->EntryTable2[0] = {11621, 200, 3};
  form->HoverIndex = 0;
  ShowRowItemInfo(*form, 0);
  ShowEntryTooltip(*form, 0);
  // With the recorder reporting a visible tooltip, repeating both calls for row 0 adds no third or
  // fourth entry.
  tips.visible = true;
  ShowRowItemInfo(*form, 0);  // already up for this row
  ShowEntryTooltip(*form, 0);
  EXPECT_EQ(tips.shown, (std::vector<std::vector<std::int32_t>>{{11521, 300, 5, 210, 80}, {11621, 200, 3, 210, 80}}));
  // Rows that carry no price show no price line.
  EXPECT_EQ(tips.prices, (std::vector<std::int32_t>{-1, -1}));
}

}  // namespace
}  // namespace xv
