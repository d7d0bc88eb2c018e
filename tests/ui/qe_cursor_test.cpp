/*
 * Checks the game cursor's state machine: its kind and shape, timed and target modes, carried
 * objects, armed actions, gathering work and practice. The cursor asks the game for things through
 * CursorWorld, which is replaced here by a recorder, so a test sets the world's answers, calls the
 * cursor and compares the ordered list of requests. Shapes and the carried icon are observed
 * through a null cursor device instead. Time comes from the shared FrameClock, which tests move by
 * hand before calling Update, ProgressTick or FireArmedAction. Several tests run in stages on one
 * cursor, so state left by an earlier stage, such as LastKind or HotKeySlot, matters to the next.
 */
#include "ui/qe_cursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "resources/game_surfaces.h"
#include "resources/qe_dx_sur_item_db.h"
#include "support/ui/cursor_file_writer.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

// What RecordingWorld writes for a notice.
std::string NoticeOf(std::string_view gbk) { return "notice " + std::string(gbk); }

// Writes down every request the cursor makes of the world; answers as the test sets it.
struct RecordingWorld : CursorWorld {
  // Requests in the order they were made. Tests compare the whole list, so an extra or misplaced
  // request fails them; plain queries such as HasWorkEnergy leave no entry.
  std::vector<std::string> calls;
  // With these defaults work is allowed: energy and tool pass, and nothing usable lies under the
  // mouse.
  bool energy = true, toolOk = true, overNpc = false, itemNpc = false, pending = false;
  bool selfPractice = false, waiting = false;
  // Left empty, the distance makes tending a campfire fail with the notice that it is too far.
  std::optional<std::int32_t> distance;
  std::optional<std::int32_t> npcKind;
  std::int32_t releaseKind = 0;

  void Add(std::string s) { calls.push_back(std::move(s)); }
  void Notice(std::string_view text) override { Add("notice " + std::string(text)); }
  void ShowPracticeText(std::int32_t n) override { Add("practice " + std::to_string(n)); }
  std::optional<std::int32_t> NpcKindOf(const HitObject*) override { return npcKind; }
  bool ClickItemNpc(HitObject*) override {
    // Only a click that was taken is written down, so a false answer leaves the list untouched and
    // the cursor goes on with its own action.
    if (itemNpc) Add("click item npc");
    return itemNpc;
  }
  void DropCarried(HitObject*, std::int32_t x, std::int32_t y) override {
    Add("drop " + std::to_string(x) + "," + std::to_string(y));
  }
  std::int32_t DragReleaseOf(const Tqe_GrBasic&) override { return releaseKind; }
  // Origins far larger than the test's mouse positions show which requests use map coordinates:
  // mouse (10, 20) becomes (1010, 2020) there and stays (10, 20) elsewhere.
  std::int32_t MapOriginX() override { return 1000; }
  std::int32_t MapOriginY() override { return 2000; }
  bool IsOverUsableNpc() override { return overNpc; }
  void ClearPendingUse() override { Add("clear pending"); }
  void RefreshHotKeySlot(std::uint8_t s) override { Add("refresh " + std::to_string(s)); }
  void RefreshHotKeySlotIfPlaced(std::uint8_t s) override { Add("refresh placed " + std::to_string(s)); }
  void EmptyHotKeySlotOnCurrentPage(std::uint8_t s) override { Add("empty " + std::to_string(s)); }
  void ResetToolKind() override { Add("reset tool"); }
  void CancelToolUse() override { Add("cancel tool"); }
  void CancelItemUse() override { Add("cancel item"); }
  bool UseItemOnCharacter(HitObject*, std::uint16_t item, std::uint8_t use) override {
    Add("use " + std::to_string(item) + " " + std::to_string(use));
    return true;
  }
  std::optional<std::int32_t> OwnManDistance(std::int32_t, std::int32_t) override { return distance; }
  bool HasPlacedItemNpcOfKind(std::int32_t) override { return false; }
  void PlaceItemNpc(std::int32_t k, std::int32_t x, std::int32_t y) override {
    Add("place " + std::to_string(k) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  bool HasWorkEnergy() override { return energy; }
  bool ToolCheck() override { return toolOk; }
  void SendWorkAction(std::uint8_t a) override { Add("work " + std::to_string(a)); }
  void ClearWorkFlag() override { Add("clear work flag"); }
  void SetSceneWorkPending(bool on, std::uint32_t) override { Add(on ? "pending on" : "pending off"); }
  void EndSceneAction() override { Add("end scene action"); }
  void SetTileWorkFlag() override { Add("tile work"); }
  void ClearTilePlacing() override { Add("clear placing"); }
  void UseFireworkItem(std::int16_t a, std::int16_t b, std::uint8_t c) override {
    Add("firework " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
  }
  void FireShipCannon(std::int32_t x, std::int32_t y) override {
    Add("cannon " + std::to_string(x) + "," + std::to_string(y));
  }
  void TendCampfire(HitObject*) override { Add("campfire"); }
  void ThrowShot(std::int32_t x, std::int32_t y) override {
    Add("throw " + std::to_string(x) + "," + std::to_string(y));
  }
  void SendCmd163(std::uint8_t s) override { Add("cmd163 " + std::to_string(s)); }
  void SendCmd148(std::uint8_t s) override { Add("cmd148 " + std::to_string(s)); }
  void SendTableGameCommand(std::uint8_t c) override { Add("table " + std::to_string(c)); }
  ArmedAction CommandMenuAction(std::int32_t kind) override {
    // The returned step runs later, when the cursor fires it. It captures this recorder, so it
    // must not be fired after the test's world has gone.
    return [this, kind](std::int32_t, platform::ShiftState) { Add("menu step " + std::to_string(kind)); };
  }
  bool ServiceListPending() override { return pending; }
  void HideItemWindow() override { Add("hide items"); }
  bool SelfPracticeRunning() override { return selfPractice; }
  void PressSelfPractice() override { Add("press practice"); }
  bool SynthesizeIfWaiting() override {
    if (waiting) Add("synthesize");
    return waiting;
  }
  void ContinueAdvancedWork() override { Add("continue advanced"); }
  void EndAdvancedWork() override { Add("end advanced"); }
  void FocusChatInput() override { Add("focus chat"); }
};

class CursorTest : public ::testing::Test {
 protected:
  CursorTest() {
    auto device = std::make_unique<platform::NullCursorDevice>();
    // The UI system takes ownership of the device, so a plain pointer is kept before the move to
    // inspect shapes and the carried icon.
    this->device = device.get();
    CreateUiSystem(std::move(device));
    cursor = GameCursor();
    handler = MenuHandler();
    SetCursorWorld(&world);
    // Starting well above zero leaves room for ticks set in the past, such as FrameClock - 5000.
    FrameClock = 500000;
  }
  // The world is a member and dies after this body, so the cursor must stop pointing to it first.
  ~CursorTest() override { SetCursorWorld(nullptr); }

  test::ToolkitScope scope;
  RecordingWorld world;
  platform::NullCursorDevice* device = nullptr;
  Tqe_Cursor* cursor = nullptr;
  Tqe_MenuHandler* handler = nullptr;
};

TEST_F(CursorTest, KindChangesAreRefusedWhileAQuestionIsPending) {
  cursor->SetKind(8);
  cursor->QuestionPending = true;
  cursor->SetKind(9);
  cursor->SetKind(0);
  // Cancelling is refused as well: otherwise it would set the kind back to 0, as it does when no
  // question is pending.
  cursor->CancelAction();
  EXPECT_EQ(cursor->Kind, 8);
}

TEST_F(CursorTest, StandardShapesComeFromTheirFilesAndBadOnesShowTheArrow) {
  const auto& dir = scope.resources().dir();
  test::CursorImageSpec red;
  red.argb.assign(4, 0xFFFF0000u);
  dir.Write("cursor/cur38_01.cur", test::CurFileBytes(red));
  test::AniSpec ani;
  ani.frames = {test::CurFileBytes(red), test::CurFileBytes(red)};
  dir.Write("cursor/CUR26_02.ANI", test::AniFileBytes(ani));  // case does not matter
  dir.Write("cursor/cur22_02.ani", "RIFF junk");
  {
    // A cursor made now finds the files; every other of the 13 distinct files is logged once.
    const std::size_t before = scope.resources().errors().size();
    // The fixture's cursor was made before these files existed, so a new one is needed to see what
    // loading at construction does.
    Tqe_Cursor fresh(std::make_unique<platform::NullCursorDevice>());
    EXPECT_TRUE(fresh.HasShape(10));
    EXPECT_TRUE(fresh.HasShape(8));
    EXPECT_FALSE(fresh.HasShape(3));
    EXPECT_FALSE(fresh.HasShape(1));
    // Two of the 13 files load, which leaves 13 - 2 = 11 errors; the junk file does not count as
    // loaded. Loading again must not log the same failures a second time.
    EXPECT_EQ(scope.resources().errors().size() - before, 11u);
    fresh.LoadCursorShapes();
    EXPECT_EQ(scope.resources().errors().size() - before, 11u);
  }
  // The older cursor picks up the new files only through this explicit reload.
  cursor->LoadCursorShapes();
  cursor->SetKind(10);
  ASSERT_NE(device->Shape(), nullptr);
  EXPECT_EQ(device->Shape()->frames[0].argb[0], 0xFFFF0000u);
  cursor->SetKind(3);
  EXPECT_EQ(device->Shape(), nullptr);  // the arrow
  cursor->ShapeMode = 2;
  cursor->SetKind(10);
  EXPECT_EQ(cursor->Kind, 10);
  EXPECT_EQ(device->Shape(), nullptr);  // shape mode 2 shows the arrow whatever the kind
}

TEST_F(CursorTest, TheKindFollowsTheObjectUnderTheMouse) {
  test::RecordingControl widget("w", nullptr);
  widget.CursorKind = 8;
  handler->Hit = &widget;
  cursor->Update();
  EXPECT_EQ(cursor->Kind, 8);
  handler->Hit = nullptr;
  cursor->Update();
  EXPECT_EQ(cursor->Kind, 0);
  cursor->SetKind(4);
  cursor->Update();
  EXPECT_EQ(cursor->Kind, 4);  // kind 4 stays on empty ground

  // A hit object that is not a widget has no CursorKind of its own, so the cursor asks the world
  // for its NPC kind.
  struct WorldThing : HitObject {};
  WorldThing npc;
  cursor->SetKind(0);
  handler->Hit = &npc;
  world.npcKind = 42001;
  cursor->Update();
  EXPECT_EQ(cursor->Kind, kKindNpcShape);
  world.npcKind = 12345;
  cursor->SetKind(0);
  cursor->Update();
  EXPECT_EQ(cursor->Kind, 0);

  // Kinds 23 and 24 form a pair: Update switches to 24 over a usable NPC and back to 23 when the
  // mouse leaves it.
  cursor->SetKind(23);
  world.overNpc = true;
  cursor->Update();
  EXPECT_EQ(cursor->Kind, 24);
  world.overNpc = false;
  cursor->Update();
  EXPECT_EQ(cursor->Kind, 23);

  cursor->SetKind(8);
  handler->Hit = nullptr;
  // Without this flag, empty ground would turn kind 8 back to 0, as it did above.
  cursor->Armed = true;
  cursor->Update();
  EXPECT_EQ(cursor->Kind, 8);  // an armed action keeps its kind
}

TEST_F(CursorTest, TimedModeEndsByItselfAndANegativeDurationAtOnce) {
  std::vector<std::int32_t> ended;
  // A zero duration starts nothing: no mode, no chat focus and no later callback.
  cursor->StartTimedMode(0, [&](std::int32_t ms) { ended.push_back(ms); });
  EXPECT_FALSE(cursor->TimedMode);
  cursor->StartTimedMode(300, [&](std::int32_t ms) { ended.push_back(ms); });
  EXPECT_TRUE(cursor->TimedMode);
  EXPECT_TRUE(cursor->TargetMode);
  EXPECT_EQ(cursor->Kind, kKindTimed);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"focus chat"}));
  // The mode ends when more than its duration has passed, so 300 ms is still inside it and 301
  // ends it. The callback receives the elapsed time, not the duration asked for.
  FrameClock += 300;
  cursor->Update();
  EXPECT_TRUE(ended.empty());
  FrameClock += 1;
  cursor->Update();
  EXPECT_EQ(ended, (std::vector<std::int32_t>{301}));
  EXPECT_FALSE(cursor->TimedMode);
  EXPECT_FALSE(cursor->TargetMode);
  EXPECT_EQ(cursor->Kind, 0);

  // A negative duration does start the mode, and the next Update ends it. The clock has not moved
  // since, so the callback gets 0.
  cursor->StartTimedMode(-5, [&](std::int32_t ms) { ended.push_back(ms); });
  cursor->Update();
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended.back(), 0);
}

TEST_F(CursorTest, CancellingDropsWhatIsCarriedAndLetsTheDragWidgetGo) {
  struct WorldThing : HitObject {};
  WorldThing item;
  std::vector<std::string> log;
  test::RecordingControl drag("drag", &log);
  handler->SetMousePos(30, 40);
  handler->DragWidget = &drag;
  cursor->Carrying = true;
  cursor->DrawCarried = true;
  cursor->CarriedObject = &item;
  cursor->SetKind(20);
  cursor->ArmAction(nullptr);
  cursor->SetTargetMode(true);
  // The world's answer for the drag widget decides how it is let go; with 2 the widget receives a
  // right button release.
  world.releaseKind = 2;
  cursor->CancelAction();
  // The carried object is dropped at the mouse position as it is, without the map origin added.
  EXPECT_EQ(world.calls, (std::vector<std::string>{"drop 30,40"}));
  EXPECT_EQ(log, (std::vector<std::string>{"drag:rightup"}));
  EXPECT_FALSE(cursor->Carrying);
  EXPECT_FALSE(cursor->DrawCarried);
  EXPECT_FALSE(cursor->Armed);
  EXPECT_FALSE(cursor->TargetMode);
  EXPECT_EQ(cursor->CarriedObject, nullptr);
  EXPECT_EQ(cursor->Kind, 0);
}

TEST_F(CursorTest, ACarriedObjectThatGoesAwayIsForgotten) {
  struct WorldThing : HitObject {};
  auto item = std::make_unique<WorldThing>();
  cursor->CarriedObject = item.get();
  // No cursor call lies between the object's end and the check, so the link has to clear itself
  // when the object is destroyed.
  item.reset();
  EXPECT_EQ(cursor->CarriedObject, nullptr);
}

TEST_F(CursorTest, ArmedActionsCompleteByKind) {
  struct Case {
    std::int32_t kind;
    std::vector<std::string> calls;
    std::int32_t kindAfter;
    std::int32_t lastKind;
  };
  const std::string farAway = NoticeOf("距离太远"_gbk);
  // Each row gives the kind, the requests expected in order, the kind afterwards and the LastKind
  // to arm again. Some kinds remember another one: 21 and 22 leave 20, and 24 leaves 23. Kinds 61,
  // 63 and 22 stay as they are instead of falling back to 0. The slot is 255 because no hot key
  // slot was set.
  const Case cases[] = {
      {21, {"clear pending", "refresh 255"}, 0, 20},
      {44, {"firework 1 2 3", "clear pending", "refresh 255"}, 0, 0},
      {46, {"cannon 1010,2020", "clear pending", "refresh 255"}, 0, 0},
      {52, {farAway, "clear pending", "refresh 255"}, 0, 0},
      {57, {"throw 1010,2020", "clear pending", "refresh 255"}, 0, 0},
      {59, {"place 4 10,20"}, 0, 0},
      {102, {"place 6 10,20"}, 0, 0},
      {61, {}, 61, 61},
      {64, {"clear placing", "clear pending", "refresh 255"}, 0, 0},
      {70, {"use 5 11"}, 0, 0},
      {63, {}, 63, 63},
      {22, {}, 22, 20},
      {24, {"refresh 255"}, 0, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    world.calls.clear();
    cursor->OnArmedAction = nullptr;
    cursor->SetKind(c.kind);
    // Distinct values make each argument traceable: the firework row repeats 1 2 3, and the row
    // for kind 70 shows the item index 5.
    cursor->SetCommandArgs(1, 2, 3);
    cursor->ItemIndex = 5;
    // Five seconds ago is outside the one-second limit between throws; otherwise the row for kind
    // 57 would record nothing.
    cursor->LastThrowTick = FrameClock - 5000;
    cursor->FireArmedAction(0, 0, 10, 20);
    EXPECT_EQ(world.calls, c.calls);
    EXPECT_EQ(cursor->Kind, c.kindAfter);
    EXPECT_EQ(cursor->LastKind, c.lastKind);
    // Disarming by hand keeps one row's armed state from reaching the next.
    cursor->Armed = false;
  }
}

TEST_F(CursorTest, ArmedActionDetails) {
  int fired = 0;
  cursor->SetKind(61);
  // Adding button + 1 makes a press of button 0 count as 1, so a callback that never ran can be
  // told from one that got button 0.
  cursor->ArmAction([&](std::int32_t button, platform::ShiftState) { fired += button + 1; });
  EXPECT_EQ(cursor->HotKeySlot, kNoHotKeySlot);
  cursor->FireArmedAction(0, 0, 0, 0);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(cursor->Armed);  // the command menu's next step is armed
  // The first firing replaced the test's callback with the step that CommandMenuAction returned,
  // so this one runs that step and records its kind.
  cursor->FireArmedAction(0, 0, 0, 0);
  EXPECT_EQ(world.calls.back(), "menu step 61");

  // A throw within a second of the last one does nothing and keeps the kind.
  cursor->OnArmedAction = nullptr;
  world.calls.clear();
  cursor->SetKind(57);
  cursor->LastThrowTick = FrameClock - 999;
  cursor->FireArmedAction(0, 0, 0, 0);
  EXPECT_TRUE(world.calls.empty());
  EXPECT_EQ(cursor->Kind, 57);

  // Tending the campfire needs the own man within 100 pixels.
  world.distance = 100;
  // A distance of exactly 100 still counts as near enough.
  cursor->SetKind(52);
  cursor->FireArmedAction(0, 0, 0, 0);
  EXPECT_EQ(world.calls.front(), "campfire");

  // A pending service-list value forgets the kind to arm again.
  world.pending = true;
  cursor->SetKind(21);
  cursor->FireArmedAction(0, 0, 0, 0);
  // With nothing pending, kind 21 would have left 20 here, as the table in the previous test
  // shows.
  EXPECT_EQ(cursor->LastKind, 0);

  // On a placed item-NPC, gathering clicks it and ends there.
  world.pending = false;
  world.itemNpc = true;
  world.calls.clear();
  cursor->SetKind(22);
  cursor->FireArmedAction(0, 0, 0, 0);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"click item npc"}));
  EXPECT_EQ(cursor->Kind, 22);
}

TEST_F(CursorTest, CancellingAndArmingAgain) {
  cursor->HotKeySlot = 3;
  cursor->SetKind(21);
  cursor->CancelArmedAction();
  // Cancelling refreshes the slot only if it is placed, whereas completing an action uses the
  // plain refresh.
  EXPECT_EQ(world.calls, (std::vector<std::string>{"refresh placed 3", "cancel tool", "clear pending"}));
  EXPECT_EQ(cursor->LastKind, 21);
  EXPECT_EQ(cursor->Kind, 0);
  world.calls.clear();
  // Arming again takes its kind from LastKind, which the cancel has just stored, and uses the hot
  // key slot that is still set.
  cursor->RearmLastAction();
  EXPECT_EQ(cursor->Kind, 21);
  EXPECT_TRUE(cursor->Armed);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"empty 3", "reset tool"}));

  // Kind 61 is not remembered when cancelled, so the next attempt to arm again makes no request at
  // all.
  cursor->SetKind(61);
  cursor->CancelArmedAction();
  EXPECT_EQ(cursor->LastKind, 0);
  world.calls.clear();
  cursor->RearmLastAction();
  EXPECT_TRUE(world.calls.empty());

  cursor->SetKind(20);
  cursor->CancelArmedAction();
  world.calls.clear();
  cursor->RearmLastAction();
  // Kind 20 also needs the tile work flag, which is set between emptying the slot and resetting
  // the tool.
  EXPECT_EQ(world.calls, (std::vector<std::string>{"empty 3", "tile work", "reset tool"}));
}

TEST_F(CursorTest, GatheringWorkStartsRepeatsAndStops) {
  // A first start sends action 1 and marks the scene as pending; a start with false, further down,
  // sends action 2 and nothing else.
  EXPECT_TRUE(cursor->BeginWork(true));
  EXPECT_EQ(world.calls, (std::vector<std::string>{"work 1", "pending on"}));
  EXPECT_EQ(cursor->Kind, 22);
  EXPECT_EQ(cursor->WorkStep, 1);

  world.calls.clear();
  // The step is moved on by hand, so that a result of 0 repeats the work with action 2 instead of
  // starting it afresh.
  cursor->WorkStep = 2;
  cursor->WorkResult(0);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"work 2"}));

  world.calls.clear();
  world.toolOk = false;
  // A failed tool check undoes the running work: notice first, then action 3, with the step and
  // the kind back at 0.
  EXPECT_FALSE(cursor->BeginWork(true));
  EXPECT_EQ(world.calls.front(), NoticeOf("取消做技能"_gbk));
  EXPECT_EQ(world.calls[1], "work 3");
  EXPECT_EQ(cursor->WorkStep, 0);
  EXPECT_EQ(cursor->Kind, 0);

  world.calls.clear();
  world.energy = false;
  cursor->WorkKind = 4;  // farming needs no tool, but still energy
  EXPECT_FALSE(cursor->BeginWork(false));
  EXPECT_EQ(world.calls.front(), NoticeOf("(精力不足)无法工作"_gbk));

  world.calls.clear();
  world.energy = true;
  // The tool check still fails at this point, so success proves that work kind 4 skips it and that
  // only energy was lacking before.
  EXPECT_TRUE(cursor->BeginWork(false));
  EXPECT_EQ(world.calls, (std::vector<std::string>{"work 2"}));
}

TEST_F(CursorTest, WorkResultsRefusePracticeInGoldenTimeAndEndTheSceneAction) {
  cursor->SetKind(47);
  // Non-zero values are set first so that their clearing by the refusal can be seen.
  cursor->TimedDuration = 9;
  cursor->PkFlag = 1;
  cursor->SetTargetMode(true);
  cursor->WorkResult(1);
  EXPECT_EQ(world.calls, (std::vector<std::string>{NoticeOf("黄金PK时间不能使用"_gbk),
                                                   "end scene action"}));
  EXPECT_EQ(cursor->TimedDuration, 0);
  EXPECT_EQ(cursor->PkFlag, 0);
  EXPECT_FALSE(cursor->TargetMode);

  world.calls.clear();
  cursor->SetKind(48);
  cursor->WorkResult(2);
  // Reason 2 only shows its notice; unlike reason 1 it leaves the scene action running.
  EXPECT_EQ(world.calls, (std::vector<std::string>{NoticeOf("条件不符，使用失败"_gbk)}));
}

TEST_F(CursorTest, ARefusedTargetUseEndsTheSceneActionUnlessItsStageOrKindKeepsIt) {
  struct Case {
    std::int32_t kind;
    std::uint8_t stage, reason;
    std::vector<std::string> calls;
    bool targetAfter, armedAfter;
    std::uint8_t stageAfter;
  };
  const std::string golden = NoticeOf("黄金PK时间不能使用"_gbk), unmet = NoticeOf("条件不符，使用失败"_gbk);
  // Rows 1 and 2 end alike, as reason 1 clears the stage before deciding. Kind 12 gets no
  // golden-time notice and stays armed, though its scene action ends. With reason 2 the stage or
  // kind keeps the scene action: kind 65 loses its stage but stays armed, and kind 12 keeps stage
  // 1. Reason 3 changes nothing for kind 48.
  const Case cases[] = {
      {47, 0, 1, {golden, "end scene action"}, false, false, 0},
      {65, 2, 1, {golden, "end scene action"}, false, false, 0},  // the refusal drops the stage first
      {12, 0, 1, {"end scene action"}, false, true, 0},
      {65, 2, 2, {unmet}, true, true, 0},
      {12, 1, 2, {unmet}, true, true, 1},
      {48, 0, 3, {}, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " stage " + std::to_string(c.stage) + " reason " + std::to_string(c.reason));
    world.calls.clear();
    cursor->SetTargetMode(true);
    cursor->SetKind(c.kind);
    cursor->ArmAction([](std::int32_t, platform::ShiftState) {});
    // Setting the stage after SetKind and ArmAction makes sure the refusal sees the row's value,
    // whatever those two calls do to it.
    cursor->ActionStage = c.stage;
    cursor->RefuseTargetUse(c.reason);
    EXPECT_EQ(world.calls, c.calls);
    EXPECT_EQ(cursor->TargetMode, c.targetAfter);
    EXPECT_EQ(cursor->Armed, c.armedAfter);
    EXPECT_EQ(cursor->ActionStage, c.stageAfter);
  }
}

TEST_F(CursorTest, PracticeNoticesEveryFiveSeconds) {
  const std::string practising = NoticeOf("修练中........"_gbk);
  cursor->SetKind(65);
  // With the last notice at the present tick no time has passed, so the first ProgressTick must
  // stay silent.
  cursor->LastNoticeTick = FrameClock;
  cursor->ProgressTick();
  EXPECT_TRUE(world.calls.empty());
  std::vector<std::string> shown;
  // This makes 288 ticks of five seconds. Every twelfth one, once a minute, shows a practice text
  // in place of the usual notice, which gives 24 texts.
  for (int i = 1; i <= 24 * 12; ++i) {
    FrameClock += 5000;
    world.calls.clear();
    cursor->ProgressTick();
    ASSERT_EQ(world.calls.size(), 1u);
    if (i % 12 == 0) shown.push_back(world.calls[0]);
    else EXPECT_EQ(world.calls[0], practising);
  }
  // Quotients 1-4, 5-8, ... give entries 1..5; past the table the last entry stays.
  ASSERT_EQ(shown.size(), 24u);
  EXPECT_EQ(shown[0], "practice 1");
  EXPECT_EQ(shown[3], "practice 1");
  EXPECT_EQ(shown[4], "practice 2");
  // Minute 20 gives (20 - 1) / 4 + 1 = 5. Minute 24 would give 6 by the same sum and is held at 5.
  EXPECT_EQ(shown[19], "practice 5");
  EXPECT_EQ(shown[23], "practice 5");

  world.calls.clear();
  cursor->SetKind(47);
  // The tick raises the count before testing it, so 7 is judged as 8.
  cursor->TimedDuration = 7;
  FrameClock += 5000;
  cursor->ProgressTick();  // 8: a multiple of 4 below 12 shows nothing
  EXPECT_TRUE(world.calls.empty());
  FrameClock += 5000;
  cursor->TimedDuration = 23;
  cursor->ProgressTick();
  // The count goes from 23 to 24, and kind 47 uses the quotient 24 / 12 = 2 directly. Kind 65
  // would still show entry 1 at that quotient.
  EXPECT_EQ(world.calls, (std::vector<std::string>{"practice 2"}));
}

TEST_F(CursorTest, TimeUpByKind) {
  struct Case {
    std::int32_t kind;
    std::vector<std::string> calls;
  };
  // Whatever a kind asks for first, ending the scene action comes last. Kinds 41 and 66 send the
  // same command with different values, and kind 48 has no request of its own.
  const Case cases[] = {
      {15, {"hide items", "end scene action"}},
      {41, {"cmd148 22", "end scene action"}},
      {66, {"cmd148 5", "end scene action"}},
      {65, {"practice 6", "table 6", "end scene action"}},
      {48, {"end scene action"}},
      {63, {"continue advanced", "end scene action"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    world.calls.clear();
    cursor->SetKind(c.kind);
    cursor->WorkStep = 0;
    cursor->ActionTimeUp();
    EXPECT_EQ(world.calls, c.calls);
  }
  world.calls.clear();
  // With energy the table's last row goes on with advanced work. Without it the work is ended, the
  // pending mark is removed, and the cursor is disarmed and returns to kind 0.
  world.energy = false;
  cursor->SetKind(63);
  cursor->Armed = true;
  cursor->ActionTimeUp();
  EXPECT_EQ(world.calls[0], "end advanced");
  EXPECT_EQ(world.calls[1], "pending off");
  EXPECT_FALSE(cursor->Armed);
  EXPECT_EQ(cursor->Kind, 0);
}

TEST_F(CursorTest, TheCarriedIconGoesToTheScreenThroughTheDevice) {
  // The icon is read from this shared work surface, so it must exist before drawing and is
  // destroyed again at the end.
  CreateIconWorkSurface();
  IconWorkSurface()->Pixel(0, 0) = 0xF800;
  IconWorkSurface()->Pixel(40, 0) = 0x07E0;  // beyond the icon's 36 columns
  handler->SetMousePos(100, 100);
  cursor->Carrying = true;
  cursor->DrawCarriedIcon();
  EXPECT_FALSE(device->CarryingIcon());  // carrying, but no drawing asked
  cursor->DrawCarried = true;
  // Handing the icon over takes both flags. The call only passes it to the device; the pixels
  // reach a surface later, in DrawOverlay.
  cursor->DrawCarriedIcon();
  EXPECT_TRUE(device->CarryingIcon());
  platform::BackSurface back(200, 200);
  back.Fill(0);
  cursor->DrawOverlay(back);
  // The icon is centred on the mouse: 100 - 36 / 2 = 82, so its top-left pixel appears at (82,
  // 82).
  EXPECT_EQ(back.Row(82)[82], 0xF800);
  EXPECT_EQ(back.Row(82)[82 + 40], 0);
  // DrawCarried is still set, so clearing Carrying alone must be enough to take the icon back from
  // the device.
  cursor->Carrying = false;
  cursor->DrawCarriedIcon();
  EXPECT_FALSE(device->CarryingIcon());
  DestroyIconWorkSurface();
}

TEST_F(CursorTest, TargetCursorsAndTheShapeTables) {
  test::CursorImageSpec blue;
  blue.argb.assign(4, 0xFF0000FFu);
  test::AniSpec ani;
  ani.frames = {test::CurFileBytes(blue)};
  // The fixture's cursor already exists, so these files reach it only through the load calls
  // below.
  scope.resources().dir().Write("cursor/cur45_01.ani", test::AniFileBytes(ani));
  scope.resources().dir().Write("cursor/target.cur", test::CurFileBytes(blue));
  cursor->LoadToolCursors(16122);
  EXPECT_TRUE(cursor->HasShape(20));
  // One call loads the file, switches to kind 77, turns target mode on and marks the scene as
  // pending. The path uses a backslash, yet it finds the file written with a forward slash.
  cursor->LoadTargetCursor(2, 77, "cursor\\target.cur");
  EXPECT_EQ(cursor->Kind, 77);
  EXPECT_TRUE(cursor->TargetMode);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"pending on"}));
  ASSERT_NE(device->Shape(), nullptr);
  // Leaving target mode also gives up the target's kind, so no separate SetKind(0) is needed.
  cursor->SetTargetMode(false);
  EXPECT_EQ(cursor->Kind, 0);
}

}  // namespace
}  // namespace xv
