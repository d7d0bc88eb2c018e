/*
 * Drives the stage controller from the intro to the exit stage and checks what each step builds,
 * frees, saves and wipes. The fixture registers recording functions for the stage parts, and these
 * share one list, calls, with the window-closing hook, so a test can compare the order of effects
 * across parts. Tests usually walk forward with LeaveStage and clear the list just before the step
 * they measure. Files are read from and written to a temporary directory, which is made the
 * resource root before the controller exists. A derived fixture adds a remembered login for the
 * tests of closing a session.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/qe_stage_login.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/core/log_capture.h"
#include "support/ui/menu_archive_writer.h"
#include "ui/game_clock.h"
#include "ui/input_dispatch.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// The order here decides only the order of registration; the build and leave orders checked below
// come from the controller.
constexpr StagePart kAllParts[] = {
    StagePart::LoginWindows,        StagePart::NewRoleWindows,      StagePart::WorldBank,
    StagePart::WorldShownWindows,   StagePart::WorldSystemButtons,  StagePart::WorldVehicleButtons,
    StagePart::WorldHiddenWindows,  StagePart::WorldControlBar,     StagePart::WorldMazeAndNotices,
    StagePart::WorldScene,          StagePart::WorldServerList};

const char* NameOf(StagePart part) {
  // Indexed by the part's numeric value, so the names must follow the enum's order from zero
  // without gaps. A part added to the enum needs its name at the same place, or the lookup gives a
  // wrong name or reads past the end.
  static const char* names[] = {"login", "new role", "bank", "shown", "system buttons", "vehicle buttons",
                                "hidden", "control bar", "maze", "scene", "server list"};
  return names[static_cast<int>(part)];
}

class StageMachineTest : public ::testing::Test {
 protected:
  StageMachineTest() {
    ResolveResourceRoot(dir.path().string());
    // A fixed clock makes the times stored on entering the world predictable.
    FrameClock = 600000;
    SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
    for (StagePart part : kAllParts) {
      // The functions capture this fixture, so they must not stay registered after it; the
      // destructor clears them.
      RegisterStagePart(part, {[this, part](Tqe_StageCtrl&) { calls.push_back(std::string("build ") + NameOf(part)); },
                               [this, part](Tqe_StageCtrl&) { calls.push_back(std::string("leave ") + NameOf(part)); }});
    }
    StageCtrlHooks hooks;
    hooks.closeMainWindow = [this] { calls.push_back("close window"); };
    // The member is read at each call, so a test can switch it after the controller has been made.
    hooks.destroying = [this] { return destroying; };
    ctrl = std::make_unique<Tqe_StageCtrl>(hooks);
  }
  ~StageMachineTest() override {
    // The controller goes first, while the handler, parts and services are still in place. Left to
    // the member destructors, it would be destroyed only after all of them had been taken down.
    ctrl.reset();
    SetMenuHandler(nullptr);
    ClearStageParts();
    ResetStageWorldHooks();
    ResetStageServices();
    DestroyGameSet();
    ResetResourceRootsForTests();
  }

  // Through the intro, login and new-role stages into the world.
  void EnterWorld() {
    ctrl->LeaveStage();
    ctrl->LeaveStage();
    ctrl->LeaveStage();
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_EQ(ctrl->Stage(), kStageWorld);
  }

  test::TempDir dir;
  std::vector<std::string> calls;
  bool destroying = false;
  std::unique_ptr<Tqe_StageCtrl> ctrl;
};

TEST_F(StageMachineTest, TheFirstStageIsTheIntroAndItsInputLeavesIt) {
  EXPECT_EQ(ctrl->Stage(), kStageIntro);
  EXPECT_EQ(ctrl->NextStage, kStageLogin);
  EXPECT_EQ(ctrl->Background(), nullptr);  // no intro archive: drawn without a picture
  // The intro has no message sender; one exists once the login stage has been entered.
  EXPECT_EQ(ctrl->MsgSender(), nullptr);
  ASSERT_TRUE(ctrl->Slots.mouseDown);
  ctrl->Slots.mouseDown(platform::MouseButton::mbLeft, 0, 10, 10);  // a click in the intro
  EXPECT_EQ(ctrl->Stage(), kStageLogin);
  EXPECT_NE(ctrl->MsgSender(), nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"build login"});
  std::uint16_t key = 13;
  ctrl->Slots.keyDown(key, 0);  // keys leave only the intro
  EXPECT_EQ(ctrl->Stage(), kStageLogin);
}

TEST_F(StageMachineTest, StagesBuildAndFreeTheirPartsInOrder) {
  EnterWorld();
  // Each stage frees its own part before the next one builds, and the world builds its nine parts
  // in this fixed order.
  EXPECT_EQ(calls, (std::vector<std::string>{"build login", "leave login", "build new role", "leave new role",
                                             "build bank", "build shown", "build system buttons",
                                             "build vehicle buttons", "build hidden", "build control bar",
                                             "build maze", "build scene", "build server list"}));
  EXPECT_EQ(ctrl->NextStage, kStageExit);
  EXPECT_EQ(ctrl->WorldEntryTime, 600000u);
  // The address report falls due between 100 and 200 seconds after entry: with the clock at
  // 600000, from 700000 up to but not including 800000.
  EXPECT_GE(ctrl->AddressReportDue, 700000u);
  EXPECT_LT(ctrl->AddressReportDue, 800000u);
  ASSERT_NE(ctrl->MoneyButton(0), nullptr);
  EXPECT_EQ(ctrl->MoneyButton(1)->Left, 710);
  EXPECT_TRUE(ctrl->MoneyButton(1)->Visible);

  calls.clear();
  // Set by hand so that the later check shows that leaving the world clears it.
  ctrl->Ready = true;
  ctrl->LeaveStage();
  // The window parts are freed in the reverse of their build order, with the scene after them all.
  // The server list records no leave step.
  EXPECT_EQ(calls, (std::vector<std::string>{"leave maze", "leave control bar", "leave hidden", "leave vehicle buttons",
                                             "leave system buttons", "leave shown", "leave bank", "leave scene"}));
  EXPECT_FALSE(ctrl->Ready);
  EXPECT_EQ(ctrl->MsgSender(), nullptr);
  EXPECT_EQ(ctrl->Stage(), kStageExit);

  // The exit stage closes the main window at every leave and stays.
  calls.clear();
  ctrl->LeaveStage();
  EXPECT_EQ(calls, std::vector<std::string>{"close window"});
  EXPECT_EQ(ctrl->Stage(), kStageExit);
}

TEST_F(StageMachineTest, AWorldEnteredAfterAServerTransferMakesNoButtonsNorMaze) {
  ctrl->LeaveStage();
  ctrl->LeaveStage();
  calls.clear();
  // In transfer mode the world leaves out the system buttons, the maze and the server list, so six
  // of the nine parts are built, and the money buttons do not exist either.
  ctrl->Commute().TransferMode = true;
  ctrl->LeaveStage();
  EXPECT_EQ(calls, (std::vector<std::string>{"leave new role", "build bank", "build shown", "build vehicle buttons",
                                             "build hidden", "build control bar", "build scene"}));
  EXPECT_EQ(ctrl->MoneyButton(0), nullptr);
}

TEST_F(StageMachineTest, AFailingLeaveStepKeepsTheOthersAndTheStageGoesOn) {
  test::LogCapture log;
  // This registration has no build function and a leave function that throws. It comes on top of
  // the fixture's own for the same part, which still records its call.
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {nullptr, [](Tqe_StageCtrl&) { throw GameError("window already gone"); }});
  EnterWorld();
  calls.clear();
  ctrl->LeaveStage();
  EXPECT_EQ(calls.front(), "leave maze");
  EXPECT_EQ(calls.back(), "leave scene");
  // Eight is the full number of leave steps, so the exception skipped none of them.
  EXPECT_EQ(calls.size(), 8u);
  EXPECT_EQ(ctrl->Stage(), kStageExit);
  EXPECT_TRUE(log.Contains("window already gone"));
}

TEST_F(StageMachineTest, MoneyButtonsKeepTheirPlacesInTheCharacterFile) {
  ctrl->OwnId = 12345;
  Bytes places;
  // A record is two four-byte numbers, left and top, low byte first. 100 and 200 place the first
  // button; 300 alone is half a record, so the second button keeps its default left of 710.
  for (std::int32_t v : {100, 200, 300}) {  // a record and a half: the half is not read
    for (int i = 0; i < 4; ++i) places += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  dir.Write("prlfile/MoneyBtn12345.prl", places);
  std::vector<std::string> clicks;
  StageWorld().moneyButtonClick = [&clicks](std::int32_t id, std::int32_t x) {
    clicks.push_back(std::to_string(id) + "@" + std::to_string(x));
  };
  EnterWorld();
  Tqe_DragButton& first = *ctrl->MoneyButton(0);
  EXPECT_EQ(first.Left, 100);
  EXPECT_EQ(first.Top, 200);
  EXPECT_EQ(ctrl->MoneyButton(1)->Left, 710);

  // Press and release at the same point count as a click, which reports the button's index and the
  // pointer's x: "0@110".
  first.MouseLeftDown(0, 110, 210);
  first.MouseLeftUp(0, 110, 210);
  EXPECT_EQ(clicks, std::vector<std::string>{"0@110"});
  // The drag puts the button's corner 22 pixels left of and above the pointer: 400 - 22 = 378 and
  // 300 - 22 = 278. The 10-pixel offset of the earlier press plays no part.
  first.MouseDrag(0, 400, 300);
  first.MouseLeftUp(0, 400, 300);
  const std::string saved = dir.Read("prlfile/MoneyBtn12345.prl");
  // Both buttons are written, two records of eight bytes, although the file that was read held
  // only twelve bytes.
  ASSERT_EQ(saved.size(), 16u);
  EXPECT_EQ(saved.substr(0, 8), test::FromHex("7A 01 00 00 16 01 00 00"));  // 378, 278
}

// The mall's and the top-up's pictures are "Btn211" and "Btn212", whatever else the menu holds
// under the shorter names.
TEST_F(StageMachineTest, MoneyButtonsShowTheirOwnPictures) {
  // "Btn21" and "Btn22" are there as near misses: a lookup under a shortened name would find a
  // picture, but the wrong one.
  test::WriteSeededMenuArchive(dir, "pic/menu.mrg", {"Btn21", "Btn211", "Btn212", "Btn22"});
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
  EnterWorld();
  EXPECT_EQ(ctrl->MoneyButton(0)->Picture, CachePicDB().PictureByName("Btn211"));
  EXPECT_EQ(ctrl->MoneyButton(1)->Picture, CachePicDB().PictureByName("Btn212"));
  // Without this check, a negative index on both sides would satisfy the comparisons above.
  EXPECT_GE(ctrl->MoneyButton(1)->Picture, 0);
  // The buttons hold indexes into the picture database, so the controller is destroyed before it.
  ctrl.reset();
  DestroyCachePicDB();
}

TEST_F(StageMachineTest, MissingMoneyButtonFileIsWrittenWithTheDefaultPlaces) {
  ctrl->OwnId = 7;
  EnterWorld();
  // In decimal the two records are 660, 5 and 710, 5: left and top of each button, low byte first.
  EXPECT_EQ(dir.Read("prlfile/MoneyBtn7.prl"), test::FromHex("94 02 00 00 05 00 00 00 C6 02 00 00 05 00 00 00"));
}

class CloseSessionTest : public StageMachineTest {
 protected:
  // Sets up everything that lets a login be kept, so that each test can take away one condition
  // and see the wipe follow from it alone. The game set has to exist first because the reconnect
  // option lives in it.
  void MakeResumable() {
    CreateGameSet();
    GameSet()->Options[kOptionAutoReconnect] = 1;
    Services().findActivityToResume = [] { return true; };
    ctrl->ResumeInProgress = true;
    ctrl->RememberedAccount = "player";
    ctrl->SavedPassword = "scrambled";
    ctrl->Account = "player";
  }
};

TEST_F(CloseSessionTest, KeepsTheRememberedLoginOnlyWhileAnActivityCanBeResumed) {
  MakeResumable();
  ctrl->CloseSession();
  EXPECT_EQ(ctrl->RememberedAccount, "player");
  EXPECT_EQ(ctrl->SavedPassword, "scrambled");
  EXPECT_EQ(calls, std::vector<std::string>{"close window"});
}

TEST_F(CloseSessionTest, AltF4OrDestructionWipesEverything) {
  MakeResumable();
  // The close request outweighs a resumable activity: the login, the account and the reconnect
  // option are all wiped.
  ctrl->CloseRequest = true;
  ctrl->CloseSession();
  EXPECT_EQ(ctrl->RememberedAccount, "");
  EXPECT_EQ(ctrl->SavedPassword, "");
  EXPECT_EQ(ctrl->Account, "");
  EXPECT_EQ(GameSet()->Options[kOptionAutoReconnect], 0);

  // A new controller starts without the close request, so the second half tests destruction by
  // itself.
  ctrl.reset();
  StageCtrlHooks hooks;
  hooks.destroying = [this] { return destroying; };
  hooks.closeMainWindow = [this] { calls.push_back("close window"); };
  ctrl = std::make_unique<Tqe_StageCtrl>(hooks);
  calls.clear();
  MakeResumable();
  destroying = true;
  ctrl->CloseSession();
  EXPECT_EQ(ctrl->RememberedAccount, "");
  EXPECT_TRUE(calls.empty());  // the window is already going
}

TEST_F(CloseSessionTest, WithoutAResumableActivityTheLoginIsWiped) {
  MakeResumable();
  // Must follow MakeResumable, which installs its own answer and would overwrite this one.
  Services().findActivityToResume = [] { return false; };
  ctrl->CloseSession();
  EXPECT_EQ(ctrl->RememberedAccount, "");
  EXPECT_EQ(ctrl->SavedPassword, "");
}

TEST_F(StageMachineTest, ARememberedAccountLogsInByItselfWhenTheLoginStageStarts) {
  ctrl->RememberedAccount = "player";
  ctrl->RememberedHost = "127.0.0.1";
  ctrl->ServerPort = 9;  // nothing listens: the connect stays pending
  // The field holds the scrambled form, so the plain text is passed through the same function
  // first.
  ctrl->SavedPassword = UnscrambleSavedPassword("secret");
  // Entering the login stage is enough: account and host are copied from the remembered values and
  // the connect begins without any input.
  ctrl->LeaveStage();
  EXPECT_EQ(ctrl->Stage(), kStageLogin);
  EXPECT_EQ(ctrl->Account, "player");
  EXPECT_EQ(ctrl->ServerHost, "127.0.0.1");
  EXPECT_TRUE(ctrl->ConnectPending);
}

TEST_F(StageMachineTest, QuittingWipesTheCredentialsAndClosesTheWindow) {
  ctrl->Account = "someone";
  ctrl->NewPassword = SecretText("new-secret");
  ctrl->QuitFromLogin();
  EXPECT_EQ(ctrl->Account, "");
  EXPECT_TRUE(ctrl->NewPassword.empty());
  EXPECT_EQ(calls, std::vector<std::string>{"close window"});
}

TEST_F(StageMachineTest, ABadLoginBackgroundLeavesTheStageWithoutOne) {
  test::LogCapture log;
  // Here the file exists but cannot be decoded, unlike in the tests where it is simply absent. The
  // stage must still start, with exactly one error logged.
  dir.Write("backpic.jpg", "not a picture");
  ctrl->LeaveStage();
  EXPECT_EQ(ctrl->Stage(), kStageLogin);
  EXPECT_EQ(ctrl->Background(), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(StageMachineTest, TheRepliesReachTheStageMachineThroughTheirServices) {
  // The login reply sets the next stage and leaves the login stage.
  ctrl->LeaveStage();
  ASSERT_EQ(ctrl->Stage(), kStageLogin);
  // Overriding the next stage makes the login stage lead straight into the world, past the
  // new-role stage that normally follows.
  Services().setNextStage(*ctrl, kStageWorld);
  Services().leaveStage(*ctrl);
  EXPECT_EQ(ctrl->Stage(), kStageWorld);
  calls.clear();
  // Quitting without a message goes straight to the window-closing hook.
  Services().quitWithoutMessage(*ctrl);
  EXPECT_EQ(calls, std::vector<std::string>{"close window"});
}

}  // namespace
}  // namespace xv
