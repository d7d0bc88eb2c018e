// Work tools held on the cursor: a click releases or works them by the cursor kind and scene,
// a granted work starts the automatic loop that the server's answers carry on, and the loop ends
// when the tools run out or the player cancels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "support/world/world_entry_writer.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/role_tool_cursor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kTcAxe = 45010, kTcRod = 45001, kTcHoe = 45014, kTcSeed = 44201, kTcOther = 20001;
constexpr std::string_view kTcCancelled = "取消自动"_gbk;

class ToolCursorTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = kTcAxe, .kind = 20}, {.id = kTcRod, .kind = 20}, {.id = kTcHoe, .kind = 20},
                    {.id = kTcSeed, .kind = 20}, {.id = kTcOther, .kind = 20}});
    StageCtrl()->EnterStage(kStageLogin);
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    ToolCursorPortSet().startWork = [this](std::int32_t x, std::int32_t y, std::uint16_t tool, std::uint16_t, std::uint8_t) {
      works.push_back({x, y, tool});
      return grant;
    };
    // The mouse (at the screen's corner without a window manager) on the own man's feet.
    MapView()->OriginX = Own().GetX();
    MapView()->OriginY = Own().GetY();
  }
  void TearDown() override {
    ResetToolCursorPorts();
    SetGameCursor(nullptr);
    WorldTest::TearDown();
  }
  Tqe_Role& R() { return OwnRole(); }
  Tqe_Cursor& Cursor() { return *GameCursor(); }
  // A tool of list 3 held as the inventory holds it: its entry marked, then on the cursor.
  void Hold(std::uint16_t tool, int count = 1) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(R().AddItem({tool, 0, 0}, ItemState::Ready));
    const ItemState held = IsSeedItem(tool) ? ItemState::UsePending : ItemState::OnCursor;
    RoleItemList& list = R().ItemList(3);
    for (int i = 0; i < list.Length; ++i)
      if (list.Entries[static_cast<std::size_t>(i)].ItemId == tool) {
        list.Entries[static_cast<std::size_t>(i)].State = static_cast<std::uint8_t>(held);
        break;
      }
  }
  int StateOf(std::uint16_t tool) {
    const RoleItemList& list = R().ItemList(3);
    for (int i = 0; i < list.Length; ++i)
      if (list.Entries[static_cast<std::size_t>(i)].ItemId == tool) return list.Entries[static_cast<std::size_t>(i)].State;
    return -1;
  }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts;
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  struct Work {
    std::int32_t x, y;
    std::uint16_t tool;
  };
  std::vector<Work> works;
  bool grant = true;
};

TEST_F(ToolCursorTest, ToolSkillsFollowTheirTable) {
  const std::vector<std::pair<std::uint16_t, int>> cases = {
      {45010, 1}, {45024, 2}, {45022, 3}, {45020, 4}, {45008, 5}, {45038, 6}, {45025, 7}, {45040, 9},
      {45037, 10}, {45019, 11}, {45423, 201}, {45421, 206}, {45428, 209}, {45425, 210}, {45016, 0}, {45214, 0}};
  for (const auto& [tool, skill] : cases) {
    R().SetToolKind(tool);
    EXPECT_EQ(R().Tool.ToolSkill, skill) << tool;
    EXPECT_EQ(R().Tool.ToolSkillItem, skill != 0 ? tool : 0) << tool;
  }
}

// A click with the held tool, by cursor kind and scene: kind 20 (no work area) and a picture
// scene release the tool, a refused work releases it, a granted one starts the work, and a click
// while a request runs sends nothing.
TEST_F(ToolCursorTest, AClickReleasesOrWorksTheToolByCursorKindAndScene) {
  struct Case {
    const char* what;
    std::uint8_t scene;
    std::int32_t cursor;
    bool grant;
    std::uint8_t stepBefore;
    int works, state;
    std::int32_t cursorAfter;
  };
  const std::vector<Case> cases = {
      {"no work area", 0, 20, true, 0, 0, 0, 20},
      {"picture scene", 1, 21, true, 0, 0, 0, 21},
      {"refused", 0, 21, false, 0, 1, 0, 21},
      {"granted", 0, 21, true, 0, 1, 4, 22},
      {"request running", 0, 21, true, 5, 0, 4, 21},
  };
  for (const Case& c : cases) {
    R().ItemList(3) = {};
    works.clear();
    Hold(kTcAxe);
    R().BeginToolCursor(kTcAxe, 0, 0);
    Scene().SceneKind = c.scene;
    Cursor().SetKind(c.cursor);
    grant = c.grant;
    R().WorkStep = c.stepBefore;
    R().AutoWorkKind = 0;
    // The own man stands at his start point in reach of the view's centre.
    R().OnToolClick();
    EXPECT_EQ(static_cast<int>(works.size()), c.works) << c.what;
    EXPECT_EQ(StateOf(kTcAxe), c.state) << c.what;
    EXPECT_EQ(Cursor().Kind, c.cursorAfter) << c.what;
    if (c.cursorAfter == 22) {
      EXPECT_EQ(R().WorkStep, 5);
      EXPECT_EQ(R().AutoWorkKind, 4);
      EXPECT_EQ(R().AutoRestoreMode, 2);
      EXPECT_EQ(StageCtrl()->ResumeActivity.AutoWork.ToolItem, kTcAxe);
      EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("自动做技能启动"_gbk)});
    }
    Notes();
  }
}

// Farming: the seed click records the seed without a loop; a hoe's granted work starts it (the
// work answer's StartAutoWork with mode 1), each answer re-sows the remembered plot while seed
// and work tool are held, and the loop ends silently when the seed runs out.
TEST_F(ToolCursorTest, TheFarmingLoopSowsWhileSeedAndHoeLastAndEndsSilently) {
  Hold(kTcSeed, 2);
  R().BeginToolCursor(kTcSeed, 0, 0);
  Cursor().SetKind(21);
  R().OnToolClick();
  EXPECT_EQ(R().Tool.SeedId, kTcSeed);
  EXPECT_EQ(R().AutoWorkKind, 0);
  Hold(kTcHoe);
  R().BeginToolCursor(kTcHoe, 0, 0);
  Cursor().SetKind(21);
  R().OnToolClick();
  ASSERT_EQ(R().AutoWorkKind, 1);
  Notes();
  const std::int32_t x = R().Tool.WorkX, y = R().Tool.WorkY;
  works.clear();
  R().WorkStep = 0;
  EXPECT_TRUE(R().StartAutoWork(1));
  EXPECT_EQ(R().Tool.WorkToolId, kTcHoe);
  R().ContinueAutoWork(true);
  ASSERT_EQ(works.size(), 2u);
  for (const Work& w : works) {
    EXPECT_EQ(w.tool, kTcSeed);
    EXPECT_EQ(w.x, x);
    EXPECT_EQ(w.y, y);
  }
  // The seeds used up: the loop ends without a word and nothing is held for it.
  R().ItemList(3) = {};
  Hold(kTcHoe);
  R().ContinueAutoWork(true);
  EXPECT_EQ(R().AutoWorkKind, 0);
  EXPECT_EQ(R().Tool.SeedId, 0);
  EXPECT_TRUE(Notes().empty());
}

// Fishing ends silently when the last rod is gone; the player's cancel says so while work runs;
// a start whose step is refused answers false.
TEST_F(ToolCursorTest, FishingEndsSilentlyWithoutRodsAndTheCancelSaysSo) {
  Hold(kTcRod);
  R().BeginToolCursor(kTcRod, 0, 0);
  Cursor().SetKind(21);
  R().OnToolClick();
  ASSERT_EQ(R().AutoWorkKind, 2);
  Notes();
  grant = false;
  R().WorkStep = 0;
  EXPECT_FALSE(R().StartAutoWork(2));
  grant = true;
  R().ContinueAutoWork(false);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(kTcCancelled)});
  EXPECT_EQ(R().AutoWorkKind, 0);
  R().ContinueAutoWork(false);  // no work runs: nothing to cancel
  EXPECT_TRUE(Notes().empty());
  EXPECT_FALSE(R().StartAutoWork(2));  // no work kind
  Hold(kTcRod);
  R().BeginToolCursor(kTcRod, 0, 0);
  Cursor().SetKind(21);
  R().OnToolClick();
  ASSERT_EQ(R().AutoWorkKind, 2);
  Notes();
  R().ItemList(3) = {};
  R().ContinueAutoWork(true);
  EXPECT_EQ(R().AutoWorkKind, 0);
  EXPECT_TRUE(Notes().empty());
}

}  // namespace
}  // namespace xv::test
