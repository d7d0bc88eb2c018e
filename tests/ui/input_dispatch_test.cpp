#include "ui/input_dispatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "support/ui/test_windows.h"
#include "ui/frame_input.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using platform::MouseButton;
constexpr MouseButton kLeft = MouseButton::mbLeft;
constexpr MouseButton kRight = MouseButton::mbRight;

// A control that writes every input event it gets into a shared log.
class InputControl : public Tqe_GrBasic {
 public:
  InputControl(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
    Visible = true;
    Enabled = true;
  }
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override { PaintAndClaim(handler); }
  void DblClick() override { Note("dbl"); }
  void MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) override {
    Note("leftdown " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseLeftUp(ShiftState, std::int32_t, std::int32_t) override { Note("leftup"); }
  void MouseRightDown(ShiftState, std::int32_t, std::int32_t) override { Note("rightdown"); }
  void MouseRightUp(ShiftState, std::int32_t, std::int32_t) override { Note("rightup"); }
  void MouseDrag(ShiftState, std::int32_t x, std::int32_t y) override {
    Note("drag " + std::to_string(x) + "," + std::to_string(y));
  }
  void KeyDown(std::uint16_t& key, ShiftState) override { Note("key " + std::to_string(key)); }
  void KeyUp(std::uint16_t& key, ShiftState) override { Note("keyup " + std::to_string(key)); }

 private:
  void Note(const std::string& event) { log_->push_back(name_ + ":" + event); }
  std::string name_;
  std::vector<std::string>* log_;
};

class FakeWorld : public InputWorld {
 public:
  explicit FakeWorld(std::vector<std::string>* log) : log_(log) {}
  std::uint8_t Stage() override { return stage; }
  bool HandOverInProgress() override { return handOver; }
  void LeaveStage() override { log_->push_back("leave stage"); }
  bool ServerSaving() override { return saving; }
  std::optional<int> SceneKind() override { return sceneKind; }
  void ClearChatLog() override { log_->push_back("clear log"); }
  void Notice(std::string_view text) override { log_->push_back("notice " + std::string(text)); }
  Tqe_GrBasic* MessageWindow() override { return messageWindow; }
  bool IsTextInput(const Tqe_GrBasic& w) override { return &w == chatInput; }
  bool IsControlBarChatInput(const Tqe_GrBasic& w) override { return &w == chatInput; }
  void TextInputChar(Tqe_GrBasic&, std::uint16_t ch) override { log_->push_back(std::string("char ") + char(ch)); }
  Bytes ClipboardText() override { return clipboard; }
  std::optional<Bytes> GroundClickRefusal() override { return refusal; }
  int MapOriginX() override { return 1000; }
  int MapOriginY() override { return 2000; }
  bool WorldLeftPress(HitObject* hit, ShiftState, int, int, bool) override {
    if (hit != worldObject) return false;
    log_->push_back("world object pressed");
    return true;
  }

  std::uint8_t stage = 3;
  bool handOver = false;
  bool saving = false;
  std::optional<int> sceneKind = kSceneTileMap;
  Tqe_GrBasic* messageWindow = nullptr;
  Tqe_GrBasic* chatInput = nullptr;
  HitObject* worldObject = nullptr;
  Bytes clipboard;
  std::optional<Bytes> refusal;

 private:
  std::vector<std::string>* log_;
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() : world(&log) {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    m = MenuHandler();
    SetInputWorld(&world);
    for (auto* w : {&back, &front}) {
      m->AddWindow(w);
      w->Visible = true;
    }
    back.SetBounds(0, 0, 400, 400);
    front.SetBounds(300, 300, 200, 200);
    SceneInput tiles;
    tiles.groundClick = [this](MouseButton, ShiftState, int x, int y) {
      log.push_back("walk " + std::to_string(x) + "," + std::to_string(y));
    };
    RegisterSceneInput(kSceneTileMap, tiles);
  }
  ~InputTest() override {
    SetInputWorld(nullptr);
    ClearSceneInputs();
    if (MenuHandler() != nullptr) {
      MenuHandler()->RemoveWindow(&back);
      MenuHandler()->RemoveWindow(&front);
    }
  }

  // A press with `hit` as the object the last frame found under the mouse.
  void Press(HitObject* hit, MouseButton button, int x = 50, int y = 60, ShiftState shift = 0) {
    m->Hit = hit;
    menu_input::MouseDown(*m, button, shift, x, y);
  }
  void Release(HitObject* hit, MouseButton button, int x = 50, int y = 60) {
    m->Hit = hit;
    menu_input::MouseUp(*m, button, 0, x, y);
  }

  test::ToolkitScope scope;
  std::vector<std::string> log;
  FakeWorld world;
  Tqe_MenuHandler* m = nullptr;
  test::PictureWindow back, front;
  InputControl& a = back.NewChild<InputControl>("a", &log);
  InputControl& b = front.NewChild<InputControl>("b", &log);
};

TEST_F(InputTest, NothingWithoutAStageControllerAndTheIntroEndsAtAnyInput) {
  SetInputWorld(nullptr);
  Press(&a, kLeft);
  std::uint16_t key = 65;
  menu_input::KeyDown(*m, key, 0);
  EXPECT_TRUE(log.empty());

  SetInputWorld(&world);
  world.stage = 0;
  Press(&a, kLeft);
  menu_input::KeyDown(*m, key, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"leave stage", "leave stage"}));
  EXPECT_EQ(m->Focus, nullptr);

  // The login stage focuses its account field at once: the leaving key's character, in the
  // same frame, is not typed there; the next key's is, and so is text typed in a later frame
  // after a key that brought none.
  world.stage = 1;
  world.chatInput = &a;
  m->SetFocusControl(&a);
  log.clear();
  menu_input::CharInput(*m, 'a');
  key = 66;
  menu_input::KeyDown(*m, key, 0);
  menu_input::CharInput(*m, 'b');
  EXPECT_EQ(log, (std::vector<std::string>{"a:key 66", "char b"}));
  world.stage = 0;
  menu_input::KeyDown(*m, key, 0);
  world.stage = 1;
  FrameClock += 20;
  log.clear();
  menu_input::CharInput(*m, 'c');
  EXPECT_EQ(log, std::vector<std::string>{"char c"});
}

TEST_F(InputTest, PressesAndKeysWaitForAHandOver) {
  world.handOver = true;
  Press(&a, kLeft);
  std::uint16_t key = 65;
  menu_input::KeyDown(*m, key, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(m->Focus, nullptr);
}

TEST_F(InputTest, LeftPressFocusesTheWidgetAndItsReleaseAndDragsFollowTheFocus) {
  Press(&a, kLeft, 10, 20);
  EXPECT_EQ(m->Focus, &a);
  EXPECT_EQ(m->MouseFlags, kMouseLeftHeld | kMouseLeftUnreleased);
  menu_input::MouseMove(*m, 0, 30, 40);
  EXPECT_EQ(m->MouseX, 30);
  Release(&b, kLeft);  // released over another window: the focus takes it
  EXPECT_EQ(log, (std::vector<std::string>{"a:leftdown 10,20", "a:drag 30,40", "a:leftup"}));
  EXPECT_EQ(m->MouseFlags, 0);
  menu_input::MouseMove(*m, 0, 31, 41);  // no button held: no drag
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(InputTest, ADraggedWidgetTakesTheReleaseWhereverTheMouseIs) {
  Press(&a, kLeft);
  m->DragWidget = &a;
  Release(&b, kLeft, 350, 350);
  EXPECT_EQ(log.back(), "a:leftup");
  m->DragWidget = nullptr;
}

TEST_F(InputTest, APressOfOneButtonWhileTheOtherIsHeldIsDropped) {
  Press(&a, kRight);
  EXPECT_EQ(m->MouseFlags, kMouseRightHeld);
  log.clear();
  Press(&b, kLeft);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(m->Focus, nullptr);  // no focus change either
  Release(&b, kRight);
  Press(&b, kLeft);
  EXPECT_EQ(log, std::vector<std::string>{"b:leftdown 50,60"});
  log.clear();
  Press(&a, kRight);  // the left button is still held
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, PopUpsKeepPressesOnTheirControlsAndCloseOnOthers) {
  test::PictureWindow pop;
  pop.SetBounds(100, 100, 50, 50);
  pop.Visible = true;
  auto& item = pop.NewChild<InputControl>("item", &log);
  m->AddWindow(&pop);
  m->Popup = &pop;
  Press(&item, kLeft);
  EXPECT_EQ(log, std::vector<std::string>{"item:leftdown 50,60"});
  EXPECT_EQ(m->Popup, &pop);
  EXPECT_TRUE(pop.Visible);
  log.clear();
  Release(nullptr, kLeft);

  Press(&b, kLeft);  // elsewhere: the pop-up closes and the press goes on
  EXPECT_EQ(m->Popup, nullptr);
  EXPECT_FALSE(pop.Visible);
  EXPECT_EQ(log, std::vector<std::string>{"b:leftdown 50,60"});
  m->RemoveWindow(&pop);
}

TEST_F(InputTest, ModalWindowsDropPressesOnOtherWindowsAndTheGroundDoesNotWalk) {
  m->SetModal(true, &front);
  Press(&a, kLeft);
  EXPECT_TRUE(log.empty());
  Press(&b, kLeft);
  EXPECT_EQ(log, std::vector<std::string>{"b:leftdown 50,60"});
  Release(nullptr, kLeft);
  log.clear();
  Press(nullptr, kLeft, 100, 100);  // empty ground passes the modal test, but no walk
  EXPECT_TRUE(log.empty());
  m->SetModal(false, &front);
}

TEST_F(InputTest, GroundClicksWalkToTheEvenMapPoint) {
  FrameClock = 100000;
  m->ClickGuardTick = 0;
  Press(nullptr, kLeft, 101, 100);  // map point 1101 + 2100 is odd: x + 1
  Release(nullptr, kLeft);
  Press(nullptr, kLeft, 100, 100);
  Release(nullptr, kLeft);
  EXPECT_EQ(log, (std::vector<std::string>{"walk 1102,2100", "walk 1100,2100"}));
  log.clear();

  m->ClickGuardTick = FrameClock - 250;  // a battle ended 250 ms ago
  Press(nullptr, kLeft, 100, 100);
  Release(nullptr, kLeft);
  EXPECT_TRUE(log.empty());
  m->ClickGuardTick = FrameClock - 251;
  world.saving = true;
  Press(nullptr, kLeft, 100, 100);
  Release(nullptr, kLeft);
  EXPECT_TRUE(log.empty());
  world.saving = false;
  world.refusal = Bytes("busy");
  Press(nullptr, kLeft, 100, 100);
  Release(nullptr, kLeft);
  EXPECT_EQ(log, std::vector<std::string>{"notice busy"});
  world.refusal.reset();
  log.clear();
  world.stage = 2;
  Press(nullptr, kLeft, 100, 100);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, WorldObjectsTakeTheirPressesBeforeTheGround) {
  InputControl stranger("stranger", &log);  // stands in for a character on the map
  world.worldObject = &stranger;
  m->Hit = &stranger;
  menu_input::MouseDown(*m, kLeft, 0, 10, 10);
  EXPECT_EQ(log, std::vector<std::string>{"world object pressed"});
}

TEST_F(InputTest, DoubleClicksGoToTheFocusUnderTheModalRule) {
  Press(&a, kLeft);
  Release(&a, kLeft);
  menu_input::DblClick(*m);
  EXPECT_EQ(log.back(), "a:dbl");
  m->SetModal(true, &front);
  log.clear();
  m->Hit = &a;
  menu_input::DblClick(*m);
  EXPECT_TRUE(log.empty());
  m->Hit = &b;
  menu_input::DblClick(*m);
  EXPECT_EQ(log, std::vector<std::string>{"b:dbl"});
  m->SetModal(false, &front);
}

TEST_F(InputTest, KeysReachTheFocusedTextInputAndInsideTheModalWindowOnly) {
  world.chatInput = &a;
  m->SetFocusControl(&a);
  std::uint16_t key = 65;
  menu_input::KeyDown(*m, key, 0);
  EXPECT_EQ(log, std::vector<std::string>{"a:key 65"});
  menu_input::CharInput(*m, 'x');
  EXPECT_EQ(log.back(), "char x");
  m->SetModal(true, &front);
  log.clear();
  menu_input::KeyDown(*m, key, 0);  // the focus lies outside the modal window
  menu_input::KeyUp(*m, key, 0);
  EXPECT_TRUE(log.empty());
  m->SetFocusControl(&b);
  menu_input::KeyDown(*m, key, 0);
  menu_input::KeyUp(*m, key, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"b:key 65", "b:keyup 65"}));
  m->SetModal(false, &front);
}

TEST_F(InputTest, ARightPressOnTheChatInputPastesTheClipboard) {
  world.chatInput = &a;
  world.clipboard = "abc";
  Press(&a, kRight);
  EXPECT_EQ(log, (std::vector<std::string>{"a:rightdown", "char a", "char b", "char c"}));
  Release(&a, kRight);
  log.clear();
  Press(&b, kRight);
  EXPECT_EQ(log, std::vector<std::string>{"b:rightdown"});
}

TEST_F(InputTest, MiniGameScenesTakeTheirInputFirst) {
  world.sceneKind = kSceneMiniGame;
  SceneInput game;
  game.mouseDown = [this](MouseButton, ShiftState, int x, int y) {
    log.push_back("game press " + std::to_string(x) + "," + std::to_string(y));
    // The game offers the press to the toolkit.
    menu_input::RouteLeftDown(*m, kLeft, 0, x, y);
  };
  game.keyDown = [this](std::uint16_t& key, ShiftState) { log.push_back("game key " + std::to_string(key)); };
  RegisterSceneInput(kSceneMiniGame, game);
  test::PictureWindow messages;
  world.messageWindow = &messages;
  Press(&a, kLeft, 7, 8);
  EXPECT_EQ(log, (std::vector<std::string>{"game press 7,8", "a:leftdown 7,8"}));
  log.clear();
  std::uint16_t del = kKeyDelete;
  menu_input::KeyDown(*m, del, 0);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "game key 46");
  EXPECT_EQ(log[1], "clear log");
  EXPECT_EQ(log[2], "notice \xD3\xAB\xC4\xBB\xB6\xD4\xBB\xB0\xC7\xE5\xB3\xFD");  // 荧幕对话清除
  // A game that its Delete ended leaves the chat log as it is.
  log.clear();
  game.keyDown = [this](std::uint16_t& key, ShiftState) {
    log.push_back("game key " + std::to_string(key));
    world.sceneKind = kSceneTileMap;
  };
  RegisterSceneInput(kSceneMiniGame, game);
  menu_input::KeyDown(*m, del, 0);
  EXPECT_EQ(log, std::vector<std::string>{"game key 46"});
}

// A mini-game's left press routed to a window holds the left button like any left press; the
// release in the game lets go of it, so the hover goes on and the next right press is taken.
TEST_F(InputTest, AMiniGamesPressOnAWindowIsLetGoAtItsRelease) {
  world.sceneKind = kSceneMiniGame;
  SceneInput game;
  game.mouseDown = [this](MouseButton button, ShiftState, int x, int y) { menu_input::RouteLeftDown(*m, button, 0, x, y); };
  RegisterSceneInput(kSceneMiniGame, game);
  Press(&a, kLeft);
  EXPECT_EQ(m->Focus, &a);
  EXPECT_EQ(m->MouseFlags, kMouseLeftHeld | kMouseLeftUnreleased);
  Release(&a, kLeft);
  EXPECT_EQ(m->MouseFlags, 0);
  world.sceneKind = kSceneTileMap;
  log.clear();
  Press(&a, kRight);
  EXPECT_EQ(log, std::vector<std::string>{"a:rightdown"});
}

TEST_F(InputTest, APressOnNothingAndAKeyNoWindowTookGoToTheBattle) {
  world.sceneKind = kSceneBattle;
  bool running = false;
  SceneInput battle;
  battle.active = [&running] { return running; };
  battle.pressOnNothing = [this](MouseButton, ShiftState, int, int) { log.push_back("battle press"); };
  battle.mouseUp = [this](MouseButton, ShiftState, int, int) { log.push_back("battle release"); };
  battle.keyDown = [this](std::uint16_t& key, ShiftState) { log.push_back("battle key " + std::to_string(key)); };
  RegisterSceneInput(kSceneBattle, battle);
  Press(nullptr, kRight);
  Release(nullptr, kRight);
  std::uint16_t letter = 'W';
  menu_input::KeyDown(*m, letter, 0);
  EXPECT_TRUE(log.empty());
  running = true;
  menu_input::KeyDown(*m, letter, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"battle key 87"})) << "a key no window took is the battle's";
  log.clear();
  Press(nullptr, kRight);
  Release(nullptr, kRight);
  Press(&a, kRight);
  Release(&a, kRight);
  // A right press does not focus, so its release reaches no widget (and no battle: a is hit).
  EXPECT_EQ(log, (std::vector<std::string>{"battle press", "battle release", "a:rightdown"}));
}

TEST_F(InputTest, TargetModePressesEndTheModeOrStayWithTheButtons) {
  Tqe_Cursor& cursor = *GameCursor();
  cursor.SetTargetMode(true);
  cursor.ShapeMode = 0;
  Press(nullptr, kLeft, 100, 100);
  EXPECT_TRUE(log.empty());  // no walk: the press belongs to the target mode
  EXPECT_TRUE(cursor.TargetMode);  // nothing to fall back to: the mode stays
  test::PictureWindow messages;
  world.messageWindow = &messages;
  m->Hit = &messages;
  EXPECT_TRUE(menu_input::ClickInCursorMode(*m, kLeft, 0, 1, 1));
  cursor.SetTargetMode(false);
}

// A pointer that jumps and presses within one frame (remote desktops, touch screens, automation):
// the press waits for the frame whose drawing found the widget where the pointer now is.
TEST_F(InputTest, APressRightAfterAJumpGoesToTheWidgetUnderThePointer) {
  using platform::InputEvent;
  using platform::InputKind;
  a.SetBounds(10, 10, 100, 100);
  b.SetBounds(10, 10, 100, 100);  // at 310..410 on the screen, inside the front window
  platform::NullInput source;
  FrameInput input(source);
  // One frame: its events through the seven operations in order, then the drawing's hit test.
  auto frame = [&] {
    input.StartFrame();
    while (auto e = input.Next()) {
      switch (e->kind) {
        case InputKind::MouseMove: menu_input::MouseMove(*m, e->shift, e->x, e->y); break;
        case InputKind::MouseDown: menu_input::MouseDown(*m, e->button, e->shift, e->x, e->y); break;
        case InputKind::MouseUp: menu_input::MouseUp(*m, e->button, e->shift, e->x, e->y); break;
        case InputKind::Char: log.push_back(std::string("typed ") + e->ch); break;
        default: break;
      }
    }
    m->TrackHover();
    m->PaintWindows();
  };
  source.Push(InputEvent::Mouse(InputKind::MouseMove, kLeft, 0, 50, 50));
  frame();
  EXPECT_EQ(m->Hit, &a);
  // The jump, the click and a typed character, all before the next frame.
  source.Push(InputEvent::Mouse(InputKind::MouseMove, kLeft, 0, 350, 360));
  source.Push(InputEvent::Mouse(InputKind::MouseDown, kLeft, platform::ssLeft, 350, 360));
  source.Push(InputEvent::Mouse(InputKind::MouseUp, kLeft, 0, 350, 360));
  source.Push(InputEvent::Character('x'));
  frame();
  EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);  // the press waited for this frame's hit test
  EXPECT_EQ(m->Hit, &b);
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b:leftdown 350,360", "b:leftup", "typed x"}));
  EXPECT_EQ(m->Focus, &b);
  // A press without a jump is not held back.
  log.clear();
  source.Push(InputEvent::Mouse(InputKind::MouseDown, kLeft, platform::ssLeft, 350, 360));
  source.Push(InputEvent::Mouse(InputKind::MouseUp, kLeft, 0, 350, 360));
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b:leftdown 350,360", "b:leftup"}));
}

}  // namespace
}  // namespace xv
