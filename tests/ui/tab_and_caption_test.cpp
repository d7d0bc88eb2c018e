// Tab buttons, caption pictures, movable windows, the drop-down list's press rule and the arena
// NPC rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/request_queue.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/shown_window_test.h"
#include "support/ui/test_windows.h"
#include "ui/game_clock.h"
#include "ui/mir_float_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_tab_button.h"
#include "ui/shared_windows.h"
#include "ui/tb_image.h"
#include "ui/tb_select_form.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

class TabAndCaptionTest : public test::ShownWindowTest {};

TEST_F(TabAndCaptionTest, PressingATabStoresItsIdAndFiresOnlyWhenNotSelected) {
  auto& tab = window.NewChild<Tqe_TabButton>();
  tab.SetBounds(10, 10, 56, 20);
  tab.Picture = CachePicDB().PictureByName("tab001");
  tab.Id = 3;
  tab.Visible = true;
  int clicks = 0;
  tab.OnClick = [&] { ++clicks; };
  tab.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(window.Id, 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tab.State, 1);
  window.Id = 0;
  tab.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(window.Id, 3);
  EXPECT_EQ(clicks, 1);
  // The pressed frame stays: there is no timer. Frame 1 of the seeded strip is x + 56.
  const std::uint16_t seed = 100 + 997 * 13;
  FrameClock += 10000;
  Frame();
  EXPECT_EQ(scope.canvas().Pixel(110, 60), static_cast<std::uint16_t>(seed + 56));
  tab.SetSelected(false);
  Frame();
  EXPECT_EQ(scope.canvas().Pixel(110, 60), seed);
  tab.SetSelected(true);
  EXPECT_EQ(tab.State, 1);
  // The hit follows the frame on show.
  handler->SetMousePos(120, 65);
  Frame();
  EXPECT_EQ(handler->Hit, &tab);
}

TEST_F(TabAndCaptionTest, CaptionPictureFixesItsCaptionWhenTheTextIsSet) {
  auto& image = window.NewChild<TB_Image>();
  image.SetBounds(10, 20, 40, 30);
  EXPECT_EQ(image.SourceRect, (PixelRect{0, 0, 40, 30}));
  struct Case {
    std::uint8_t alignment;
    int textX;
  };
  for (const Case c : {Case{0, 110}, Case{1, 118}, Case{2, 126}, Case{9, 126}}) {
    image.SetAlignment(c.alignment);
    image.SetText("abc");
    EXPECT_EQ(image.TextWidth, 24);
    EXPECT_EQ(image.TextX, c.textX) << int(c.alignment);
    EXPECT_EQ(image.TextY, 50 + 20 + 7);
  }
  window.Left = 300;  // the caption stays where it was put
  EXPECT_EQ(image.TextX, 126);
  window.Left = 100;
  // Without a picture it is neither drawn nor hit.
  image.Visible = true;
  handler->SetMousePos(115, 75);
  Frame();
  EXPECT_NE(handler->Hit, &image);
  image.Picture = CachePicDB().PictureByName("grid");
  Frame();
  EXPECT_EQ(handler->Hit, &image);
  std::vector<std::string> events;
  image.Id = 4;
  image.OnLeftDown = [&](std::int32_t id, std::int32_t x) { events.push_back("down " + std::to_string(id) + " " + std::to_string(x)); };
  image.OnLeftUp = [&](std::int32_t id, std::int32_t x) { events.push_back("up " + std::to_string(id) + " " + std::to_string(x)); };
  image.MouseLeftDown({}, 115, 75);
  image.MouseLeftUp({}, 116, 75);
  image.Enabled = false;
  image.MouseLeftDown({}, 115, 75);
  EXPECT_EQ(events, (std::vector<std::string>{"down 4 115", "up 4 116"}));
}

TEST_F(TabAndCaptionTest, FloatWindowFollowsTheMouseOnlyWhenMovable) {
  for (int movable : {0, 1, 2}) {
    Tmir_FloatForm form(movable);
    form.SetBounds(50, 60, 100, 80);
    handler->AddWindow(&form);
    handler->QueueShow(&form);
    handler->ProcessQueues();
    test::ScriptedInput input;
    input.Press(60, 70);
    input.Move(20, 200);
    input.Move(5, 5);
    input.Release(5, 5);
    input.Run(*handler);
    if (movable == 1) {
      EXPECT_EQ(form.Left, 0);  // never below 0
      EXPECT_EQ(form.Top, 0);
      EXPECT_FALSE(form.Dragging);
    } else {
      EXPECT_EQ(form.Left, 50) << movable;
      EXPECT_EQ(form.Top, 60);
    }
    if (movable == 1) {
      input.Press(10, 10);
      input.Move(40, 50);
      input.Run(*handler);
      EXPECT_EQ(form.Left, 30);
      EXPECT_EQ(form.Top, 40);
      input.Release(40, 50);
      input.Run(*handler);
    }
    handler->RemoveWindow(&form);
  }
}

TEST_F(TabAndCaptionTest, DropDownListKeepsItselfForButtonsAndClosesOtherwise) {
  TB_SelectForm list;
  list.SetBounds(200, 100, 150, 100);
  auto& pressable = window.NewChild<Tqe_Button>();
  pressable.SetBounds(0, 0, 30, 15);
  pressable.Picture = CachePicDB().PictureByName("npg001");
  pressable.Visible = true;
  int clicks = 0;
  pressable.OnClick = [&] { ++clicks; };
  handler->AddWindow(&list);
  test::ScriptedInput input;
  auto open = [&] {
    list.PopupAt(200, 100);
    handler->ProcessQueues();
    ASSERT_EQ(handler->Popup, &list);
  };
  // A right press on a button: nothing passed, nothing closed.
  open();
  input.Press(105, 55, platform::MouseButton::mbRight);
  input.Release(105, 55, platform::MouseButton::mbRight);
  input.Run(*handler);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(handler->Popup, &list);
  EXPECT_TRUE(list.Visible);
  // A left press on a button: passed, the list stays.
  input.Press(105, 55);
  input.Release(105, 55);
  input.Run(*handler);
  EXPECT_GE(clicks, 1);
  EXPECT_EQ(handler->Popup, &list);
  // A left press on empty ground of the window closes the list.
  input.Press(300, 300);
  input.Release(300, 300);
  input.Run(*handler);
  EXPECT_EQ(handler->Popup, nullptr);
  EXPECT_FALSE(list.Visible);
  // A left press on the list itself is the list's, and the list closes after it.
  struct Recorder : TB_SelectForm {
    int presses = 0;
    void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) override { ++presses; }
  } recorder;
  recorder.SetBounds(200, 100, 150, 100);
  handler->AddWindow(&recorder);
  recorder.PopupAt(200, 100);
  handler->ProcessQueues();
  input.Press(250, 150);
  input.Release(250, 150);
  input.Run(*handler);
  EXPECT_EQ(recorder.presses, 2);  // the routing, then the ordinary press, which goes on after it
  EXPECT_EQ(handler->Popup, nullptr);
  EXPECT_FALSE(recorder.Visible);
  handler->RemoveWindow(&recorder);
  handler->RemoveWindow(&list);
}

class ArenaWindow : public test::PictureWindow {
 public:
  std::vector<std::string> opened;
};

TEST_F(TabAndCaptionTest, ArenaNpcsOpenTheirWindowsThroughTheRegistry) {
  std::vector<std::string> requests;
  SetRequestSink([&](const std::string& r) { requests.push_back(r); });
  int made = 0;
  auto kind = [&made](std::string name) {
    RegisteredWindowKind k;
    k.make = [&made] {
      ++made;
      return std::make_unique<ArenaWindow>();
    };
    k.open = [name](Tqe_GrBasic& w, std::int32_t a, std::int32_t b) {
      static_cast<ArenaWindow&>(w).opened.push_back(name + " " + std::to_string(a) + " " + std::to_string(b));
    };
    return k;
  };
  RegisterWindowKind(RegisteredWindow::CrossServerBattle, kind("battle"));
  RegisterWindowKind(RegisteredWindow::OptionPop5, kind("options"));
  bool crossServer = true;
  std::int32_t map = 15044;
  MenuHandlerHooks().crossServerMode = [&] { return crossServer; };
  MenuHandlerHooks().ownManMapId = [&] { return map; };

  EXPECT_TRUE(handler->ArenaNpcClick(41247));
  auto* options = static_cast<ArenaWindow*>(WindowInstance(RegisteredWindow::OptionPop5));
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->opened, (std::vector<std::string>{"options 5 255"}));
  EXPECT_GE(handler->Windows.IndexOf(options), 0);
  handler->ArenaNpcClick(41246);
  handler->ArenaNpcClick(41246);  // the battle window now exists: the rule stops before it
  auto* battle = static_cast<ArenaWindow*>(WindowInstance(RegisteredWindow::CrossServerBattle));
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->opened, (std::vector<std::string>{"battle 0 0"}));
  EXPECT_EQ(made, 2);
  handler->ArenaNpcClick(41247);
  EXPECT_EQ(options->opened.size(), 1u);
  // Any NPC of the arena maps takes the click from its talk.
  EXPECT_TRUE(handler->ArenaNpcClick(12345));
  // On map 15049 the server is asked instead, whichever NPC it is.
  map = 15049;
  EXPECT_TRUE(handler->ArenaNpcClick(12345));
  EXPECT_EQ(requests, (std::vector<std::string>{"1a"}));
  // Outside cross-server mode or off the arena maps the NPC talks as ever.
  crossServer = false;
  EXPECT_FALSE(handler->ArenaNpcClick(41246));
  crossServer = true;
  map = 15045;
  EXPECT_FALSE(handler->ArenaNpcClick(41246));
  EXPECT_EQ(requests.size(), 1u);
  ClearRegisteredWindows();
  EXPECT_EQ(handler->Windows.IndexOf(options), -1);
  SetRequestSink(nullptr);
}

}  // namespace
}  // namespace xv
