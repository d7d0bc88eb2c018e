// The crafting windows and the violet-oil answer as the game wires them: the windows close at a
// battle's start, and the top manuals' question reaches the crafting answer and the study check.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/rooms/vex_com_choose.h"
#include "features/rooms/vex_work.h"
#include "features/rooms/work_messages.h"
#include "messages/family_ports.h"
#include "screens/qe_note_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "support/world/manual_study_role.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "wired_game.h"
#include "windows/item_use_study.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {
namespace {

TEST(RoomsLink, TheCraftingWindowsCloseWhenABattleStarts) {
  WiredGame game(fixture::RecordStage::World);
  OpenComChooseForm1();
  OpenComChooseForm2();
  ASSERT_NE(ComChooseForm2(), nullptr);
  BattleCtrl().CloseWindowsForBattle();
  EXPECT_EQ(ComChooseForm1(), nullptr);
  EXPECT_EQ(ComChooseForm2(), nullptr);
  MenuHandler()->ProcessQueues();
  BattleCtrl().CloseWindowsForBattle();  // none open: nothing to do
}

// The martial-arts study window holds off team invitations as the shop and recipe windows do.
TEST(RoomsLink, TheStudyShopAndRecipeWindowsEachMakeTheStageBusy) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(Ports().busyWindowOpen && Services().busyWindowOpen);
  EXPECT_FALSE(Ports().busyWindowOpen());
  ASSERT_NE(EnsureWindow(RegisteredWindow::StudyArts), nullptr);
  EXPECT_TRUE(Ports().busyWindowOpen());
  EXPECT_TRUE(Services().busyWindowOpen());
  TakeWindowInstance(RegisteredWindow::StudyArts).reset();
  EXPECT_FALSE(Services().busyWindowOpen());
  OpenComChooseForm2();
  EXPECT_TRUE(Services().busyWindowOpen());
}

TEST(RoomsLink, TheOilAnswerRunsTheStudyCheckWithTheOilAndUsesTheManual) {
  constexpr std::uint16_t kManual = 33550, kArt = 1027;
  WiredGame game(fixture::RecordStage::World);
  ResetItemTables();
  ItemTable[1].id = kManual;
  ItemTable[1].kind = 20;
  ItemTable[1].linkedArt = kArt;
  ItemCount = 1;
  FillItemIndexMap();
  ASSERT_TRUE(StudyItemPortSet().oilAnswered);
  struct Case {
    bool yes;
    std::size_t sent;
  };
  // One learning point short of the study: only the oil lets the manual be read.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    Tqe_Role& r = *Role();
    MakeReadyForManualStudy(r, kArt);
    r.LearningPoints = 65199;
    r.ItemList(3) = {};
    r.ItemList(3).Entries[0] = {kManual, 0, 0, 1, 0, 0};
    r.ItemList(3).Length = r.ItemList(3).Count = 1;
    ManualOilFlag() = false;
    game.Ctrl().Commute().ClearSendQueues();
    StudyItemPortSet().oilAnswered(c.yes, kManual, 0, 0);
    const auto& sent = game.Ctrl().Commute().NormalQueue();
    ASSERT_EQ(sent.size(), c.sent) << c.yes;
    EXPECT_EQ(ManualOilFlag(), c.yes) << c.yes;
    if (c.sent == 1) {
      EXPECT_EQ(Bytes(sent.front().substr(sent.front().size() - 4)), Bytes("\xF8\x6E\0\0", 4)) << "the oil's id";
    }
  }
  ResetItemTables();
}

// The farm plot pointed at is the renderer's entry under the mouse, unless the own character
// farms its remembered plot.
TEST(RoomsLink, TheFarmPlotUnderTheMouseIsTheRenderersHitEntry) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_NE(WorkAreas(), nullptr);
  ASSERT_NE(TileMap(), nullptr);
  TileMap()->HitEntry = 7;
  Role()->AutoWorkKind = 0;
  EXPECT_EQ(WorkAreas()->AreaAt(0, 0, 4), 7);
  Role()->AutoWorkKind = 1;
  Role()->RememberedPlot = 3;
  EXPECT_EQ(WorkAreas()->AreaAt(0, 0, 4), 3);
}

// With the raw-material filter on, automatic work hands back a gathered item the keep choices
// drop (a 153 "#" request) instead of keeping it; kept items, the filter off or no automatic
// work keep the item without a request.
TEST(RoomsLink, TheMaterialFilterHandsBackDroppedItemsOfAutomaticWork) {
  constexpr std::uint16_t kDropped = 41001, kKept = 41002;
  constexpr int kMaterialFilterOption = 86;  // "原料筛选" of the option dialog
  WiredGame game(fixture::RecordStage::World);
  Tqe_GameSet& settings = CreateGameSet(game.Hooks().gameSet);
  settings.DroppedResourceIds = {kDropped};
  struct Case {
    std::uint8_t filter, cursorMode;
    std::uint16_t item;
    std::size_t sent;
  };
  for (const Case c : {Case{1, 2, kDropped, 1}, Case{1, 2, kKept, 0}, Case{0, 2, kDropped, 0}, Case{1, 0, kDropped, 0}}) {
    settings.Options[kMaterialFilterOption] = c.filter;
    GameCursor()->ActivityMode = c.cursorMode;
    Role()->AutoWorkKind = 0;
    game.Ctrl().Commute().ClearSendQueues();
    WorkAreas()->RecordWorkResult(c.item, 2, 0, 1, 0);
    const auto& sent = game.Ctrl().Commute().NormalQueue();
    ASSERT_EQ(sent.size(), c.sent) << c.item << " filter " << int{c.filter} << " mode " << int{c.cursorMode};
    if (c.sent == 1) {
      EXPECT_NE(sent.front().find('#'), std::string::npos);
    }
  }
  GameCursor()->ActivityMode = 0;
}

// A failed step on a farm plot reads the cursor's work kind: seed gathering (4) has its own text.
TEST(RoomsLink, AFailedSeedGatheringSaysSoByTheCursorsWorkKind) {
  using namespace xv::literals;
  WiredGame game(fixture::RecordStage::World);
  Tqe_NoteForm& notes = *NoteForm();
  const Bytes body("\x01\xA0\0\0\0\0\0\0\0", 9);  // item 0xA001, count 0
  static constexpr std::string_view kSeedText = "采集种子失败"_gbk, kFarmText = "耕种失败"_gbk;
  const Bytes seedText(kSeedText), farmText(kFarmText);
  struct Case {
    std::uint8_t kind;
    const Bytes* text;
  };
  for (const Case c : {Case{4, &seedText}, Case{0, &farmText}}) {
    WorkAreas()->LastWorkKind = 4;
    GameCursor()->WorkKind = c.kind;
    notes.Notice.Queue.clear();
    HandleGatherResult(body);
    ASSERT_FALSE(notes.Notice.Queue.empty()) << int{c.kind};
    EXPECT_EQ(notes.Notice.Queue.front().text, *c.text) << int{c.kind};
  }
}

// A practice craft of the recipe window marks the practice; its result (189/19) then tells what
// rose and takes the flag down, and a result without that mark is a failed synthesis.
TEST(RoomsLink, APracticeCraftsResultTellsWhatRoseAndEndsThePractice) {
  using namespace xv::literals;
  WiredGame game(fixture::RecordStage::World);
  Tqe_NoteForm& notes = *NoteForm();
  Tqe_Role& role = *Role();
  role.Sheet.AdvancedSkills[0] = {2, 4, 30, 100};  // moon tailoring
  // Nothing gained; moon (2) tailoring (4) now at level 31 with experience 250.
  const Bytes result("\x13\0\0\0\0\0\x02\x04\x1F\xFA\0\0\0", 13);
  CraftPracticeFlag() = 1;
  notes.Notice.Queue.clear();
  game.Ctrl().DispatchServerMessage(189, result);
  ASSERT_EQ(notes.Notice.Queue.size(), 2u);
  EXPECT_EQ(notes.Notice.Queue[0].text, Bytes("等级上升1"_gbk));
  EXPECT_EQ(notes.Notice.Queue[1].text, Bytes("经验值上升150"_gbk));
  EXPECT_EQ(role.Sheet.AdvancedSkills[0].Level, 31);
  EXPECT_EQ(CraftPracticeFlag(), 0);
  notes.Notice.Queue.clear();
  game.Ctrl().DispatchServerMessage(189, result);
  ASSERT_EQ(notes.Notice.Queue.size(), 1u);
  EXPECT_EQ(notes.Notice.Queue[0].text, Bytes("合成失败"_gbk));
}

// The inn's night rest (message 95) starts the scene's refill of the pools from its first phase on
// and ends the resting with its second, whether the server filled the pools or not.
TEST(RoomsLink, TheInnsRestRunsTheScenesRefillUntilItsEnd) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_NE(SceneCtrl(), nullptr);
  RestActive = RestRecovering = 0;
  HandleRest(Bytes("\x01\x01", 2));
  EXPECT_EQ(RestActive, 1);
  EXPECT_EQ(RestRecovering, 1);
  EXPECT_EQ(SceneCtrl()->RestTick, FrameClock);
  for (const std::uint8_t result : {1, 2}) {
    RestActive = 1;
    HandleRest(Bytes{'\x02', static_cast<char>(result), 0, 0, 0, 0});
    EXPECT_EQ(RestActive, 0) << int{result};
  }
  RestRecovering = 0;
}

}  // namespace
}  // namespace xv::test
