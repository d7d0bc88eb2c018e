// The game hot keys: every row of the table with its condition and whether the key goes on,
// the late keys, the GM replay's messages and the prompts' answers, against a recording world.
#include "ui/game_hot_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/input_dispatch.h"
#include "ui/qe_cursor.h"
#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;
using platform::ssAlt;
using platform::ssCtrl;
using platform::ssShift;

// Adds nothing to the form; it gives the fixture a type it can hold as a member or create as a
// child.
class Widget : public Tqe_Form {};

// Makes an owning string of the GBK bytes, so that expected log lines can be joined with +.
std::string Text(std::string_view gbk) { return std::string(gbk); }

// Answers as set, records every request as one line.
class KeysWorld : public InputWorld, public HotKeyWorld {
 public:
  // The stage, the scene and who plays.
  std::uint8_t stage = 3;
  // The defaults describe the ordinary case: a tile map, no GM mode, no battle, nothing busy. A
  // test changes just what its condition needs.
  std::optional<int> scene = kSceneTileMap;
  bool gm = false;
  std::optional<std::uint32_t> ownId = 500;
  std::optional<std::int32_t> mapId = 100;
  int battleKind = 0;
  bool selfPractice = false;
  // The windows.
  Tqe_GrBasic* mapWindow = nullptr;
  Tqe_GrBasic* bar = nullptr;
  Tqe_GrBasic* chat = nullptr;
  // Given for whatever button number is asked. 5 gets no exception from the key rules, unlike
  // 1010, which still works while modal, and 2024, which still works with the bar hidden.
  std::optional<std::int32_t> quickCommand = 5;
  std::optional<std::int32_t> gmTarget;
  // Filled from the start, because the rows write through it with w.leap-> and an empty optional
  // must not be dereferenced.
  std::optional<OwnLeapState> leap = OwnLeapState{};
  bool busy = false, scrollByKeys = true, shipFocus = false;
  std::vector<std::string> log;
  HotKeyTextAnswer lastAnswer;

  // Joins the log with "; ", so one comparison checks the requests, their arguments and their
  // order. An empty result means that nothing was requested.
  std::string Calls() const {
    std::string all;
    for (const std::string& line : log) all += (all.empty() ? "" : "; ") + line;
    return all;
  }

  // InputWorld
  std::uint8_t Stage() override { return stage; }
  std::optional<int> SceneKind() override { return scene; }
  Tqe_GrBasic* MapWindow() override { return mapWindow; }
  Tqe_GrBasic* ChatInput() override { return chat; }
  // Compares addresses: the widget set as chat is the one text input this world knows.
  bool IsTextInput(const Tqe_GrBasic& w) override { return &w == chat; }
  bool SelfPracticeWindowExists() override { return selfPractice; }

  // HotKeyWorld
  bool GameMasterMode() override { return gm; }
  std::optional<std::uint32_t> OwnId() override { return ownId; }
  std::optional<std::int32_t> OwnMapId() override { return mapId; }
  int BattleKind() override { return battleKind; }
  void AddNote(std::string_view text, int colour) override {
    log.push_back("notice " + std::string(text) + " " + std::to_string(colour));
  }
  void ToggleSystemButtons() override { log.push_back("system buttons"); }
  void ToggleControlBar() override { log.push_back("control bar"); }
  void UnlockBattlegroundCamera() override { log.push_back("camera"); }
  void RequestClose() override { log.push_back("close"); }
  void CycleMessageWindowMode() override { log.push_back("message mode"); }
  void ClearMapMarks() override { log.push_back("map marks"); }
  void SendMapWindowRequest() override { log.push_back("map request"); }
  void TakeScreenshot() override { log.push_back("screenshot"); }
  std::optional<OwnLeapState> OwnLeap() override { return leap; }
  void StartLeap() override { log.push_back("leap"); }
  std::optional<std::int32_t> GmPanelTarget() override { return gmTarget; }
  void SendGmCommand(std::int32_t id, std::uint8_t command) override {
    log.push_back("gm command " + std::to_string(id) + " " + std::to_string(command));
  }
  // Writes each byte as two hex digits, so that unprintable bytes can be compared: 's' 02 01 00 00
  // 04 becomes 730201000004. The loop variable is unsigned, since a byte from 0x80 up could
  // otherwise be negative and index before the digit string.
  void QueueMessage(const Bytes& message) override {
    std::string hex;
    for (unsigned char c : message) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
    log.push_back("queue " + hex);
  }
  void SendGmItemCommand(std::int32_t id, std::uint8_t command, std::uint16_t value) override {
    log.push_back("gm item " + std::to_string(id) + " " + std::to_string(command) + " " + std::to_string(value));
  }
  void StartGmBattle(std::int32_t id) override { log.push_back("gm battle " + std::to_string(id)); }
  void FlipGmDisplay(bool alsoScene) override { log.push_back(alsoScene ? "gm display and scene" : "gm display"); }
  void OpenGmPanel() override { log.push_back("gm panel"); }
  void FlipDebugDisplay() override { log.push_back("debug display"); }
  void SendGmScene() override { log.push_back("gm scene"); }
  void SelectSkillByHotKey(std::uint16_t key) override { log.push_back("skill " + std::to_string(key)); }
  void SelectSkillByCtrlKey(std::uint16_t key) override { log.push_back("ctrl skill " + std::to_string(key)); }
  Tqe_GrBasic* ControlBar() override { return bar; }
  std::optional<std::int32_t> QuickButtonCommand(int) override { return quickCommand; }
  void PressQuickButton(int n) override { log.push_back("quick " + std::to_string(n)); }
  void PressHotKeyCell(int n, int x, int y) override {
    log.push_back("cell " + std::to_string(n) + " at " + std::to_string(x) + "," + std::to_string(y));
  }
  void SetCtrlHeld() override { log.push_back("ctrl held"); }
  void ControlBarPageKey(std::uint16_t key, ShiftState) override { log.push_back("page " + std::to_string(key)); }
  void PressSystemButton(int n) override { log.push_back("system button " + std::to_string(n)); }
  // Keeps the answer instead of calling it, so that a test can reply later, even after the
  // registered world has changed. Only the latest prompt's answer is held.
  void AskText(std::string_view prompt, HotKeyTextAnswer answer) override {
    log.push_back("ask " + std::string(prompt));
    lastAnswer = std::move(answer);
  }
  void JumpAnswer(bool ok, const Bytes& text) override { log.push_back("jump " + std::to_string(ok) + " " + text); }
  void EventTestAnswer(bool ok, const Bytes& text) override { log.push_back("event " + std::to_string(ok) + " " + text); }
  void HallTestAnswer(bool ok, const Bytes& text) override { log.push_back("hall " + std::to_string(ok) + " " + text); }
  void ReloadFightSettings() override { log.push_back("fight settings"); }
  void ToggleAssistant() override { log.push_back("assistant"); }
  // Leaves the key as it is and just reports, through shipFocus, whether the ship's control took
  // it.
  bool ShipControlKeyDown(std::uint16_t&, ShiftState) override { return shipFocus; }
  void MoveShipStorageSelection(std::uint16_t key) override { log.push_back("ship storage " + std::to_string(key)); }
  bool OwnManBusy() override { return busy; }
  bool ScrollByKeys() override { return scrollByKeys; }
  void ScrollMapView(std::uint8_t d) override { log.push_back("scroll " + std::to_string(d)); }
  void ScrollEditorView(int kind, std::uint8_t d) override {
    log.push_back("editor " + std::to_string(kind) + " " + std::to_string(d));
  }
};

// Sets up a UI system with a null cursor device, two windows owned by the fixture, and one
// recording world registered in both roles. The battle hook reads the battle member, so a test
// enters or leaves battle by assigning it.
class HotKeysTest : public ::testing::Test {
 protected:
  HotKeysTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // Fetched after CreateUiSystem, which is what makes the manager.
    m = MenuHandler();
    for (Widget* w : {&barWindow, &mapWindow}) {
      m->AddWindow(w);
      w->Visible = true;
    }
    chatInput = &barWindow.NewChild<Widget>();
    world.bar = &barWindow;
    world.chat = chatInput;
    SetBattleExistsHook([this] { return battle; });
    SetInputWorld(&world);
    SetHotKeyWorld(&world);
  }
  // The hook, the registered worlds and the scene inputs may refer to this object, so they are
  // cleared before its members go. The windows are members too and are destroyed before scope, so
  // the manager has to let go of them first. The null check covers a manager that is already gone.
  ~HotKeysTest() override {
    SetHotKeyWorld(nullptr);
    SetInputWorld(nullptr);
    SetBattleExistsHook({});
    ClearSceneInputs();
    if (MenuHandler() != nullptr)
      for (Widget* w : {&barWindow, &mapWindow}) MenuHandler()->RemoveWindow(w);
  }

  // The world is passed twice because it plays both the InputWorld and the HotKeyWorld part. True
  // means that the key ends here, false that it goes on to later handlers.
  bool Run(std::uint16_t key, ShiftState shift) { return game_keys::GameHotKeys(*m, world, world, key, shift); }

  // Declared first, so that it is built before the other members and destroyed after them.
  test::ToolkitScope scope;
  Tqe_MenuHandler* m = nullptr;
  KeysWorld world;
  Widget barWindow, mapWindow;
  Widget* chatInput = nullptr;
  bool battle = false;
};

// One key press with its expected outcome. set runs after the defaults are restored and makes the
// row's condition true; ends is the expected return value, and calls is the whole expected log.
struct Row {
  const char* what;
  std::uint16_t key;
  ShiftState shift;
  std::function<void(KeysWorld&, Tqe_MenuHandler&, bool& battle)> set;
  bool ends;
  std::string calls;
};

const auto kPlain = [](KeysWorld&, Tqe_MenuHandler&, bool&) {};
// Returns a setter that holds the id by value, so it stays valid inside the table. It sets both
// the mode and the id, because the GM keys depend on the two together.
const auto kGm = [](std::uint32_t id) {
  return [id](KeysWorld& w, Tqe_MenuHandler&, bool&) {
    w.gm = true;
    w.ownId = id;
  };
};
const auto kInBattle = [](KeysWorld&, Tqe_MenuHandler&, bool& battle) { battle = true; };
const auto kModal = [](KeysWorld&, Tqe_MenuHandler& m, bool&) { m.ModalFlag = 1; };

// Ending a key and acting on it are separate results. F3 while modal or Alt+J on a cart ends with
// an empty log: the key is swallowed. Ctrl+6 also logs nothing but goes on. The other way round,
// Home for GM id 1020 makes its request and still goes on.
TEST_F(HotKeysTest, EveryRowWithItsConditionAndWhetherTheKeyGoesOn) {
  // The 0 after the text is the colour; the notices of the GM replay carry 2 instead.
  const std::string farm = "notice " + Text("农场内无法使用地图"_gbk) + " 0";
  const std::string noStrength = "notice " + Text("内力不足"_gbk) + " 0";
  // Function keys come as key codes, F1 being 112, so code 114 presses quick button 3 and 116
  // button 5. In battle, Alt or Ctrl with such a key selects a skill instead and passes the raw
  // code on, as in "skill 116". One press can make two requests: Alt+F4 asks to close and also
  // presses quick button 4, but while modal only the close is left.
  const std::vector<Row> rows = {
      {"Esc outside the world stage", 27, 0, [](KeysWorld& w, auto&, bool&) { w.stage = 2; }, true, ""},
      {"Esc", 27, 0, kPlain, true, "system buttons; control bar"},
      {"Esc in a battleground battle", 27, 0,
       [](KeysWorld& w, auto&, bool& b) { b = true, w.battleKind = 19; }, true, "system buttons; control bar; camera"},
      {"Alt+F4 with F4's quick button", 115, ssAlt, kPlain, true, "close; quick 4"},
      {"Alt+F4 while modal", 115, ssAlt, kModal, true, "close"},
      {"Alt+Space", 32, ssAlt, kPlain, true, "message mode"},
      {"Ctrl+M in battle", 'M', ssCtrl, kInBattle, false, ""},
      {"Ctrl+M on a farm", 'M', ssCtrl, [](KeysWorld& w, auto&, bool&) { w.mapId = 9517; }, true, farm},
      {"Ctrl+M without a map window", 'M', ssCtrl, kPlain, true, "map request"},
      {"Alt+P without a scene", 'P', ssAlt, [](KeysWorld& w, auto&, bool&) { w.scene.reset(); }, false, ""},
      {"Alt+P", 'P', ssAlt, kPlain, true, "screenshot"},
      {"Alt+J with the first light-body item", 'J', ssAlt,
       [](KeysWorld& w, auto&, bool&) { w.leap->equippedSlot3Item = 45307; }, true, "leap"},
      {"Alt+J with the second", 'J', ssAlt, [](KeysWorld& w, auto&, bool&) { w.leap->equippedSlot9Item = 26099; },
       true, "leap"},
      {"Alt+J with inner strength 5", 'J', ssAlt, [](KeysWorld& w, auto&, bool&) { w.leap->innerStrength = 5; }, true,
       "leap"},
      {"Alt+J with inner strength 4", 'J', ssAlt, [](KeysWorld& w, auto&, bool&) { w.leap->innerStrength = 4; }, true,
       noStrength},
      {"Alt+J on a cart", 'J', ssAlt, [](KeysWorld& w, auto&, bool&) { w.leap->onCart = true; }, true, ""},
      {"Alt+J in a picture scene", 'J', ssAlt, [](KeysWorld& w, auto&, bool&) { w.scene = kScenePicture; }, true, ""},
      {"Alt+J in battle", 'J', ssAlt, kInBattle, true, ""},
      {"Alt+T without a panel target", 'T', ssAlt, kGm(100), true, ""},
      {"Alt+T with one", 'T', ssAlt,
       [](KeysWorld& w, auto&, bool&) { w.gm = true, w.gmTarget = 4711; }, true, "gm command 4711 3"},
      {"Alt+Z replays and goes on", 'Z', ssAlt,
       [](KeysWorld& w, Tqe_MenuHandler& m, bool&) { w.gm = true, w.ownId = 90, m.GmCommand = 4, m.GmArg1 = 258; },
       false, "notice " + Text("使用了GM 特异功能 断线"_gbk) + " 2; queue 730201000004"},
      {"Alt+Z for own id 401", 'Z', ssAlt,
       [](KeysWorld& w, Tqe_MenuHandler& m, bool&) { w.gm = true, w.ownId = 401, m.GmCommand = 4; }, false, ""},
      {"Ctrl with the attack cursor", 17, ssCtrl, [](KeysWorld&, auto&, bool&) { GameCursor()->SetKind(10); }, true,
       ""},
      {"Ctrl with another cursor", 17, ssCtrl, kPlain, false, ""},
      {"Alt+F5 in battle", 116, ssAlt, kInBattle, true, "skill 116"},
      {"Ctrl+F12 in battle", 123, ssCtrl, kInBattle, true, "ctrl skill 123"},
      {"Alt+F5 outside battle presses the quick button", 116, ssAlt, kPlain, true, "quick 5"},
      {"F3 while modal", 114, 0, kModal, true, ""},
      {"F3 with command 1010 while modal", 114, 0,
       [](KeysWorld& w, Tqe_MenuHandler& m, bool&) { w.quickCommand = 1010, m.ModalFlag = 1; }, true, "quick 3"},
      {"F3 with command 2024 and the bar hidden", 114, 0,
       [](KeysWorld& w, Tqe_MenuHandler&, bool&) { w.quickCommand = 2024, w.bar->Visible = false; }, true, "quick 3"},
      {"F3 with the bar hidden", 114, 0, [](KeysWorld& w, auto&, bool&) { w.bar->Visible = false; }, true, ""},
      {"F3 with the gathering cursor", 114, 0, [](KeysWorld&, auto&, bool&) { GameCursor()->SetKind(22); }, true, ""},
      {"F3 in target mode", 114, 0, [](KeysWorld&, auto&, bool&) { GameCursor()->TargetMode = true; }, true, ""},
      {"F3 with an armed action", 114, 0, [](KeysWorld&, auto&, bool&) { GameCursor()->Armed = true; }, true, ""},
      {"F9 for GM id 70", 120, 0, kGm(70), true, "gm panel"},
      {"F9 for id 70 without the GM switch", 120, 0, [](KeysWorld& w, auto&, bool&) { w.ownId = 70; }, false, ""},
      {"F9 for GM id 1069 goes on", 120, 0, kGm(1069), false, "debug display"},
      {"F9 for GM id 2170896 goes on", 120, 0, kGm(2170896), false, "debug display"},
      {"F10 for GM id 1100", 121, 0, kGm(1100), true, "ask " + Text("场景号码-X-Y"_gbk)},
      {"F10 for GM id 2750005", 121, 0, kGm(2750005), true, "ask " + Text("场景号码-X-Y"_gbk)},
      {"F10 for GM id 1101", 121, 0, kGm(1101), false, ""},
      {"F11 outside battle ends", 122, 0, kGm(5), true, "ask EvtNO:"},
      {"F11 in battle goes on", 122, 0,
       [](KeysWorld& w, auto&, bool& b) { w.gm = true, w.ownId = 5, b = true; }, false, "ask EvtNO:"},
      {"F12", 123, 0, kPlain, true, "assistant"},
      {"F12 in GM mode", 123, 0, kGm(5000), true, "fight settings; assistant"},
      {"F12 outside the world stage", 123, 0, [](KeysWorld& w, auto&, bool&) { w.stage = 2; }, false, ""},
      {"Alt+8", '8', ssAlt, [](KeysWorld&, Tqe_MenuHandler& m, bool&) { m.MouseX = 12, m.MouseY = 34; }, true,
       "cell 8 at 12,34"},
      {"Alt+1 with the bar hidden", '1', ssAlt, [](KeysWorld& w, auto&, bool&) { w.bar->Visible = false; }, false, ""},
      {"Ctrl+5", '5', ssCtrl, kPlain, true, "system button 5"},
      {"Ctrl+6", '6', ssCtrl, kPlain, false, ""},
      {"Ctrl+1 in battle", '1', ssCtrl, kInBattle, false, ""},
      {"Ctrl+1 with the self-practice window", '1', ssCtrl,
       [](KeysWorld& w, auto&, bool&) { w.selfPractice = true; }, false, ""},
      {"Ctrl+1 while modal", '1', ssCtrl, kModal, false, ""},
      {"End for GM id 4 goes on", 35, 0, kGm(4), false, "ask " + Text("总坛场景-秒数"_gbk)},
      {"End in battle", 35, 0, [](KeysWorld& w, auto&, bool& b) { w.gm = true, w.ownId = 4, b = true; }, false, ""},
      {"Home for GM id 1020 goes on", 36, 0, kGm(1020), false, "gm scene"},
      {"Home for GM id 7", 36, 0, kGm(7), false, ""},
      {"a letter", 'A', 0, kPlain, false, ""},
  };
  for (const Row& row : rows) {
    // Assigning over world keeps its address, so the registered pointers stay good, but it clears
    // bar and chat, which are set again below.
    world = KeysWorld{};
    world.bar = &barWindow;
    world.chat = chatInput;
    // The window, the manager, the cursor and the battle flag live outside world, so a row's
    // changes to them would carry over. A bar left hidden, for instance, would make later quick
    // button rows log nothing.
    barWindow.Visible = true;
    m->ModalFlag = 0;
    m->MouseX = m->MouseY = 0;
    m->GmCommand = 0;
    GameCursor()->SetKind(0);
    GameCursor()->TargetMode = false;
    GameCursor()->Armed = false;
    battle = false;
    // Has to come after the resets, which would otherwise undo the row's condition.
    row.set(world, *m, battle);
    std::uint16_t key = row.key;
    // EXPECT rather than ASSERT, so that the remaining rows still run; row.what names the one that
    // failed.
    EXPECT_EQ(Run(key, row.shift), row.ends) << row.what;
    EXPECT_EQ(world.Calls(), row.calls) << row.what;
  }
  EXPECT_EQ(GameCursor()->Kind, 0);
}

// Without GM mode no GM key does anything, whatever the own id.
TEST_F(HotKeysTest, GameMasterKeysNeedGameMasterMode) {
  // These ids do open GM keys once the mode is on, for example 4 for End, 90 for Alt+Z, 1069 for
  // F9 and 1100 for F10. A refusal here therefore comes from the mode and not from the id.
  for (const std::uint32_t id : {4u, 90u, 100u, 1069u, 1100u}) {
    world.ownId = id;
    // A panel target and a replay command are supplied, so that Alt+T and Alt+Z do not stay quiet
    // merely for lack of one.
    world.gmTarget = 1;
    m->GmCommand = 1;
    for (const auto& [key, shift] : std::vector<std::pair<std::uint16_t, ShiftState>>{
             {'T', ssAlt}, {'Z', ssAlt}, {120, 0}, {121, 0}, {122, 0}, {35, 0}, {36, 0}}) {
      EXPECT_FALSE(Run(key, shift)) << key << " for " << id;
    }
  }
  EXPECT_EQ(world.Calls(), "");
}

// Without a map window the key just sends the request and MapOpenedByKey stays false. With one,
// the key shows and focuses it, sets the flag, clears the marks and then sends the request. The
// log at the end holds both presses: one entry from the first, two from the second.
TEST_F(HotKeysTest, MapKeyOpensTheMapWindowOnlyWhenThereIsOne) {
  EXPECT_TRUE(Run('M', ssCtrl));
  EXPECT_FALSE(m->MapOpenedByKey);
  world.mapWindow = &mapWindow;
  // The fixture made this window visible, so it is hidden first to prove that the key shows it.
  mapWindow.Visible = false;
  EXPECT_TRUE(Run('M', ssCtrl));
  EXPECT_TRUE(m->MapOpenedByKey);
  EXPECT_EQ(m->Focus, &mapWindow);
  EXPECT_TRUE(mapWindow.Visible);
  EXPECT_EQ(world.Calls(), "map request; map marks; map request");
}

// The leap focuses the control bar; the prompts' answers go to the world registered when they
// come, and to nobody once none is.
TEST_F(HotKeysTest, LeapFocusAndPromptAnswers) {
  // Enough to leap without either light-body item: the table above puts the limit between 4,
  // refused, and 5, accepted.
  world.leap->innerStrength = 9;
  Run('J', ssAlt);
  EXPECT_EQ(m->Focus, &barWindow);
  world.gm = true;
  world.ownId = 5;
  // F10, F11 and End each ask their own prompt, and the same reply must reach a different handler:
  // jump, event and hall. Each prompt is answered before the next key, since the next prompt
  // replaces lastAnswer. The test stays out of battle, where End asks nothing.
  for (const std::uint16_t key : {121, 122, 35}) {
    Run(static_cast<std::uint16_t>(key), 0);
    world.lastAnswer(true, "12-3-4");
  }
  EXPECT_EQ(world.Calls(), "leap; ask " + Text("场景号码-X-Y"_gbk) + "; jump 1 12-3-4; ask EvtNO:; event 1 12-3-4; ask " +
                               Text("总坛场景-秒数"_gbk) + "; hall 1 12-3-4");
  world.log.clear();
  SetHotKeyWorld(nullptr);
  world.lastAnswer(true, "1");
  EXPECT_EQ(world.Calls(), "");
}

// The plain Ctrl key is reported as handled only once the ship's control takes it, which works
// here even with no scene set. The three calls together leave a single "ctrl held" in the log.
TEST_F(HotKeysTest, LateKeys) {
  std::uint16_t ctrl = 17;
  EXPECT_FALSE(game_keys::LateKeys(*m, world, world, ctrl, ssCtrl));
  world.scene.reset();
  EXPECT_FALSE(game_keys::LateKeys(*m, world, world, ctrl, ssCtrl));
  world.shipFocus = true;
  EXPECT_TRUE(game_keys::LateKeys(*m, world, world, ctrl, ssCtrl));
  EXPECT_EQ(world.Calls(), "ctrl held");

  // Like Row, but without an expected return value: for these keys only the requests are checked.
  struct After {
    const char* what;
    std::uint16_t key;
    ShiftState shift;
    std::function<void(KeysWorld&)> set;
    std::string calls;
  };
  // The map view and the editors number directions differently: Up is 3 for the map but 1 for an
  // editor, Right is 2 and 4, Down is 1 and 2. An editor scene gets both calls, the map's first.
  // With the scroll option off the map is still called, with 0. In the ship the raw key code moves
  // the storage selection instead, and nothing scrolls.
  const std::vector<After> rows = {
      {"Ctrl+PageUp", 33, ssCtrl, [](KeysWorld&) {}, "page 33"},
      {"Ctrl+Right", 39, ssCtrl, [](KeysWorld&) {}, "page 39"},
      {"Ctrl+Up with the bar hidden scrolls", 38, ssCtrl, [](KeysWorld& w) { w.bar->Visible = false; }, "scroll 3"},
      {"Up", 38, 0, [](KeysWorld&) {}, "scroll 3"},
      {"Down", 40, 0, [](KeysWorld&) {}, "scroll 1"},
      {"Right", 39, 0, [](KeysWorld&) {}, "scroll 2"},
      {"Left", 37, 0, [](KeysWorld&) {}, "scroll 4"},
      {"Left without the scroll option", 37, 0, [](KeysWorld& w) { w.scrollByKeys = false; }, "scroll 0"},
      {"Up in the hall editor", 38, 0, [](KeysWorld& w) { w.scene = kSceneHallEditor; }, "scroll 3; editor 7 1"},
      {"Right in the home editor", 39, 0, [](KeysWorld& w) { w.scene = kSceneHomeEditor; }, "scroll 2; editor 9 4"},
      {"Down in the sea-zone editor", 40, 0, [](KeysWorld& w) { w.scene = kSceneSeaZoneEditor; },
       "scroll 1; editor 12 2"},
      {"Up in the ship", 38, 0, [](KeysWorld& w) { w.scene = kSceneShipInterior; }, "ship storage 38"},
      {"Up while busy", 38, 0, [](KeysWorld& w) { w.busy = true; }, ""},
      {"Up without a scene", 38, 0, [](KeysWorld& w) { w.scene.reset(); }, ""},
  };
  for (const After& row : rows) {
    world = KeysWorld{};
    world.bar = &barWindow;
    world.chat = chatInput;
    // Visibility belongs to the window and not to world, so the fresh world above does not undo a
    // row that hid the bar.
    barWindow.Visible = true;
    row.set(world);
    game_keys::KeysAfterTextInput(*m, world, world, row.key, row.shift);
    EXPECT_EQ(world.Calls(), row.calls) << row.what;
  }
}

// A letter with nothing focused focuses the chat input, and the character that follows is typed
// there; not with Ctrl, with the bar hidden or aboard a ship.
TEST_F(HotKeysTest, LetterFocusesTheChatInput) {
  std::vector<std::string> typed;
  // Catches typed characters and leaves the other requests to the log. A local struct cannot use
  // the function's local variables, so the list is reached through a pointer.
  struct Typing : KeysWorld {
    std::vector<std::string>* typed = nullptr;
    void TextInputChar(Tqe_GrBasic&, std::uint16_t ch) override { typed->push_back(std::string(1, char(ch))); }
  } typing;
  typing.bar = &barWindow;
  typing.chat = chatInput;
  typing.typed = &typed;
  // menu_input is not handed a world as GameHotKeys is, so this one has to be registered in place
  // of the fixture's.
  SetInputWorld(&typing);
  SetHotKeyWorld(&typing);
  // Drops the focus before each press, because a letter moves it to the chat input only when
  // nothing holds it. The press goes through menu_input::KeyDown, so the whole key path is tested
  // and not just the hot keys.
  const auto press = [&](std::uint16_t key, ShiftState shift) {
    m->ReleaseFocus();
    menu_input::KeyDown(*m, key, shift);
    return m->Focus;
  };
  // The refusals come first, each with one condition in the way, and the condition is lifted again
  // before the next. Shift is no obstacle, as the accepted press shows.
  EXPECT_EQ(press('Q', ssCtrl), nullptr);
  typing.scene = kSceneShipInterior;
  EXPECT_EQ(press('Q', 0), nullptr);
  typing.scene = kSceneTileMap;
  barWindow.Visible = false;
  EXPECT_EQ(press('Q', 0), nullptr);
  barWindow.Visible = true;
  EXPECT_EQ(press('Q', ssShift), chatInput);
  // Relies on the focus left by the press just above; the character goes to whatever input holds
  // it.
  menu_input::CharInput(*m, 'Q');
  EXPECT_EQ(typed, std::vector<std::string>{"Q"});
}

// F11 in battle reaches the battle's keys after its prompt; outside battle it stops there.
TEST_F(HotKeysTest, F11ReachesTheBattleOnlyInBattle) {
  world.gm = true;
  world.ownId = 20;
  SceneInput fight;
  // Reads the battle flag at the time of the call, so registering the scene once is enough for
  // both presses.
  fight.active = [this] { return battle; };
  // Writes to the same log as the prompt, which makes the order visible: first the prompt, then
  // the battle's key.
  fight.keyDown = [this](std::uint16_t& key, ShiftState) { world.log.push_back("battle key " + std::to_string(key)); };
  RegisterSceneInput(kSceneBattle, fight);
  world.scene = kSceneBattle;
  std::uint16_t key = 122;
  // Outside battle the hot key ends here, so this press adds only the prompt. The second press
  // reuses key, and the 122 in the log shows that it still held its value.
  menu_input::KeyDown(*m, key, 0);
  battle = true;
  menu_input::KeyDown(*m, key, 0);
  EXPECT_EQ(world.Calls(), "ask EvtNO:; ask EvtNO:; battle key 122");
}

// A message is the letter s, a four-byte field with the lowest byte first, a command byte, and
// then whatever that command adds. Command 5 adds GmArg2 and a 1, so 0x0506 becomes 06 05 01;
// command 12 adds GmArg2 and GmByte, giving 06 05 07; command 8 adds the text.
TEST(GmReplay, MessagesOfTheCommandTable) {
  Tqe_MenuHandler m;
  // The bytes of each number differ, so swapped or misplaced ones show up in the comparison.
  m.GmArg1 = 0x01020304;
  m.GmArg2 = 0x0506;
  m.GmByte = 7;
  m.GmText = "ab";
  const std::string arg1 = "\x04\x03\x02\x01";
  struct Case {
    // An int, so that a failure prints a number; a std::uint8_t would be printed as a character.
    int command;
    std::uint32_t ownId;
    std::optional<std::string> message;
  };
  // Literals holding zero bytes are given a length, since the string would otherwise stop at the
  // first zero. "\x0D" and "ab" are kept apart because a hex escape would take in the a and b as
  // further digits. The command byte need not equal the command: 18 sends 0x11, and 20 and 21 both
  // send 0x14. Commands 12 and 13 also depend on the own id: 12 is built for 95 but not for 101,
  // 13 for 100 but not for 89.
  const std::vector<Case> cases = {
      {1, 200, "s" + arg1 + "\x01"},
      {5, 200, "s" + arg1 + std::string("\x05\x06\x05\x01", 4)},
      {8, 200, "s" + arg1 + "\x08" + "ab"},
      {9, 200, std::string("s\x08\x00\x00\x00\x09", 6)},
      {12, 95, "s" + arg1 + std::string("\x0C\x06\x05\x07", 4)},
      {12, 101, std::nullopt},
      {13, 100, "s" + arg1 + "\x0D" + "ab"},
      {13, 89, std::nullopt},
      {14, 200, std::string("s\x00\x00\x00\x00\x0E", 6) + "ab"},
      {16, 200, std::string("s\x0F\x00\x00\x00\x10", 6)},
      {18, 200, "s" + arg1 + "\x11"},
      {20, 200, "s" + arg1 + "\x14"},
      {21, 200, "s" + arg1 + "\x14"},
      {0, 200, std::nullopt},
      {10, 200, std::nullopt},
      {17, 200, std::nullopt},
      {19, 200, std::nullopt},
      {22, 200, std::nullopt},
      {255, 200, std::nullopt},
  };
  for (const Case& c : cases) {
    m.GmCommand = static_cast<std::uint8_t>(c.command);
    EXPECT_EQ(game_keys::GmReplayMessage(m, c.ownId), c.message) << c.command;
  }
  // Fields that do not fit the message build nothing.
  m.GmCommand = 5;
  // GmArg2 travels in two bytes, so 65535 is the most they hold; neither 70000 nor -1 may be cut
  // down to fit.
  m.GmArg2 = 70000;
  EXPECT_EQ(game_keys::GmReplayMessage(m, 200), std::nullopt);
  m.GmArg2 = -1;
  EXPECT_EQ(game_keys::GmReplayMessage(m, 200), std::nullopt);
  m.GmCommand = 8;
  // GmArg2 is still -1 here, but the message of command 8 does not carry it, so the length of the
  // text is what is tested.
  m.GmText.assign(256, 'x');
  EXPECT_EQ(game_keys::GmReplayMessage(m, 200), std::nullopt);
}

// Commands 10, 17 and 19 build no message; they show a notice and then make a request of their
// own. In "gm item 9 10 33" the numbers are GmArg1, the command and GmArg2. For command 19 the own
// id decides how much is flipped: 299 gets the display alone, 300 the scene as well.
TEST_F(HotKeysTest, GmReplayFollowUps) {
  world.gm = true;
  m->GmArg1 = 9;
  m->GmArg2 = 33;
  const std::string notice = "notice " + Text("使用了GM 特异功能 "_gbk);
  const std::vector<std::tuple<int, std::uint32_t, std::string>> cases = {
      {10, 90, notice + Text("关人"_gbk) + " 2; gm item 9 10 33"},
      {17, 90, notice + Text("观战"_gbk) + " 2; gm battle 9"},
      {19, 299, notice + Text("地表透明"_gbk) + " 2; gm display"},
      {19, 300, notice + Text("地表透明"_gbk) + " 2; gm display and scene"},
  };
  for (const auto& [command, id, calls] : cases) {
    world.log.clear();
    world.ownId = id;
    m->GmCommand = static_cast<std::uint8_t>(command);
    EXPECT_FALSE(Run('Z', ssAlt));
    EXPECT_EQ(world.Calls(), calls) << command;
  }
  world.log.clear();
  m->GmCommand = 10;
  // One more than the 16-bit value of the item command can hold; cut down, it would be sent as 0.
  // The empty log shows that the notice is held back along with the request.
  m->GmArg2 = 65536;
  Run('Z', ssAlt);
  EXPECT_EQ(world.Calls(), "");
}

}  // namespace
}  // namespace xv
