// The running item effects: slots filled, restarted and freed, the once-a-second countdown, and
// the play-time conditions with their refusals.
#include "screens/effect_manager.h"

#include <gtest/gtest.h>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "support/client/recording_stage_services.h"
#include "support/common/temp_dir.h"
#include "support/core/counted_file_writer.h"

namespace xv {
namespace {

// Drives TEffectManager on a hand-set clock, so no test waits for real time. Effects are put in
// through Add, and refusal notices are read back from the recording services.
class EffectManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateStageCtrl();
    CreateEffectTBManager();
    // The lambda reads the member at call time, so a test moves the manager's time just by
    // changing now.
    effects.Clock = [this] { return now; };
  }
  void TearDown() override {
    CreateEffectTBManager();
    DestroyStageCtrl();
  }
  // Returns the slot taken, counted from 1, or 0 when the effect is refused.
  int Add(std::int32_t id, std::int64_t ms) { return effects.Add(id, 0, nullptr, {}, {}, ms); }
  // A record whose first list is `conditions`, loaded into the effect table.
  const EffectRecord* Conditions(std::string_view conditions) {
    dir.Write("dat/Effect.dat", test::CountedFileBytes(std::vector{test::EffectWithLists(1, 0, "e", {conditions})}));
    // A fatal ASSERT cannot stand in a function that returns a value, so a failed load is recorded
    // here and the test runs on.
    EXPECT_TRUE(EffectTBManager->LoadFromFile(dir.path(), "dat\\Effect.dat"));
    return EffectTBManager->FindEffect(1);
  }
  // Notices arrive as GBK and are converted so they compare with the UTF-8 literals in this file.
  // The colour is dropped.
  std::vector<std::string> Notes() const {
    std::vector<std::string> out;
    for (const auto& [text, colour] : services.Notes) out.push_back(platform::GbkToUtf8(text));
    return out;
  }

  test::RecordingStageServices services;
  test::TempDir dir;
  TEffectManager effects;
  std::int64_t now = 1000000;
};

TEST_F(EffectManagerTest, ARunningEffectRestartsInItsSlotAndTheFiftyFirstIsRefused) {
  // Id 0 is refused and takes no slot, so the next effect still gets slot 1.
  EXPECT_EQ(Add(0, 100), 0);
  EXPECT_EQ(Add(11, 100), 1);
  EXPECT_EQ(Add(12, 100), 2);
  // Adding a running id again gives back its own slot, replaces the remaining time and leaves the
  // count at 2.
  EXPECT_EQ(Add(11, 900), 1);
  EXPECT_EQ(effects.FindById(11)->RemainingMs(), 900);
  EXPECT_EQ(effects.Count(), 2);
  // Ids 13 to 60 fill slots 3 to 50, which takes the last free slot. Id 61 then finds none.
  for (int id = 13; id <= 60; ++id) EXPECT_EQ(Add(id, 100), id - 10);
  EXPECT_EQ(Add(61, 100), 0);
  EXPECT_EQ(effects.FindById(61), nullptr);
  EXPECT_EQ(effects.Count(), 50);
  EXPECT_EQ(effects.SlotAt(0), nullptr);
  EXPECT_EQ(effects.SlotAt(51), nullptr);
  EXPECT_EQ(effects.SlotAt(50)->EffectId(), 60);
}

TEST_F(EffectManagerTest, AnExpiredEffectFreesItsSlotForTheNextWhileTheOthersCountOn) {
  Add(11, 2000);
  Add(12, 5000);
  Add(13, 2500);
  // The first tick takes a second at once, although the clock has not moved since the adds: 2000
  // becomes 1000, 5000 becomes 4000, 2500 becomes 1500.
  effects.Tick();
  EXPECT_EQ(effects.FindById(11)->RemainingMs(), 1000);
  now += 999;
  effects.Tick();
  EXPECT_EQ(effects.FindById(11)->RemainingMs(), 1000);
  // The full 1000 ms since the last counted tick have now passed, so effect 11 reaches 0 and is
  // removed, 12 falls to 3000 and 13 to 500.
  now += 1;
  effects.Tick();
  EXPECT_EQ(effects.FindById(11), nullptr);
  EXPECT_EQ(effects.FindById(12)->RemainingMs(), 3000);
  now += 60000;  // a late tick still takes one second
  effects.Tick();
  // Effect 13 had 500 ms left, less than the second taken, and expires without having to land on
  // exactly 0.
  EXPECT_EQ(effects.FindById(13), nullptr);
  EXPECT_EQ(effects.FindById(12)->RemainingMs(), 2000);
  EXPECT_FALSE(effects.Remove(11));
  // One effect is still running, yet the count stays 3: it does not drop when slots 1 and 3 are
  // freed.
  EXPECT_EQ(effects.Count(), 3);
  // The lowest free slot is reused first. Slot 2 is still held by effect 12, so the effect after
  // this one goes to slot 3.
  EXPECT_EQ(Add(14, 100), 1);
  EXPECT_EQ(Add(15, 100), 3);
  EXPECT_EQ(effects.Count(), 3);
}

TEST_F(EffectManagerTest, GroupsAndTheRecordFromTheTable) {
  dir.Write("dat/Effect.dat", test::CountedFileBytes(std::vector{test::EffectWithLists(21, 7, "g", {})}));
  ASSERT_TRUE(EffectTBManager->LoadFromFile(dir.path(), "dat\\Effect.dat"));
  // Effect 20 has no record in the table, so the group search has to pass over it to reach 21.
  Add(20, 100);
  Add(21, 100);
  ASSERT_NE(effects.FindByGroup(7), nullptr);
  EXPECT_EQ(effects.FindByGroup(7)->EffectId(), 21);
  EXPECT_EQ(effects.FindByGroup(8), nullptr);
  effects.Remove(21);
  EXPECT_EQ(effects.FindByGroup(7), nullptr);
}

TEST_F(EffectManagerTest, PlayTimeConditionsRefuseWithTheirNotices) {
  struct Case {
    std::string_view conditions;
    std::int32_t onlineTime;
    bool allowed;
    std::vector<std::string> notes;
  };
  // One hour is 48 units of online time, and both limits include their boundary: 3 hours need at
  // least 144, and 2 hours allow at most 96. An unknown condition refuses without a notice. In the
  // last case the check goes on past the first condition to the second, where 10 is below 48.
  const std::vector<Case> cases = {
      {"CheckPlayTime:3", 143, false, {"上线时间不足，需要3小时"}},
      {"CheckPlayTime:3", 144, true, {}},
      {"CheckPlayTimeLowTo:2", 97, false, {"上线时间高于2小时,不可使用"}},
      {"CheckPlayTimeLowTo:2", 96, true, {}},
      {"CheckPlayTime:0", 0, true, {}},
      {"Unknown:5", 1000, false, {}},
      {"AddMaxLife:5;CheckPlayTime:1", 10, false, {"上线时间不足，需要1小时"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.conditions) + " at " + std::to_string(c.onlineTime));
    services.Notes.clear();
    StageCtrl()->HunterValue = c.onlineTime;
    EXPECT_EQ(effects.CanUse(Conditions(c.conditions)), c.allowed);
    EXPECT_EQ(Notes(), c.notes);
  }
  EXPECT_TRUE(effects.CanUse(nullptr));
  services.Notes.clear();
  // With zero or negative hours the notice uses the wording that names no number.
  effects.ShowConditionRefusal(kConditionPlayTimeAtMost, 0);
  effects.ShowConditionRefusal(kConditionPlayTimeAtLeast, -1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"上线时间过高", "上线时间不足"}));
}

TEST_F(EffectManagerTest, EffectFlagsNeedTheKindsBit) {
  // A first argument of 2 stores nothing, even with eight bits set in the second.
  effects.SetEffectFlags(2, 0xFF);
  EXPECT_EQ(StageCtrl()->Families.EffectFlags, 0u);
  // The value 0x8 is 1 shifted left by 3, so flag 3 of kind 1 is set while flag 2 is not.
  effects.SetEffectFlags(0x101, 0x8);
  EXPECT_TRUE(effects.HasEffectFlag(1, 3));
  EXPECT_FALSE(effects.HasEffectFlag(2, 3));
  EXPECT_FALSE(effects.HasEffectFlag(1, 2));
}

}  // namespace
}  // namespace xv
