// The routing of scene kinds 3 and 4: each frame's step and drawing and the window manager's
// mouse and key events handed to the running mini-game by its number's row, the presses on the
// chat line and on windows shown over the game, and the dice handles by DiceKind.
#include <array>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "screens/qe_control_form.h"
#include "ui/input_dispatch.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;
using platform::MouseButton;

// The masks build on one another: kTD is 1 + 2 = 3, kTDL adds 4 for 7, kTDLU adds 16 for 23. kDL
// leaves the tick out, so a game whose row starts from it gets no Tick from the frame step and has
// to advance in Draw or in its input calls.
constexpr std::uint16_t kTD = kRouteTick | kRouteDraw;
constexpr std::uint16_t kTDL = kTD | kRouteLeftPress;
constexpr std::uint16_t kTDLU = kTDL | kRouteLeftRelease;
constexpr std::uint16_t kDL = kRouteDraw | kRouteLeftPress;

// The chat input's line on the control bar.
constexpr std::int32_t kChatLeft = 281, kChatTop = 581, kChatRight = 617, kChatBottom = 595;
constexpr std::uint16_t kKeyInsert = 45;
// During a game no other key is passed on to a focused editor.
constexpr std::uint16_t kEditorKeys[] = {8, 13, 37, 39};

// An initializer_list does not own its numbers, so rows stay local to BuildRoutes and only the
// finished array leaves it.
struct RouteRow {
  std::initializer_list<std::int32_t> ids;
  std::uint16_t route;
};

// Spreads the rows into one mask per game number, so that a lookup is a single index. Each id must
// lie in 0..64, since the write below is not range-checked, and should stand in one row only: a
// later row would replace the earlier mask, not add to it.
std::array<std::uint16_t, kLastMiniGame + 1> BuildRoutes() {
  const RouteRow rows[] = {
      {{1, 62}, kTDLU},
      {{2, 18, 46}, kTDL},
      {{3}, kTD},
      {{4}, kTDL | kRouteRightPress | kRouteOverlay},
      {{5, 25, 64}, kTDLU},
      {{6, 26, 51, 63}, kTDLU},
      {{7, 49}, kTDLU},
      {{8}, kTDL},
      {{9, 19}, kTDLU | kRouteKeyDown},
      {{11, 53}, kTDLU},
      {{12, 54}, kTDL},
      {{13}, kTDLU},
      {{14, 47, 48, 52, 60}, kTDLU | kRouteKeyDown},
      {{15}, kDL | kRouteLeftRelease | kRouteMove | kRouteKeyDown | kRouteKeyUp},
      {{16}, kTDL | kRouteRightPress},
      {{20}, kTD | kRouteKeyDown},
      {{21, 22, 23, 29, 30, 61, 31, 36, 39}, kDL},
      {{24, 33, 34, 35, 50}, kTDLU | kRouteOverlay},
      {{27}, kTD | kRouteKeyDown | kRouteKeyUp},
      {{28}, kTD | kRouteKeyDown},
      {{32}, kTDL},
      {{37}, kDL | kRouteLeftRelease | kRouteMove},
      {{38}, kDL | kRouteRightPress | kRouteLeftRelease | kRouteMove},
      {{55}, kTDL | kRouteMove},
      {{56}, kTDL},
      {{57}, kTD | kRouteRightPress | kRouteMove},
      {{58}, kTD | kRouteMove},
      {{59}, kTD},
  };
  // The braces zero the array. Numbers in no row, such as 0, 10, 17 and 40..45, therefore keep 0
  // and receive nothing.
  std::array<std::uint16_t, kLastMiniGame + 1> routes{};
  for (const RouteRow& row : rows)
    for (const std::int32_t id : row.ids) routes[static_cast<std::size_t>(id)] = row.route;
  return routes;
}

// The running game, when its number's row has the column.
IMiniGame* Routed(std::int32_t number, std::uint16_t column) {
  // The row decides before the object is looked up. Game 3 has mask 3, and 3 & kRouteLeftPress (4)
  // is 0, so its left presses stop here even while it runs. Past this test the result can still be
  // null, between games.
  if ((MiniGameRouteOf(number) & column) == 0) return nullptr;
  return RunningMiniGame();
}

// Calls `call` on the running game when its number's row has the column.
template <class Call>
void ForRouted(std::int32_t number, std::uint16_t column, Call call) {
  if (IMiniGame* game = Routed(number, column)) {
    // The guard must live across the whole call. A game may end itself inside it, and its object
    // then has to stay alive until the outermost game call has returned.
    MiniGameCall guard;
    call(*game);
  }
}

// The game-choice board's title of a number: entries 1..9, then 11..16, then 18..32.
std::string_view TitleOf(std::int32_t number) {
  // The title list has no gaps for 10 and 17, so the offset grows after each: 9 gives 8, 11 gives
  // 9, 16 gives 14, 18 gives 15 and 32 gives 29. Numbers outside the three ranges keep -1.
  std::int32_t index = -1;
  if (number >= 1 && number <= 9) index = number - 1;
  if (number >= 11 && number <= 16) index = number - 2;
  if (number >= 18 && number <= 32) index = number - 3;
  return MiniGameNames.Contains(index) ? MiniGameNames[index] : std::string_view();
}

Tqe_SceneCtrl* SceneOfKind(int kind) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && scene->SceneKind == kind ? scene : nullptr;
}

}  // namespace

std::uint16_t MiniGameRouteOf(std::int32_t number) {
  // Built once, at the first call; later calls only read it.
  static const std::array<std::uint16_t, kLastMiniGame + 1> routes = BuildRoutes();
  // Any number may be asked for; the check has to come before the unchecked index.
  if (number < 0 || number > kLastMiniGame) return 0;
  return routes[static_cast<std::size_t>(number)];
}

void DrawMiniGamePlaceholder(std::int32_t number) {
  // Both the target picture and the text drawer are needed; without either the frame goes by
  // undrawn.
  if (!ScreenPicturesExist() || !ChineseExists()) return;
  std::string title(TitleOf(number));
  // With no board title the number itself identifies the game, for example 33 after the general
  // word and a space.
  if (title.empty()) title = std::string("小游戏"_gbk) + ' ' + std::to_string(number);
  constexpr std::int32_t kTitleColour = 0xFFE0;
  // The text starts 20 pixels inside the game area, at screen point 94, 24.
  Chinese().DrawStringLargeToPic(kGameAreaLeft + 20, kGameAreaTop + 20, 0, kTitleColour, 0, 600, 20, title,
                                 ScreenPic(), 1);
}

void Tqe_SceneCtrl::MiniGameTick() {
  ForRouted(MiniGameId, kRouteTick, [&](IMiniGame& game) { game.Tick(); });
}

void Tqe_SceneCtrl::MiniGameDraw() {
  ForRouted(MiniGameId, kRouteDraw, [&](IMiniGame& game) { game.Draw(); });
}

void Tqe_SceneCtrl::MiniGameDrawOverlay() {
  ForRouted(MiniGameId, kRouteOverlay, [&](IMiniGame& game) { game.DrawOverlay(); });
}

// A right press goes to the game alone. A left press goes to the game first and then, whether or
// not the game used it, to the chat line or the windows. Other buttons are dropped.
void Tqe_SceneCtrl::MiniGameMouseDown(MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == MouseButton::mbRight) {
    ForRouted(MiniGameId, kRouteRightPress, [&](IMiniGame& game) { game.MouseDown(button, shift, x, y); });
    return;
  }
  if (button != MouseButton::mbLeft) return;
  ForRouted(MiniGameId, kRouteLeftPress, [&](IMiniGame& game) { game.MouseDown(button, shift, x, y); });
  Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  // The right and bottom edges are exclusive: x 281..616 and y 581..594 count as the line.
  const bool onChatLine = x >= kChatLeft && x < kChatRight && y >= kChatTop && y < kChatBottom;
  Tqe_ControlForm* bar = ControlForm();
  // The game's press may have ended it, back into the scene kind it started from.
  if (onChatLine && (shift & platform::ssCtrl) == 0 && SceneKind != kSceneShipInterior && bar != nullptr &&
      bar->Visible && bar->ChatInput != nullptr) {
    // Returning here keeps the press that focused the chat input from also being routed to the
    // windows.
    m->SetFocusControl(bar->ChatInput);
    return;
  }
  menu_input::RouteLeftDown(*m, button, shift, x, y);
}

void Tqe_SceneCtrl::MiniGameMouseUp(MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != MouseButton::mbLeft) return;
  ForRouted(MiniGameId, kRouteLeftRelease, [&](IMiniGame& game) { game.MouseUp(button, shift, x, y); });
}

void Tqe_SceneCtrl::MiniGameMouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y) {
  ForRouted(MiniGameId, kRouteMove, [&](IMiniGame& game) { game.MouseMove(shift, x, y); });
}

// The key is a reference shared by all steps: the game sees it first, and the tests below work on
// whatever value the game left in it.
void Tqe_SceneCtrl::MiniGameKeyDown(std::uint16_t& key, platform::ShiftState shift) {
  ForRouted(MiniGameId, kRouteKeyDown, [&](IMiniGame& game) { game.KeyDown(key, shift); });
  constexpr platform::ShiftState kAllThree = platform::ssShift | platform::ssAlt | platform::ssCtrl;
  // All three modifiers must be down together; two of them fail the comparison, while further bits
  // in the shift state do not matter.
  if ((MiniGameId == 9 || MiniGameId == 19) && key == kKeyInsert && (shift & kAllThree) == kAllThree) {
    const MiniGameHostPorts& ports = MiniGameHostPortSet();
    // An unset permission port counts as a refusal.
    if (ports.needleCounterKeyAllowed && ports.needleCounterKeyAllowed() && ports.raiseNeedleCounter)
      ports.raiseNeedleCounter();
  }
  Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr || m->Focus == nullptr || dynamic_cast<Tqe_Editor*>(m->Focus) == nullptr) return;
  for (const std::uint16_t editorKey : kEditorKeys) {
    if (key != editorKey) continue;
    // The return also ends the search, so a key the editor changes, say from 8 to 13, is not
    // matched again by a later entry and delivered twice.
    m->Focus->KeyDown(key, shift);
    return;
  }
}

void Tqe_SceneCtrl::MiniGameKeyUp(std::uint16_t& key, platform::ShiftState shift) {
  ForRouted(MiniGameId, kRouteKeyUp, [&](IMiniGame& game) { game.KeyUp(key, shift); });
}

// --- dice ---

namespace {

std::array<DiceHandlePorts, 2>& DicePorts() {
  static std::array<DiceHandlePorts, 2> ports;
  return ports;
}

// Gives null for any other kind, so drawing and input quietly do nothing, whereas
// DiceHandlePortSet throws for it.
const DiceHandlePorts* DiceOf(std::int32_t kind) {
  return kind == 0 || kind == 1 ? &DicePorts()[static_cast<std::size_t>(kind)] : nullptr;
}

}  // namespace

DiceHandlePorts& DiceHandlePortSet(std::int32_t diceKind) {
  if (diceKind != 0 && diceKind != 1) throw RangeError("dice kind");
  return DicePorts()[static_cast<std::size_t>(diceKind)];
}

// Empties the functions but leaves the array in place, so references from DiceHandlePortSet stay
// valid.
void ResetDiceHandlePorts() { DicePorts() = {}; }

void Tqe_SceneCtrl::DiceDraw() {
  if (const DiceHandlePorts* dice = DiceOf(DiceKind); dice && dice->draw) dice->draw();
}

// The button is passed on unfiltered; the port has to tell left from right itself.
void Tqe_SceneCtrl::DiceMouseDown(MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) {
  if (const DiceHandlePorts* dice = DiceOf(DiceKind); dice && dice->mouseDown) dice->mouseDown(button, shift, x, y);
}

void Tqe_SceneCtrl::DiceMouseUp(MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) {
  if (const DiceHandlePorts* dice = DiceOf(DiceKind); dice && dice->mouseUp) dice->mouseUp(button, shift, x, y);
}

void Tqe_SceneCtrl::DiceMouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y) {
  if (const DiceHandlePorts* dice = DiceOf(DiceKind); dice && dice->mouseMove) dice->mouseMove(shift, x, y);
}

// --- installation ---

void MiniGameSceneEvent(const MiniGameInputEvent& e) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  // Both flags are taken before any call. A press that ends the game may change SceneKind, and
  // testing it again afterwards could hand the same press to the dice as well.
  const bool game = scene->SceneKind == kSceneMiniGame;
  const bool dice = scene->SceneKind == kSceneDice;
  // The event is const, so the handlers work on a copy of the key.
  std::uint16_t key = e.key;
  switch (e.kind) {
    case MiniGameInputEvent::Press:
      if (game) scene->MiniGameMouseDown(e.button, e.shift, e.x, e.y);
      if (dice) scene->DiceMouseDown(e.button, e.shift, e.x, e.y);
      break;
    case MiniGameInputEvent::Release:
      if (game) scene->MiniGameMouseUp(e.button, e.shift, e.x, e.y);
      if (dice) scene->DiceMouseUp(e.button, e.shift, e.x, e.y);
      break;
    case MiniGameInputEvent::Move:
      if (game) scene->MiniGameMouseMove(e.shift, e.x, e.y);
      if (dice) scene->DiceMouseMove(e.shift, e.x, e.y);
      break;
    case MiniGameInputEvent::KeyDown:
      if (game) scene->MiniGameKeyDown(key, e.shift);
      break;
    case MiniGameInputEvent::KeyUp:
      if (game) scene->MiniGameKeyUp(key, e.shift);
      break;
  }
  // Hands the key back as the game and the editor left it; mouse events carry no keyOut. In a dice
  // scene the key returns unchanged.
  if (e.keyOut != nullptr) *e.keyOut = key;
}

void InstallMiniGameHost() {
  // The hook looks the controller up on each tick and holds no pointer, so it survives the
  // controller being destroyed and created again. ResetSceneHooks clears it, after which this must
  // be called again for games to tick.
  SceneHookSet().miniGameTick = [] {
    if (Tqe_SceneCtrl* scene = SceneOfKind(kSceneMiniGame)) scene->MiniGameTick();
  };
  RegisterMiniGameSceneInputs();
}

}  // namespace xv
