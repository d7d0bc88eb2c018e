// The game's hot keys: the rows the window manager tests before a key reaches the widgets
// (interface toggles, the map, screenshots, quick buttons, function keys, game-master keys) and
// the late rows after the modal and mini-game rules (map scrolling, page keys, the chat input).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "platform/input.h"

namespace xv {

class InputWorld;
class Tqe_GrBasic;
class Tqe_MenuHandler;
using platform::ShiftState;

// Virtual key codes of the table.
inline constexpr std::uint16_t kKeyEscape = 27;
inline constexpr std::uint16_t kKeySpace = 32;
inline constexpr std::uint16_t kKeyPageUp = 33;
inline constexpr std::uint16_t kKeyPageDown = 34;
inline constexpr std::uint16_t kKeyEnd = 35;
inline constexpr std::uint16_t kKeyHome = 36;
inline constexpr std::uint16_t kKeyLeft = 37;
inline constexpr std::uint16_t kKeyUp = 38;
inline constexpr std::uint16_t kKeyRight = 39;
inline constexpr std::uint16_t kKeyDown = 40;
inline constexpr std::uint16_t kKeyF1 = 112;
inline constexpr std::uint16_t kKeyF4 = 115;
inline constexpr std::uint16_t kKeyF8 = 119;
inline constexpr std::uint16_t kKeyF9 = 120;
inline constexpr std::uint16_t kKeyF10 = 121;
inline constexpr std::uint16_t kKeyF11 = 122;
inline constexpr std::uint16_t kKeyF12 = 123;

// What the own character's state says about a leap (Alt+J).
struct OwnLeapState {
  bool onCart = false;
  bool aboard = false;
  bool busy = false;
  std::uint16_t equippedSlot3Item = 0;  // the first light-body word
  std::uint16_t equippedSlot9Item = 0;  // the second
  std::int32_t innerStrength = 0;
};

using HotKeyTextAnswer = std::function<void(bool ok, const Bytes& text)>;

// What the hot keys ask of the layers above the toolkit. The game's wiring registers its
// implementation; an answer it leaves out keeps the default beside it ("none", "no", nothing).
class HotKeyWorld {
 public:
  virtual ~HotKeyWorld() = default;

  // Who plays: the stage controller's game-master flag, the own character's id and map, the
  // running battle's kind.
  virtual bool GameMasterMode() { return false; }
  virtual std::optional<std::uint32_t> OwnId() { return std::nullopt; }
  virtual std::optional<std::int32_t> OwnMapId() { return std::nullopt; }
  virtual int BattleKind() { return 0; }
  virtual void AddNote(std::string_view /*text*/, int /*colour*/) {}

  // Esc: the six system buttons' Toggle; the control bar's expand, rows, display step and
  // second-log toggles; the battleground screen's camera lock.
  virtual void ToggleSystemButtons() {}
  virtual void ToggleControlBar() {}
  virtual void UnlockBattlegroundCamera() {}
  // Alt+F4, Alt+Space.
  virtual void RequestClose() {}
  virtual void CycleMessageWindowMode() {}
  // Ctrl+M: the map window's marks, the map request.
  virtual void ClearMapMarks() {}
  virtual void SendMapWindowRequest() {}
  // Alt+P.
  virtual void TakeScreenshot() {}
  // Alt+J: none without an own character.
  virtual std::optional<OwnLeapState> OwnLeap() { return std::nullopt; }
  virtual void StartLeap() {}
  // The GM command panel's target id (none without the panel or a target), its commands, and
  // the messages and effects of the replayed GM command (Alt+Z).
  virtual std::optional<std::int32_t> GmPanelTarget() { return std::nullopt; }
  virtual void SendGmCommand(std::int32_t /*id*/, std::uint8_t /*command*/) {}
  virtual void QueueMessage(const Bytes& /*message*/) {}
  virtual void SendGmItemCommand(std::int32_t /*id*/, std::uint8_t /*command*/, std::uint16_t /*value*/) {}
  virtual void StartGmBattle(std::int32_t /*id*/) {}
  // Command 19's display switches: the client's and the scene's ground switch are read by no
  // drawing; the senior masters' flip (`alsoScene`) also flips the NPC table's switch that hides
  // the NPCs 41000..41999 and applies every NPC's rules again.
  virtual void FlipGmDisplay(bool /*alsoScene*/) {}
  virtual void OpenGmPanel() {}
  virtual void FlipDebugDisplay() {}
  virtual void SendGmScene() {}
  // Function keys picking martial arts in battle.
  virtual void SelectSkillByHotKey(std::uint16_t /*key*/) {}
  virtual void SelectSkillByCtrlKey(std::uint16_t /*key*/) {}
  // The control bar (null when it does not exist): quick button n's command (none without the
  // button) and its press, hot-key cell n's right press, the Ctrl-held flag, the page keys.
  virtual Tqe_GrBasic* ControlBar() { return nullptr; }
  virtual std::optional<std::int32_t> QuickButtonCommand(int /*n*/) { return std::nullopt; }
  virtual void PressQuickButton(int /*n*/) {}
  virtual void PressHotKeyCell(int /*n*/, int /*x*/, int /*y*/) {}
  virtual void SetCtrlHeld() {}
  virtual void ControlBarPageKey(std::uint16_t /*key*/, ShiftState /*shift*/) {}
  // Ctrl+1..5: a left press on system button 1..5.
  virtual void PressSystemButton(int /*index1to5*/) {}
  // The shared text prompt, and where the answers of the staff prompts go.
  virtual void AskText(std::string_view /*prompt*/, HotKeyTextAnswer /*answer*/) {}
  virtual void JumpAnswer(bool /*ok*/, const Bytes& /*text*/) {}
  virtual void EventTestAnswer(bool /*ok*/, const Bytes& /*text*/) {}
  virtual void HallTestAnswer(bool /*ok*/, const Bytes& /*text*/) {}
  // F12.
  virtual void ReloadFightSettings() {}
  virtual void ToggleAssistant() {}
  // The late keys: the ship control window (true: it is the focus and the handling ends), the
  // ship storage window's selection, the map view's and the editors' scrolling.
  virtual bool ShipControlKeyDown(std::uint16_t& /*key*/, ShiftState /*shift*/) { return false; }
  virtual void MoveShipStorageSelection(std::uint16_t /*arrowKey*/) {}
  // The own character's busy value (busy for 1..499) is set by nothing, so the arrows always
  // scroll.
  virtual bool OwnManBusy() { return false; }
  virtual bool ScrollByKeys() { return true; }
  virtual void ScrollMapView(std::uint8_t /*direction*/) {}
  virtual void ScrollEditorView(int /*sceneKind*/, std::uint8_t /*direction*/) {}
};

// The registered implementation; none (no hot keys at all) until the game sets one.
void SetHotKeyWorld(HotKeyWorld* world);
HotKeyWorld* GetHotKeyWorld();

namespace game_keys {

// The rows before the toolkit routing; true when the handling of the key ends.
bool GameHotKeys(Tqe_MenuHandler& m, InputWorld& in, HotKeyWorld& w, std::uint16_t& key, ShiftState shift);
// The rows after the battle's keys and before the focused text input; true when it ends.
bool LateKeys(Tqe_MenuHandler& m, InputWorld& in, HotKeyWorld& w, std::uint16_t& key, ShiftState shift);
// The rows after the focused text input: page keys, arrows, the chat input's focus.
void KeysAfterTextInput(Tqe_MenuHandler& m, InputWorld& in, HotKeyWorld& w, std::uint16_t key, ShiftState shift);

// The replay of the last GM command (Alt+Z) as the message it queues; none for the command
// bytes that build nothing here and for fields that do not fit the message.
std::optional<Bytes> GmReplayMessage(const Tqe_MenuHandler& m, std::uint32_t ownId);

}  // namespace game_keys
}  // namespace xv
