/*
 * Runs a pressed key through ordered rows of tests at three points: GameHotKeys, LateKeys and
 * KeysAfterTextInput. The InputWorld methods pass the key to these with the registered
 * HotKeyWorld; without one the key counts as unhandled. In the first two, true ends the handling,
 * while some rows act and let the key go on, so the order of rows decides what a key combination
 * does. Effects go out through HotKeyWorld, while focus, the modal flag and the last GM command's
 * fields are read from the menu handler.
 */
#include "ui/game_hot_keys.h"

#include <initializer_list>

#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "ui/input_dispatch.h"
#include "ui/qe_cursor.h"
#include "ui/qe_gr_basic.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

// Not owned. Each use tests it for null alone, so it must be set back to null before the world it
// points to is destroyed.
HotKeyWorld* g_hotKeyWorld = nullptr;

constexpr std::uint32_t kWorldStage = 3;
constexpr std::int32_t kAttackCursor = 10, kFightCursor = 2, kGatherCursor = 22;
constexpr int kFarmRegion = 95;
constexpr int kBattlegroundKind = 19;
// Quick button commands that work by key whatever the cursor, the modal flag or the control bar
// say.
constexpr std::int32_t kAlwaysPressedCommands[] = {1010, 2024};
constexpr std::uint16_t kLeapSlot3Item = 45307, kLeapSlot9Item = 26099;
constexpr std::int32_t kLeapInnerStrength = 4;
constexpr std::uint8_t kGmTargetCommand = 3;
// The texts of the GM panel; a replay never sends more than a panel text could be.
constexpr std::size_t kMaxGmTextBytes = 255;

bool Has(ShiftState shift, platform::ShiftBits bit) { return (shift & bit) != 0; }
bool InRange(std::uint16_t key, std::uint16_t first, std::uint16_t last) { return key >= first && key <= last; }
bool IsArrow(std::uint16_t key) { return InRange(key, kKeyLeft, kKeyDown); }

// Both ends count. A missing id is in no range, which closes the staff rows to anyone without
// game-master mode.
bool IdIn(std::optional<std::uint32_t> id, std::uint32_t first, std::uint32_t last) {
  return id && *id >= first && *id <= last;
}
bool IdIsOneOf(std::optional<std::uint32_t> id, std::initializer_list<std::uint32_t> ids) {
  if (!id) return false;
  for (std::uint32_t one : ids)
    if (*id == one) return true;
  return false;
}
// The staff of the scene prompts (F10, F11) and of the hall test keys (End, Home).
bool ScenePromptStaff(std::optional<std::uint32_t> id) { return IdIn(id, 0, 1100) || IdIn(id, 2750001, 2750005); }
bool HallTestStaff(std::optional<std::uint32_t> id) { return IdIn(id, 4, 6) || IdIsOneOf(id, {1018, 1020}); }

bool ControlBarShown(HotKeyWorld& w) {
  const Tqe_GrBasic* bar = w.ControlBar();
  return bar != nullptr && bar->Visible;
}

bool CursorArmed() {
  const Tqe_Cursor* cursor = GameCursor();
  return cursor != nullptr && cursor->Armed;
}

// The answers look the world up when they come, so one that comes after the world is gone
// reaches nobody.
void AnswerJump(bool ok, const Bytes& text) {
  if (HotKeyWorld* w = GetHotKeyWorld()) w->JumpAnswer(ok, text);
}
void AnswerEventTest(bool ok, const Bytes& text) {
  if (HotKeyWorld* w = GetHotKeyWorld()) w->EventTestAnswer(ok, text);
}
void AnswerHallTest(bool ok, const Bytes& text) {
  if (HotKeyWorld* w = GetHotKeyWorld()) w->HallTestAnswer(ok, text);
}

void OpenMapByKey(Tqe_MenuHandler& m, InputWorld& in, HotKeyWorld& w) {
  // The region is the map id without its last two digits: 9512 / 100 = 95 is refused, 9600 / 100 =
  // 96 is not. An unknown own map is let through.
  if (const auto map = w.OwnMapId(); map && *map / 100 == kFarmRegion) {
    w.AddNote("农场内无法使用地图"_gbk, 0);
    return;
  }
  // Without a map window nothing is open for the next key to close.
  if (Tqe_GrBasic* window = in.MapWindow()) {
    m.MapOpenedByKey = true;
    m.SetFocusControl(window);
    w.ClearMapMarks();
  }
  w.SendMapWindowRequest();
}

void LeapByKey(Tqe_MenuHandler& m, InputWorld& in, HotKeyWorld& w) {
  // These refusals are silent; the note below is kept for a character who could leap but lacks the
  // strength.
  if (in.SceneKind() != kSceneTileMap || BattleExists() || m.ModalFlag != 0 || CursorArmed()) return;
  const std::optional<OwnLeapState> own = w.OwnLeap();
  if (!own || own->onCart || own->aboard || own->busy) return;
  // One of the two items is enough by itself. Without them the strength must exceed 4, so 4 fails
  // and 5 passes.
  if (own->equippedSlot3Item == kLeapSlot3Item || own->equippedSlot9Item == kLeapSlot9Item ||
      own->innerStrength > kLeapInnerStrength) {
    w.StartLeap();
    if (Tqe_GrBasic* bar = w.ControlBar()) m.SetFocusControl(bar);
  } else {
    w.AddNote("内力不足"_gbk, 0);
  }
}

Bytes GmNotice(std::uint8_t command) {
  Bytes text;
  text += "使用了GM 特异功能 "_gbk;
  // A command without a name in the table leaves the bare prefix as the note.
  if (GmCommandNames.Contains(command)) text += GmCommandNames[command];
  return text;
}

// Tested before a value is cut to 16 bits: 65535 passes, but 65536 would go out as 0 and -1 as
// 65535.
bool FitsWord(std::int32_t value) { return value >= 0 && value <= 0xFFFF; }

// A command takes one of two routes. GmReplayMessage builds a message to queue for most of them;
// it returns nothing for 10, 17 and 19, which the switch carries out through calls of their own.
// The two sets must stay apart, or a command would be noted and sent twice. Values that do not fit
// end the replay without a note.
void ReplayGmCommand(const Tqe_MenuHandler& m, HotKeyWorld& w, std::uint32_t ownId) {
  const std::uint8_t command = m.GmCommand;
  if (const std::optional<Bytes> message = game_keys::GmReplayMessage(m, ownId)) {
    w.AddNote(GmNotice(command), 2);
    w.QueueMessage(*message);
  }
  switch (command) {
    case 10:
      if (!FitsWord(m.GmArg2)) return;
      w.AddNote(GmNotice(command), 2);
      w.SendGmItemCommand(m.GmArg1, command, static_cast<std::uint16_t>(m.GmArg2));
      return;
    case 17:
      w.AddNote(GmNotice(command), 2);
      w.StartGmBattle(m.GmArg1);
      return;
    case 19:
      w.AddNote(GmNotice(command), 2);
      w.FlipGmDisplay(ownId >= 300 && ownId <= 400);
      return;
    default:
      return;
  }
}

// n runs from 1 to 8, for F1 to F8. A button that does not exist has no command and nothing is
// pressed.
void PressQuickButtonByKey(Tqe_MenuHandler& m, HotKeyWorld& w, int n) {
  const std::optional<std::int32_t> command = w.QuickButtonCommand(n);
  if (!command) return;
  bool press = false;
  for (std::int32_t always : kAlwaysPressedCommands) press = press || *command == always;
  if (!press) {
    const Tqe_Cursor* cursor = GameCursor();
    // A cursor that does not exist counts as free, so the press then depends on the modal flag and
    // the control bar.
    const bool cursorFree = cursor == nullptr || (!cursor->Armed && !cursor->TargetMode && cursor->Kind != kGatherCursor);
    press = cursorFree && m.ModalFlag == 0 && ControlBarShown(w);
  }
  if (press) w.PressQuickButton(n);
}

}  // namespace

void SetHotKeyWorld(HotKeyWorld* world) { g_hotKeyWorld = world; }
HotKeyWorld* GetHotKeyWorld() { return g_hotKeyWorld; }

bool InputWorld::GameHotKeys(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift) {
  HotKeyWorld* w = GetHotKeyWorld();
  return w != nullptr && game_keys::GameHotKeys(m, *this, *w, key, shift);
}
bool InputWorld::LateKeys(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift) {
  HotKeyWorld* w = GetHotKeyWorld();
  return w != nullptr && game_keys::LateKeys(m, *this, *w, key, shift);
}
void InputWorld::KeysAfterTextInput(Tqe_MenuHandler& m, std::uint16_t key, ShiftState shift) {
  if (HotKeyWorld* w = GetHotKeyWorld()) game_keys::KeysAfterTextInput(m, *this, *w, key, shift);
}

namespace game_keys {

bool GameHotKeys(Tqe_MenuHandler& m, InputWorld& in, HotKeyWorld& w, std::uint16_t& key, ShiftState shift) {
  const bool alt = Has(shift, platform::ssAlt), ctrl = Has(shift, platform::ssCtrl);
  const bool worldStage = in.Stage() == kWorldStage;
  const bool scene = in.SceneKind().has_value();
  const bool battle = BattleExists();
  const bool gm = w.GameMasterMode();
  // Looked up in game-master mode alone, so that each row below that tests ownId fails for other
  // players.
  const std::optional<std::uint32_t> ownId = gm ? w.OwnId() : std::nullopt;

  // Escape ends here on every stage, even where it toggles nothing.
  if (key == kKeyEscape) {
    if (worldStage) {
      w.ToggleSystemButtons();
      w.ToggleControlBar();
      if (battle && w.BattleKind() == kBattlegroundKind) w.UnlockBattlegroundCamera();
    }
    return true;
  }
  if (key == kKeyF4 && alt) w.RequestClose();  // and on as F4
  if (key == kKeySpace && alt) {
    w.CycleMessageWindowMode();
    return true;
  }
  if (key == 'M' && ctrl && !battle) {
    OpenMapByKey(m, in, w);
    return true;
  }
  if (key == 'P' && alt && scene) {
    w.TakeScreenshot();
    return true;
  }
  if (key == 'J' && alt && scene) {
    LeapByKey(m, in, w);
    return true;
  }
  if (key == 'T' && alt && gm && scene) {
    if (const std::optional<std::int32_t> target = w.GmPanelTarget()) w.SendGmCommand(*target, kGmTargetCommand);
    return true;
  }
  // IdIn is false for a missing id, so *ownId is read only when there is one.
  if (key == 'Z' && alt && IdIn(ownId, 90, 400)) ReplayGmCommand(m, w, *ownId);  // goes on
  if (key == kKeyCtrl) {
    // Ctrl is used up only when it changes the attack cursor; otherwise it goes on and can reach
    // LateKeys, which sets the held flag.
    if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->Kind == kAttackCursor) {
      cursor->SetKind(kFightCursor);
      return true;
    }
  }
  // Must stand before the quick buttons, which take F1 to F8 whatever else is held. In battle
  // Alt+F3 picks a skill here, while plain F3 falls through to button 3. With both Alt and Ctrl
  // down, Alt wins.
  if (InRange(key, kKeyF1, kKeyF12) && battle) {
    if (alt) {
      w.SelectSkillByHotKey(key);
      return true;
    }
    if (ctrl) {
      w.SelectSkillByCtrlKey(key);
      return true;
    }
  }
  if (InRange(key, kKeyF1, kKeyF8)) {
    // Turns the key code into a button number from 1: F1 gives 112 - 112 + 1 = 1, F8 gives 119 -
    // 112 + 1 = 8.
    PressQuickButtonByKey(m, w, key - kKeyF1 + 1);
    return true;
  }
  if (key == kKeyF9 && gm && IdIn(ownId, 70, 400)) {
    w.OpenGmPanel();
    return true;
  }
  // Both ids lie outside 70 to 400, so the row above does not take the key from them.
  if (key == kKeyF9 && IdIsOneOf(ownId, {1069, 2170896})) w.FlipDebugDisplay();  // goes on
  if (key == kKeyF10 && scene && ScenePromptStaff(ownId)) {
    w.AskText("场景号码-X-Y"_gbk, AnswerJump);
    return true;
  }
  if (key == kKeyF11 && scene && ScenePromptStaff(ownId)) {
    w.AskText("EvtNO:", AnswerEventTest);
    // In battle the key goes on to the battle's controls.
    if (!battle) return true;
  }
  if (key == kKeyF12 && worldStage) {
    if (gm) w.ReloadFightSettings();
    w.ToggleAssistant();
    return true;
  }
  // Stands before the Ctrl row, so with Alt and Ctrl both held the hot-key cell wins while the
  // control bar shows. The digit's code less '0' is the cell number: '3' gives 51 - 48 = 3.
  if (InRange(key, '1', '8') && alt && worldStage && ControlBarShown(w)) {
    w.PressHotKeyCell(key - '0', m.MouseX, m.MouseY);
    return true;
  }
  if (InRange(key, '1', '5') && ctrl && !battle && !in.SelfPracticeWindowExists() && m.ModalFlag == 0) {
    w.PressSystemButton(key - '0');
    return true;
  }
  if (key == kKeyEnd && HallTestStaff(ownId) && !battle) w.AskText("总坛场景-秒数"_gbk, AnswerHallTest);  // goes on
  if (key == kKeyHome && HallTestStaff(ownId) && !battle) w.SendGmScene();                            // goes on
  return false;
}

// Setting the held flag does not end the handling; the ship control window's answer alone decides
// that.
bool LateKeys(Tqe_MenuHandler&, InputWorld& in, HotKeyWorld& w, std::uint16_t& key, ShiftState shift) {
  if (key == kKeyCtrl && in.SceneKind()) w.SetCtrlHeld();
  return w.ShipControlKeyDown(key, shift);
}

void KeysAfterTextInput(Tqe_MenuHandler& m, InputWorld& in, HotKeyWorld& w, std::uint16_t key, ShiftState shift) {
  const bool ctrl = Has(shift, platform::ssCtrl);
  const std::optional<int> kind = in.SceneKind();
  // Without a visible control bar, Ctrl with an arrow is not a page key and goes on to the arrow
  // rows below.
  if (ctrl && (key == kKeyPageUp || key == kKeyPageDown || IsArrow(key)) && ControlBarShown(w)) {
    w.ControlBarPageKey(key, shift);
    return;
  }
  if (IsArrow(key) && kind == kSceneShipInterior) {
    w.MoveShipStorageSelection(key);
    return;
  }
  if (IsArrow(key) && kind && !w.OwnManBusy()) {
    // Map view: 1 down, 2 right, 3 up, 4 left; the editors: 1 up, 2 down, 3 left, 4 right.
    constexpr std::uint8_t kMapDirection[] = {4, 3, 2, 1};
    // Both tables are indexed by key - kKeyLeft and rely on the codes running left, up, right,
    // down from 37 to 40. Up is 38, index 1, which gives 3 for the map and 1 for the editors.
    constexpr std::uint8_t kEditorDirection[] = {3, 1, 4, 2};
    const auto arrow = static_cast<std::size_t>(key - kKeyLeft);
    // The call is made even when scrolling by keys is off, with 0 as the direction.
    w.ScrollMapView(w.ScrollByKeys() ? kMapDirection[arrow] : 0);
    if (kind == kSceneHallEditor || kind == kSceneHomeEditor || kind == kSceneSeaZoneEditor)
      w.ScrollEditorView(*kind, kEditorDirection[arrow]);
    return;
  }
  // Typing with nothing focused starts a chat line; the character itself follows as its own
  // event.
  if (ctrl || !ControlBarShown(w) || kind == kSceneShipInterior) return;
  // A focused text input keeps the focus; any other focused widget loses it to the chat input.
  if (m.Focus != nullptr && in.IsTextInput(*m.Focus)) return;
  if (Tqe_GrBasic* chat = in.ChatInput()) m.SetFocusControl(chat);
}

// The message is the letter s, a 32-bit number, the command byte and then whatever fields the
// command has, with low bytes first. Command 5 with GmArg1 258 and GmArg2 7 gives s, 2 1 0 0, 5, 7
// 0, 1: nine bytes. A field that does not fit yields no message instead of a shortened one.
std::optional<Bytes> GmReplayMessage(const Tqe_MenuHandler& m, std::uint32_t ownId) {
  const std::uint8_t command = m.GmCommand;
  const bool textFits = m.GmText.size() <= kMaxGmTextBytes;
  // Narrower than the 90 to 400 that may press Alt+Z: an id of 250 can replay command 5 but gets
  // nothing for 12 or 13.
  const bool ownStaff = ownId >= 90 && ownId <= 100;
  Bytes out("s");
  const auto put32 = [&out](std::int32_t v) {
    // Shifted as unsigned so that a negative number keeps its bit pattern: -1 becomes four bytes
    // of 255.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
  };
  const auto put16 = [&out](std::int32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  const auto put8 = [&out](int v) { out += static_cast<char>(v & 0xFF); };
  switch (command) {
    case 5:
      if (!FitsWord(m.GmArg2)) return std::nullopt;
      put32(m.GmArg1), put8(command), put16(m.GmArg2), put8(1);
      return out;
    case 8:
      if (!textFits) return std::nullopt;
      put32(m.GmArg1), put8(command);
      return out + m.GmText;
    case 9:
      // Commands 9, 14 and 16 carry a fixed number where the others put GmArg1.
      put32(8), put8(command);
      return out;
    case 12:
      if (!ownStaff || !FitsWord(m.GmArg2)) return std::nullopt;
      put32(m.GmArg1), put8(command), put16(m.GmArg2), put8(m.GmByte);
      return out;
    case 13:
      if (!ownStaff || !textFits) return std::nullopt;
      put32(m.GmArg1), put8(command);
      return out + m.GmText;
    case 14:
      if (!textFits) return std::nullopt;
      put32(0), put8(command);
      return out + m.GmText;
    case 16:
      put32(15), put8(command);
      return out;
    case 18:
    case 21:
      // Sent under the number below: 18 goes out as 17 and 21 as 20. The note still names the
      // command as it was given, since GmNotice gets the unchanged byte.
      put32(m.GmArg1), put8(command - 1);
      return out;
    case 1: case 2: case 3: case 4: case 6: case 7: case 11: case 15: case 20:
      put32(m.GmArg1), put8(command);
      return out;
    default:
      return std::nullopt;
  }
}

}  // namespace game_keys
}  // namespace xv
