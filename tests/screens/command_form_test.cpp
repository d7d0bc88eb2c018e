// The command menu: its tab tables, clicks, scrolling, drops and the six-frame close, the general
// checks before every command, the chat-channel and emote commands and the team answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "fixture_writers/body_writer.h"
#include "screen_fixtures.h"
#include "screens/command_menu_tables.h"
#include "screens/command_restrictions.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_editor.h"
#include "screens/small_buttons.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "support/ui/cursor_file_writer.h"
#include "ui/qe_cursor.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"

namespace xv {
namespace {

using namespace xv::literals;

// Lets a test drive PaintAndHitTest purely as a frame counter: the mouse lies outside at (-1, -1)
// and hit claims are dropped, so no control reacts to hovering.
struct NoPaint final : PaintHandler {
  std::int32_t PaintMouseX() const override { return -1; }
  std::int32_t PaintMouseY() const override { return -1; }
  void ClaimHit(HitObject*) override {}
};

// Builds the command form with its stage and settings, and replaces the menu's outside connections
// with members that a test can change at any time. Commands then show their effect in three
// places: records sent, notes shown, and calls made through CommandMenuPortSet().
class CommandFormTest : public ::testing::Test {
 protected:
  CommandFormTest() {
    CommandMenuPortSet() = {};
    // The callbacks capture this and read the members when called, so changing state, allow or
    // ownId in the middle of a test affects the next command. The copy receives its own
    // allowAction, which means a value put in state.allowAction is overwritten.
    CommandMenuPortSet().checkState = [this] {
      CommandCheckState s = state;
      s.allowAction = [this] { return allow; };
      return s;
    };
    CommandMenuPortSet().ownCharacterId = [this] { return ownId; };
    CreateGameSet();
    ctrl = &CreateStageCtrl({});
    ctrl->EnterStage(kStageLogin);
    form = &CommandForm();
  }
  // The forms go before the stage and the settings they were built on. The port set is global, so
  // it is emptied at the end; otherwise its callbacks would keep pointing at this destroyed
  // fixture.
  ~CommandFormTest() override {
    DestroyCommandForm();
    DestroyControlForm();
    DestroyStageCtrl();
    DestroyGameSet();
    CommandMenuPortSet() = {};
  }

  // Drains the records, so each call returns just what was sent since the previous one. Notes()
  // differs: it leaves the texts in place, and a test that checks several steps has to clear
  // services.Notes itself.
  std::vector<Bytes> TakeSent() {
    return test::TakeSent(ctrl->Commute());
  }
  std::vector<Bytes> Notes() const { return services.NoteTexts(); }
  // Imitates a click on a tab button: TabClicked takes the chosen tab from the form's Id, so Id
  // has to be set first.
  void ChooseTab(int tab) {
    form->Id = tab;
    form->TabClicked();
  }

  test::ScreensScope scope{{{"btn161", 36, 36}, {"btn015", 36, 36}}};
  test::RecordingStageServices services;
  CommandCheckState state;
  bool allow = true;
  // Above the limit of 1100 for the debug channel, so tests that want that channel must lower it.
  std::int64_t ownId = 5000;
  Tqe_StageCtrl* ctrl = nullptr;
  Tqe_CommandForm* form = nullptr;
};

TEST(CommandMenuTables, CellsNamesPicturesAndNumbers) {
  struct Case {
    // Out-of-range input is legal: index -1, an index past the tab's last cell and the unknown tab
    // 7 give an empty name, an empty picture and drag number -1.
    int tab, index;
    // Opens just cell 12 of tab 1; cell 13 stays empty with the switch on.
    bool debug;
    std::string_view picture;
    // Mostly tab * 1000 + index, as 2 * 1000 + 21 = 2021. Tab 6 counts from 8000 instead, so its
    // cell 14 is 8014, and tab 3 jumps from 3009 at cell 9 to 3020 at cell 10.
    std::int32_t drag;
  };
  const Case cases[] = {
      {1, 0, false, "btn003", 1000},  {1, 5, false, "btn008", 1005},  {1, 11, false, "btn148", 1011},
      {1, 12, false, "", -1},         {1, 12, true, "btn010", 1012},  {1, 13, true, "", -1},
      {2, 21, false, "btn169", 2021}, {2, 30, false, "btn162", 2030}, {2, 31, false, "btn188", 2031},
      {2, 32, false, "", -1},
      {3, 9, false, "btn155", 3009},  {3, 10, false, "btn156", 3020}, {3, 11, false, "btn166", 3021},
      {3, 12, false, "", -1},         {4, 0, false, "btn040", 4000},  {4, 24, false, "btn064", 4024},
      {4, 25, false, "btn164", 4025}, {4, 26, false, "", -1},         {5, 4, false, "btn072", 5004},
      {5, 5, false, "btn141", 5005},  {5, 6, false, "btn073", 5006},  {5, 12, false, "btn081", 5012},
      {5, 19, false, "btn088", 5019}, {5, 20, false, "btnN153", 5020}, {5, 28, false, "ptbm", 5028},
      {5, 29, false, "", -1},         {6, 14, false, "kbtn001", 8014}, {6, 24, false, "btn167", 8024},
      {6, 25, false, "btn189", 8025}, {6, 26, false, "", -1},         {6, -1, false, "", -1},
      {7, 0, false, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.index));
    EXPECT_EQ(CommandPictureNameOf(c.tab, c.index, c.debug), c.picture);
    EXPECT_EQ(CommandDragNumberOf(c.tab, c.index, c.debug), c.drag);
    EXPECT_EQ(CommandNameOf(c.tab, c.index, c.debug).empty(), c.picture.empty());
  }
  EXPECT_EQ(CommandNameOf(2, 21, false), "娱乐场"_gbk);
  EXPECT_EQ(CommandNameOf(4, 25, false), "恭喜"_gbk);
  EXPECT_EQ(CommandNameOf(1, 12, true), "天外飞仙"_gbk);
  EXPECT_EQ(CommandNameOf(6, 25, false), "为人师表"_gbk);
  // Tab 2 has 32 cells, 0 to 31. Eight columns by four visible rows would already hold them, yet
  // it may scroll by one row, which leaves the last visible row empty.
  EXPECT_EQ(CommandTabOf(2).highestFirstRow, 1);
  EXPECT_EQ(CommandTabOf(5).simplifiedTabPicture, "tab021s");
}

TEST(CommandMenuTables, MenuNumbersBecomeCommands) {
  // The number of a menu cell and the number of the command it runs are separate series: cell 21
  // of tab 2 carries 2021 but runs 2024. Numbers past the end of a tab, such as 2032 and 8026,
  // give no command, and neither does 3020. Numbers outside the menu's tabs, such as 9000 and
  // 1324, pass through unchanged.
  const std::pair<std::int32_t, std::optional<std::int32_t>> cases[] = {
      {2018, 2018}, {2021, 2024}, {2028, 2035}, {2030, 2023}, {2031, 2038}, {2032, std::nullopt}, {8019, 8021},
      {8007, 8008}, {8012, 8019}, {8024, 8037}, {8025, 8038}, {8026, std::nullopt}, {3011, 3011}, {3020, std::nullopt},
      {1012, 1012}, {4023, 4023}, {5028, 5028}, {9000, 9000}, {1324, 1324},
  };
  for (const auto& [menu, command] : cases) EXPECT_EQ(TranslateMenuNumber(menu), command) << menu;
}

// The checks in their order: a number, the state, and what comes out.
struct CheckCase {
  const char* what;
  std::int32_t number;
  // Changes a default state, so a case names only the condition it is about.
  std::function<void(CommandCheckState&)> set;
  bool pass;
  // Empty for a command that passes and also for one refused silently, so pass has to be checked
  // beside it.
  std::string_view notice;
  // Makes allowAction answer no, as when commands come too quickly.
  bool throttled = false;
};

TEST(CommandRestrictions, ChecksInTheirOrder) {
  const auto none = [](CommandCheckState&) {};
  const auto battle = [](CommandCheckState& s) { s.sceneMode = 2; };
  // The limit lies between the two values used here: 71 blocks commands, while the case with 70
  // lets the same command 2001 through.
  const auto coma = [](CommandCheckState& s) { s.coma = 71; };
  const auto carriage = [](CommandCheckState& s) { s.vehicle = 301; };
  const auto ferry = [](CommandCheckState& s) { s.vehicle = 512; };
  const auto jail = [](CommandCheckState& s) { s.jailMap = true; };
  // This map is stricter than the jail flag. Jail refuses particular commands and still allows
  // world chat 1000, whereas on map 1802 chat is refused too and just a few commands, such as
  // 2030, 2021 and 5003, get through.
  const auto prison = [](CommandCheckState& s) { s.mapNumber = 1802; };
  const auto merchant = [](CommandCheckState& s) { s.appearance = 140; };
  const auto transfer = [](CommandCheckState& s) { s.transferMode = true; };
  const std::string_view fight = "战斗中，不得执行本指令"_gbk, comaText = "昏迷中......"_gbk,
                         cart = "在马车上，不得执行本指令"_gbk, prisonText = "狱中不能使用任何指令"_gbk;
  // The numbers are menu numbers, before translation, which is why 2032 is refused without a
  // notice: it has no command behind it. Exceptions sit next to the rule they break, for example
  // 1007 passing and 1008 failing in the game room, or 2008 passing in transfer mode on map 15049
  // while 2013 still fails there.
  const CheckCase cases[] = {
      {"plain", 2001, none, true, {}},
      {"quiz window", 2001, [](CommandCheckState& s) { s.quizWindow = true; }, false, "「智力大挑战活动尚未结束」"_gbk},
      {"sect battle", 1000, [](CommandCheckState& s) { s.sectBattleWindow = true; }, false, {}},
      {"index out of tab 2", 2032, none, false, {}},
      {"special scene", 1000, [](CommandCheckState& s) { s.sceneNumber = 15940; }, false, "特殊场景不能使用此指令"_gbk},
      {"quiet scene", 1000, [](CommandCheckState& s) { s.sceneNumber = 17050; }, false, {}},
      {"qinggong", 1000, [](CommandCheckState& s) { s.motion = 4; }, false, "轻功跳跃中,不得使用此指令"_gbk},
      {"modal lets cycling", 1010, [](CommandCheckState& s) { s.modalMask = true; }, true, {}},
      {"modal", 1000, [](CommandCheckState& s) { s.modalMask = true; }, false, {}},
      {"game room chat", 1007, [](CommandCheckState& s) { s.gameRoomWindow = true; }, true, {}},
      {"game room", 1008, [](CommandCheckState& s) { s.gameRoomWindow = true; }, false, {}},
      {"self practice casino", 2021, [](CommandCheckState& s) { s.selfPracticeWindow = true; }, true, {}},
      {"self practice", 1000, [](CommandCheckState& s) { s.selfPracticeWindow = true; }, false, {}},
      {"mode 10", 1000, [](CommandCheckState& s) { s.sceneMode = 10; }, false, {}},
      {"mode 3 chat", 1007, [](CommandCheckState& s) { s.sceneMode = 3; }, true, {}},
      {"mode 3", 1008, [](CommandCheckState& s) { s.sceneMode = 3; }, false, {}},
      {"sixth in a second", 1000, none, false, {}, true},
      {"battle chat", 1007, battle, true, {}},
      {"battle cycling", 1010, battle, true, {}},
      {"battle help", 2002, battle, true, {}},
      {"battle challenge", 2003, battle, true, {}},
      {"battle force", 3002, battle, true, {}},
      {"battle friends", 1008, battle, false, fight},
      {"battle list", 1009, battle, false, fight},
      {"battle keys", 1011, battle, false, fight},
      {"coma evaluate", 2001, coma, false, comaText},
      {"coma cycling", 1010, coma, true, {}},
      {"coma last emote", 4025, coma, true, {}},
      {"coma betray", 8000, coma, false, comaText},
      {"coma 70", 2001, [](CommandCheckState& s) { s.coma = 70; }, true, {}},
      {"carriage evaluate", 2001, carriage, true, {}},
      {"carriage leave team", 2011, carriage, true, {}},
      {"carriage dissolve", 2012, carriage, true, {}},
      {"carriage pet", 2017, carriage, true, {}},
      {"carriage recommend", 5000, carriage, true, {}},
      {"carriage found", 5001, carriage, false, cart},
      {"carriage emote", 4003, carriage, true, {}},
      {"carriage tab 6", 8004, carriage, true, {}},
      {"carriage pk", 2000, carriage, false, cart},
      {"ferry", 2000, ferry, false, "在渡轮上，不得执行本指令"_gbk},
      {"jail fight", 2000, jail, false, "被关在监狱内的玩家，不可使用战斗指令"_gbk},
      {"jail arrest", 2014, jail, false, "被关在监狱内的玩家，不可使用抓拿公敌指令"_gbk},
      {"jail auction", 8002, jail, false, "被关在监狱内的玩家，不可使用拍卖指令"_gbk},
      {"jail trade", 8004, jail, false, "被关在监狱内的玩家，不可使用安全交易指令"_gbk},
      {"jail chat", 1000, jail, true, {}},
      {"prison tax", 2030, prison, true, {}},
      {"prison casino", 2021, prison, true, {}},
      {"prison abdicate", 5003, prison, true, {}},
      {"prison pk", 2000, prison, false, prisonText},
      {"prison chat", 1000, prison, false, prisonText},
      {"merchant pk", 2000, merchant, false, "商人,不能使用此指令"_gbk},
      {"merchant team chat", 1005, merchant, false, "商人,不能使用此指令"_gbk},
      {"merchant emote", 4000, merchant, true, {}},
      {"transfer sect chat", 1003, transfer, false, {}},
      {"transfer world chat", 1000, transfer, true, {}},
      {"transfer team", 2008, transfer, false, {}},
      {"transfer team on 15049", 2008, [](CommandCheckState& s) { s.transferMode = true; s.mapNumber = 15049; }, true, {}},
      {"transfer threaten on 15049", 2013, [](CommandCheckState& s) { s.transferMode = true; s.mapNumber = 15049; }, false, {}},
      {"transfer done", 1003, [](CommandCheckState& s) { s.transferMode = s.transferCompleted = true; }, true, {}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new state for each case keeps one case's flags from deciding the next.
    CommandCheckState s;
    c.set(s);
    s.allowAction = [&c] { return !c.throttled; };
    const CommandCheckResult r = CheckCommand(c.number, s);
    EXPECT_EQ(r.pass, c.pass);
    EXPECT_EQ(r.notice, c.notice);
  }
}

TEST(CommandRestrictions, ThrottleAskedOnlyAfterTheEarlierChecks) {
  int asked = 0;
  CommandCheckState s;
  // Counts the question and answers yes. Being asked may itself count against the player's rate,
  // so a command already refused for another reason must not get this far: with motion 4 the
  // counter stays at 0, and the command that passes asks exactly once.
  s.allowAction = [&asked] { return ++asked > 0; };
  s.motion = 4;
  CheckCommand(1000, s);
  EXPECT_EQ(asked, 0);
  s.motion = 0;
  int cleared = 0;
  // Called once for the command that passes.
  s.clearMentorFlags = [&cleared] { ++cleared; };
  EXPECT_TRUE(CheckCommand(1000, s).pass);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(cleared, 1);
}

TEST(CommandRestrictions, SceneGroupsAndCharacterRules) {
  EXPECT_TRUE(InSceneGroup(SceneGroup::Inn, 3321));
  EXPECT_FALSE(InSceneGroup(SceneGroup::Inn, 3311));
  EXPECT_TRUE(InSceneGroup(SceneGroup::OrganisationHall, 2885));
  // The groups overlap without being equal: scene 2885 belongs to the hall but not to its inner
  // part, so one cannot stand in for the other.
  EXPECT_FALSE(InSceneGroup(SceneGroup::OrganisationHallInner, 2885));
  EXPECT_TRUE(InSceneGroup(SceneGroup::PlayerHome, 24500));
  EXPECT_EQ(SceneGroupNotice(SceneGroup::Port), "港口禁止战斗"_gbk);
  EXPECT_TRUE(IsStaffId(71));
  EXPECT_FALSE(IsStaffId(401));
  EXPECT_TRUE(IsCombatExemptId(300));
  EXPECT_FALSE(IsCombatExemptId(99));
  // Merchant codes are not one continuous range: 18 is one and 137 is not, while the check table
  // above has 140 refused as a merchant.
  EXPECT_TRUE(IsMerchantCode(18));
  EXPECT_FALSE(IsMerchantCode(137));
}

TEST_F(CommandFormTest, ClickScrollsTabsAndRunsAfterSixFrames) {
  std::vector<std::int32_t> ran;
  // Replaces the real actions with recorders under the translated numbers, since actions are
  // looked up after translation. A recorder under 2021 would not be reached by menu number 2021,
  // which runs 2024.
  for (std::int32_t n : {2018, 2024, 8021}) RegisterCommandAction(n, [&ran, n](Tqe_CommandForm&) { ran.push_back(n); });
  ChooseTab(2);
  EXPECT_EQ(form->ScrollBar->RangeMax, 1);
  form->ScrollBar->ScrollPos = 1;
  // Setting ScrollPos alone does not tell the form; this call stands for the scroll bar's own
  // notification.
  form->ScrollChanged();
  form->Visible = true;
  // Column 2, row 1 with the first row at 1 gives (1 + 1) * 8 + 2 = 18, hence command 2018. The
  // click only stores it in PendingCommand.
  form->CommandClicked(2, 1);
  EXPECT_EQ(form->PendingCommand, 2018);
  NoPaint paint;
  // The close is counted in paints. Five leave the menu open with nothing run; the sixth hides it
  // and then the stored command has run.
  for (int frame = 0; frame < 5; ++frame) form->PaintAndHitTest(paint);
  EXPECT_TRUE(form->Visible);
  EXPECT_TRUE(ran.empty());
  form->PaintAndHitTest(paint);
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(ran, std::vector<std::int32_t>{2018});
  // The fifth row of tab 2 is empty: its cells show nothing and take no click.
  const Tqe_CommandButton& lastRow = *form->Cells[3];
  EXPECT_EQ(lastRow.Row, 3);
  // With the first row at 1, this is cell (3 + 1) * 8 + 0 = 32, one past the last. The next check
  // is cell (2 + 1) * 8 + 5 = 29, which exists.
  EXPECT_FALSE(lastRow.cell(0, 3).has_value());
  EXPECT_TRUE(lastRow.cell(5, 2).has_value());
  // Other tabs keep their own row and do not scroll.
  ChooseTab(4);
  EXPECT_EQ(form->ScrollBar->RangeMax, 0);
  EXPECT_EQ(form->CellIndex(1, 0), 1);
  ChooseTab(2);
  // Tab 2 gets its own scroll position back after the visit to tab 4, which had none.
  EXPECT_EQ(form->ScrollBar->ScrollPos, 1);
  // TabButtons counts from 0 and tabs from 1, so tab 2 is button 1.
  EXPECT_TRUE(form->TabButtons[1]->Selected);
  EXPECT_FALSE(form->TabButtons[3]->Selected);
  // Cell 21 of tab 2 and menu number 8019 from outside run their translated commands.
  form->FirstRow[2] = 0;
  form->RunCommand(2021);
  form->RunCommand(8019);
  EXPECT_EQ(ran, (std::vector<std::int32_t>{2018, 2024, 8021}));
}

TEST_F(CommandFormTest, RefusedCommandStillClosesTheMenuAndNotes) {
  // Cell (0, 0) is command 2000, which battle mode refuses. The refusal appears as a note, and the
  // menu still goes through its six frames and closes, so it cannot stay stuck open on a refused
  // command.
  state.sceneMode = 2;
  ChooseTab(2);
  form->Visible = true;
  form->CommandClicked(0, 0);
  NoPaint paint;
  for (int frame = 0; frame < 6; ++frame) form->PaintAndHitTest(paint);
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("战斗中，不得执行本指令"_gbk)});
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CommandFormTest, DebugCellAndDrops) {
  EXPECT_EQ(Tqe_CommandForm::CommandPicture(1, 12), -1);
  bool debug = false;
  // The switch is read through the callback at each call, so turning debug on and off takes effect
  // at once without rebuilding the form.
  CommandMenuPortSet().debugSwitch = [&debug] { return debug; };
  debug = true;
  EXPECT_EQ(Tqe_CommandForm::DragNumber(1, 12), 1012);
  debug = false;
  // Without the switch the number still runs: channel 8 on the visible control bar, for own
  // ids below 1100 only.
  Tqe_ControlForm& bar = CreateControlForm();
  bar.Visible = true;
  ownId = 1099;
  form->RunCommand(1012);
  EXPECT_EQ(bar.Channel(), 8);
  ownId = 1100;
  // Back to 0 first, because the channel is still 8 from the run with id 1099 and a refused
  // command would otherwise look like a successful one.
  bar.SetChannel(0);
  form->RunCommand(1012);
  EXPECT_EQ(bar.Channel(), 0);

  // A drop on a quick button fills it and the settings' page; elsewhere the first free slot.
  GameSet()->QuickBarPageNumber = 1;
  for (auto& entry : GameSet()->QuickBarPages[0]) entry = -1;
  ChooseTab(6);
  Tqe_CommandButton& cell = *form->Cells[4];  // column 1, row 0: cell 1
  form->CommandDropped(cell, bar.QuickButtons[3]);
  EXPECT_EQ(bar.QuickButtons[3]->Command, 8001);
  EXPECT_EQ(GameSet()->QuickBarPages[0][3], 8001);
  // Without a target button the first free slot is taken: slot 0, since only slot 3 is filled. The
  // same command may therefore sit in two slots.
  form->CommandDropped(cell, nullptr);
  EXPECT_EQ(GameSet()->QuickBarPages[0][0], 8001);
}

TEST_F(CommandFormTest, ChannelCommandsAndCycling) {
  Tqe_ControlForm& bar = CreateControlForm();
  bar.Visible = true;
  // One flag for each channel, 0 to 8, telling whether cycling may stop there. With 0 and 3 on,
  // the steps go 0 to 3 and wrap back to 0.
  std::vector<bool> cycles(9, false);
  cycles[0] = cycles[3] = true;
  CommandMenuPortSet().channelCycles = [&cycles](int c) { return c >= 0 && c < 9 && cycles[static_cast<std::size_t>(c)]; };
  bar.SetChannel(0);
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 3);
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 0);
  bar.SelectChannel(8);
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 0);
  cycles.assign(9, false);
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 0);
  // From the debug channel, which the search never comes round to, with no channel on: one pass
  // over the eight channels and the channel stays, on the bar and on the ship window.
  bar.SelectChannel(8);
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 8);
  // An unset callback must behave like one that answers no for each channel: the search ends and
  // the channel stays.
  CommandMenuPortSet().channelCycles = nullptr;
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 8);
  std::vector<int> shipSet;
  CommandMenuPortSet().shipWindowVisible = [] { return true; };
  CommandMenuPortSet().shipChannel = []() -> std::uint8_t { return 8; };
  // Records any change made on the ship window; the list must stay empty, because a search that
  // finds nothing must not write the old channel back either.
  CommandMenuPortSet().shipSetChannel = [&shipSet](std::uint8_t c) { shipSet.push_back(c); };
  form->RunCommand(1010);
  EXPECT_TRUE(shipSet.empty());
  // Removed again so that the commands below reach the control bar, not the ship window.
  CommandMenuPortSet().shipWindowVisible = nullptr;
  CommandMenuPortSet().shipChannel = nullptr;
  CommandMenuPortSet().shipSetChannel = nullptr;
  CommandMenuPortSet().channelCycles = [&cycles](int c) { return c >= 0 && c < 9 && cycles[static_cast<std::size_t>(c)]; };

  // The direct channel commands select the channel given by their number less 1000, here 4.
  form->RunCommand(1004);
  EXPECT_EQ(bar.Channel(), 4);
  // A visible ship window takes the channel before the bar.
  std::vector<int> ship;
  CommandMenuPortSet().shipWindowVisible = [] { return true; };
  CommandMenuPortSet().shipSelectChannel = [&ship](std::uint8_t c) { ship.push_back(c); };
  form->RunCommand(1006);
  EXPECT_EQ(ship, std::vector<int>{6});
  CommandMenuPortSet().shipWindowVisible = nullptr;

  // Transfer mode: whisper and nearby do nothing, team chat goes to channel 2 and cycling
  // steps 0, 1, 2, 0.
  state.transferMode = true;
  // A starting channel that neither refused command would choose, so an unwanted change to 1 or 2
  // would show.
  bar.SetChannel(4);
  form->RunCommand(1001);
  form->RunCommand(1002);
  EXPECT_EQ(bar.Channel(), 4);
  form->RunCommand(1005);
  EXPECT_EQ(bar.Channel(), 2);
  // The cycles flags are still all off from above, so the steps in transfer mode are fixed and do
  // not depend on channelCycles.
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 0);
  form->RunCommand(1010);
  EXPECT_EQ(bar.Channel(), 1);

  std::vector<int> lists;
  state.transferMode = false;
  CommandMenuPortSet().openStopListen = [&lists](int page) { lists.push_back(page); };
  // Packs both arguments into one number so a single list can hold them: kind 255 with code 101
  // becomes 255101.
  CommandMenuPortSet().buildServerList = [&lists](int kind, int code) { lists.push_back(kind * 1000 + code); };
  form->RunCommand(1007);
  form->RunCommand(1008);
  form->RunCommand(1009);
  EXPECT_EQ(lists, (std::vector<int>{1, 2, 255101}));
}

TEST_F(CommandFormTest, EmotePickSendsTheActionInEveryCase) {
  std::vector<std::pair<int, std::int64_t>> played;
  std::int64_t under = 0;
  // Id 0 stands for nobody under the mouse.
  CommandMenuPortSet().characterUnderMouse = [&under] { return under; };
  CommandMenuPortSet().visibleManIds = [] { return std::vector<std::uint32_t>{7, 9}; };
  CommandMenuPortSet().playEmote = [&played](int action, std::int64_t target) { played.emplace_back(action, target); };
  // Running an emote only arms the target cursor and stores the action, 4005 giving action 5.
  // Nothing is played or sent until OnEmoteTarget.
  form->RunCommand(4005);
  ASSERT_NE(GameCursor(), nullptr);
  EXPECT_EQ(GameCursor()->Kind, 7);
  EXPECT_EQ(form->EmoteAction, 5);
  // Picking oneself plays nothing locally, yet the record is still sent with the own id; picking
  // nobody plays with target 0 and sends 0. Each record holds the target, the action byte and then
  // the ids of all visible characters.
  under = ownId;
  form->OnEmoteTarget();
  EXPECT_TRUE(played.empty());
  under = 0;
  form->OnEmoteTarget();
  EXPECT_EQ(played, (std::vector<std::pair<int, std::int64_t>>{{5, 0}}));
  const Bytes ids = fixture::Le32(7) + fixture::Le32(9);
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{Bytes("\x11", 1) + fixture::Le32(5000) + '\x05' + ids,
                                            Bytes("\x11", 1) + fixture::Le32(0) + '\x05' + ids}));
  // 4023 has no action: the cursor stays as it was.
  GameCursor()->SetKind(0);
  form->RunCommand(4023);
  EXPECT_EQ(GameCursor()->Kind, 0);
}

TEST_F(CommandFormTest, TeamAnswer) {
  bool riding = false, unavailable = false;
  int studyClosed = 0;
  CommandMenuPortSet().ownRiding = [&riding] { return riding; };
  CommandMenuPortSet().characterUnavailable = [&unavailable](std::int64_t) { return unavailable; };
  CommandMenuPortSet().closeStudyWindow = [&studyClosed] { ++studyClosed; };
  // Four answers in order: a plain yes, a plain no, a yes while riding and a yes for a character
  // who is unavailable. They yield three records, because a blocked yes never goes out as an
  // acceptance: the only 01 belongs to the first. The study window is closed once over all four.
  form->AnswerTeamRequest(true, 77);
  form->AnswerTeamRequest(false, 77);
  riding = true;
  form->AnswerTeamRequest(true, 77);
  riding = false;
  unavailable = true;
  form->AnswerTeamRequest(true, 77);
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{Bytes("\x2D\x01", 2) + fixture::Le32(77), Bytes("\x2D\x00", 2) + fixture::Le32(77),
                                            Bytes("\x2D\x00", 2) + fixture::Le32(77)}));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("骑马不可组队"_gbk)});
  EXPECT_EQ(studyClosed, 1);
}

// The answers that only send: each question's yes and no, the sect lists' sends with their kept
// member and cut names, the end of the cursor mode.
TEST_F(CommandFormTest, AnswersSendTheirRows) {
  int poseCleared = 0;
  CommandMenuPortSet().clearOwnPose = [&poseCleared] { ++poseCleared; };
  // The answers below take these values from the form, not from their arguments. The doll cart row
  // shows the layout: 23000 is 0x59D8, sent low byte first as D8 59, then 5 as 05 00 and 3 as 03.
  // The member id 0x0102 has two different bytes so that a swapped order would show.
  form->OrgRequestText = "O";
  form->RememberedItemId = 23000;
  form->RememberedItemValue = 5;
  form->RememberedSubValue = 3;
  form->SectMemberId = 0x0102;
  // Exactly the longest name that is sent. One more byte is dropped, but the limit must not split
  // a two-byte GBK character: 15 letters plus one such character make 17 bytes, and just the 15
  // letters go out.
  Bytes sixteen = "ABCDEFGHIJKLMNOP";
  struct Case {
    const char* name;
    std::function<void(Tqe_CommandForm&)> answer;
    // An empty list means the answer must send nothing, as for a cancel or for diplomacy kind 5.
    std::vector<Bytes> sent;
  };
  // Where a row carries the answer, yes is 01 and no is 02, unlike the team answer, where no is
  // 00. Lengths are given explicitly because a record may hold zero bytes, which would end a plain
  // literal early.
  const Case cases[] = {
      {"diplomacy yes", [](Tqe_CommandForm& f) { f.OnDiplomacyAnswer(true, 2); }, {Bytes("\x89\x02\x01O", 4)}},
      {"diplomacy no", [](Tqe_CommandForm& f) { f.OnDiplomacyAnswer(false, 4); }, {Bytes("\x89\x04\x02O", 4)}},
      {"diplomacy kind 5", [](Tqe_CommandForm& f) { f.OnDiplomacyAnswer(true, 5); }, {}},
      {"divorce asked, yes", [](Tqe_CommandForm& f) { f.OnDivorceAnswer(true, 7); },
       {Bytes("\x8A\x0C", 2) + fixture::Le32(7) + '\x01'}},
      {"divorce asked, no", [](Tqe_CommandForm& f) { f.OnDivorceAnswer(false, 7); },
       {Bytes("\x8A\x0C", 2) + fixture::Le32(7) + '\x02'}},
      {"joint practice, no", [](Tqe_CommandForm& f) { f.AnswerPairPracticeRequest(false, 9); },
       {Bytes("\x94\x02", 2) + fixture::Le32(9) + '\x02'}},
      {"apprentice request, cancel", [](Tqe_CommandForm& f) { f.AnswerApprenticeRequest(false, 9); },
       {Bytes("\x99\x10", 2) + fixture::Le32(9) + '\x02'}},
      {"sect merge, yes", [](Tqe_CommandForm& f) { f.AnswerSectMerge(true); }, {Bytes("\x9E\x3B\x01", 3)}},
      {"sect merge refused", [](Tqe_CommandForm& f) { f.AnswerSectMerge(false); }, {Bytes("\x9E\x3B\x02", 3)}},
      {"divorce alone", [](Tqe_CommandForm& f) { f.OnDivorceConfirmedAlone(true); }, {Bytes("\x8A\x12", 2)}},
      {"divorce alone, cancel", [](Tqe_CommandForm& f) { f.OnDivorceConfirmedAlone(false); }, {}},
      {"blast ship", [](Tqe_CommandForm& f) { f.OnBuyBlastShipConfirmed(true); }, {Bytes("\x9E\x48", 2)}},
      {"doll cart", [](Tqe_CommandForm& f) { f.OnDollCartConfirmed(true); }, {Bytes("\x9E\x52\xD8\x59\x05\x00\x03", 7)}},
      {"sect title", [](Tqe_CommandForm& f) { f.OnSectTitleText(true, "T"); },
       {Bytes("\xA1\x0D", 2) + fixture::Le32(0x0102) + 'T'}},
      {"sect title, cancel", [](Tqe_CommandForm& f) { f.OnSectTitleText(false, "T"); }, {}},
      {"sect expel, 17 bytes cut to 16", [&sixteen](Tqe_CommandForm& f) { f.OnSectExpelName(true, sixteen + "Q"); },
       {Bytes("\xA1\x1E", 2) + sixteen}},
      {"sect expel, a character not split",
       [](Tqe_CommandForm& f) { f.OnSectExpelName(true, Bytes("ABCDEFGHIJKLMNO") + Bytes("剑"_gbk)); },
       {Bytes("\xA1\x1E", 2) + "ABCDEFGHIJKLMNO"}},
      {"sect hand-over", [](Tqe_CommandForm& f) { f.OnSectHandOverConfirmed(true); },
       {Bytes("\xA1\x06", 2) + fixture::Le32(0x0102)}},
      {"faction question", [](Tqe_CommandForm& f) { f.OnFactionQuestionAnswered(); }, {Bytes("\xA1\x21", 2)}},
      {"end of the cursor mode", [](Tqe_CommandForm& f) { f.EndCursorMode(); }, {Bytes("\xA3\x0B", 2)}},
  };
  for (const Case& c : cases) {
    c.answer(*form);
    EXPECT_EQ(TakeSent(), c.sent) << c.name;
  }
  // Out of all these answers only one clears the own pose.
  EXPECT_EQ(poseCleared, 1);
}

TEST_F(CommandFormTest, DyingForLoveRunsTheEventOnlyOnItsMap) {
  std::vector<int> events;
  CommandMenuPortSet().runSceneEvent = [&events](int event) { events.push_back(event); };
  // The map is checked when the answer arrives. A yes on 4345 runs event 17; a no there, or a yes
  // on 4344, does nothing.
  state.mapNumber = 4345;
  form->OnDieForLoveAnswer(false);
  form->OnDieForLoveAnswer(true);
  state.mapNumber = 4344;
  form->OnDieForLoveAnswer(true);
  EXPECT_EQ(events, std::vector<int>{17});
  EXPECT_TRUE(TakeSent().empty());
}

// Proposal and partner picks: another character who is a known player; merchants refused.
TEST_F(CommandFormTest, ProposalAndPartnerPicks) {
  std::int64_t under = 0;
  int profession = 3;
  CommandMenuPortSet().characterUnderMouse = [&under] { return under; };
  CommandMenuPortSet().isKnownPlayer = [](std::int64_t id) { return id == 77; };
  CommandMenuPortSet().characterProfession = [&profession](std::int64_t) { return profession; };
  struct Case {
    std::int64_t under;
    int profession;
    bool sent;
    std::string_view note;
  };
  const std::string_view sent = "讯息已送出等待回应"_gbk;
  const std::string_view refused = "选择的对象无法联姻"_gbk;
  // The first three picks fail without a note: nobody, oneself (5000) and the unknown player 78.
  // Professions 11 and 145 are refused with a note, while 146 just past them is accepted.
  const Case cases[] = {{0, 3, false, {}},     {5000, 3, false, {}},      {78, 3, false, {}},
                        {77, 3, true, sent},   {77, 11, false, refused},  {77, 145, false, refused},
                        {77, 146, true, sent}};
  for (const Case& c : cases) {
    under = c.under;
    profession = c.profession;
    services.Notes.clear();
    form->OnProposalTarget();
    const std::vector<Bytes> expected =
        c.sent ? std::vector<Bytes>{Bytes("\x8A\x06", 2) + fixture::Le32(77)} : std::vector<Bytes>{};
    EXPECT_EQ(TakeSent(), expected) << c.under << " " << c.profession;
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)}) << c.under;
  }
  // The partner pick ignores the profession: 77 is still sent with 11, which the proposal refused.
  // An unknown player, 78, is dropped here too.
  profession = 11;
  under = 77;
  form->OnPartnerTarget();
  under = 78;
  form->OnPartnerTarget();
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Bytes("\x8A\x0E", 2) + fixture::Le32(77)});
}

// Kinds 40, 41, 45 and 65 load their animated file into the slot of their number before the
// kind is taken; a missing file leaves the arrow, the other kinds load nothing.
TEST_F(CommandFormTest, TargetCursorKindsLoadTheirFilesFirst) {
  // One animated file with a single frame is enough, since only the presence of a shape is
  // checked.
  test::AniSpec spec;
  spec.frames = {test::CurFileBytes()};
  const std::string ani = test::AniFileBytes(spec);
  scope.toolkit().resources().dir().Write("cursor/cur31_02.ani", ani);
  scope.toolkit().resources().dir().Write("cursor/cur40_02.ani", ani);
  Tqe_Cursor& cursor = *GameCursor();
  // No file is written for kind 45, so it stands for the missing file: the kind is still taken but
  // has no shape. Kind 12 has no file of its own to load and ends the same way.
  const std::pair<std::int32_t, bool> kinds[] = {{40, true}, {41, true}, {45, false}, {65, true}, {12, false}};
  for (const auto& [kind, loaded] : kinds) {
    // Back to the arrow, so that the kind seen afterwards was set by this call.
    cursor.SetKind(0);
    ArmCommandCursor(kind);
    EXPECT_EQ(cursor.Kind, kind);
    EXPECT_EQ(cursor.HasShape(kind), loaded) << kind;
  }
}

// The sect lists: members of the own sect on line are kept for the title prompt (8 bytes, then
// 16 again) and the hand-over question; a warning goes out for a name not on line, never to
// oneself or the own master.
TEST_F(CommandFormTest, SectListsCheckTheMemberBeforeAskingOrSending) {
  // Stands for the players on line, each with an id and a sect: Ann is a plain member of sect 12,
  // Bob belongs to 13, and the other two are the own character and the own master. Any other name
  // counts as not on line.
  CommandMenuPortSet().knownPlayerNamed = [this](std::string_view name) -> std::optional<SectMember> {
    if (name == "Ann") return SectMember{77, 12};
    if (name == "Bob") return SectMember{88, 13};
    if (name == "Me") return SectMember{ownId, 12};
    if (name == "Master") return SectMember{99, 12};
    return std::nullopt;
  };
  CommandMenuPortSet().ownSect = [] { return 12; };
  CommandMenuPortSet().ownMasterId = []() -> std::int64_t { return 99; };
  const std::string_view away = "此人不在线上"_gbk, other = "此人非本门派"_gbk;
  struct Case {
    const char* name;
    std::function<void(Tqe_CommandForm&)> answer;
    std::vector<Bytes> sent;
    std::string_view note;
  };
  // A name not on line stops the title and the hand-over but not the warning, which sends the name
  // itself and needs no id. The literal is split before the name because the A of "Ann" is a hex
  // digit and would otherwise be read as part of \x1A.
  const Case cases[] = {
      {"title, not on line", [](Tqe_CommandForm& f) { f.OnSectTitleMember(true, "Zed"); }, {}, away},
      {"title, another sect", [](Tqe_CommandForm& f) { f.OnSectTitleMember(true, "Bob"); }, {}, other},
      {"warn, not on line", [](Tqe_CommandForm& f) { f.OnSectWarnMember(true, "Zed"); }, {Bytes("\xA1\x1A" "Zed", 5)}, {}},
      {"warn, another sect", [](Tqe_CommandForm& f) { f.OnSectWarnMember(true, "Bob"); }, {}, other},
      {"warn, oneself", [](Tqe_CommandForm& f) { f.OnSectWarnMember(true, "Me"); }, {}, "掌门不能警告自己"_gbk},
      {"warn, the master", [](Tqe_CommandForm& f) { f.OnSectWarnMember(true, "Master"); }, {}, "不能警告自己的师父"_gbk},
      {"warn, a member", [](Tqe_CommandForm& f) { f.OnSectWarnMember(true, "Ann"); }, {Bytes("\xA1\x1A" "Ann", 5)}, {}},
      {"hand-over, not on line", [](Tqe_CommandForm& f) { f.OnSectHandOverMember(true, "Zed"); }, {}, away},
      {"hand-over, another sect", [](Tqe_CommandForm& f) { f.OnSectHandOverMember(true, "Bob"); }, {}, other},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    c.answer(*form);
    EXPECT_EQ(TakeSent(), c.sent) << c.name;
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)}) << c.name;
  }

  Tqe_TextInputForm& prompt = *TextInputForm();
  form->OnSectTitleMember(true, "Ann");
  EXPECT_EQ(form->SectMemberId, 77);
  EXPECT_EQ(prompt.Prompt(), Bytes("请输入要给门派弟子的封号"_gbk));
  // The prompt form is shared, so the limit of 8 holds only for this question; answering puts 16
  // back for the next user of the editor.
  EXPECT_EQ(prompt.PlainEditor->MaxLength, 8);
  prompt.Answer(true, "T");
  EXPECT_EQ(prompt.PlainEditor->MaxLength, 16);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Bytes("\xA1\x0D", 2) + fixture::Le32(77) + 'T'});

  // Cleared because the title step left 77 here; otherwise a hand-over that failed to store its
  // member would go unnoticed.
  form->SectMemberId = 0;
  form->OnSectHandOverMember(true, "Ann");
  EXPECT_EQ(form->SectMemberId, 77);
  // The hand-over record goes out only when the question is confirmed, and it uses the id kept in
  // SectMemberId.
  OKCancelForm()->Answer(true);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Bytes("\xA1\x06", 2) + fixture::Le32(77)});
}

TEST_F(CommandFormTest, PendingValuesBelongToTheirWriter) {
  form->SetPendingValue(PendingFeature::Threaten, 40001);
  form->SetPendingValue2(PendingFeature::Threaten, 3);
  EXPECT_EQ(form->PendingValueOf(PendingFeature::Threaten), 40001);
  EXPECT_EQ(form->PendingValue2Of(PendingFeature::Threaten), 3);
  // Features share one stored value, tagged with whoever wrote it. Reading it as another feature
  // gives nothing instead of a number with a different meaning, although the raw field still holds
  // 40001.
  EXPECT_EQ(form->PendingValueOf(PendingFeature::ListKind), std::nullopt);
  EXPECT_EQ(form->PendingValue, 40001);
}

TEST(CommandMenuRules, WeaponClassInvitationAndItemNames) {
  ResetItemTables();
  // Kinds 1 and 5 give 11 and 15, that is 10 + kind; 6 and 0 have no weapon class and give 0.
  const std::pair<std::uint8_t, std::uint16_t> kinds[] = {{1, 11}, {5, 15}, {6, 0}, {0, 0}};
  std::uint16_t index = 4;
  for (const auto& [kind, weaponClass] : kinds) {
    ItemTable[index].kind = kind;
    // WeaponClass takes an item id, not a table index, so ids 704 to 707 are mapped to entries 4
    // to 7.
    ItemIndexMap[static_cast<std::size_t>(700 + index)] = index;
    EXPECT_EQ(Tqe_CommandForm::WeaponClass(static_cast<std::uint16_t>(700 + index)), weaponClass) << int(kind);
    ++index;
  }
  // Covers the filled entries 4 to 7. Of two items with the same name the lower index, 5, is
  // found, and the match is exact: a trailing space gives -1.
  ItemCount = 8;
  ItemTable[5].name.Assign("剑"_gbk);
  ItemTable[7].name.Assign("剑"_gbk);
  EXPECT_EQ(Tqe_CommandForm::FindItemByName("剑"_gbk), 5);
  EXPECT_EQ(Tqe_CommandForm::FindItemByName(Bytes("剑"_gbk) + " "), -1);
  // The item tables are global; this keeps the entries from leaking into other tests.
  ResetItemTables();
  CommandMenuPortSet() = {};
  // With no callback set the count is taken as none, not as an error.
  EXPECT_FALSE(Tqe_CommandForm::HasWeddingInvitation());
  CommandMenuPortSet().ownMainListCount = [](std::uint16_t id) { return id == 40386 ? 1 : 0; };
  EXPECT_TRUE(Tqe_CommandForm::HasWeddingInvitation());
  CommandMenuPortSet() = {};
}

TEST(CommandMenuRules, SelfMadeArtShortfallNamesTheFirstMissingRequirement) {
  const SelfMadeArtStanding setOne{5'000'000, 60, 2000, 2000, 45, 65200};
  const SelfMadeArtStanding setThree{20'000'000, 100, 10000, 10000, 55, 65200};
  // Takes the standing by value, so setOne and setThree stay intact and calls can be nested to
  // lower two fields at once.
  auto with = [](SelfMadeArtStanding s, std::int64_t SelfMadeArtStanding::*field, std::int64_t value) {
    s.*field = value;
    return s;
  };
  struct Case {
    int set;
    SelfMadeArtStanding own;
    // The number of the first requirement missed, or 0 if none is. With fame and learning points
    // both at 0 the result is 3, not 6, because fame is checked earlier. Meeting a limit exactly
    // is enough: comprehension 45 passes set 1 and 44 gives 5. Set 4 asks for nothing, so even an
    // empty standing gives 0.
    int shortfall;
  } cases[] = {
      {1, setOne, 0},
      {1, with(setOne, &SelfMadeArtStanding::comprehension, 44), 5},
      {1, with(setOne, &SelfMadeArtStanding::innerForceLevel, 59), 2},
      {1, with(with(setOne, &SelfMadeArtStanding::fame, 0), &SelfMadeArtStanding::learningPoints, 0), 3},
      {1, with(setOne, &SelfMadeArtStanding::learningPoints, 65199), 6},
      {2, setOne, 1},
      {2, with(setThree, &SelfMadeArtStanding::jianghuExperience, 4999), 4},
      {3, setThree, 0},
      {4, SelfMadeArtStanding{}, 0},
  };
  for (const Case& c : cases) {
    CommandMenuPortSet().ownStanding = [&c] { return c.own; };
    EXPECT_EQ(Tqe_CommandForm::SelfMadeArtShortfall(c.set), c.shortfall) << c.set;
  }
  CommandMenuPortSet() = {};
}

TEST(CommandMenuText, PrintableText) {
  EXPECT_FALSE(Tqe_CommandForm::IsPrintableText(""));
  EXPECT_TRUE(Tqe_CommandForm::IsPrintableText("abc"));
  EXPECT_FALSE(Tqe_CommandForm::IsPrintableText("a b"));
  // A lead byte such as B0 takes the next byte with it, so the 20 is accepted here although a
  // space on its own is refused above.
  EXPECT_TRUE(Tqe_CommandForm::IsPrintableText(std::string("\xB0\x20x", 3)));  // trail byte unchecked
  EXPECT_FALSE(Tqe_CommandForm::IsPrintableText(std::string("x\x1F", 2)));
}

}  // namespace
}  // namespace xv
