// Entering the world: the world-entry record takes the controller from the new-role stage into
// the world and hands the record's parts to the world in order; scene ready acknowledges a
// loaded map once and sends the position of a character that stands outside its group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "platform/cursor.h"
#include "resources/resource_root.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/core/log_capture.h"
#include "ui/game_clock.h"
#include "ui/hit_object.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// The map that the ownMapId service reports, so a finished world entry must end with "change scene
// 1305".
constexpr std::int32_t kOwnMap = 1305;

// Low byte first: 1200 is 0x04B0 and becomes the bytes B0 04.
Bytes EntryLe16(std::uint16_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// Shifts out one byte per round, lowest first, so 0x01020304 becomes 04 03 02 01.
Bytes EntryLe32(std::uint32_t v) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

// The parts of a world-entry body, each recognisable by its bytes.
struct WorldEntryParts {
  // Four different bytes, so a wrong byte order would show in the recorded text; read low byte
  // first they are 16909060.
  std::uint32_t clock = 0x01020304;
  std::uint16_t items = 2;
  Bytes figureBlock = Bytes(50, 'F');
  Bytes recordTail = "attribute block and tail";

  // A 16-bit item count, five bytes per item and 45 bytes of equipment. With the two default items
  // that is 2 + 10 + 45 = 57 bytes, which puts the figure block at offset 4 + 57 = 61 of the body.
  // The block has no offset of its own in the record; its place follows from the count.
  Bytes ItemsAndEquipment() const {
    Bytes out = EntryLe16(items);
    // Item 0 is "aaaaa" and item 1 "bbbbb", so a shifted or swapped item is visible in a failed
    // comparison.
    for (std::uint16_t i = 0; i < items; ++i) out += Bytes(5, static_cast<char>('a' + i));
    out += Bytes(45, 'E');
    return out;
  }
  Bytes Body() const { return EntryLe32(clock) + ItemsAndEquipment() + figureBlock + recordTail; }
  // What the own character's record receives: the body after the clock, figure block removed.
  Bytes Record() const { return ItemsAndEquipment() + recordTail; }
};

// Adds nothing to HitObject; it only gives a test an object whose address can stand in PrevHit.
class HitTarget : public HitObject {};

// Each test starts with a controller in the new-role stage. The services it would call in the
// world are replaced by lambdas that append a line to calls, so that vector is a trace of what was
// called and in which order; the flags below steer what the services answer.
class WorldEntryTest : public ::testing::Test {
 protected:
  WorldEntryTest() {
    ResolveResourceRoot(dir.path().string());
    FrameClock = 600000;
    // Handlers and services are shared by the whole process, so whatever an earlier test left
    // behind is dropped before this one sets its own.
    ClearServerMessageHandlers();
    ResetStageServices();
    SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    ctrl = std::make_unique<Tqe_StageCtrl>();
    ctrl->LeaveStage();  // intro -> login
    ctrl->LeaveStage();  // login -> new role
    StageServices& s = Services();
    s.setSceneClock = [this](std::uint32_t v) { calls.push_back("clock " + std::to_string(v)); };
    s.readOwnFigureBlock = [this](std::string_view b) { calls.push_back("figure " + std::string(b)); };
    s.applyWorldEntryRecord = [this](std::string_view r) {
      // The line is recorded before the throw, so a failing record still appears in the trace.
      calls.push_back("record " + std::string(r));
      if (recordFails) throw RangeError("attribute block cut short");
    };
    s.ownMapId = [] { return kOwnMap; };
    s.changeScene = [this](std::int32_t map) { calls.push_back("change scene " + std::to_string(map)); };
    s.sceneLoading = [this] { return loading; };
    // Dropping the flag here is what makes a second scene ready see a map that is already loaded.
    s.clearSceneLoading = [this] {
      calls.push_back("clear loading");
      loading = false;
    };
    s.regroupMapGroups = [this] { calls.push_back("regroup"); };
    s.settleOwnAfterMapEntry = [this] { calls.push_back("settle own"); };
    s.ownOutsideOwnGroup = [this] { return outsideGroup; };
    s.ownPosition = [] { return std::pair<int, int>{1200, 900}; };
    s.ownDirection = [] { return std::uint8_t{5}; };
  }
  // The controller goes first, while the cursor, menu handler and services it was built with are
  // still in place. The service lambdas capture this, so they have to be reset before the
  // fixture's members are destroyed.
  ~WorldEntryTest() override {
    ctrl.reset();
    SetGameCursor(nullptr);
    SetMenuHandler(nullptr);
    ClearStageParts();
    ResetStageWorldHooks();
    ResetStageServices();
    ClearServerMessageHandlers();
    DestroyGameSet();
    ResetResourceRootsForTests();
  }

  // Returns the records sent since the previous call, which lets a test check one step and then
  // ask whether the next step sent anything more.
  std::vector<Bytes> TakeSent() {
    Tqe_Commute& c = ctrl->Commute();
    return test::TakeSent(c);
  }

  // Declared first and therefore destroyed last, after the members that may still refer to the
  // resource root.
  test::TempDir dir;
  std::unique_ptr<Tqe_StageCtrl> ctrl;
  std::vector<std::string> calls;
  bool recordFails = false;
  bool loading = false;
  bool outsideGroup = false;
};

// Goes through the handler registered for code 30 rather than calling HandleWorldEntry directly,
// so the registration is covered as well. The trace fixes the order: clock, figure block, own
// record, then the scene change.
TEST_F(WorldEntryTest, TheRecordEntersTheWorldStageAndTheOwnMap) {
  Tqe_StageCtrl::RegisterWorldEntryHandlers();
  HitTarget previous;
  // The object lives on this test's stack. Entering the world has to forget the object hit on the
  // previous stage, since it need not outlive that stage.
  MenuHandler()->PrevHit = &previous;
  ASSERT_EQ(ctrl->Stage(), kStageNewRole);
  const WorldEntryParts parts;
  ctrl->DispatchServerMessage(30, parts.Body());
  EXPECT_EQ(ctrl->Stage(), kStageWorld);
  EXPECT_EQ(calls, (std::vector<std::string>{"clock 16909060", "figure " + parts.figureBlock,
                                             "record " + parts.Record(), "change scene 1305"}));
  EXPECT_EQ(MenuHandler()->PrevHit, nullptr);
  EXPECT_NE(ctrl->MsgSender(), nullptr);
}

// The smallest complete body: with no items the count and equipment take 2 + 45 = 47 bytes, so the
// figure block starts at offset 51 and the body ends with it, at 101 bytes.
TEST_F(WorldEntryTest, ARecordWithoutItemsOrRecordTailStillFindsTheFigureBlock) {
  WorldEntryParts parts;
  parts.items = 0;
  parts.recordTail.clear();
  ctrl->HandleWorldEntry(parts.Body());
  EXPECT_EQ(ctrl->Stage(), kStageWorld);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1], "figure " + parts.figureBlock);
  EXPECT_EQ(calls[2], "record " + parts.Record());
}

// The length is checked before anything is handed out: a refused body leaves the stage at new role
// and the trace empty, without even the clock being set.
TEST_F(WorldEntryTest, ABodyCutBeforeTheEndOfTheFigureBlockIsRefusedWhole) {
  const WorldEntryParts parts;
  const Bytes whole = EntryLe32(parts.clock) + parts.ItemsAndEquipment() + parts.figureBlock;
  Bytes claimsMoreItems = whole;
  // Offset 4 is the low byte of the item count, right after the four clock bytes. The count then
  // asks for 2 + 300 + 45 bytes before the figure block, while the whole body has only 111.
  claimsMoreItems[4] = 60;  // 60 items: the figure block would lie past the end
  // The cuts fall before the clock, inside it, right after it, in the middle of the item count and
  // one byte before the end of the figure block; the last body has its full length but a count too
  // large for it.
  const Bytes cuts[] = {Bytes(), Bytes(3, '\0'), EntryLe32(7), EntryLe32(7) + "\x01", whole.substr(0, whole.size() - 1),
                        claimsMoreItems};
  for (const Bytes& cut : cuts) {
    EXPECT_THROW(ctrl->HandleWorldEntry(cut), GameError) << cut.size() << " bytes";
    EXPECT_EQ(ctrl->Stage(), kStageNewRole);
    EXPECT_TRUE(calls.empty());
  }
  // Through the tick: logged with its code, and the next record is still handled.
  Tqe_StageCtrl::RegisterWorldEntryHandlers();
  test::LogCapture log;
  // Twenty bytes hold the clock, the count, both items and four bytes of equipment, so this record
  // ends inside the equipment.
  ctrl->Commute().ReceiveQueue().push_back({30, whole.substr(0, 20)});
  ctrl->Commute().ReceiveQueue().push_back({30, parts.Body()});
  ctrl->Tick();
  EXPECT_TRUE(log.Contains("message 30"));
  EXPECT_EQ(ctrl->Stage(), kStageWorld);
}

// The error thrown by the own record is caught and logged by HandleWorldEntry. The scene change
// comes after it and must still happen, or the player would be in the world stage without a map.
TEST_F(WorldEntryTest, AnOwnRecordThatCannotBeReadStillLeavesTheWorldStageWithItsMap) {
  recordFails = true;
  test::LogCapture log;
  ctrl->HandleWorldEntry(WorldEntryParts{}.Body());
  EXPECT_EQ(ctrl->Stage(), kStageWorld);
  EXPECT_EQ(calls.back(), "change scene 1305");
  EXPECT_TRUE(log.Contains("attribute block cut short"));
}

// With loading false the acknowledgement is skipped: no service is called and nothing is sent.
// TransferCompleted is set only in the second call, where TransferMode and HandOverInProgress are
// on.
TEST_F(WorldEntryTest, SceneReadyWhileNoMapIsLoadingOnlyCompletesAHandOver) {
  ctrl->HandleSceneReady("");
  EXPECT_FALSE(ctrl->Commute().TransferCompleted);

  ctrl->Commute().TransferMode = true;
  ctrl->HandOverInProgress = true;
  ctrl->HandleSceneReady("");
  EXPECT_TRUE(ctrl->Commute().TransferCompleted);
  EXPECT_FALSE(ctrl->HandOverInProgress);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(WorldEntryTest, SceneReadyAcknowledgesTheLoadedMapOnce) {
  loading = true;
  // Kind 11 is put back to 0 once the map is there; the next test shows that another kind, 5, is
  // left alone.
  GameCursor()->Kind = 11;
  ctrl->HandleSceneReady("");
  EXPECT_EQ(calls, (std::vector<std::string>{"clear loading", "settle own"}));
  EXPECT_EQ(GameCursor()->Kind, 0);
  // Two records are sent, 24 05 01 and then 72; the order is part of the check.
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{Bytes("\x24\x05\x01"), Bytes("\x72")}));
  EXPECT_FALSE(ctrl->Commute().TransferCompleted);

  // The map is loaded: a second scene ready sends nothing.
  ctrl->HandleSceneReady("");
  EXPECT_TRUE(TakeSent().empty());
}

// The pending regroup runs after the loading flag is cleared and before the own character is
// settled. The flag is then dropped, so it takes a new map change to regroup again.
TEST_F(WorldEntryTest, SceneReadyKeepsAnotherCursorAndRegroupsOnlyWhenPending) {
  loading = true;
  GameCursor()->Kind = 5;
  ctrl->PartyRegroupPending = true;
  ctrl->HandleSceneReady("");
  EXPECT_EQ(GameCursor()->Kind, 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"clear loading", "regroup", "settle own"}));
  EXPECT_FALSE(ctrl->PartyRegroupPending);
}

// The two acknowledging records come first, so the request is at index 2 and the position at index
// 3. The position record holds 07 01, x 1200 as B0 04, y 900 as 84 03 and the direction 05, seven
// bytes in all.
TEST_F(WorldEntryTest, AnOwnCharacterOutsideItsGroupAsksForItAndReportsWhereItStands) {
  loading = true;
  outsideGroup = true;
  ctrl->HandleSceneReady("");
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2], Bytes("\x12\x03"));
  EXPECT_EQ(sent[3], Bytes("\x07\x01") + EntryLe16(1200) + EntryLe16(900) + "\x05");

  // The same point again after the next map entry is still reported.
  loading = true;
  ctrl->HandleSceneReady("");
  EXPECT_EQ(TakeSent().size(), 4u);
}

// The switch has no default, so compilers that check enum switches can point out a step without a
// name here. The "?" is reached only by a value that is none of the listed steps, and it would
// make the comparison of the step text fail.
const char* StepName(OwnMapChangeStep step) {
  switch (step) {
    case OwnMapChangeStep::StopSkillWork: return "stop work";
    case OwnMapChangeStep::RememberHorse: return "horse";
    case OwnMapChangeStep::StartMap2496Timer: return "timer on";
    case OwnMapChangeStep::ClearMap2496Timer: return "timer off";
    case OwnMapChangeStep::ClearOwnMapFlag: return "map flag";
    case OwnMapChangeStep::EnterBattleground: return "battleground";
    case OwnMapChangeStep::HideWindowsForBattleground: return "hide windows";
    case OwnMapChangeStep::LeaveBattleground: return "no battleground";
    case OwnMapChangeStep::CloseSharkRace: return "shark race";
    case OwnMapChangeStep::FollowOwnChild: return "child";
    case OwnMapChangeStep::ShowSpeedEffect: return "speed";
    case OwnMapChangeStep::FreeBoats: return "free boats";
    case OwnMapChangeStep::BoatsMapStep: return "boats step";
    case OwnMapChangeStep::KidsMapUpdate: return "kids";
    case OwnMapChangeStep::SpecialLook: return "look";
    case OwnMapChangeStep::CloseChampionPrize: return "champion";
    case OwnMapChangeStep::CloseTaskOptionPop: return "task pop-up";
    case OwnMapChangeStep::LeaveStallMarket: return "stall";
    case OwnMapChangeStep::FreePlacedObjects: return "placed objects";
    case OwnMapChangeStep::FreeCashGifts: return "cash gifts";
    case OwnMapChangeStep::FreeGushItems: return "gush items";
    case OwnMapChangeStep::ClearRiddleLanterns: return "riddle lanterns";
    case OwnMapChangeStep::ClearCarts: return "carts";
  }
  return "?";
}

// Message 8 runs its steps in order, each only on the maps it belongs to; the map change proper
// (battle left, old map cleared, interaction reset, own entry placed, scene changed) in between.
TEST_F(WorldEntryTest, TheOwnMapChangeRunsTheStepsOfTheOldAndNewMaps) {
  // One map change: the map left, the map entered, the kind of the scene being left, and the
  // joined names of the steps expected in order.
  struct Case {
    std::int32_t oldMap, newMap, sceneKind;
    std::string steps;
  };
  // The part common to all rows. It mixes direct service calls (clear old, reset, place, change
  // scene) with steps reported through ownMapChangeStep, so their order relative to each other is
  // checked too.
  const std::string middle = "clear old, placed objects, cash gifts, gush items, riddle lanterns, carts, reset, place, child, speed, change scene, ";
  const std::string end = "kids, champion, task pop-up";
  // Neighbouring rows mark the limits of a condition. Map 8119 brings the horse step both when
  // left and when entered; scene kind 2 adds "leave battle"; 8208 to 8206 closes the shark race
  // but 8207 to 8206 does not; 9850 has the boats step where 9900 frees the boats.
  const Case cases[] = {
      {1000, 1305, 0, "stop work, timer off, no battleground, " + middle + "free boats, " + end},
      {8119, 1000, 2, "stop work, horse, timer off, no battleground, leave battle, " + middle + "free boats, " + end},
      {1000, 8119, 0, "stop work, horse, timer off, no battleground, " + middle + "free boats, " + end},
      {1000, 2496, 0, "stop work, timer on, no battleground, " + middle + "free boats, " + end},
      {1000, 17347, 0, "stop work, timer off, map flag, no battleground, " + middle + "free boats, " + end},
      {1000, 17001, 0, "stop work, timer off, battleground, map flag, " + middle + "free boats, " + end},
      {1000, 17050, 0, "stop work, timer off, battleground, map flag, hide windows, " + middle + "free boats, " + end},
      {8208, 8206, 0, "stop work, timer off, no battleground, shark race, " + middle + "free boats, " + end},
      {8207, 8206, 0, "stop work, timer off, no battleground, " + middle + "free boats, " + end},
      {1000, 9850, 0, "stop work, timer off, no battleground, " + middle + "boats step, " + end},
      {1000, 9900, 0, "stop work, timer off, no battleground, " + middle + "free boats, " + end},
      {1000, 3345, 0, "stop work, timer off, no battleground, " + middle + "free boats, kids, look, champion, task pop-up"},
      {1000, 66, 0, "stop work, timer off, no battleground, " + middle + "free boats, " + end + ", stall"},
  };
  StageServices& s = Services();
  // The service lambdas below read these locals by reference, so they are set up once and each row
  // only changes the values.
  std::int32_t oldMap = 0;
  std::int32_t kind = 0;
  std::string steps;
  const auto add = [&](const std::string& name) { steps += (steps.empty() ? "" : ", ") + name; };
  s.sceneMapId = [&] { return oldMap; };
  s.sceneKind = [&] { return kind; };
  s.leaveBattle = [&] { add("leave battle"); };
  s.clearOldMap = [&] { add("clear old"); };
  s.resetInteraction = [&] { add("reset"); };
  s.placeOwnOnNewMap = [&](std::int32_t, std::int32_t, std::int32_t, std::uint8_t) { add("place"); };
  // Replaces the fixture's version, so that the scene change lands in the step text instead of in
  // calls.
  s.changeScene = [&](std::int32_t) { add("change scene"); };
  std::vector<OwnMapChange> seen;
  s.ownMapChangeStep = [&](OwnMapChangeStep step, const OwnMapChange& change) {
    add(StepName(step));
    seen.push_back(change);
  };
  for (const Case& c : cases) {
    oldMap = c.oldMap;
    kind = c.sceneKind;
    steps.clear();
    seen.clear();
    // The body is the new map, x and y as 16-bit values and one direction byte. For map 1305 that
    // is 19 05, 9A 01, 18 01, 03.
    ctrl->HandleOwnMapChange(Le16(static_cast<std::uint16_t>(c.newMap)) + Le16(410) + Le16(280) + "\x03");
    EXPECT_EQ(steps, c.steps) << c.oldMap << " -> " << c.newMap;
    // Must stop the test when no step was reported, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().mapId, c.newMap);
    EXPECT_EQ(seen.back().oldMapId, c.oldMap);
    EXPECT_EQ(seen.back().x, 410);
    EXPECT_EQ(seen.back().y, 280);
    EXPECT_EQ(seen.back().direction, 3);
    // Only the stall market tells the server that the own stall is gone.
    EXPECT_EQ(TakeSent(), c.newMap == 66 ? std::vector<Bytes>{Bytes("\xA0\x19", 2)} : std::vector<Bytes>{});
    // The next scene ready acts on this flag by regrouping and then clears it.
    EXPECT_TRUE(ctrl->PartyRegroupPending);
  }
}

}  // namespace
}  // namespace xv
