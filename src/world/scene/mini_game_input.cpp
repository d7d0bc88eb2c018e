// The window manager's scene input of kinds 3 (mini-game) and 4 (dice), handed to the scene
// controller's routing.
#include <utility>

#include "ui/input_dispatch.h"
#include "world/scene/mini_game_host.h"

namespace xv {
namespace {

void Mouse(MiniGameInputEvent::Kind kind, MouseButton button, ShiftState shift, int x, int y) {
  MiniGameInputEvent e;
  e.kind = kind;
  e.button = button;
  e.shift = shift;
  e.x = x;
  e.y = y;
  MiniGameSceneEvent(e);
}

void Key(MiniGameInputEvent::Kind kind, std::uint16_t& key, ShiftState shift) {
  MiniGameInputEvent e;
  e.kind = kind;
  e.key = key;
  e.shift = shift;
  e.keyOut = &key;
  MiniGameSceneEvent(e);
}

}  // namespace

void RegisterMiniGameSceneInputs() {
  SceneInput game;
  game.mouseDown = [](MouseButton b, ShiftState s, int x, int y) { Mouse(MiniGameInputEvent::Press, b, s, x, y); };
  game.mouseUp = [](MouseButton b, ShiftState s, int x, int y) { Mouse(MiniGameInputEvent::Release, b, s, x, y); };
  game.mouseMove = [](ShiftState s, int x, int y) { Mouse(MiniGameInputEvent::Move, MouseButton::mbLeft, s, x, y); };
  game.keyDown = [](std::uint16_t& key, ShiftState s) { Key(MiniGameInputEvent::KeyDown, key, s); };
  game.keyUp = [](std::uint16_t& key, ShiftState s) { Key(MiniGameInputEvent::KeyUp, key, s); };
  RegisterSceneInput(kSceneMiniGame, std::move(game));
  // Kind 4: the right press before the windows, the left press on nothing at all, every release
  // and move.
  SceneInput dice;
  dice.mouseDown = [](MouseButton b, ShiftState s, int x, int y) { Mouse(MiniGameInputEvent::Press, b, s, x, y); };
  dice.pressOnNothing = [](MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::mbLeft) Mouse(MiniGameInputEvent::Press, b, s, x, y);
  };
  dice.mouseUp = [](MouseButton b, ShiftState s, int x, int y) { Mouse(MiniGameInputEvent::Release, b, s, x, y); };
  dice.mouseMove = [](ShiftState s, int x, int y) { Mouse(MiniGameInputEvent::Move, MouseButton::mbLeft, s, x, y); };
  RegisterSceneInput(kSceneOwnMouse, std::move(dice));
}

}  // namespace xv
