/*
 * Drives the battle controller through its frame, update, mouse and keyboard entry points and
 * checks what comes out of the ports it calls. The fixture installs ports that append short
 * strings to `calls` and `notes`, so a test compares both what was called and in which order.
 * State sits in three global places: the controller, the current battle and the frame layers. They
 * are therefore reset before and after a test, and a test that swaps in a new battle has to set
 * its keyboard and choice state again. The double-click tests run on the world fixture instead,
 * because they read the stage's send queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "support/battle/battle_kit.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

class BattleFrameTest : public ::testing::Test {
 protected:
  // The resets come first so that nothing an earlier test left in the globals survives, then a
  // one-row field of five cells becomes the current battle. The ports capture `this` and write
  // into the members below, so they may be called only while the fixture lives.
  BattleFrameTest() {
    ResetBattleCtrl();
    ResetBattleFrameLayers();
    SetBattleState(test::BattleStateBuilder({"....."}).Build());
    BattlePorts& p = BattlePortSet();
    p.addNoteLine = [this](std::string_view text) { notes.emplace_back(text); };
    // The code is read when the port runs, so an entry such as "do 1" also proves that ActionCode
    // was set before the action was started.
    p.doAction = [this] { calls.push_back("do " + std::to_string(F().Current.ActionCode)); };
    p.markCommandRange = [this](int mode) { calls.push_back("marks " + std::to_string(mode)); };
    p.checkOutcome = [this] { calls.push_back("outcome " + std::to_string(F().OutcomeCode)); };
    p.sendBattleCommand = [this](std::uint8_t code, std::int32_t a, std::int32_t) {
      calls.push_back("send " + std::to_string(code) + "/" + std::to_string(a));
    };
    p.battlegroundKey = [this](std::uint16_t key) { calls.push_back(std::string("battleground ") + char(key)); };
    p.selfReady = [] { return true; };
    p.hasSpecialArt = [this] { return specialArt; };
    // Exactly one move number counts as owned, which lets a test grant the item for one letter and
    // refuse it for another.
    p.hasBattleItem = [this](int move) { return move == itemMove; };
    p.ownMapId = [this] { return map; };
    p.ownCharacterId = [] { return 120; };
    // Held Ctrl and an open list are what the command letters need; with ListDepth 0 a letter
    // chooses nothing.
    F().CtrlHeld = 1;
    F().Current.ListDepth = 1;
  }
  // The ports hold lambdas over this fixture, so they have to go before its members do.
  ~BattleFrameTest() override {
    ResetBattlePorts();
    ResetBattleFrameLayers();
    ClearConstants();
    ResetBattleCtrl();
  }
  // Looks the battle up on each call, so it follows a SetBattleState made in the middle of a test.
  // It must not be used after TakeBattleState().reset(), when there is no battle to dereference.
  static TGU_Fight& F() { return *BattleState(); }
  static TGU& Gu() { return BattleCtrl(); }

  std::vector<std::string> calls, notes;
  bool specialArt = false;
  int itemMove = 0;
  std::int32_t map = 1000;
};

TEST_F(BattleFrameTest, TheLayersRunInTheirOrderAndOnlyInBattle) {
  const std::vector<std::string> names = {
      "DrawSceneGround",  "DrawWallPicture",     "DrawCellHighlights", "DrawFieldDecorations", "DrawCellPictures",
      "BuildDrawList",    "DrawGateMarks",       "DrawAreaMarks",      "DrawDepthSorted",      "DrawCellMarks",
      "DrawFighterOverlays", "DrawHallObjects",  "DrawSceneCanopy",    "DrawBossEffect",       "DrawCursorCell",
      "DrawStatusTexts",  "DrawSkillEffects",    "DrawFog"};
  std::vector<std::string> ran;
  // Indexes 1, 4, 7, 10, 13 and 16 get no draw function, so 12 of the 18 layers run. The frame has
  // to step over the empty ones and keep the order of the rest.
  for (std::size_t i = 0; i < names.size(); ++i) {
    BattleFrameLayer& layer = BattleFrameLayers()[i];
    EXPECT_EQ(layer.name, names[i]);
    if (i % 3 != 1) layer.draw = [&ran, n = std::string(layer.name)] { ran.push_back(n); };
    else layer.draw = nullptr;  // a layer whose unit is not there yet
  }
  Gu().DrawBattleFrame();
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (i % 3 != 1) expected.push_back(names[i]);
  EXPECT_EQ(ran, expected);
  ran.clear();
  // The draw functions stay installed while the battle is destroyed, so an empty `ran` shows that
  // the frame itself stops without a battle.
  TakeBattleState().reset();
  Gu().DrawBattleFrame();
  EXPECT_TRUE(ran.empty());
}

// The last layer draws the fog, shifted by the battle view, only in the battle that turned it on.
TEST_F(BattleFrameTest, TheFogIsTheLastLayerWhileItsBattleShowsIt) {
  std::vector<std::string> fog;
  BattlePortSet().drawFog = [&fog](std::int32_t x, std::int32_t y) { fog.push_back(std::to_string(x) + "," + std::to_string(y)); };
  // The layer is called directly and not through DrawBattleFrame, so the checks of the fog flag
  // and of the battle must be its own.
  BattleFrameLayer& layer = BattleFrameLayers()[kBattleFrameLayerCount - 1];
  ASSERT_TRUE(layer.draw);
  F().ViewX = -30;
  F().ViewY = 12;
  layer.draw();
  EXPECT_TRUE(fog.empty()) << "not turned on";
  // The flag lives on the controller and outlasts the battle. In the last call below it is still
  // 1, and only the missing battle keeps the fog away.
  Gu().FogShown = 1;
  layer.draw();
  EXPECT_EQ(fog, std::vector<std::string>{"-30,12"});
  TakeBattleState().reset();
  layer.draw();
  EXPECT_EQ(fog.size(), 1u) << "no battle, no fog";
}

TEST_F(BattleFrameTest, TheUpdateRunsSetUpStepAndTheFirstStepsFieldSetUp) {
  BattlePortSet().setUpBattle = [this] { calls.push_back("set up"); };
  BattlePortSet().battleStep = [this] {
    calls.push_back("step");
    return true;
  };
  BattlePortSet().centerViewOnSelf = [this](std::int32_t x, std::int32_t y) {
    calls.push_back("centre " + std::to_string(x) + "," + std::to_string(y));
  };
  F().BattleKind = 27;
  F().Side1[0].PixelX = 300;
  F().Side1[0].PixelY = 200;
  // Set-up waits for received data, so both flags are raised by hand here. The second update finds
  // nothing left to set up and only steps.
  Gu().StartReceived = Gu().FightersReceived = 1;
  Gu().FirstStepPending = 1;
  EXPECT_TRUE(Gu().BattleUpdate());
  EXPECT_EQ(calls.front(), "set up");
  // Only the first entry and the last two are pinned, which leaves room for other port calls
  // between set-up and the step. Centring comes after the step and uses the pixel position of side
  // 1, slot 0.
  EXPECT_EQ(calls[calls.size() - 2], "step");
  EXPECT_EQ(calls.back(), "centre 300,200");
  calls.clear();
  EXPECT_TRUE(Gu().BattleUpdate());
  EXPECT_EQ(calls, std::vector<std::string>{"step"}) << "set-up and first-step work run once";
}

TEST_F(BattleFrameTest, KindFourteenEventsFillTheirEventListsOnTheFirstStepOnly) {
  std::vector<std::int32_t> frames;
  // The script hands out 0 to 35 in order, as 36 stays below 42, so a record's Value equals its
  // index and record 35 must hold 35.
  for (int i = 0; i < 36; ++i) frames.push_back(i % 42);
  test::ScriptedRng rng(frames);
  int loads = 0;
  BattlePortSet().loadEventPictures = [&loads] { ++loads; };
  F().BattleKind = 14;
  F().BattleArg = 1739900;
  Gu().FirstStepPending = 1;
  Gu().RunPendingFieldSetup();
  // The second call must do nothing: the pending flag was used up by the first. A repeat would
  // show as further draws in Bounds() and as a second picture load.
  Gu().RunPendingFieldSetup();
  EXPECT_EQ(F().List1.Count, 36);
  EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>(36, 42));
  // Key1 is back at 40 in record 6 while Key2 has moved from 37 to 38, so a row holds six records
  // and Key1 runs inside the row.
  EXPECT_EQ(F().List1.Records[0].Key1, 40);
  EXPECT_EQ(F().List1.Records[0].Key2, 37);
  EXPECT_EQ(F().List1.Records[6].Key1, 40) << "row by row";
  EXPECT_EQ(F().List1.Records[6].Key2, 38);
  EXPECT_EQ(F().List1.Records[35].Value, 35);
  EXPECT_EQ(loads, 1);

  // A new battle starts with empty lists, and the flag must be raised again because the run above
  // consumed it. This argument fills the second list with four records and leaves the first one
  // empty.
  SetBattleState(test::BattleStateBuilder({"."}).Kind(14, 1739700).Build());
  Gu().FirstStepPending = 1;
  Gu().RunPendingFieldSetup();
  ASSERT_EQ(BattleState()->List2.Count, 4);
  EXPECT_EQ(BattleState()->List2.Records[3].Key1, 38);
  EXPECT_EQ(BattleState()->List2.Records[3].Key2, 51);
  EXPECT_EQ(BattleState()->List1.Count, 0);
}

TEST_F(BattleFrameTest, APressAfterAFunctionKeyArtDoesNotReachTheField) {
  BattlePortSet().handleClick = [this](int x, int y, int) { calls.push_back(std::to_string(x) + "," + std::to_string(y)); };
  Gu().BattleMouseDown(5, 6, 0);
  // With this mark set the next press is swallowed, so only "5,6" reaches the click port.
  F().HotKeyArtChoice[1] = 1;
  Gu().BattleMouseDown(7, 8, 0);
  EXPECT_EQ(calls, std::vector<std::string>{"5,6"});
  // Nothing is compared after this call; it only has to return normally.
  Gu().BattleCharInput();
}

TEST_F(BattleFrameTest, CtrlLettersChooseCommandsUnlessRefused) {
  struct Case {
    const char* what;
    char key;
    std::uint8_t kind;
    std::int32_t map;
    bool ctrl;
    std::uint8_t blocking;
    std::vector<std::string> expected;
  };
  // An accepted command marks its range first and then acts, hence "marks 3" before "do N". In
  // kind 19, S and A go to the battleground port and E and J do nothing. A blocking value of 1
  // stops A, while 2 still lets S through.
  const std::vector<Case> cases = {
      {"Ctrl+W", 'W', 0, 1000, true, 0, {"marks 3", "do 1"}},
      {"W alone", 'W', 0, 1000, false, 0, {}},
      {"Ctrl+Q: no command", 'Q', 0, 1000, true, 0, {}},
      {"Ctrl+T on 2807", 'T', 0, 2807, true, 0, {}},
      {"Ctrl+S in kind 19", 'S', 19, 1000, true, 0, {"battleground S"}},
      {"Ctrl+A in kind 19", 'A', 19, 1000, true, 0, {"battleground A"}},
      {"Ctrl+E in kind 19", 'E', 19, 1000, true, 0, {}},
      {"Ctrl+J in kind 19", 'J', 19, 1000, true, 0, {}},
      {"Ctrl+M in kind 15", 'M', 15, 1000, true, 0, {}},
      {"Ctrl+E in kind 15", 'E', 15, 1000, true, 0, {"marks 3", "do 10"}},
      {"Ctrl+A blocked", 'A', 0, 1000, true, 1, {}},
      {"Ctrl+S blocked", 'S', 0, 1000, true, 2, {"marks 3", "do 3"}},
      {"Ctrl+F without sect skill", 'F', 0, 1000, true, 0, {}},
      {"Ctrl+X without the item", 'X', 0, 1000, true, 0, {}},
      {"Ctrl+C with item move 3", 'C', 0, 1000, true, 0, {"marks 3", "do 32"}},
  };
  // Ctrl+C asks for move 3 and is accepted; Ctrl+X asks for another move and is refused.
  itemMove = 3;
  for (const Case& c : cases) {
    calls.clear();
    F().BattleKind = c.kind;
    map = c.map;
    F().CtrlHeld = c.ctrl ? 1 : 0;
    F().Side1[0].Kind5Role = c.blocking;
    // An accepted letter leaves its code behind, and a code already set can close the choice, so
    // each case starts from 0.
    F().Current.ActionCode = 0;
    Gu().BattleKeyDown(static_cast<std::uint16_t>(c.key));
    EXPECT_EQ(calls, c.expected) << c.what;
  }
  // In kind 19 the letters the battleground screen takes do not choose commands; Ctrl+A chooses
  // the ordinary attack through the letter table when it is asked directly.
  calls.clear();
  F().BattleKind = 19;
  F().Side1[0].Kind5Role = 0;
  Gu().CommandByLetterKey('A');
  EXPECT_EQ(calls, (std::vector<std::string>{"marks 3", "do 2"}));
  calls.clear();
  Gu().CommandByLetterKey('S');
  EXPECT_TRUE(calls.empty());
}

TEST_F(BattleFrameTest, ForbiddenHotKeysAndClosedChoicesChooseNothing) {
  BattlePortSet().hotKeysForbidden = [] { return true; };
  Gu().BattleKeyDown('W');
  EXPECT_EQ(notes, std::vector<std::string>{std::string("此状态下无法使用热键"_gbk)});
  EXPECT_TRUE(calls.empty());
  BattlePortSet().hotKeysForbidden = nullptr;
  // The unary plus turns each captureless lambda into a plain function pointer. Without it the
  // three closures have different types and cannot share one braced list.
  for (auto close : {+[](TGU_Fight& f) { f.SelfRole = 6; }, +[](TGU_Fight& f) { f.Current.ListDepth = 0; },
                     +[](TGU_Fight& f) { f.Current.ActionCode = 13; }}) {
    // A fresh battle per pass keeps one closing condition from hiding the next. The new battle
    // lacks the fixture's Ctrl and ListDepth, so both are set again before `close` runs.
    SetBattleState(test::BattleStateBuilder({"."}).Build());
    F().CtrlHeld = 1;
    F().Current.ListDepth = 1;
    close(F());
    Gu().BattleKeyDown('W');
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(BattleFrameTest, AKeyAfterTheOutcomeLeavesAndF11EndsSpectating) {
  F().OutcomeCode = 5;
  F().CtrlHeld = 0;
  Gu().BattleKeyDown('K');
  EXPECT_EQ(F().CloseClicked, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"outcome 5"});
  SetBattleState(test::BattleStateBuilder({"."}).Kind(14).Build());
  F().OutcomeCode = 5;
  Gu().BattleKeyDown('K');
  EXPECT_EQ(F().CloseClicked, 0) << "not in kind 14";
  calls.clear();
  SetBattleState(test::BattleStateBuilder({"."}).Build());
  F().SelfRole = 6;
  // 122 is the Windows key code of F11. With SelfRole 6 it sets outcome 33 itself and has the
  // outcome checked within the same key press.
  Gu().BattleKeyDown(122);
  EXPECT_EQ(F().OutcomeCode, 33);
  EXPECT_EQ(F().OutcomeCheckNow, 1) << "the end is checked at once, not after the quiet start";
  EXPECT_EQ(calls, std::vector<std::string>{"outcome 33"});
}

TEST_F(BattleFrameTest, ArrowsAndCtrlAreHeldStates) {
  F().CtrlHeld = 0;
  // A marked cell is put on the field before Ctrl goes down; MarkLock then rises and falls
  // together with CtrlHeld.
  F().Cell(0, 0).WalkMark = 1;
  Gu().BattleKeyDown(17);
  Gu().BattleKeyDown(37);
  Gu().BattleKeyDown(40);
  EXPECT_EQ(F().CtrlHeld, 1);
  EXPECT_EQ(F().MarkLock, 1);
  EXPECT_EQ(F().ScrollLeft, 1);
  EXPECT_EQ(F().ScrollDown, 1);
  // Codes 17, 37 and 40 are Ctrl, Left and Down. Down is never released here, so its scroll flag
  // must still be set at the end.
  Gu().BattleKeyUp(17);
  Gu().BattleKeyUp(37);
  EXPECT_EQ(F().CtrlHeld, 0);
  EXPECT_EQ(F().MarkLock, 0);
  EXPECT_EQ(F().ScrollLeft, 0);
  EXPECT_EQ(F().ScrollDown, 1);
}

TEST_F(BattleFrameTest, StaffKeysAndTheTargetIdFilter) {
  F().CtrlHeld = 0;
  Gu().BattleKeyDown(45);
  EXPECT_TRUE(calls.empty()) << "no staff ids configured";
  std::string prompt;
  std::vector<std::string> opened;
  BattlePortSet().openTextPrompt = [&opened](std::string_view p) { opened.emplace_back(p); };
  BattlePortSet().promptText = [&prompt] { return prompt; };
  BattlePortSet().setPromptText = [&prompt](std::string_view t) { prompt = std::string(t); };
  // The target filter belongs to the staff characters (ids 90..400), listed or not.
  F().Current.ListDepth = 0;
  // These are the ids just outside either end of the range, so a bound that is off by one would
  // open the prompt.
  for (const std::int32_t id : {89, 401}) {
    BattlePortSet().ownCharacterId = [id] { return id; };
    F().CtrlHeld = 1;
    Gu().BattleKeyDown('Z');
    EXPECT_TRUE(opened.empty()) << id << " is no staff character";
    EXPECT_EQ(F().TargetIdFilter, 0);
  }
  BattlePortSet().ownCharacterId = [] { return 120; };
  Gu().BattleKeyDown('Z');
  EXPECT_EQ(opened, std::vector<std::string>{std::string("输入目标者ID"_gbk)});
  // The value 1 means that the prompt is open and an id is awaited. Ctrl is dropped as well, so
  // the next key is read as a plain one.
  EXPECT_EQ(F().TargetIdFilter, 1);
  EXPECT_EQ(F().CtrlHeld, 0);
  Gu().BattleKeyDown('K');
  EXPECT_EQ(notes, std::vector<std::string>{std::string("输入ID不正确"_gbk)}) << "an empty prompt";
  EXPECT_EQ(F().TargetIdFilter, 1);
  // The next key takes the id from the prompt: the leading letter is dropped, 1234 becomes the
  // filter and the cleaned text is written back.
  prompt = "x1234";
  Gu().BattleKeyDown('K');
  EXPECT_EQ(F().TargetIdFilter, 1234);
  EXPECT_EQ(prompt, "1234");
  // Insert and Pause answer only the configured staff ids.
  Gu().BattleKeyDown(45);
  EXPECT_TRUE(calls.empty());
  // The own id 120 stands second and after a space, so the list must be split at commas and blanks
  // tolerated. Insert (45) then sends a command, while Pause (19) only sets a local flag.
  SetConstant("battle.staff_ids", "7, 120");
  Gu().BattleKeyDown(45);
  Gu().BattleKeyDown(19);
  EXPECT_EQ(calls, std::vector<std::string>{"send 245/1"});
  EXPECT_EQ(F().StaffPause, 1);
}

TEST_F(BattleFrameTest, FunctionKeyArts) {
  std::vector<std::string> chosen;
  BattlePortSet().chooseMartialArt = [&chosen](int slot, std::int32_t art) {
    chosen.push_back(std::to_string(slot) + ":" + std::to_string(art));
  };
  BattlePortSet().artName = [](std::int32_t) { return std::string("N"); };
  // The key codes 112 to 114 map to slots 0 to 2. The answers cover all three outcomes: 5505 is
  // usable, -1 means the weapon does not fit, and 0 means no art is on that key.
  BattlePortSet().usableListArt = [](int slot) -> std::int32_t { return slot == 2 ? 5505 : (slot == 1 ? -1 : 0); };
  BattlePortSet().weaponCode = [] { return 4; };
  BattlePortSet().wugonHotKey = [](int row, int index) -> std::int32_t { return row == 4 && index == 0 ? 300 : 0; };
  specialArt = true;
  F().BattleKind = 9;
  Gu().SelectSkillByHotKey(114, 0);
  EXPECT_TRUE(notes.empty()) << "Alt+F3 in kind 9";
  F().BattleKind = 0;
  Gu().SelectSkillByHotKey(114, 0);
  Gu().SelectSkillByHotKey(113, 0);
  Gu().SelectSkillByHotKey(112, 0);
  Gu().SelectSkillFromBar(112);
  Gu().SelectSkillFromBar(113);
  // The first entry comes from Alt+F3 and the second from the bar, where weapon code 4 picks the
  // row and key 112 picks index 0. The other three accepted calls leave only a note.
  EXPECT_EQ(chosen, (std::vector<std::string>{"16:5505", "4:300"}));
  EXPECT_EQ(notes, (std::vector<std::string>{std::string("选用"_gbk) + "N", std::string("手上武器不符"_gbk),
                                             std::string("无此武功热键"_gbk), std::string("选用"_gbk) + "N",
                                             std::string("无此武功热键"_gbk)}));
  EXPECT_EQ(F().HotKeyArtChoice[0], 1);
  EXPECT_EQ(F().HotKeyArtChoice[1], 1);
}

// A double click on the cell of the player's companion opens the mercenary list of a window that
// exists and asks the server for the list; elsewhere, or without the window, nothing happens.
class BattleDoubleClickTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetBattleCtrl();
    StageCtrl()->EnterStage(kStageLogin);
    // Starts the queue empty, so its size later counts only what the double click queued.
    StageCtrl()->Commute().ClearSendQueues();
    SetBattleState(test::BattleStateBuilder({"....", "...."}).Build());
    BattlePortSet().openMercenaryList = [this] {
      ++opened;
      return windowExists;
    };
  }
  void TearDown() override {
    ResetBattlePorts();
    ResetBattleCtrl();
    WorldTest::TearDown();
  }
  int opened = 0;
  bool windowExists = true;
};

TEST_F(BattleDoubleClickTest, TheCompanionsCellOpensItsListAndAsksForIt) {
  struct Case {
    std::int32_t companion;
    std::uint8_t cursorX;
    bool window;
    int opened;
    std::size_t sent;
  };
  // The companion stands on cell (2,1). The rows are a hit, a cursor one cell off, no companion at
  // all, and a window that is missing: the last still tries to open the list once but sends
  // nothing.
  for (const Case c : {Case{3, 2, true, 1, 1}, Case{3, 1, true, 0, 0}, Case{-1, 2, true, 0, 0},
                       Case{3, 2, false, 1, 0}}) {
    opened = 0;
    windowExists = c.window;
    TGU_Fight& f = *BattleState();
    f.Side1[0].FollowerIndex = c.companion;
    f.Side2[3].InUse = 1;
    f.Side2[3].CellX = 2;
    f.Side2[3].CellY = 1;
    f.Side2[5].InUse = 1;  // another unit of the player's on the cursor cell is no companion
    f.Side2[5].OwnerId = f.Side1[0].Id;
    f.Side2[5].CellX = 2;
    f.Side2[5].CellY = 1;
    f.CursorCellX = c.cursorX;
    f.CursorCellY = 1;
    BattleCtrl().BattleDblClick();
    EXPECT_EQ(opened, c.opened) << c.companion << " at " << int(c.cursorX);
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    // This must be an ASSERT, since front() below may not be called on an empty queue.
    ASSERT_EQ(queue.size(), c.sent) << c.companion << " at " << int(c.cursorX);
    if (c.sent) { EXPECT_EQ(queue.front(), Bytes("\x97\x1A", 2)); }
    StageCtrl()->Commute().ClearSendQueues();
  }
}

}  // namespace
}  // namespace xv
