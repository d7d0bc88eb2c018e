// The window manager's seven input operations: each key and mouse event goes to the focused,
// hovered or dragged widget under the modal and pop-up rules, and presses that no window takes
// go to the scene of the current kind through the handlers that kind registered.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "platform/input.h"
#include "ui/qe_gr_basic.h"
#include "ui/scene_kinds.h"

namespace xv {

class Tqe_MenuHandler;
using platform::MouseButton;

// Clicks within this time of the click guard's tick (a battle's end) do not walk.
inline constexpr std::uint32_t kClickGuardMs = 250;
inline constexpr std::uint16_t kKeyCtrl = 17;
inline constexpr std::uint16_t kKeyDelete = 46;

// A scene kind's own input, called at the steps where the dispatch names that kind. Unset
// members are skipped. `active` says whether the kind's handling applies now (a battle running
// in kind 2); unset means yes.
struct SceneInput {
  std::function<bool()> active;
  std::function<void(std::uint16_t& key, ShiftState shift)> keyDown;
  std::function<void(std::uint16_t& key, ShiftState shift)> keyUp;
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> mouseDown;
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> mouseUp;
  std::function<void(ShiftState shift, int x, int y)> mouseMove;
  std::function<void()> dblClick;
  // A right press before the focus rules (the editors' right click).
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> rightPress;
  // A press outside modal state after the map-window rules (ship interior, light builder).
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> freePress;
  // A press on nothing at all: no window and no world object under the mouse.
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> pressOnNothing;
  // A left press on the ground that passed the ground-click rules; (mapX, mapY) is the map point
  // ((0, 0) in kinds that do not use one; the screen point in the sea-zone editor).
  std::function<void(MouseButton button, ShiftState shift, int mapX, int mapY)> groundClick;
};
void RegisterSceneInput(int sceneKind, SceneInput input);
void ClearSceneInputs();

// The pop-ups with press rules of their own.
enum class PopupKind : std::uint8_t { Plain, LookupList, DropDownList, RankPop };

// What the dispatch asks of the stage controller, the world, the battle and the feature
// windows above the toolkit. The client registers its implementation at start-up; without one
// there is no stage controller and every operation does nothing.
// The battle menus' input record: every press, release, move and key the window manager hands
// on (button 0 left, 1 right, 2 middle); `holdsPress` tells whether an open battle menu keeps
// the press from the windows and the world. Empty hooks: no battle menus.
struct BattleMenuInputHooks {
  std::function<void(int x, int y, std::uint8_t button)> press, release;
  std::function<void(int x, int y)> move;
  std::function<void(std::uint16_t key)> key;
  std::function<bool()> holdsPress;
};
BattleMenuInputHooks& BattleMenuInput();

class InputWorld {
 public:
  virtual ~InputWorld() = default;

  // The stage controller.
  virtual std::uint8_t Stage() { return 0; }
  virtual bool HandOverInProgress() { return false; }
  virtual void LeaveStage() {}
  virtual bool ServerSaving() { return false; }
  // The scene: its kind, none without a scene.
  virtual std::optional<int> SceneKind() { return std::nullopt; }

  // Keys: the assistant's hot keys (true: taken), the game hot keys (true: the handling
  // ends), the battle controls, the keys that come after the modal and mini-game rules (true:
  // the handling ends, as when the ship control window is the focus), key releases. The game
  // hot keys, the late keys and the keys after the text input run the table of
  // ui/game_hot_keys.h through the registered HotKeyWorld (none registered: no hot keys).
  virtual bool AssistantHotKey(std::uint16_t&, ShiftState) { return false; }
  virtual bool GameHotKeys(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift);
  virtual void BattleControlsKeyDown(std::uint16_t& key);
  virtual bool LateKeys(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift);
  // The keys of the last step, when no text input has the focus: page keys, arrows, the chat
  // input's focus.
  virtual void KeysAfterTextInput(Tqe_MenuHandler& m, std::uint16_t key, ShiftState shift);
  virtual void CtrlReleased() {}
  virtual void StopMapScroll() {}
  // The text inputs (the toolkit's editor and the memos above it) and their typed characters:
  // the editor and the general memo take the low byte, the other memos the whole code.
  virtual bool IsTextInput(const Tqe_GrBasic&) { return false; }
  virtual void TextInputChar(Tqe_GrBasic&, std::uint16_t) {}

  // Windows the rules name.
  virtual Tqe_GrBasic* ChatInput() { return nullptr; }  // the control bar's chat input
  virtual bool IsControlBarChatInput(const Tqe_GrBasic&) { return false; }
  virtual Tqe_GrBasic* MapWindow() { return nullptr; }
  virtual Tqe_GrBasic* WorldMapWindow() { return nullptr; }
  virtual Tqe_GrBasic* MazeMapWindow() { return nullptr; }
  virtual Tqe_GrBasic* MessageWindow() { return nullptr; }
  virtual void ClearChatLog() {}
  virtual void Notice(std::string_view) {}
  // The pop-ups of the layers above with rules of their own (the second kit's drop-down list
  // is known to the toolkit itself).
  virtual PopupKind KindOfPopup(const Tqe_GrBasic&) { return PopupKind::Plain; }
  virtual Tqe_GrBasic* LookupUpButton(const Tqe_GrBasic&) { return nullptr; }
  virtual Tqe_GrBasic* LookupDownButton(const Tqe_GrBasic&) { return nullptr; }
  virtual Tqe_GrBasic* LookupThumb(const Tqe_GrBasic&) { return nullptr; }

  // Mouse steps of the battle, the cursor modes and the feature windows, in the dispatch's
  // order. The battle controls' press answers whether the battle menu holds the modal state.
  virtual bool BattleControlsMouseDown(int x, int y, MouseButton button);
  virtual void BattleControlsMouseUp(int x, int y, MouseButton button);
  virtual void BattleControlsMouseMove(ShiftState shift, int x, int y);
  // Step 7's feature windows: the self-practice window (kind 45) and the crafting window (48).
  virtual bool SelfPracticeWindowExists() { return false; }
  virtual void StopSelfPractice() {}
  virtual bool CraftingWindowExists() { return false; }
  virtual void ClearCraftingWait() {}
  virtual bool SceneWorkPending() { return false; }
  virtual void SendWorkAction(std::uint8_t) {}
  virtual bool IsPlacedItemNpc(const HitObject*) { return false; }
  // True when the press is dropped because a practice or party-selection window holds the mouse.
  virtual bool PracticeHoldsMouse(const HitObject*) { return false; }
  // Gathering with a tool (scene kind 0, cursor kind 22): the whole rule; true ends the press.
  virtual bool GatheringPress(MouseButton, ShiftState, int, int) { return false; }
  // Advanced work running: the whole rule; true ends the press.
  virtual bool AdvancedWorkPress(MouseButton, ShiftState, int, int) { return false; }
  // A left press on a world object (ground item, NPC, cart, pet, horse, man, hall or home
  // object, ...): true when the object was one (the press is then the object's).
  virtual bool WorldLeftPress(HitObject*, ShiftState, int, int, bool /*modal*/) { return false; }
  virtual bool WorldRightPress(HitObject*, ShiftState, int, int, bool /*modal*/) { return false; }
  virtual void WorldDblClick(HitObject*) {}
  // A move in a scene that no held left button took, with the object under the mouse.
  virtual void AfterMouseMove(HitObject*) {}
  // Ground clicks: the scene's two input locks, the own character's state (busy: nothing; a
  // refusal: the notice to show), the map view's origin. The world keeps "no" for the busy value:
  // the own character keeps none, since nothing in the game sets one.
  virtual bool SceneInputLocked() { return false; }
  virtual bool OwnCharacterBusy() { return false; }
  virtual std::optional<Bytes> GroundClickRefusal() { return std::nullopt; }
  virtual int MapOriginX() { return 0; }
  virtual int MapOriginY() { return 0; }

  // Presses in target mode (ClickInCursorMode): the pending question's answer button, the
  // buttons that still take presses, and the furnace and advanced-skill rule (true: go on to
  // leave target mode). No cursor action ever holds a question (nothing sets the cursor's
  // `QuestionPending`), so the world leaves the answer to nothing.
  virtual void AnswerPendingQuestion() {}
  virtual bool TakesPressInTargetMode(const HitObject*) { return false; }
  virtual bool CursorModeFallback(std::int32_t) { return false; }

  // The clipboard's text as GBK bytes.
  virtual Bytes ClipboardText() { return {}; }
};

// The world's implementation; none (every operation does nothing) until registered.
void SetInputWorld(InputWorld* world);
InputWorld* GetInputWorld();

namespace menu_input {

void KeyDown(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift);
void KeyUp(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift);
void CharInput(Tqe_MenuHandler& m, std::uint16_t ch);
void MouseDown(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y);
void MouseUp(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y);
void MouseMove(Tqe_MenuHandler& m, ShiftState shift, int x, int y);
void DblClick(Tqe_MenuHandler& m);
// The toolkit's left-press routing offered to the mini-game scene.
void RouteLeftDown(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y);
void ClickLookupPopList(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y);
// A press while the cursor is in target mode; true when handled.
bool ClickInCursorMode(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y);

}  // namespace menu_input
}  // namespace xv
