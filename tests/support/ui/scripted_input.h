// Mouse input scripted as the null platform's events and run through the window manager's input
// operations, with a frame (hover step and paint of all windows) after each event, as the game
// loop does. While it lives it is the dispatch's world: the world stage, no scene.
#pragma once

#include <cstdint>

#include "platform/input.h"
#include "ui/input_dispatch.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {

class ScriptedInput : public InputWorld {
 public:
  ScriptedInput() { SetInputWorld(this); }
  ~ScriptedInput() override { SetInputWorld(nullptr); }
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  std::uint8_t Stage() override { return 3; }

  void Move(int x, int y) { Push(platform::InputKind::MouseMove, platform::MouseButton::mbLeft, x, y); }
  // A move to the point, then the press there.
  void Press(int x, int y, platform::MouseButton button = platform::MouseButton::mbLeft) {
    Move(x, y);
    Push(platform::InputKind::MouseDown, button, x, y);
  }
  void Release(int x, int y, platform::MouseButton button = platform::MouseButton::mbLeft) {
    Move(x, y);
    Push(platform::InputKind::MouseUp, button, x, y);
  }
  // Press at one point, move to the other, release there.
  void DragAndDrop(int x0, int y0, int x1, int y1) {
    Press(x0, y0);
    Move((x0 + x1) / 2, (y0 + y1) / 2);
    Release(x1, y1);
  }

  static void Frame(Tqe_MenuHandler& m) {
    m.TrackHover();
    m.PaintWindows();
  }

  // Every event pushed so far, each followed by a frame.
  void Run(Tqe_MenuHandler& m) {
    while (auto event = input.Poll()) {
      switch (event->kind) {
        case platform::InputKind::MouseMove:
          menu_input::MouseMove(m, event->shift, event->x, event->y);
          break;
        case platform::InputKind::MouseDown:
          menu_input::MouseDown(m, event->button, event->shift, event->x, event->y);
          break;
        case platform::InputKind::MouseUp:
          menu_input::MouseUp(m, event->button, event->shift, event->x, event->y);
          break;
        default:
          break;
      }
      Frame(m);
    }
  }

  platform::NullInput input;

 private:
  void Push(platform::InputKind kind, platform::MouseButton button, int x, int y) {
    input.Push(platform::InputEvent::Mouse(kind, button, 0, x, y));
  }
};

}  // namespace xv::test
