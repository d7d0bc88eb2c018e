// Resuming an activity after the automatic re-login: the decision of what to take up again, the
// record emptied but for its hot keys, the hot keys and automatic work given back and the
// activity resumed once at the next map entry; and the name test of ship, child and sect names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "client/resume_activity.h"
#include "client/stage_services.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace xv::literals;

// Each row gives a snapshot of what was running and expects the record that is filled from it.
// When several things run, the order of precedence decides: practice beats work, and work is found
// only when practice is absent or stopped.
TEST(ResumeDecision, TheFirstRunningActivityWinsAndTheFlagsAddUp) {
  struct Case {
    const char* what;
    RunningActivities now;
    bool result;
    std::uint8_t type, flags;
    std::uint32_t value, parameter;
    std::uint8_t kind;
    bool drillOn;
  };
  // The snapshots build on each other by copying, so a variant differs from its base only in the
  // lines that follow the copy.
  RunningActivities drill;
  drill.drillWindow = drill.drillAuto = true;
  RunningActivities working;
  working.workKind = 5;
  working.ownPlayerListed = true;
  working.actionState = 5;
  working.cursorCarries = true;
  working.cursorItem = 99;
  // With the own player not listed, the item and kind on the cursor are taken into the record (99
  // and 7). In the working row the cursor carries the same item, but the player is listed and both
  // stay 0.
  RunningActivities unlisted = working;
  unlisted.ownPlayerListed = false;
  unlisted.cursorKind = 7;
  unlisted.cursorTimed = 1;
  // State 5 gives type 2, while state 2 matches no activity although workKind is still set.
  RunningActivities noAction = working;
  noAction.actionState = 2;
  RunningActivities skillTwo;
  skillTwo.skillRunning = true;
  skillTwo.skillMode = 2;
  skillTwo.skillItem = 63200;
  skillTwo.skillValue = 1234;
  skillTwo.ownPracticeFlag = true;
  // For item 63512 the record's value is the skill byte, 9, where item 63200 is stored as its own
  // number.
  RunningActivities skillByte = skillTwo;
  skillByte.skillItem = 63512;
  skillByte.skillByte = 9;
  RunningActivities skillOne;
  skillOne.skillRunning = true;
  skillOne.skillMode = 1;
  skillOne.menuItemId = 4711;
  skillOne.skillSubMode = 2;
  skillOne.skillFlag = true;
  RunningActivities second;
  second.secondRunning = true;
  second.secondValue = 5;
  second.secondParameter = 6;
  second.ownSecondFlag = true;
  second.skillSecondByte = 3;
  // Has the practice window open without drillAuto and with the own practice flag, and gets
  // drillOn; the automatic practice above leaves drillOn false. The flag shows up as 0x10 in the
  // record.
  RunningActivities practice = working;
  practice.drillWindow = true;
  practice.ownPracticeFlag = true;
  // A stopped practice falls through to the work beneath it, type 2, and the own practice flag no
  // longer adds 0x10.
  RunningActivities stopped = practice;
  stopped.drillStopped = true;
  const Case cases[] = {
      {"nothing runs", {}, false, 0, 0, 0, 0, 0, false},
      {"automatic practice", drill, true, 1, 0, 0, 0, 0, false},
      {"working in state 5", working, true, 2, 0, 0, 0, 0, false},
      {"carrying in state 5", unlisted, true, 2, 0, 99, 0, 7, false},
      {"a state of no activity", noAction, false, 0, 0, 0, 0, 0, false},
      {"skill mode 2 with its item", skillTwo, true, 8, 0x10, 63200, 1234, 2, false},
      {"skill mode 2 with its byte", skillByte, true, 8, 0x10, 9, 1234, 2, false},
      {"skill mode 1", skillOne, true, 6, 0x02 | 0x04, 0, 0, 1, false},
      {"second activity", second, true, 7, 0x08, 5, 6, 0, false},
      {"practice over work", practice, true, 1, 0x10, 0, 0, 0, true},
      {"a stopped practice", stopped, true, 2, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // A new record per row, so a value left by one row cannot make the next one pass.
    ResumeActivityRecord record;
    bool drillOn = false;
    EXPECT_EQ(FindActivityToResume(c.now, record, drillOn), c.result) << c.what;
    EXPECT_EQ(record.Type, c.type) << c.what;
    EXPECT_EQ(record.Flags, c.flags) << c.what;
    EXPECT_EQ(record.Value, c.value) << c.what;
    EXPECT_EQ(record.Parameter, c.parameter) << c.what;
    EXPECT_EQ(record.ActivityKind, c.kind) << c.what;
    EXPECT_EQ(drillOn, c.drillOn) << c.what;
  }
  // Type 4 remembers whether the own ship is the own character's; skill mode 1 keeps the menu's
  // item, the skill's records with an item, and the second activity's byte.
  RunningActivities ship = working;
  ship.actionState = 4;
  ship.ownShipIsOwn = true;
  ResumeActivityRecord record;
  bool drillOn = false;
  ASSERT_TRUE(FindActivityToResume(ship, record, drillOn));
  EXPECT_EQ(record.Type, 4);
  EXPECT_EQ(record.OwnShip, 1);
  // The middle entry has item 0 and is left out, but the others keep their places: the third stays
  // at index 2 instead of moving up.
  skillOne.skillRecords = {{{10, 1, 2}, {0, 5, 5}, {30, 3, 4}}};
  skillOne.ownSecondFlag = true;
  skillOne.skillSecondByte = 3;
  // The ship case has already written into this record, so it is emptied before the next call.
  record = {};
  ASSERT_TRUE(FindActivityToResume(skillOne, record, drillOn));
  EXPECT_EQ(record.ItemId, 4711);
  EXPECT_EQ(record.Records[0].ItemId, 10);
  EXPECT_EQ(record.Records[1].ItemId, 0);
  EXPECT_EQ(record.Records[2].SubValue, 4);
  // The own second flag lets the byte 3 through and adds 0x08 to the two flags that skill mode 1
  // gave before.
  EXPECT_EQ(record.PetValue, 3);
  EXPECT_EQ(record.Flags, 0x02 | 0x04 | 0x08);
}

// The file depends on the type, and for type 4 also on the tool: 45001 has its own cursor, the
// other three tools share one. Whether it is shown at once is decided from the record alone. Type
// 4 in timed mode has to wait, while type 3 in timed mode does not; types 1 and 6 have no cursor.
TEST(ResumeDecision, AResumedMapActionTakesTheCursorOfItsType) {
  struct Case {
    std::uint8_t type;
    std::uint16_t tool;
    std::uint8_t timed;
    std::string_view file;
    bool atOnce;
  };
  const Case cases[] = {
      {2, 0, 0, "cursor\\cur08_03.ani", true},     {3, 0, 1, "cursor\\cur01_03.ani", true},
      {4, 45001, 0, "cursor\\cur43_01.ani", true}, {4, 45405, 1, "cursor\\cur14_02.ani", false},
      {4, 45002, 0, "cursor\\cur14_02.ani", true}, {4, 45425, 0, "cursor\\cur14_02.ani", true},
      {5, 0, 0, "cursor\\cur12_02.ani", true},     {6, 0, 0, "", false},
      {1, 0, 0, "", false},
  };
  for (const Case& c : cases) {
    ResumeActivityRecord r;
    r.Type = c.type;
    r.TimedMode = c.timed;
    EXPECT_EQ(ResumeCursorFile(c.type, c.tool), c.file) << int{c.type} << "/" << c.tool;
    EXPECT_EQ(ResumeShowsCursorAtOnce(r), c.atOnce) << int{c.type};
  }
}

// Records the calls that give something back to the player, in one trace, so that their order can
// be compared. Scene loading is simulated by a flag that the controller clears through its
// service, which is why a test sets it again before each scene ready.
class ResumeTest : public ::testing::Test {
 protected:
  ResumeTest() {
    ResolveResourceRoot(dir.path().string());
    ResetStageServices();
    ctrl = std::make_unique<Tqe_StageCtrl>();
    StageServices& s = Services();
    s.putItemOnHotKeys = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
      calls.push_back("hot key " + std::to_string(id) + "/" + std::to_string(value) + "/" + std::to_string(sub));
      return true;
    };
    s.restoreAutoWork = [this](const AutoWorkBlock& block) { calls.push_back("auto work " + std::to_string(block.X)); };
    s.resumeActivity = [this](const ResumeActivityRecord& r) { calls.push_back("resume " + std::to_string(r.Type)); };
    s.sceneLoading = [this] { return loading; };
    s.clearSceneLoading = [this] { loading = false; };
  }
  ~ResumeTest() override {
    ctrl.reset();
    ResetStageServices();
    DestroyDirtyWordFilter();
    ResetResourceRootsForTests();
  }

  test::TempDir dir;
  std::unique_ptr<Tqe_StageCtrl> ctrl;
  std::vector<std::string> calls;
  bool loading = false;
};

// Covers three map entries in a row: one outside a re-login, the one that resumes, and one after
// it. The first must leave the record untouched, since the second still finds everything in it.
TEST_F(ResumeTest, TheResumeGivesBackHotKeysAndWorkThenTakesTheActivityUpOnce) {
  ResumeActivityRecord& r = ctrl->ResumeActivity;
  r.Type = 3;
  r.Flags = 0x10;
  r.AutoWork.X = 120;
  // Entries on the first and the fiftieth page, so the walk has to reach both ends; the expected
  // trace has them in page order.
  r.HotKeyPages[0][2] = {501, 2, 1};
  r.HotKeyPages[49][7] = {502, 0, 0};
  r.HotKeyPages[3][0] = {0, 9, 9};  // no item: skipped

  // Scene ready outside an automatic re-login resumes nothing.
  loading = true;
  ctrl->HandleSceneReady("");
  EXPECT_TRUE(calls.empty());

  ctrl->ResumeInProgress = true;
  loading = true;
  ctrl->HandleSceneReady("");
  EXPECT_EQ(calls, (std::vector<std::string>{"hot key 501/2/1", "hot key 502/0/0", "auto work 120", "resume 3"}));
  // Emptied but for the hot keys: the next map entry resumes nothing.
  EXPECT_EQ(r.Type, 0);
  EXPECT_EQ(r.Flags, 0);
  EXPECT_EQ(r.AutoWork.X, 0);
  EXPECT_EQ(r.HotKeyPages[0][2].ItemId, 501);
  calls.clear();
  // The hot keys are still in the record here, yet they are not handed out a second time.
  loading = true;
  ctrl->HandleSceneReady("");
  EXPECT_TRUE(calls.empty());
}

// The tests of a name are independent: unprintable bytes, barred characters, the system's name and
// the word filter can each refuse it.
TEST_F(ResumeTest, NamesMustBePrintableUnbarredCleanAndNotTheSystems) {
  // Traditional script: the name is tested as it stands (simplified converts it from BIG5 first).
  SetChineseType(1);
  CreateDirtyWordFilter();
  static constexpr std::string_view kWord = "坏蛋"_gbk;
  static constexpr std::string_view kShip = "飞云号"_gbk;
  static constexpr std::string_view kSystem = "系统"_gbk;
  static constexpr std::string_view kSystemShip = "系统号"_gbk;
  static constexpr std::string_view kDirty = "大坏蛋"_gbk;
  // The filter finds the word inside a longer name, so the three-character name that contains it
  // is refused.
  DirtyWordFilter()->AddWord(Bytes(kWord));
  struct Case {
    Bytes name;
    bool allowed;
  };
  // The system's name is refused only as the whole name, with surrounding spaces ignored; with one
  // more character after it, it is allowed. The literal before "b" is split because b is a hex
  // digit and would otherwise be read as part of the escape.
  const Case cases[] = {
      {Bytes(kShip), true},
      {Bytes(kSystem), false},
      {"  " + Bytes(kSystem) + " ", false},
      {Bytes(kSystemShip), true},
      {Bytes("ship\x01"), false},
      {Bytes("a\xA1\x40" "b"), false},  // a barred blank-looking character
      {Bytes(kDirty), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ctrl->IsNameAllowed(c.name), c.allowed) << c.name;
  // The group values 201..400 switch the word test off.
  ctrl->GroupValue = 250;
  EXPECT_TRUE(ctrl->IsNameAllowed(kDirty));
  EXPECT_FALSE(ctrl->IsBusyWindowOpen());
  // Without this service the answer is false, as the line before shows; with it, the service's
  // answer is passed on.
  Services().busyWindowOpen = [] { return true; };
  EXPECT_TRUE(ctrl->IsBusyWindowOpen());
  // The script type is shared by the process and the fixture does not reset it, so the test puts
  // it back itself.
  SetChineseType(0);
}

}  // namespace
}  // namespace xv
