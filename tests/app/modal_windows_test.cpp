// Every window the window registry makes, opened where it goes modal, lets the player out again by
// input: Esc, or a press where one of its buttons is drawn (a window without buttons: a press on
// what it draws for the purpose). The windows draw with the sample world's menu pictures, since a
// button whose picture is missing is neither drawn nor pressed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "features/economy/rov_weap_power_add.h"
#include "make_sample_data/sample_data.h"
#include "resources/qe_cache_pic_db.h"
#include "tests/app/wired_game.h"
#include "ui/game_clock.h"
#include "ui/game_hot_keys.h"
#include "ui/input_dispatch.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using platform::MouseButton;

// One frame of the window manager as the game's frame runs it: the hover step, the paint (where
// windows claim the mouse and some make themselves modal again), the picture cache's ageing and
// the queues.
void Frame(Tqe_MenuHandler& m) {
  FrameClock += 20;
  m.TrackHover();
  m.PaintWindows();
  CachePicDB().AgeCache();
  m.ProcessQueues();
}

// Every registered window taken away and the modal state ended, for the next kind.
void Dismiss(Tqe_MenuHandler& m) {
  if (m.ModalFlag != 0) m.SetModal(false, m.ModalWindow);
  for (int k = 0; k < static_cast<int>(RegisteredWindow::kCount); ++k)
    if (std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(static_cast<RegisteredWindow>(k)))
      m.QueueFree(std::move(window));
  m.ProcessQueues();
}

void VisibleButtons(Tqe_GrBasic& w, std::vector<Tqe_Button*>& out) {
  for (std::int32_t i = 0; i < w.Children.Count(); ++i) {
    Tqe_GrBasic* child = w.Children.Items(i);
    if (child == nullptr || !child->Visible) continue;
    if (auto* button = dynamic_cast<Tqe_Button*>(child)) out.push_back(button);
    VisibleButtons(*child, out);
  }
}

// A press and release at (x, y) with the pointer moved there first; true when the modal state is
// over a moment later (a pressed button may act once its pressed look is over, 250 ms).
bool PressEndsTheModalState(Tqe_MenuHandler& m, int x, int y) {
  menu_input::MouseMove(m, 0, x, y);
  Frame(m);
  menu_input::MouseDown(m, MouseButton::mbLeft, 0, x, y);
  menu_input::MouseUp(m, MouseButton::mbLeft, 0, x, y);
  for (int frame = 0; frame < 20; ++frame) Frame(m);
  return m.ModalFlag == 0;
}

// The windows whose way out is a press on what they draw, not a button: the point.
const std::map<RegisteredWindow, std::pair<int, int>>& DrawnWaysOut() {
  // The profession choice's first path line.
  static const std::map<RegisteredWindow, std::pair<int, int>> points{{RegisteredWindow::ProfessionPath, {330, 252}}};
  return points;
}

// How the player leaves the modal window: "Esc", "a press at (x, y)", or empty when nothing does.
std::string WayOut(Tqe_MenuHandler& m, RegisteredWindow which) {
  Tqe_GrBasic* modal = m.ModalWindow;
  std::uint16_t escape = kKeyEscape;
  menu_input::KeyDown(m, escape, 0);
  menu_input::KeyUp(m, escape, 0);
  Frame(m);
  Frame(m);
  if (m.ModalFlag == 0) return "Esc";
  std::vector<std::pair<int, int>> points;
  std::vector<Tqe_Button*> buttons;
  VisibleButtons(*modal, buttons);
  for (const Tqe_Button* button : buttons) {
    const WidgetRect r = button->ScreenRect();
    points.emplace_back((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  if (const auto drawn = DrawnWaysOut().find(which); drawn != DrawnWaysOut().end()) points.push_back(drawn->second);
  // A press that leaves the window open leaves it as it was for the next one.
  for (const auto& [x, y] : points) {
    if (m.ModalFlag == 0 || m.ModalWindow != modal) break;
    if (PressEndsTheModalState(m, x, y)) return "a press at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }
  return {};
}

TEST(ModalWindows, EveryRegisteredWindowThatGoesModalLetsThePlayerOut) {
  test::WiredGame game(fixture::RecordStage::World, [](const test::TempDir& folder) {
    folder.Write("pic/menu.mrg", sample::SampleMenuArchive(sample::kDefaultFont));
  });
  // The game makes the picture cache with its display, which the wired game has not.
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
  CachePicDB().SetSurfaceBudget(MenuSurfaceBudgetFor(2).bytes, false);
  // The world's set-up made the refreshable storage before the pictures were there: made again,
  // as the game makes it, with them.
  BuildStagePart(*StageCtrl(), StagePart::WorldBank);
  Tqe_MenuHandler& m = *MenuHandler();
  int modal = 0;
  // The openers' two values choose a window's kind or mode; these reach each modal one.
  for (const auto& [a, b] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{4, 4}}) {
    for (int k = 0; k < static_cast<int>(RegisteredWindow::kCount); ++k) {
      const auto which = static_cast<RegisteredWindow>(k);
      if (!WindowKindRegistered(which) || EnsureWindow(which) == nullptr) continue;
      OpenWindow(which, a, b);
      Frame(m);
      Frame(m);
      if (m.ModalFlag != 0 && m.ModalWindow != nullptr) {
        ++modal;
        const std::string name = typeid(*m.ModalWindow).name();
        EXPECT_NE(WayOut(m, which), "") << "window kind " << k << " (" << name << ") opened with " << a << ", " << b;
      }
      Dismiss(m);
    }
  }
  EXPECT_GT(modal, 0);
  DestroyCachePicDB();
}

// The windows drawn on the tall "psn001" panel (363 x 483) take every press on it, the panel's
// part below their buttons too: none reaches the map under the window.
TEST(ModalWindows, TheWindowsOnTheTallPanelTakeEveryPressOnIt) {
  test::WiredGame game(fixture::RecordStage::World, [](const test::TempDir& folder) {
    folder.Write("pic/menu.mrg", sample::SampleMenuArchive(sample::kDefaultFont));
  });
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
  CachePicDB().SetSurfaceBudget(MenuSurfaceBudgetFor(2).bytes, false);
  Tqe_MenuHandler& m = *MenuHandler();
  struct Case {
    const char* name;
    std::function<Tqe_GrBasic*()> open;
  };
  const auto registered = [](RegisteredWindow which, int a) {
    return [which, a]() -> Tqe_GrBasic* {
      EnsureWindow(which);
      OpenWindow(which, a, 0);
      return WindowInstance(which);
    };
  };
  const Case cases[] = {
      {"feeding", registered(RegisteredWindow::HolyBeastFeed, 0)},
      {"inlay 1", registered(RegisteredWindow::Inlay, 1)},
      {"inlay 2", registered(RegisteredWindow::Inlay, 2)},
      {"inlay 3", registered(RegisteredWindow::Inlay, 3)},
      {"necklace upgrade", registered(RegisteredWindow::ZoneCompound, 0)},
      {"weapon upgrade", [] { Trov_WeapPowerAdd::Open(); return static_cast<Tqe_GrBasic*>(WeapPowerAdd()); }},
  };
  for (const Case& c : cases) {
    Tqe_GrBasic* window = c.open();
    ASSERT_NE(window, nullptr) << c.name;
    Frame(m);
    // Low on the panel, left of the buttons at row 385..415 and below them.
    for (const auto& [dx, dy] : {std::pair{30, 400}, std::pair{180, 470}}) {
      menu_input::MouseMove(m, 0, window->Left + dx, window->Top + dy);
      Frame(m);
      const auto* hit = dynamic_cast<const Tqe_GrBasic*>(m.Hit);
      bool inside = false;
      for (const Tqe_GrBasic* w = hit; w != nullptr && !inside; w = w->Parent) inside = w == window;
      EXPECT_TRUE(inside) << c.name << " at (" << dx << ", " << dy << ")";
    }
    Dismiss(m);
    Trov_WeapPowerAdd::CloseAndFree();
    m.ProcessQueues();
  }
  DestroyCachePicDB();
}

}  // namespace
}  // namespace xv
