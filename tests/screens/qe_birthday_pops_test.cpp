#include "screens/qe_birthday_pops.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cursor.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

TEST(BirthdayPops, PressChoosesTheValueUnderIt) {
  Tqe_MonthPop month;
  EXPECT_EQ(month.Value(), 1);
  EXPECT_EQ(month.Left, 194);
  month.MouseLeftDown({}, 194 + 15, 187 + 4 + 18 * 2);
  EXPECT_EQ(month.Value(), 3);
  month.MouseLeftDown({}, 194 + 15, 187 + 4 + 18 * 2 - 2);  // the gap between two cells
  EXPECT_EQ(month.Value(), 3);
  month.MouseLeftDown({}, 10, 10);  // far outside
  EXPECT_EQ(month.Value(), 3);

  Tqe_DatePop day;
  day.MouseLeftDown({}, 313 + 15 + 20 * 4, 187 + 17 + 20 * 5);
  EXPECT_EQ(day.Value(), 30);
}

TEST(BirthdayPops, HoveredValueDrawnOpaqueInRed) {
  test::ToolkitScope scope({{"new011", test::SeededMenuPicture(40, 220, 300)}});
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_MenuHandler& handler = *MenuHandler();
  Tqe_MonthPop month;
  handler.AddWindow(&month);
  month.PopupAt(0, 0);
  handler.ProcessQueues();
  ASSERT_TRUE(month.Visible);
  handler.SetMousePos(194 + 13, 187 + 4 + 18 + 1);  // over value 2
  handler.PaintWindows();
  EXPECT_EQ(handler.Hit, &month);
  // The cell's first column is the blank before "2": its back colour shows.
  EXPECT_EQ(scope.canvas().Pixel(194 + 12, 187 + 4 + 18), 0xF800);
  // Value 1 is drawn keyed over the background.
  EXPECT_EQ(scope.canvas().Pixel(194 + 12, 187 + 4), 300 + 12 + 64 * 4);
  handler.RemoveWindow(&month);
}

}  // namespace
}  // namespace xv
