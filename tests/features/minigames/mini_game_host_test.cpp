// The mini-game host: what a start does by game number, how an end turns the outcome into
// practice reports, war results and notices, the quiet end of the bag item's and the board's
// games, the routing of presses, releases and keys by the number's row, and an end that a game
// calls from inside its own drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "resources/screen_pictures.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_sys_button.h"
#include "support/resources/resource_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/mini_game_host.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using platform::MouseButton;

// Records every call the host makes into the game, and what a game reports at its end.
struct GameLog {
  // Calls are kept as text in the order they arrive and compared whole against an expected list,
  // so an extra or misplaced call fails a test just as a missing one does.
  std::vector<std::string> calls;
  // Counts Destroy() over every game that shares this log, so tests compare totals or differences
  // rather than the state of one game.
  int destroyed = 0;
  // Holds the arguments of the latest start that went through the fixture's factory, and stays
  // empty until the first one.
  std::optional<MiniGameStart> start;
};

// The log is held by reference and belongs to the fixture, so what a game wrote can still be read
// after the host has destroyed it.
class RecordingGame final : public IMiniGame {
 public:
  RecordingGame(GameLog& log, MiniGameFinal final) : log_(log), final_(final) {}
  // Destroying here only raises the counter, which lets the tests check that a game is freed
  // exactly once per end or replacement.
  void Destroy() override { ++log_.destroyed; }
  void Tick() override { log_.calls.push_back("tick"); }
  void Draw() override {
    log_.calls.push_back("draw");
    // Ends the game while its own Draw() is still on the call stack. The host therefore has to put
    // off the destruction until this call has returned, because the next statement reads a member
    // again.
    if (endInDraw) {
      MiniGameResult = 1;
      SceneCtrl()->EndMiniGame();
      // Still alive until the drawing call returns.
      log_.calls.push_back(ownMark);
    }
  }
  void DrawOverlay() override { log_.calls.push_back("overlay"); }
  void MouseDown(MouseButton b, platform::ShiftState, std::int32_t x, std::int32_t y) override {
    // Every button other than the left one is logged as "right".
    log_.calls.push_back(Point(b == MouseButton::mbLeft ? "left" : "right", x, y));
  }
  void MouseUp(MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override {
    // The button is dropped from the entry, so a left and a right release look the same. Tests
    // that send both tell from the number of "up" entries how many of them were passed on.
    log_.calls.push_back(Point("up", x, y));
  }
  void MouseMove(platform::ShiftState, std::int32_t x, std::int32_t y) override { log_.calls.push_back(Point("move", x, y)); }
  void KeyDown(std::uint16_t& key, platform::ShiftState) override { log_.calls.push_back("key " + std::to_string(key)); }
  void KeyUp(std::uint16_t& key, platform::ShiftState) override { log_.calls.push_back("keyup " + std::to_string(key)); }
  // Returns the copy taken at construction. A test that wants a certain outcome must set the
  // fixture's `final` before it starts the game.
  MiniGameFinal FinalResult() const override { return final_; }

  bool endInDraw = false;
  // A member string rather than a literal, so that logging it after the end really reads the
  // object's own memory.
  std::string ownMark = "after end";

 private:
  static std::string Point(const char* what, std::int32_t x, std::int32_t y) {
    return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
  }
  GameLog& log_;
  MiniGameFinal final_;
};

class MiniGameHostTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateNoteForm();
    CreateControlForm();
    // The control bar has to be visible for a press on the chat line to focus the chat input; one
    // test hides it to show the difference.
    ControlForm()->Visible = true;
    CommandForm();
    // A war result is stored as "won@index", so "1@7" is a win reported for the head effect with
    // index 7.
    MiniGameHostPortSet().warResult = [this](std::int32_t won, std::int32_t index) {
      wars.push_back(std::to_string(won) + "@" + std::to_string(index));
    };
    // One factory object serves all the registered numbers and has no reuse function, so in the
    // tests that keep it a new start makes a new game.
    auto factory = std::make_shared<MiniGameFactory>();
    factory->create = [this](const MiniGameStart& start) {
      log.start = start;
      auto game = std::make_unique<RecordingGame>(log, final);
      current = game.get();
      return game;
    };
    // Number 17 is left without a factory, because its start is expected to make no game object
    // and to leave the scene kind alone.
    for (std::int32_t n = 0; n <= kLastMiniGame; ++n)
      if (n != 17) RegisterMiniGame(n, factory);
    // This is the kind a start saves and an end must bring back, so most end checks expect the
    // tile map.
    Scene().SceneKind = kSceneTileMap;
    MiniGameResult = 0;
    // Done last, so that messages sent while the stage and the forms were set up don't appear in
    // the first Sent().
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    // The running game goes first, while its log still exists. The factories and ports are emptied
    // next, because their lambdas capture this fixture.
    FreeRunningMiniGame();
    ClearMiniGames();
    ResetMiniGameHostPorts();
    DestroyControlForm();
    DestroyCommandForm();
    DestroyNoteForm();
    DestroyUiSystem();
    WorldTest::TearDown();
  }

  // The messages sent since the last call, as hex bytes; the practice report without its serial.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue()) {
      std::string shown;
      for (std::size_t i = 0; i < m.size(); ++i) {
        // Skips bytes 1 to 4 of a 0x6E message, whose serial differs from run to run. A report
        // with 04 and 01 after the serial is therefore shown as "6E 04 01".
        if (static_cast<std::uint8_t>(m[0]) == 0x6E && i >= 1 && i <= 4) continue;
        // Room for a space, two hex digits and the terminating zero. The cast to an unsigned byte
        // below keeps a byte such as 0x8A from being widened to a negative number and printed with
        // more digits.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%s%02X", shown.empty() ? "" : " ", static_cast<std::uint8_t>(m[i]));
        shown += hex;
      }
      out.push_back(shown);
    }
    // Emptying the queue makes each call return only what was sent since the last one. Tests also
    // call Sent() without using its result, just to drop the messages of a start.
    StageCtrl()->Commute().ClearSendQueues();
    return out;
  }
  std::vector<Bytes> Notices() {
    // The texts are copied out before the notes are cleared, so like Sent() this reads and resets
    // in one step.
    std::vector<Bytes> out = services.NoteTexts();
    services.Notes.clear();
    return out;
  }
  // A head effect of the kind at index 7.
  void QueueHead(std::uint8_t kind) {
    // Old effects are removed first, so the queue ends up with one effect, or with none when the
    // kind is 0.
    Scene().ClearEffects();
    if (kind == 0) return;
    TVex_Effect& e = Scene().AddEffect(EventActor{1, 0});
    e.Kind = kind;
    e.EffectIndex = 7;
  }
  void SetArt(std::uint16_t id, std::uint16_t level) {
    // A count of 1 hides whatever arts were set before, so the role knows just this one.
    OwnRole().ArtCount = 1;
    OwnRole().MartialArts[0] = RoleMartialArt{1, level, 0, id};
  }

  GameLog log;
  MiniGameFinal final;
  RecordingGame* current = nullptr;
  std::vector<std::string> wars;
};

// The scene, the saved kind, the note form, the focus and the messages are checked for numbers
// that differ in what they send and whether they get a game object.
TEST_F(MiniGameHostTest, AStartSwitchesTheSceneTellsTheServerAndMakesTheGameByNumber) {
  struct Case {
    std::int32_t number;
    std::uint8_t kind;
    std::vector<std::string> sent;
    bool object;
  };
  const Case cases[] = {
      {24, kSceneMiniGame, {"8A 0F"}, true},
      {50, kSceneMiniGame, {}, true},
      {36, kSceneMiniGame, {}, true},
      {61, kSceneMiniGame, {}, true},
      {17, kSceneTileMap, {"8A 0F", "94 0D 00 00 00 00 00 00"}, false},
      {40, kSceneMiniGame, {}, true},
      {70, kSceneMiniGame, {"8A 0F"}, false},
  };
  for (const Case& c : cases) {
    Scene().SceneKind = kSceneTileMap;
    // The note form is given values a start must overwrite; otherwise a start that left it
    // untouched could pass.
    NoteForm()->DisplayMode = 3;
    NoteForm()->Framed = true;
    Scene().StartMiniGame(c.number);
    EXPECT_EQ(Scene().SceneKind, c.kind) << c.number;
    EXPECT_EQ(Scene().SavedSceneKind, kSceneTileMap) << c.number;
    EXPECT_EQ(Scene().MiniGameId, c.number) << c.number;
    EXPECT_EQ(NoteForm()->DisplayMode, 1) << c.number;
    EXPECT_FALSE(NoteForm()->Framed) << c.number;
    EXPECT_EQ(MenuHandler()->Focus, ControlForm()->ChatInput) << c.number;
    const std::vector<std::string> sent = Sent();
    // For 17 the table's second message is not compared in full: just the message count, the first
    // message and the leading two bytes "94 0D" are checked.
    if (c.number == 17) {
      ASSERT_EQ(sent.size(), 2u);
      EXPECT_EQ(sent[0], "8A 0F");
      EXPECT_EQ(sent[1].substr(0, 5), "94 0D");
    } else {
      EXPECT_EQ(sent, c.sent) << c.number;
    }
    EXPECT_EQ(RunningMiniGame() != nullptr, c.object) << c.number;
    // Frees the game without ending it, so no end message reaches the next case.
    FreeRunningMiniGame();
  }
}

TEST_F(MiniGameHostTest, TheHeadUpWindowsAreQueuedToHideAtTheStartAndToShowAtTheEnd) {
  MakeSystemButtons();
  // Empties the queues that making the buttons may have filled, so the sizes checked below count
  // what the start and the end queue themselves.
  MenuHandler()->ProcessQueues();
  Scene().StartMiniGame(24);
  EXPECT_EQ(MenuHandler()->HideQueue.size(), static_cast<std::size_t>(Tqe_SysButton::kButtons));
  // Queued windows change their visibility only when the queues are processed, so the button is
  // checked after this call.
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(SystemButton(0)->Visible);
  Scene().EndMiniGame();
  EXPECT_EQ(MenuHandler()->ShowQueue.size(), static_cast<std::size_t>(Tqe_SysButton::kButtons));
  MenuHandler()->ProcessQueues();
  EXPECT_TRUE(SystemButton(0)->Visible);
  // The fixture's TearDown does not remove the system buttons, so the test does it itself.
  DestroySystemButtons();
}

TEST_F(MiniGameHostTest, TheGamesArgumentsComeFromTheOwnArtsAndItems) {
  // Bird counts by the level of art 2503, paper values by art 3202.
  const std::pair<std::uint16_t, std::int32_t> birds[] = {{20, 9}, {21, 18}, {45, 18}, {46, 27}, {300, 36}, {301, 18}, {0, 18}};
  // The rows sit on the edges of the level bands: 20 still gives 9 birds and 21 gives 18, 45 gives
  // 18 and 46 gives 27. Level 300 gives 36, while 301 and 0 fall back to 18.
  for (const auto& [level, count] : birds) {
    SetArt(2503, level);
    Scene().StartMiniGame(5);
    ASSERT_TRUE(log.start);
    EXPECT_EQ(log.start->birdCount, count) << level;
  }
  // In these rows the value is the level less 39: 49 gives 10, 48 gives 9, 41 gives 2 and 40 gives
  // 1.
  const std::pair<std::uint16_t, std::int32_t> papers[] = {{49, 10}, {48, 9}, {41, 2}, {40, 1}};
  for (const auto& [level, value] : papers) {
    SetArt(3202, level);
    Scene().StartMiniGame(6);
    EXPECT_EQ(log.start->paperValue, value) << level;
  }
  // With no arts at all the paper value is 1 and game 25 still gets its 15 birds.
  OwnRole().ArtCount = 0;
  Scene().StartMiniGame(6);
  EXPECT_EQ(log.start->paperValue, 1);
  Scene().StartMiniGame(25);
  EXPECT_EQ(log.start->birdCount, 15);
  // A new start frees the old game first.
  EXPECT_EQ(log.destroyed, 12);
}

TEST_F(MiniGameHostTest, ASharedFactoryKeepsTheRunningObjectOfTheReusedNumbers) {
  auto shared = std::make_shared<MiniGameFactory>();
  int made = 0, reused = 0;
  shared->create = [&](const MiniGameStart&) {
    ++made;
    return std::make_unique<RecordingGame>(log, final);
  };
  // Reuse does nothing to the game, so the unchanged pointer after the second start of 55 shows
  // that the object was kept.
  shared->reuse = [&](IMiniGame&, const MiniGameStart&) { ++reused; };
  RegisterMiniGame({55, 24}, shared);
  Scene().StartMiniGame(55);
  IMiniGame* first = RunningMiniGame();
  Scene().StartMiniGame(55);
  EXPECT_EQ(RunningMiniGame(), first);
  Scene().StartMiniGame(24);
  // 55 makes the first object and 24 makes a second one although both share the factory; only the
  // repeated 55 went through reuse.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(reused, 1);
}

TEST_F(MiniGameHostTest, AnEndAppliesTheOutcomeByNumberAndHeadKind) {
  struct Case {
    std::int32_t id;
    std::uint8_t head;  // 0: no head effect
    // True puts the last game exactly 10000 ms back, which counts as long enough; false puts it
    // 9999 ms back.
    bool inTime;
    bool gameMaster;
    // The scene-wide MiniGameResult, separate from `final`, which the game object reports through
    // FinalResult(). Some numbers are judged by the one and some by the other.
    std::int32_t result;
    MiniGameFinal final;
    std::vector<std::string> sent;
    std::vector<std::string> wars;
    std::vector<std::string> notices;
  };
  const std::string poison = GbkString<"毒术熟练度加">();
  // Game 7 with result 200 is cut to 127 (7F) in both report and notice, while result 4 reports 4
  // and shows 5. Game 2 reports the result less 4, so 7 becomes 03 and 4 becomes 00 with a notice.
  // In game 9 the mark 'X' is a war win, and 'Y' sends a report without a war result.
  const std::vector<Case> cases = {
      // A practice end less than 10 s after the last game: no report, no notice, no 0x8A.
      {1, 18, false, false, 1, {}, {"24 05 01"}, {}, {}},
      {1, 18, true, false, 1, {}, {"6E 04 01", "24 05 01"}, {}, {GbkString<"基本内功熟练度加10，酒醉度加最大的一半">()}},
      {1, 26, true, false, 0, {}, {"8A 13", "24 05 01"}, {"0@7"}, {}},
      {7, 18, true, false, 200, {}, {"6E 05 7F", "24 05 01"}, {}, {poison + "127"}},
      {7, 18, true, false, 4, {}, {"6E 05 04", "24 05 01"}, {}, {poison + "5"}},
      {2, 18, true, false, 4, {}, {"6E 01 00", "24 05 01"}, {}, {GbkString<"能力太差尚待加强">()}},
      {2, 18, true, false, 7, {}, {"6E 01 03", "24 05 01"}, {}, {}},
      {9, 26, true, false, 0, MiniGameFinal{'Y', {}, {}, {}, {}}, {"6E 08 00", "8A 13", "24 05 01"}, {}, {}},
      {9, 26, true, false, 0, MiniGameFinal{'X', {}, {}, {}, {}}, {"8A 13", "24 05 01"}, {"1@7"}, {}},
      {26, 26, false, true, 0, {}, {"8A 13", "24 05 01"}, {"1@7"}, {}},
      {26, 26, false, false, 9, {}, {"8A 13", "24 05 01"}, {"0@7"}, {}},
      // The fishing grade above a byte is sent as 255.
      {11, 18, true, false, 0, MiniGameFinal{{}, 100, 100, {}, {}}, {"6E 0A FF", "24 05 01"}, {},
       {GbkString<"基本内功熟练度上升">() + "4000" + GbkString<"点">()}},
      {53, 26, true, false, 0, MiniGameFinal{{}, 4, 6, {}, {}}, {"8A 13", "24 05 01"}, {"1@7"}, {}},
      {54, 26, true, false, 0, MiniGameFinal{{}, {}, {}, 19, {}}, {"8A 13", "24 05 01"}, {"0@7"}, {}},
      {20, 26, true, false, 0, MiniGameFinal{{}, {}, {}, {}, 0}, {"8A 13", "24 05 01"}, {"1@7"}, {}},
      {3, 26, false, false, 1, {}, {"8A 13", "24 05 01"}, {}, {}},
      {24, 26, false, false, 1, {}, {"8A 13", "24 05 01"}, {"1@7"}, {}},
      {46, 26, false, false, 7, {}, {"8A 13", "24 05 01"}, {"1@7"}, {}},
      {49, 26, false, false, 25, {}, {"24 05 01"}, {"1@7"}, {}},
      // The paper of value 1 starts without a notice but ends with one.
      {51, 26, true, false, 1, {}, {"8A 13", "24 05 01"}, {}, {}},
      // Without a head effect no war result runs and nothing is finished.
      {24, 0, true, false, 1, {}, {"8A 13", "24 05 01"}, {}, {}},
      // The shark games send their end notice only.
      {58, 26, true, false, 1, {}, {"8A 13"}, {}, {}},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.id) + "/" + std::to_string(c.head) + "/" + std::to_string(c.result);
    // Must come before the start, since the game copies it when it is made.
    final = c.final;
    Scene().StartMiniGame(c.id);
    QueueHead(c.head);
    // Drops what the start sent and showed, so that the comparisons below see the end alone.
    Sent();
    Notices();
    wars.clear();
    GameMasterFlag = c.gameMaster ? 1 : 0;
    // Set after the start and just before the end, so the elapsed time is exact: 10000 ms passes
    // the limit and 9999 ms does not.
    Scene().MiniGameStamp = c.inTime ? FrameClock - 10000 : FrameClock - 9999;
    const std::uint32_t stampBefore = Scene().MiniGameStamp;
    MiniGameResult = c.result;
    const int destroyedBefore = log.destroyed;
    Scene().EndMiniGame();
    EXPECT_EQ(Sent(), c.sent) << label;
    EXPECT_EQ(wars, c.wars) << label;
    EXPECT_EQ(Notices(), c.notices) << label;
    EXPECT_EQ(log.destroyed, destroyedBefore + 1) << label;
    EXPECT_EQ(RunningMiniGame(), nullptr) << label;
    EXPECT_EQ(Scene().SceneKind, kSceneTileMap) << label;
    const bool shark = c.id == 58;
    // An end restarts the ten-second wait by stamping the current clock. Game 58 leaves both the
    // stamp and the head effect as they were.
    EXPECT_EQ(Scene().MiniGameStamp, shark ? stampBefore : FrameClock) << label;
    EXPECT_EQ(Scene().EffectQueue.size(), c.head != 0 && shark ? 1u : 0u) << label;
  }
}

TEST_F(MiniGameHostTest, TheBagItemsAndTheBoardsGamesEndQuietly) {
  CommandForm().ItemGameActive = 1;
  Scene().StartMiniGame(50);
  // Result 1 with a head effect of kind 26 is a war win for game 24 in the table above, so the
  // empty lists below come from the active bag item.
  QueueHead(26);
  Sent();
  MiniGameResult = 1;
  Scene().EndMiniGame();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(wars.empty());
  EXPECT_EQ(CommandForm().ItemGameActive, 0);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(Scene().MiniGameStamp, FrameClock);

  bool board = true;
  MiniGameHostPortSet().boardGameActive = [&board] { return board; };
  // The end has to call this port itself; the flag turning false is the proof.
  MiniGameHostPortSet().clearBoardGameActive = [&board] { board = false; };
  // Every game the board runs is freed, the jigsaw levels too.
  Scene().StartMiniGame(34);
  Sent();
  Scene().EndMiniGame();
  // Unlike the bag item's end, the board's still sends "24 05 01", but no "8A 13" goes with it.
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  EXPECT_FALSE(board);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(log.destroyed, 2);
}

TEST_F(MiniGameHostTest, PressesReleasesAndKeysReachTheGameByItsRow) {
  struct Case {
    std::int32_t id;
    std::vector<std::string> calls;
  };
  // A right press, a left release, a right release, a move, a key down and up.
  const Case cases[] = {
      {1, {"up 10,20"}},
      {4, {"right 10,20"}},
      {16, {"right 10,20"}},
      {57, {"right 10,20", "move 10,20"}},
      {24, {"up 10,20"}},
      {15, {"up 10,20", "move 10,20", "key 65", "keyup 65"}},
      {38, {"right 10,20", "up 10,20", "move 10,20"}},
      {27, {"key 65", "keyup 65"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    Scene().StartMiniGame(c.id);
    log.calls.clear();
    // The key handlers take the key by reference, so it has to be a variable.
    std::uint16_t key = 65;
    Scene().MiniGameMouseDown(MouseButton::mbRight, 0, 10, 20);
    Scene().MiniGameMouseUp(MouseButton::mbLeft, 0, 10, 20);
    Scene().MiniGameMouseUp(MouseButton::mbRight, 0, 10, 20);
    Scene().MiniGameMouseMove(0, 10, 20);
    Scene().MiniGameKeyDown(key, 0);
    Scene().MiniGameKeyUp(key, 0);
    EXPECT_EQ(log.calls, c.calls) << c.id;
  }
}

TEST_F(MiniGameHostTest, ALeftPressOnTheChatLineFocusesTheChatInputUnlessCtrlIsHeld) {
  Scene().StartMiniGame(24);
  MenuHandler()->SetFocusControl(nullptr);
  log.calls.clear();
  // Inside the chat line the press does two things: the game still receives it and the chat input
  // takes the focus.
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 281, 581);
  EXPECT_EQ(log.calls, std::vector<std::string>{"left 281,581"});
  EXPECT_EQ(MenuHandler()->Focus, ControlForm()->ChatInput);
  // With Ctrl, or just outside the line, the press goes to the windows: nothing is under it here.
  for (const auto& [shift, x, y] : {std::tuple{platform::ShiftState(platform::ssCtrl), 300, 585}, std::tuple{platform::ShiftState(0), 617, 585}}) {
    // The focus is put on the chat input first, so a null focus afterwards shows that the press
    // took it away.
    MenuHandler()->SetFocusControl(ControlForm()->ChatInput);
    Scene().MiniGameMouseDown(MouseButton::mbLeft, shift, x, y);
    EXPECT_EQ(MenuHandler()->Focus, nullptr) << x;
  }
  // Nor does a press that finds the scene back in the ship's interior (a game that ended on it).
  Scene().SceneKind = kSceneShipInterior;
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 300, 585);
  EXPECT_EQ(MenuHandler()->Focus, nullptr);
  // Restored so that the next press fails to focus because of the hidden bar and not because of
  // the scene kind.
  Scene().SceneKind = kSceneMiniGame;
  // A press with the control bar hidden does not focus it either.
  ControlForm()->Visible = false;
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 300, 585);
  EXPECT_EQ(MenuHandler()->Focus, nullptr);
}

// Off the chat line a left press goes to the windows by the toolkit's left-press rule: the
// widget under the mouse takes the focus and the press, and the left button is held.
TEST_F(MiniGameHostTest, ALeftPressOffTheChatLineGoesToTheWidgetUnderTheMouse) {
  Scene().StartMiniGame(24);
  Tqe_Editor* chat = ControlForm()->ChatInput;
  ASSERT_NE(chat, nullptr);
  Tqe_MenuHandler& m = *MenuHandler();
  m.AddWindow(ControlForm());
  m.SetFocusControl(nullptr);
  m.MouseFlags = 0;
  // The widget under the mouse is set directly, since no mouse move runs here to find it. The
  // point (617, 585) lies just outside the chat line.
  m.Hit = chat;
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 617, 585);
  EXPECT_EQ(m.Focus, chat);
  EXPECT_EQ(m.MouseFlags & kMouseLeftHeld, kMouseLeftHeld);
  m.RemoveWindow(ControlForm());
  m.MouseFlags = 0;
}

TEST_F(MiniGameHostTest, BackspaceReachesTheFocusedChatInputDuringAGameWithoutKeys) {
  Scene().StartMiniGame(24);
  Tqe_Editor* chat = ControlForm()->ChatInput;
  ASSERT_NE(chat, nullptr);
  chat->SetText("ab");
  MenuHandler()->SetFocusControl(chat);
  // Backspace cuts "ab" to "a", while the key-down of the letter adds nothing to the text.
  std::uint16_t backspace = 8, letter = 65;
  Scene().MiniGameKeyDown(backspace, 0);
  Scene().MiniGameKeyDown(letter, 0);
  EXPECT_EQ(chat->Text, "a");
}

TEST_F(MiniGameHostTest, TheNeedleCounterKeyCountsOnlyWithItsTestSwitch) {
  int raised = 0;
  bool allowed = false;
  MiniGameHostPortSet().needleCounterKeyAllowed = [&allowed] { return allowed; };
  MiniGameHostPortSet().raiseNeedleCounter = [&raised] { ++raised; };
  Scene().StartMiniGame(9);
  std::uint16_t insert = 45;
  const platform::ShiftState all = platform::ssShift | platform::ssAlt | platform::ssCtrl;
  // Three presses are made: with all modifiers but no permission, with permission but without Alt,
  // and with both. Only the last may count.
  Scene().MiniGameKeyDown(insert, all);
  allowed = true;
  Scene().MiniGameKeyDown(insert, platform::ssShift | platform::ssCtrl);
  Scene().MiniGameKeyDown(insert, all);
  EXPECT_EQ(raised, 1);
}

TEST_F(MiniGameHostTest, AGameThatEndsInItsOwnDrawingIsFreedOnceTheDrawingReturns) {
  // A kind other than the fixture's tile map shows that the end restores what was saved and not a
  // fixed kind.
  Scene().SceneKind = kScenePicture;
  Scene().StartMiniGame(24);
  QueueHead(26);
  Sent();
  // `current` points at the game the factory made last; it must not be used after the drawing
  // below, which frees that game.
  current->endInDraw = true;
  Scene().MiniGameStamp = FrameClock - 20000;
  Scene().MiniGameDraw();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"draw", "after end"}));
  EXPECT_EQ(log.destroyed, 1);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(Scene().SceneKind, kScenePicture);
  EXPECT_EQ(wars, std::vector<std::string>{"1@7"});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"8A 13", "24 05 01"}));
  // Nothing more is routed once the scene kind is restored.
  Scene().MiniGameDraw();
  EXPECT_EQ(log.calls.size(), 2u);
}

TEST_F(MiniGameHostTest, TheDiceRouteByTheirKind) {
  std::vector<std::string> calls;
  for (int kind = 0; kind < 2; ++kind) {
    DiceHandlePortSet(kind).draw = [&calls, kind] { calls.push_back("draw " + std::to_string(kind)); };
    DiceHandlePortSet(kind).mouseDown = [&calls, kind](MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
      calls.push_back("down " + std::to_string(kind));
    };
  }
  for (const std::int32_t kind : {0, 1, 2}) {
    // Kind 2 has no handlers, so drawing and pressing are ignored for it, whereas asking for its
    // port set throws.
    Scene().DiceKind = kind;
    Scene().DiceDraw();
    Scene().DiceMouseDown(MouseButton::mbLeft, 0, 1, 1);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"draw 0", "down 0", "draw 1", "down 1"}));
  EXPECT_THROW(DiceHandlePortSet(2), RangeError);
  // The handlers capture the local `calls`, and TearDown does not clear the dice ports, so they
  // are reset before the test returns.
  ResetDiceHandlePorts();
}

}  // namespace
}  // namespace xv::test
