// The system menu: each button hides the menu and then acts (the on-line time, the jail's
// refusal, the switches kept over a restart, the leave question and its answers), the system
// buttons opening it, the inventory and the command menu, and the menu as drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/prl_files.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "platform/game_path.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_sys_button.h"
#include "screens/screen_fixtures.h"
#include "screens/shared_dialogs.h"
#include "support/common/temp_dir.h"
#include "support/common/test_paths.h"
#include "support/ui/golden_image.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_item_form.h"
#include "windows/qe_sys_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

std::vector<PictureSpec> SysFormPictures() {
  std::vector<PictureSpec> specs = {{"sys001", 523, 458}, {"cls002", 32, 16}, {"frm004", 523, 458}, {"frm001", 523, 458}};
  // The buttons under their names of both modes.
  for (int i = 2; i <= 11; ++i) {
    specs.push_back({"sys" + std::string(i < 10 ? "00" : "0") + std::to_string(i), 280, 30});
    specs.push_back({"add0" + std::to_string(29 + i) + "s", 280, 30});
  }
  return specs;
}

class SysFormTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SetPrlRootForTests(&files);
    StageCtrl()->EnterStage(kStageLogin);
    CreateGameSet(SettingsHooks()).LoadSettings(kOwnId);
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    menus = MenuHandler();
    note = &CreateNoteForm();
    ClearStageParts();
    ConnectInventoryForm();
    ConnectCommandForm();
    ConnectSysForm();
    BuildStagePart(*StageCtrl(), StagePart::WorldHiddenWindows);
    form = SysForm();
    Own().SetMapId(1000);
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    const StagePart parts[] = {StagePart::WorldHiddenWindows};
    LeaveStageParts(*StageCtrl(), parts);
    DestroySystemButtons();
    ResetSysButtonWindows();
    SysFormPortSet() = {};
    InventoryPortSet() = {};
    SetBattleExistsHook(nullptr);
    DestroyNoteForm();
    DestroyGameSet();
    SetPrlRootForTests(nullptr);
    WorldTest::TearDown();
  }
  GameSetHooks SettingsHooks() {
    GameSetHooks h;
    h.sendChannelSwitches = [](const Bytes&) {};
    h.sendOptionSwitches = [](const Bytes&) {};
    h.settingsLoaded = [] { ApplyScreenChatOption(); };
    return h;
  }
  // The client closed and started again: the settings written and read back.
  void Restart() {
    ASSERT_TRUE(GameSet()->SaveSettings(kOwnId));
    DestroyGameSet();
    CreateGameSet(SettingsHooks()).LoadSettings(kOwnId);
  }
  void ShowMenu() {
    BringWindowToFront(*form, false);
    ASSERT_TRUE(form->Visible);
  }
  // The button pressed on the open menu, then the frames until its pressed look ended and the
  // window manager's queues ran.
  void Press(int tag) {
    ShowMenu();
    services.Notes.clear();
    services.Boxes.clear();
    form->Buttons[static_cast<std::size_t>(tag)]->MouseLeftDown(0, 0, 0);
    FrameClock += 260;
    Frame();
    menus->ProcessQueues();
    EXPECT_FALSE(form->Visible);
  }
  // The hover step and the paint of all windows, as a frame runs them.
  void Frame() {
    menus->TrackHover();
    menus->PaintWindows();
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }

  TempDir dir;
  platform::GameFiles files{dir.path()};
  ScreensScope scope{SysFormPictures()};
  Tqe_MenuHandler* menus = nullptr;
  Tqe_NoteForm* note = nullptr;
  Tqe_SysForm* form = nullptr;
};

TEST_F(SysFormTest, APressHidesTheMenuAfter250MsAndThenShowsTheOnlineTime) {
  EXPECT_EQ(OnlineTimeText(100), "累计上线时间：2小时5分"_gbk);
  EXPECT_EQ(OnlineTimeText(48), "累计上线时间：1小时0分"_gbk);
  EXPECT_EQ(OnlineTimeText(-5), "累计上线时间：0小时0分"_gbk);
  StageCtrl()->HunterValue = 100;
  ShowMenu();
  EXPECT_EQ(form->Buttons[0]->Left, 100);
  EXPECT_EQ(form->Buttons[9]->Left, 282);
  EXPECT_EQ(form->Buttons[9]->Top, 331);
  form->Buttons[0]->MouseLeftDown(0, 0, 0);
  FrameClock += 240;
  Frame();
  EXPECT_TRUE(services.Boxes.empty());
  EXPECT_TRUE(menus->HideQueue.empty());
  FrameClock += 20;
  Frame();
  EXPECT_EQ(menus->HideQueue, std::vector<Tqe_GrBasic*>{form});
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("累计上线时间：2小时5分"_gbk)});
  menus->ProcessQueues();
  EXPECT_FALSE(form->Visible);
}

TEST_F(SysFormTest, ThePasswordButtonIsRefusedInTheJailAndTheDialogsAreOpenedElsewhere) {
  std::vector<std::string> opened;
  SysFormPortSet().openChangePassword = [&opened] { opened.push_back("password"); };
  SysFormPortSet().openNews = [&opened] { opened.push_back("news"); };
  SysFormPortSet().openChannels = [&opened] { opened.push_back("channels"); };
  SysFormPortSet().openDisplayMode = [&opened] { opened.push_back("display"); };
  Own().SetMapId(Tqe_SysForm::kJailMap);
  Press(1);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("狱中不能使用任何指令"_gbk)});
  EXPECT_TRUE(opened.empty());
  Own().SetMapId(1000);
  for (int tag : {1, 2, 4, 7}) Press(tag);
  EXPECT_EQ(opened, (std::vector<std::string>{"password", "news", "channels", "display"}));
  EXPECT_TRUE(services.Notes.empty());

  // In a battle every action, and the close button, drop the pending battle action.
  int cancelled = 0;
  SysFormPortSet().cancelBattleAction = [&cancelled] { ++cancelled; };
  Press(2);
  SetBattleExistsHook([] { return true; });
  Press(2);
  form->CloseButton->MouseLeftDown(0, 0, 0);
  EXPECT_EQ(cancelled, 2);
}

TEST_F(SysFormTest, TheSwitchesAreKeptOverARestart) {
  struct Case {
    int tag;
    std::string_view note;
  };
  // Each switch twice: on, kept; off, kept.
  const Case cases[] = {{3, "音乐打开"_gbk},  {3, "音乐关闭"_gbk},     {5, "音效打开"_gbk},
                        {5, "音效关闭"_gbk},  {8, "荧幕对话关闭"_gbk}, {8, "荧幕对话打开"_gbk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Press(c.tag);
    EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes(c.note)});
    const std::uint8_t music = GameSet()->MusicOn, sound = GameSet()->Options[kOptionSound];
    const std::uint8_t chat = GameSet()->Options[kOptionScreenChat];
    if (c.tag == 8) {
      // Both chat display flags of the message window follow the switch.
      EXPECT_EQ(note->Framed, chat != 0);
      EXPECT_EQ(note->LogVisible, chat != 0);
    }
    note->Framed = false;
    note->LogVisible = true;
    Restart();
    EXPECT_EQ(GameSet()->MusicOn, music);
    EXPECT_EQ(GameSet()->Options[kOptionSound], sound);
    EXPECT_EQ(GameSet()->Options[kOptionScreenChat], chat);
    // The chat switched off stays hidden; switched on, the window keeps its own look.
    EXPECT_EQ(note->LogVisible, chat != 0);
  }
  note->Log.Add(Bytes("hello"), 0, 0, -1);
  Press(6);
  EXPECT_TRUE(note->Log.LineLinks.empty());
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("荧幕对话清除"_gbk)});
}

TEST_F(SysFormTest, TheLeaveQuestionOnNoKeepsTheGameAndOnYesLeavesIt) {
  Press(9);
  Tqe_OKCancelForm* ask = OKCancelForm();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->Caption, Bytes("确定要离开游戏？"_gbk));
  EXPECT_EQ(ask->QuestionTag(), 0);
  ask->Answer(false);
  menus->ProcessQueues();
  EXPECT_EQ(windowCloses, 0);
  EXPECT_FALSE(StageCtrl()->QuitRequested);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(form->Visible);

  Press(9);
  ask->Answer(true);
  EXPECT_TRUE(StageCtrl()->QuitRequested);
  EXPECT_EQ(windowCloses, 1);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes("\x05", 1));

  // An answer after the world stage freed the menu does nothing.
  StageCtrl()->QuitRequested = false;
  Press(9);
  const StagePart parts[] = {StagePart::WorldHiddenWindows};
  LeaveStageParts(*StageCtrl(), parts);
  ask->Answer(true);
  EXPECT_FALSE(StageCtrl()->QuitRequested);
  EXPECT_EQ(windowCloses, 1);
}

TEST_F(SysFormTest, TheSystemButtonsOpenTheMenuTheInventoryAndTheCommandMenu) {
  MakeSystemButtons();
  Tqe_ItemForm* inventory = InventoryForm();
  Tqe_CommandForm* commands = CommandFormIfMade();
  ASSERT_TRUE(inventory != nullptr && commands != nullptr);
  SystemButton(4)->MouseLeftDown(0, 0, 0);
  menus->ProcessQueues();
  EXPECT_TRUE(form->Visible);
  SystemButton(3)->MouseLeftDown(0, 0, 0);
  menus->ProcessQueues();
  EXPECT_TRUE(commands->Visible);
  EXPECT_FALSE(form->Visible);
  // No inventory during an escort job; else it opens and the others go.
  bool escort = true;
  InventoryPortSet().escortJobRuns = [&escort] { return escort; };
  SystemButton(2)->MouseLeftDown(0, 0, 0);
  menus->ProcessQueues();
  EXPECT_FALSE(inventory->Visible);
  EXPECT_TRUE(commands->Visible);
  escort = false;
  SystemButton(2)->MouseLeftDown(0, 0, 0);
  menus->ProcessQueues();
  EXPECT_TRUE(inventory->Visible);
  EXPECT_FALSE(commands->Visible);
  EXPECT_EQ(menus->Focus, inventory);
}

TEST_F(SysFormTest, GoldenMenu) {
  ShowMenu();
  menus->SetMousePos(0, 0);
  Frame();
  EXPECT_EQ(CompareWithGolden(scope.canvas(), GoldenFolder("windows") / "system_menu.ppm"), "");
}

}  // namespace
}  // namespace xv::test
