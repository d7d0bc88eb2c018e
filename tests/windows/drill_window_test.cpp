// The self-practice window: its list (the practice hall's level and art rules), the resume after
// a re-login (replenishing, the remembered scroll line and row), and closing it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_drill_wugon.h"
#include "world/characters/role/qe_role.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class DrillWindowTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  void TearDown() override {
    CloseAndFreeDrillWindow();
    if (Tqe_MenuHandler* menus = MenuHandler()) menus->ProcessQueues();
    WorldTest::TearDown();
  }
  // The own arts, slot by slot (id 0 leaves a slot empty).
  void GiveArts(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& idAndLevel) {
    OwnRole().MartialArts = {};
    for (std::size_t i = 0; i < idAndLevel.size(); ++i) {
      RoleMartialArt& art = OwnRole().MartialArts[i];
      art.Id = idAndLevel[i].first;
      art.Level = idAndLevel[i].second;
      art.Proficiency = 100 * static_cast<std::int32_t>(i);
    }
  }
  std::vector<std::uint16_t> Listed() const { return DrillWindow() ? DrillWindow()->ArtIds : std::vector<std::uint16_t>{}; }

  ToolkitScope scope;
};

TEST_F(DrillWindowTest, ThePracticeHallListsOnlyItsArtsFromLevel200) {
  struct Case {
    std::uint16_t map;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> arts;
    std::vector<std::uint16_t> listed;
    bool stays;
  };
  const Case cases[] = {
      {100, {{1006, 10}, {0, 0}, {4000, 300}}, {1006, 4000}, true},
      {kPracticeHallMap, {{1006, 200}, {1026, 250}, {1050, 199}, {3704, 300}}, {1006, 3704}, true},
      {kPracticeHallMap, {{1006, 199}, {1026, 250}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    services.Notes.clear();
    Own().SetMapId(c.map);
    GiveArts(c.arts);
    CreateDrillWindow().ShowSkillList(0);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(DrillWindow() != nullptr, c.stays);
    if (c.stays) {
      EXPECT_EQ(DrillWindow()->TotalLines, static_cast<std::int32_t>(c.listed.size()));
      EXPECT_TRUE(DrillWindow()->Visible);
      EXPECT_EQ(DrillWindow()->Levels.size(), c.listed.size());
      EXPECT_TRUE(services.Notes.empty());
    } else {
      ASSERT_EQ(services.Notes.size(), 1u);
      EXPECT_EQ(services.Notes[0].first, Bytes("『修练等级不符』！"_gbk));
    }
    CloseAndFreeDrillWindow();
  }
}

TEST_F(DrillWindowTest, TheResumeScrollsToTheRememberedLineAndChoosesTheRememberedRow) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> arts;
  for (std::uint16_t i = 0; i < 14; ++i) arts.emplace_back(static_cast<std::uint16_t>(1006 + i), 10);
  GiveArts(arts);
  TOds_DrillWugon& window = CreateDrillWindow();
  window.ShowSkillList(0);
  ASSERT_EQ(window.TotalLines, 14);
  EXPECT_EQ(window.DrawnRowCount, 9);
  // Remembered: scrolled 7 lines (only 5 are possible), the third visible row clicked.
  Tqe_StageCtrl& stage = *StageCtrl();
  stage.Practice.FirstLine = 7;
  stage.Practice.ClickX = window.Left + 50;
  stage.Practice.ClickY = window.Top + 80 + 2 * 21 + 3;
  window.ResumeAutoPractice(0);
  EXPECT_EQ(window.AutoReplenish, 0);
  EXPECT_EQ(window.FirstLine, 0);
  window.ResumeAutoPractice(1);
  EXPECT_EQ(window.AutoReplenish, 1);
  EXPECT_EQ(window.ToggleText, Bytes("取消补精"_gbk));
  EXPECT_EQ(window.FirstLine, 5);
  EXPECT_EQ(window.MarkedRow, 7);
  EXPECT_EQ(window.ClickY, stage.Practice.ClickY);
  EXPECT_EQ(window.Stopped, 1);
}

TEST_F(DrillWindowTest, PressesAreSpacedAndOnlyRowsAreChosen) {
  GiveArts({{1006, 10}, {1007, 10}});
  TOds_DrillWugon& window = CreateDrillWindow();
  window.ShowSkillList(0);
  struct Case {
    std::int32_t dx, dy;
    std::int32_t chosen;
  };
  const Case cases[] = {
      {50, 80 + 21 + 5, 1},  // the second row
      {50, 80 + 16, -1},     // between two rows
      {50, 80 + 2 * 21, -1}, // a row without an art
      {5, 80, -1},           // left of the rows
      {20, 30, -1},          // the replenish label
  };
  for (const Case& c : cases) {
    window.PressAt(window.Left + c.dx, window.Top + c.dy);
    EXPECT_EQ(window.MarkedRow, c.chosen) << c.dx << "," << c.dy;
  }
  // Within 5 s of the last practice a press changes nothing.
  window.MarkedRow = 1;
  window.LastPractice = FrameClock - 4999;
  window.PressAt(window.Left + 50, window.Top + 80 + 5);
  EXPECT_EQ(window.MarkedRow, 1);
}

TEST_F(DrillWindowTest, ClosingEndsTheReplenishingAndTheRememberedPractice) {
  OwnRole().SelfPractice.Replenish = 1;
  StageCtrl()->ResumeActivity.Type = 1;
  CreateDrillWindow();
  ASSERT_NE(DrillWindow(), nullptr);
  CloseAndFreeDrillWindow();
  EXPECT_EQ(DrillWindow(), nullptr);
  EXPECT_EQ(OwnRole().SelfPractice.Replenish, 0);
  EXPECT_EQ(StageCtrl()->ResumeActivity.Type, 0);
  // Another remembered activity is left alone; closing twice is harmless.
  StageCtrl()->ResumeActivity.Type = 6;
  CreateDrillWindow().CloseWindow();
  CloseAndFreeDrillWindow();
  EXPECT_EQ(StageCtrl()->ResumeActivity.Type, 6);
}

}  // namespace
}  // namespace xv::test
