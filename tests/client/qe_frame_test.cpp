/*
 * Drives the form one DXTimer1Timer call at a time against a null display and a hand-moved clock,
 * and checks what a frame does and in which order. FrameTest replaces drawing, sleeping and scene
 * queries by hooks tied to its own fields, so a test sets fields, runs frames and reads the record
 * back. Received messages enter through the connection's queue, input through HandleInput and the
 * controller's slots. The tests without the fixture cover the keep-alive, the server clock and the
 * game clock alone. Clock source, controller, handlers and services are process-wide, so
 * destructors put them back.
 */
#include "client/qe_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "platform/clock.h"
#include "platform/null_display.h"
#include "platform/virtual_keys.h"
#include "support/core/log_capture.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

// A monotonic clock the test moves by hand.
class ManualClock {
 public:
  // The installed function reads now through this object's address, so the object must stay in
  // place, and the destructor takes the function out before now disappears.
  ManualClock() { platform::SetMonotonicClockForTests([this] { return now; }); }
  ~ManualClock() { platform::ResetClocksForTests(); }
  std::uint64_t now = 1000;
};

TEST(TPing, SendsTheKeepAliveEveryThirtySecondsOnceEnabled) {
  ManualClock clock;
  Tqe_Commute connection;
  TPing ping;
  clock.now = 100000;
  EXPECT_FALSE(ping.SendIfDue(&connection));  // disabled until a login
  ping.Enabled = true;
  // Starts the interval at 100,000: a send is due at 130,000, not at 129,999, and a send starts
  // the next interval from its own time.
  ping.Reset();
  clock.now += 29999;
  EXPECT_FALSE(ping.SendIfDue(&connection));
  clock.now += 1;
  EXPECT_TRUE(ping.SendIfDue(&connection));
  ASSERT_EQ(connection.NormalQueue().size(), 1u);
  EXPECT_EQ(connection.NormalQueue()[0], std::string(1, '\xAA'));
  clock.now += 29999;
  EXPECT_FALSE(ping.SendIfDue(&connection));
  clock.now += 1;
  EXPECT_TRUE(ping.SendIfDue(&connection));
  EXPECT_EQ(connection.NormalQueue().size(), 2u);
  EXPECT_FALSE(ping.SendIfDue(nullptr));
}

TEST(TPing, MeasuresAcrossTheTickCountsWrap) {
  ManualClock clock;
  Tqe_Commute connection;
  TPing ping;
  ping.Enabled = true;
  // 4,096 ms below 2^32. After the step a 32-bit tick reads 25,903, smaller than the start;
  // unsigned subtraction still yields 29,999, while comparing the two ticks by size would go
  // wrong.
  clock.now = 0xFFFFF000;
  ping.Reset();
  clock.now += 29999;  // past 2^32
  EXPECT_FALSE(ping.SendIfDue(&connection));
  clock.now += 1;
  EXPECT_TRUE(ping.SendIfDue(&connection));
}

TEST(ServerClock, AdvancesByWholeSecondsAndKeepsTheRest) {
  ServerClockState clock;
  clock.Advance(5000);
  EXPECT_EQ(clock.dateTime, 0);  // unknown time is never advanced
  clock.Set(1.0, 1000);
  clock.Advance(1999);
  EXPECT_EQ(clock.dateTime, 1.0);
  clock.Advance(2999);  // 1,999 ms: one second on, 999 ms kept
  EXPECT_DOUBLE_EQ(clock.dateTime, 1.0 + 1.0 / 86400);
  // The base moves by the whole second to 2,000 and not to 2,999; moving it to the current tick
  // would lose 999 ms and let the clock fall behind.
  EXPECT_EQ(clock.tick, 2000u);
  clock.Advance(3000);  // the kept 999 ms and 1 ms more make the next second
  EXPECT_DOUBLE_EQ(clock.dateTime, 1.0 + 2.0 / 86400);
  // 1,024 ms before the wrap; the next tick is 1,000 after it, which makes two whole seconds and a
  // rest of 24 ms.
  clock.Set(2.0, 0xFFFFFC00);
  clock.Advance(0x000003E8);  // across the wrap: 2,024 ms
  EXPECT_DOUBLE_EQ(clock.dateTime, 2.0 + 2.0 / 86400);
}

TEST(GameClock, StartsAboutAFifthOfADayIn) {
  ManualClock clock;
  ResetGameClockForTests();
  StartGameClock();
  EXPECT_EQ(GameTickMs(), 432000u);
  clock.now += 20;
  EXPECT_EQ(TakeFrameClock(), 432020u);
  EXPECT_EQ(FrameClock, 432020u);
  ResetGameClockForTests();
}

// Builds a form that draws on a NullDisplay. The hooks look at the fixture's fields when called,
// so a test may change sceneKind or specialBattle between two frames; by default there is no scene
// and stage drawing takes no time.
class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    ResetGameClockForTests();
    FormHooks hooks;
    hooks.frame.sceneKind = [this]() -> std::optional<int> { return sceneKind; };
    hooks.frame.isSpecialBattleOn = [this] { return specialBattle; };
    hooks.frame.assistantTick = [this] { calls.push_back("assistant"); };
    hooks.frame.paintWindows = [this](platform::BackSurface&) { calls.push_back("windows"); };
    hooks.frame.drawBattleView = [this](platform::BackSurface&) { calls.push_back("battle view"); };
    hooks.frame.drawBattlePanels = [this](platform::BackSurface&) { calls.push_back("panels"); };
    hooks.frame.stepBattleHidden = [this] { calls.push_back("hidden battle"); };
    // The flip count goes into the text because the cursor is drawn after the flip; the order of
    // calls alone would not show that.
    hooks.frame.drawCursor = [this](platform::BackSurface&) {
      calls.push_back("cursor after " + std::to_string(display.Flips()) + " flips");
    };
    hooks.frame.ownCharacterId = [] { return std::optional<std::int32_t>(77); };
    hooks.frame.sleepMs = [this](std::uint32_t ms) { slept.push_back(ms); };
    // The world stage's drawing is the one the frame can observe: the scene draws its map.
    Services().drawScene = [this] {
      calls.push_back("stage 3");
      clock.now += stageDrawMs;
    };
    hooks.stage.processWindowQueues = [this] { calls.push_back("window queues"); };
    form = std::make_unique<TForm1>(&display, GameFolders{}, std::move(hooks));
    form->FirstInit = true;
    form->InitializeDirectDraw();
    ctrl = StageCtrl();
  }
  ~FrameTest() override {
    // The form goes first, while the controller it works with still exists. The calls below clear
    // process-wide state that would otherwise reach the next test.
    form.reset();
    DestroyStageCtrl();
    DestroyGameSet();
    ClearServerMessageHandlers();
    ResetStageServices();
    ResetGameClockForTests();
  }

  ManualClock clock;
  platform::NullDisplay display;
  std::unique_ptr<TForm1> form;
  Tqe_StageCtrl* ctrl = nullptr;
  std::vector<std::string> calls;
  std::vector<std::uint32_t> slept;
  std::optional<int> sceneKind;
  bool specialBattle = false;
  std::uint64_t stageDrawMs = 0;
};

TEST_F(FrameTest, OneFrameInOrder) {
  ASSERT_NE(ctrl, nullptr);
  form->DXTimer1Timer();
  EXPECT_EQ(calls, (std::vector<std::string>{"window queues", "assistant", "windows", "cursor after 1 flips"}));
  EXPECT_EQ(FrameClock, 432000u);
  EXPECT_TRUE(slept.empty());
}

TEST_F(FrameTest, BattleInTheWorldDrawsTheBattleAndPacesOnlySpecialBattles) {
  ctrl->EnterStage(kStageLogin);
  ctrl->EnterStage(kStageWorld);
  sceneKind = kSceneKindBattle;
  form->DXTimer1Timer();
  // Panels and battle view come after the windows and before the flip, so they lie on top. An
  // ordinary battle is not paced, and no sleep is recorded.
  EXPECT_EQ(calls, (std::vector<std::string>{"window queues", "assistant", "stage 3", "windows",
                                             "panels", "battle view", "cursor after 1 flips"}));
  EXPECT_TRUE(slept.empty());

  specialBattle = true;
  stageDrawMs = 7;
  form->DXTimer1Timer();
  EXPECT_EQ(slept, std::vector<std::uint32_t>{18});  // the frame lasts 25 ms in all
  // 30 ms exceed the 25 already. The sleep time is unsigned, so 25 - 30 would turn into a sleep of
  // weeks if it were not checked first.
  stageDrawMs = 30;
  form->DXTimer1Timer();
  EXPECT_EQ(slept.size(), 1u);  // already long enough
}

// A display that cannot draw stops the drawing and the flip, not the game: queues and assistant
// still run, and a battle is stepped without drawing so that it goes on.
TEST_F(FrameTest, NothingIsDrawnWhileTheDisplayCannotShowIt) {
  display.SetCanDraw(false);
  form->DXTimer1Timer();
  EXPECT_EQ(calls, (std::vector<std::string>{"window queues", "assistant"}));
  sceneKind = kSceneKindBattle;
  form->DXTimer1Timer();
  EXPECT_EQ(calls.back(), "hidden battle");
  EXPECT_EQ(display.Flips(), 0u);
}

TEST_F(FrameTest, OneReloginAfterAServerTransferOnly) {
  ctrl->EnterStage(kStageLogin);
  ctrl->EnterStage(kStageWorld);
  ctrl->ServerHost = "127.0.0.1";
  ctrl->ServerPort = 9;
  form->TransferTicket = 123;
  Tqe_Commute& connection = ctrl->Commute();

  // The transfer takes two frames: this one turns the flag into TransferMode, the next one logs
  // in.
  connection.TransferPending = true;  // the transfer close came in this frame
  form->DXTimer1Timer();
  EXPECT_TRUE(connection.TransferMode);
  EXPECT_FALSE(connection.TransferPending);
  EXPECT_FALSE(form->ReloginDone);  // the re-login comes a frame later

  form->DXTimer1Timer();
  EXPECT_TRUE(form->ReloginDone);
  EXPECT_EQ(ctrl->Account, "77");
  EXPECT_TRUE(ctrl->ConnectPending);

  // A second transfer in the same run logs in no more.
  ctrl->Account.clear();
  connection.ActiveSocket().Close();
  connection.TransferPending = true;
  form->DXTimer1Timer();
  form->DXTimer1Timer();
  // Account was emptied above, and a re-login would have filled it with 77 again within these two
  // frames.
  EXPECT_EQ(ctrl->Account, "");
}

TEST_F(FrameTest, ALostConnectionIsNoTransfer) {
  form->DXTimer1Timer();
  EXPECT_FALSE(ctrl->Commute().TransferMode);
  EXPECT_FALSE(form->ReloginDone);
}

TEST_F(FrameTest, AFailingHandlerIsLoggedAndTheNextMessageHandled) {
  test::LogCapture log;
  std::vector<std::string> handled;
  // Handlers are registered process-wide. The second one refers to a local of this test, so no
  // frame may run between the end of the body and the fixture clearing them.
  RegisterServerMessageHandler(5, [](Tqe_StageCtrl&, std::string_view) { throw RangeError("short body"); });
  RegisterServerMessageHandler(6, [&handled](Tqe_StageCtrl&, std::string_view body) {
    handled.emplace_back(body);
  });
  // Put straight into the receive queue, past framing and descrambling. Code 99 has no handler: it
  // is dropped without an error entry, as the count of one below shows.
  ctrl->Commute().ReceiveQueue().push_back({5, "\x01\xAB"});
  ctrl->Commute().ReceiveQueue().push_back({6, "ok"});
  ctrl->Commute().ReceiveQueue().push_back({99, "nobody"});
  form->DXTimer1Timer();
  EXPECT_EQ(handled, std::vector<std::string>{"ok"});
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("message 5"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("short body"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("01 AB"), std::string::npos) << log.Errors()[0];
  EXPECT_FALSE(ctrl->Commute().HasReceivedRecords());
}

TEST_F(FrameTest, InputGoesToTheSevenSlots) {
  std::vector<std::string> got;
  // Key and character slots get their value by reference, so a handler can change it. In the
  // recorded texts Ctrl is 4, Alt is 2, the left button 0 and the right button 1.
  InputSlots& s = ctrl->Slots;
  s.keyDown = [&got](std::uint16_t& key, platform::ShiftState shift) {
    got.push_back("down " + std::to_string(key) + "/" + std::to_string(shift));
  };
  s.keyUp = [&got](std::uint16_t& key, platform::ShiftState) { got.push_back("up " + std::to_string(key)); };
  s.character = [&got](char& ch) { got.push_back(std::string("char ") + ch); };
  s.mouseDown = [&got](platform::MouseButton b, platform::ShiftState shift, int x, int y) {
    got.push_back("mdown " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) + "," + std::to_string(y) +
                  ((shift & platform::ssDouble) != 0 ? " double" : ""));
  };
  s.mouseUp = [&got](platform::MouseButton, platform::ShiftState, int x, int y) {
    got.push_back("mup " + std::to_string(x) + "," + std::to_string(y));
  };
  s.mouseMove = [&got](platform::ShiftState, int x, int y) {
    got.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  s.doubleClick = [&got] { got.push_back("double"); };
  using platform::InputEvent;
  using platform::InputKind;
  for (const InputEvent& e :
       {InputEvent::Key(InputKind::KeyDown, 9, platform::ssCtrl), InputEvent::Key(InputKind::KeyUp, 65, 0),
        InputEvent::Character('z'),
        InputEvent::Mouse(InputKind::MouseDown, platform::MouseButton::mbRight, 0, 10, 20),
        InputEvent::Mouse(InputKind::MouseUp, platform::MouseButton::mbLeft, 0, 11, 21),
        InputEvent::Mouse(InputKind::MouseMove, platform::MouseButton::mbLeft, 0, 12, 22),
        // The second press of a double click is a press as well, marked as such (two quick
        // clicks on a button act twice); a right button's double click is only a press.
        InputEvent::Mouse(InputKind::MouseDoubleClick, platform::MouseButton::mbLeft, platform::ssDouble, 1, 1),
        InputEvent::Mouse(InputKind::MouseDoubleClick, platform::MouseButton::mbRight, platform::ssDouble, 2, 2)}) {
    form->HandleInput(e);
  }
  // Eight events give nine calls, because a left double click calls doubleClick first and then
  // mouseDown with ssDouble.
  EXPECT_EQ(got, (std::vector<std::string>{"down 9/4", "up 65", "char z", "mdown 1 10,20", "mup 11,21", "move 12,22",
                                           "double", "mdown 0 1,1 double", "mdown 1 2,2 double"}));
  EXPECT_FALSE(form->CloseRequested);
  // F4 alone is a quick button; with Alt the game's keys see it and then the window closes.
  form->HandleInput(InputEvent::Key(InputKind::KeyDown, platform::VK_F4, 0));
  EXPECT_FALSE(form->CloseRequested);
  form->HandleInput(InputEvent::Key(InputKind::KeyDown, platform::VK_F4, platform::ssAlt));
  EXPECT_EQ(got.back(), "down 115/2");
  EXPECT_TRUE(form->CloseRequested);
  form->CloseRequested = false;
  ctrl->Slots = {};
  form->HandleInput(InputEvent::Key(InputKind::KeyDown, 13, 0));  // empty slots drop events
  form->HandleInput(InputEvent{});                                // Quit
  EXPECT_TRUE(form->CloseRequested);
}

}  // namespace
}  // namespace xv
