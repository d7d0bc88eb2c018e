// The prize windows' tests: a world with the message builder, the window manager, the daily gift
// table, a wall clock of their own and items named in the item table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/day_login_table.h"
#include "messages/family_test_support.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/core/counted_file_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {

// 16 December 2026 as days since 30 December 1899.
inline constexpr std::int64_t kPrizeToday = 46372;

class PrizeTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    platform::SetWallClockForTests([] { return platform::LocalDateTime{2026, 12, 16, 10, 0, 0, 0, 3}; });
    CreateDayLoginItemTBManager();
    OwnRole().Strength = 40;
  }
  void TearDown() override {
    platform::SetWallClockForTests({});
    MenuHandler()->ProcessQueues();
    FamilyTest::TearDown();
  }
  void LoadGifts(const std::vector<DayLoginItemRecord>& records) {
    dir.Write("dat/DayLoginItem.dat", CountedFileBytes(records));
    ASSERT_TRUE(DayLoginItemTBManager->LoadFromFile(dir.path(), "dat\\DayLoginItem.dat"));
  }
  void Hold(std::uint16_t id, int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(OwnRole().AddItem({id, 0, 0}, ItemState::Ready));
  }
  static std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

  ToolkitScope scope;
  TempDir dir;
};

}  // namespace xv::test
