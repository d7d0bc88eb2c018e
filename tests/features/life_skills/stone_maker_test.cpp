// The crystal refining window: which item each slot takes, the refusal and its notice, the start
// without both crystals, and the refining run: frames every 60 ms looping at 10 and 14, the
// request on the first paint after 5000 ms with an empty third slot sent as 0.
#include "life_skill_window_test.h"
#include "features/life_skills/mir_stone_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/ui/toolkit_scope.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kRedCrystal = 36031, kBlueCrystal = 36051;

class StoneMakerTest : public LifeSkillWindowTest {
 protected:
  void SetUp() override {
    LifeSkillWindowTest::SetUp();
    FrameClock = 1000;
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    Tmir_StoneMaker::CloseInstance();
    MenuHandler()->ProcessQueues();
    LifeSkillWindowTest::TearDown();
  }
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
};

TEST_F(StoneMakerTest, EachSlotTakesItsItemsAndRefusesOthersWithTheNotice) {
  struct Case {
    std::size_t slot;
    std::uint16_t id;
    bool taken;
  };
  const Case cases[] = {{1, 36031, true},  {1, 36040, true},  {1, 36051, false}, {2, 36060, true},
                        {2, 36031, false}, {3, 36031, true},  {3, 36055, true},  {3, 44023, false},
                        {3, 44068, true},  {3, 59496, true},  {3, 59231, false}, {1, 44015, false}};
  Tmir_StoneMaker& window = Tmir_StoneMaker::Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.id));
    services.Notes.clear();
    window.SlotItems = {};
    EXPECT_EQ(window.DropOnSlot(c.slot, c.id, 0), c.taken);
    EXPECT_EQ(window.SlotItems[c.slot - 1], c.taken ? c.id : 0);
    EXPECT_EQ(Notes(), c.taken ? std::vector<std::string>{} : std::vector<std::string>{"该栏位无法放置此物品"});
  }
}

TEST_F(StoneMakerTest, RefiningWithoutBothCrystalsOnlyTellsSo) {
  Tmir_StoneMaker& window = Tmir_StoneMaker::Open();
  window.DropOnSlot(1, kRedCrystal, 0);
  window.RefineClick();
  EXPECT_EQ(Notes().back(), "晶炼资料不足喔");
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(window.StartTick, 0u);
  EXPECT_TRUE(window.RefineButton->Visible);
}

TEST_F(StoneMakerTest, TheRunAnimatesAndSendsTheSlotItemsAfterFiveSeconds) {
  Tmir_StoneMaker& window = Tmir_StoneMaker::Open();
  window.DropOnSlot(1, kRedCrystal, 0);
  window.DropOnSlot(2, kBlueCrystal, 0);
  window.RefineClick();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e4d"});
  EXPECT_FALSE(window.RefineButton->Visible);
  // Frame 0 for the first 60 ms; then one step each time more than 60 ms passed.
  window.Animate(1060);
  EXPECT_EQ(window.FireFrame, 0);
  window.Animate(1061);
  EXPECT_EQ(window.FireFrame, 1);
  std::uint32_t now = 1061;
  for (int step = 2; step <= 14; ++step) window.Animate(now += 61);
  EXPECT_EQ(window.FireFrame, 14 % Tmir_StoneMaker::kFireFrames);
  EXPECT_EQ(window.SmokeFrame, 0);
  // Exactly 5000 ms is not over yet; the next paint sends.
  window.Animate(1000 + Tmir_StoneMaker::kRefineMs);
  EXPECT_TRUE(TakeSent().empty());
  window.Animate(1001 + Tmir_StoneMaker::kRefineMs);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e4ebf8cd38c0000"});
  EXPECT_EQ(window.SlotItems, (std::array<std::uint16_t, 3>{}));
  EXPECT_EQ(window.StartTick, 0u);
  EXPECT_TRUE(window.RefineButton->Visible);
  // The next run's fire and smoke go on from the frames the last one ended on.
  const auto ended = std::tuple(int(window.FireFrame), int(window.SmokeFrame));
  ASSERT_NE(ended, std::tuple(0, 0));
  window.DropOnSlot(1, kRedCrystal, 0);
  window.DropOnSlot(2, kBlueCrystal, 0);
  window.RefineClick();
  EXPECT_EQ(std::tuple(int(window.FireFrame), int(window.SmokeFrame)), ended);
}

TEST_F(StoneMakerTest, ClosingWhileRefiningSendsNoItemsAndReleasesTheCursor) {
  Tmir_StoneMaker& window = Tmir_StoneMaker::Open();
  window.DropOnSlot(1, kRedCrystal, 0);
  window.DropOnSlot(2, kBlueCrystal, 0);
  window.RefineClick();
  ASSERT_TRUE(GameCursor()->TargetMode);
  Tmir_StoneMaker::CloseInstance();
  MenuHandler()->ProcessQueues();
  FrameClock += Tmir_StoneMaker::kRefineMs + 1;
  EXPECT_EQ(StoneMaker(), nullptr);
  EXPECT_FALSE(GameCursor()->TargetMode);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9e4d"});
}

// The server's start needs the window; with it, both ticks restart from now under the refining
// cursor whatever the slots hold.
TEST_F(StoneMakerTest, TheServersStartRestartsBothTicksOnlyWhileTheWindowIsOpen) {
  Tmir_StoneMaker::StartStoneMaking();
  EXPECT_EQ(StoneMaker(), nullptr);
  EXPECT_NE(GameCursor()->Kind, 15);
  Tmir_StoneMaker& window = Tmir_StoneMaker::Open();
  window.LastFrameTick = 400;
  FrameClock = 2500;
  Tmir_StoneMaker::StartStoneMaking();
  EXPECT_EQ(window.StartTick, 2500u);
  EXPECT_EQ(window.LastFrameTick, 2500u);
  EXPECT_EQ(GameCursor()->Kind, 15);
  EXPECT_TRUE(GameCursor()->TargetMode);
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace xv::test
