// The slot machine: where the reels stop for symbol prizes, misses and unknown prizes, variant
// 5's prize slots, the lever's requests, the bonus spin and item mode.
#include "features/game_room/ods_laba.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/item_table.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class LabaTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    LabaPortSet() = {};
    LabaPortSet().queue = [this](std::string_view m) { queued.emplace_back(m); };
    LabaPortSet().useItem = [this](std::uint16_t id, std::uint16_t, std::uint8_t) { used.push_back(id); };
    LabaPortSet().note = [this](std::string_view text) { notes.push_back(platform::GbkToUtf8(text)); };
    LabaPortSet().addItem = [this](std::uint16_t id, std::uint8_t) { bagged.push_back(id); };
    NameItem(48016, 301, "月饼");
    NameItem(40332, 302, "福袋");
    RegisterSlotMachineWindow();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    LabaPortSet() = {};
    FamilyTest::TearDown();
  }
  // A small value picks a numbered variant; a ticket's item id, such as 63999 in one test, opens
  // item mode instead.
  TOds_Laba& Open(std::int32_t value) {
    EnsureWindow(RegisteredWindow::SlotMachine);
    OpenWindow(RegisteredWindow::SlotMachine, value);
    return *SlotMachine();
  }
  // The open machine dropped, its kind kept.
  static void Discard() { TakeWindowInstance(RegisteredWindow::SlotMachine).reset(); }
  // Runs the reels to their stop in 41 ms frames.
  static void RunReels(TOds_Laba& m) {
    std::uint32_t now = m.ReelTicks[0];
    // The cap of 5000 frames, 205 seconds of machine time, makes a reel that does not stop fail a
    // check instead of hanging the run. Nothing moves while Announced is set, so a second spin on
    // the same machine must be rearmed first.
    for (int i = 0; i < 5000 && !m.Announced; ++i) m.TickReels(now += 41);
  }
  static std::vector<std::uint16_t> Shown(const TOds_Laba& m) {
    std::vector<std::uint16_t> ids;
    for (int r = 0; r < kLabaReels; ++r) ids.push_back(m.Symbols[static_cast<std::size_t>(m.ShownSlot(r))].Id);
    return ids;
  }
  // The lever lies outside the window's width, here 10 to the right of its edge, so a click inside
  // the frame misses it.
  void PullLever(TOds_Laba& m) { m.MouseLeftDown({}, m.Left + m.Width + 10, m.Top + 40); }

  std::vector<std::string> queued, notes;
  std::vector<std::uint16_t> used, bagged;
  ToolkitScope toolkit;
};

TEST_F(LabaTest, ASymbolPrizeStopsEveryReelOnItAfterFiveTurns) {
  TOds_Laba& m = Open(1);
  EXPECT_EQ(platform::GbkToUtf8(m.Title), "欢喜拉霸");
  m.SpinToPrize(48016);
  for (int r = 0; r < kLabaReels; ++r) {
    const auto& order = m.ReelOrders[static_cast<std::size_t>(r)];
    const int position = static_cast<int>(std::find(order.begin(), order.end(), 2) - order.begin());
    // Each reel has its own symbol order, so the stop depends on where slot 2, the slot of 48016,
    // lies in it: position 3, for example, gives step 49.
    EXPECT_EQ(m.ReelStopSteps[static_cast<std::size_t>(r)], position + 46) << r;
  }
  EXPECT_FALSE(m.CloseButton->Visible);
  RunReels(m);
  EXPECT_EQ(Shown(m), (std::vector<std::uint16_t>{48016, 48016, 48016}));
  EXPECT_EQ(notes, std::vector<std::string>{"获得月饼"});
  EXPECT_EQ(bagged, std::vector<std::uint16_t>{48016});
  EXPECT_TRUE(m.CloseButton->Visible);
}

TEST_F(LabaTest, MissesAndUnknownPrizesShowThreeDifferentSymbols) {
  for (const std::uint16_t prize : {std::uint16_t{40332}, std::uint16_t{12345}}) {
    for (int round = 0; round < 20; ++round) {
      Discard();
      notes.clear();
      TOds_Laba& m = Open(1);
      // Seeds 0 to 19 vary the draws yet keep a failure repeatable.
      m.Random.seed(static_cast<std::uint32_t>(round));
      m.SpinToPrize(prize);
      RunReels(m);
      std::vector<std::uint16_t> ids = Shown(m);
      std::sort(ids.begin(), ids.end());
      // After sorting, equal ids are neighbours, and std::unique returns the end only if it found
      // none.
      EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << prize;
      ASSERT_EQ(notes.size(), 1u);
      // Just the beginning is compared, because the fixture gives item 12345 no name.
      EXPECT_EQ(notes[0].rfind("获得", 0), 0u);
    }
  }
}

TEST_F(LabaTest, VariantFiveShowsTheSecondSlotOfAPrizeAboutHalfTheTime) {
  TOds_Laba& m = Open(5);
  int second = 0;
  constexpr int kSpins = 2000;
  for (int i = 0; i < kSpins; ++i) {
    // A choice kept from the last call would settle this one, so it is cleared to make the draw
    // fresh.
    m.ChosenSymbol = 0;
    const int index = m.ReelStopIndex(0, 37125);  // slots 1 and 2 stand for it
    ASSERT_NE(index, 255);
    second += m.ChosenSymbol == static_cast<std::int16_t>(m.Symbols[2].Id);
  }
  // The bounds are strict: more than 800 and fewer than 1160 of the 2000 draws. The test sets no
  // seed here, so the count needs room around one half.
  EXPECT_GT(second, kSpins * 40 / 100);
  EXPECT_LT(second, kSpins * 58 / 100);
  // A prize of no slot after one that had one shows three different symbols, not the old choice.
  m.SpinToPrize(37125);
  RunReels(m);
  m.RearmAfterSpin();
  m.SpinToPrize(37268);
  RunReels(m);
  std::vector<std::uint16_t> ids = Shown(m);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

TEST_F(LabaTest, TheLeverSendsOneRequestUntilThePrizeArrives) {
  TOds_Laba& fixed = Open(4);
  PullLever(fixed);
  PullLever(fixed);
  // The second pull adds nothing while the first request is unanswered. The second byte depends on
  // the variant, as variant 9 shows below.
  EXPECT_EQ(queued, (std::vector<std::string>{std::string{'\x31', '\x88'}}));
  fixed.SpinToPrize(28283);
  RunReels(fixed);
  Discard();
  queued.clear();
  PullLever(Open(9));
  EXPECT_EQ(queued, (std::vector<std::string>{std::string{'\x31', '\xB7'}}));

  Discard();
  TOds_Laba& ticketed = Open(1);
  PullLever(ticketed);
  EXPECT_TRUE(used.empty());  // no ticket carried: nothing sent
  // A carried ticket takes three settings: the entry itself and the list's Length and Count.
  Role()->ItemList(3).Entries[0] = {58216, 3, 0, 1, StateByte(ItemState::Ready), 0};
  Role()->ItemList(3).Length = 1;
  Role()->ItemList(3).Count = 1;
  ticketed.MouseLeftDown({}, ticketed.Left + 5, ticketed.Top + 5);
  EXPECT_TRUE(used.empty());  // off the lever
  PullLever(ticketed);
  PullLever(ticketed);
  EXPECT_EQ(used, std::vector<std::uint16_t>{58216});
}

TEST_F(LabaTest, AFourthVariantBonusRearmsWithTheBonusSet) {
  TOds_Laba& m = Open(4);
  // The bonus must be set before the main reels stop, because that stop is what rearms the machine
  // with the bonus symbols.
  m.SetBonusPrize(28312);
  m.SpinToPrize(28283);
  RunReels(m);
  EXPECT_EQ(platform::GbkToUtf8(m.Title), "拉霸加码送");
  EXPECT_EQ(m.Symbols[0].Id, 28312);
  EXPECT_TRUE(m.LeverIdle);
  EXPECT_FALSE(m.Spinning);
  PullLever(m);
  EXPECT_TRUE(m.Spinning);
  EXPECT_EQ(m.BonusPrize, 0);
  // The bonus prize is already known, so the pull spins at once and sends no request. BonusPrize
  // is zeroed at that moment, so the same bonus is not owed again.
  EXPECT_TRUE(queued.empty());
  RunReels(m);
  EXPECT_EQ(Shown(m), (std::vector<std::uint16_t>{28312, 28312, 28312}));
}

TEST_F(LabaTest, ItemModeReadsItsSymbolsFromTheTicket) {
  constexpr std::uint16_t kTicket = 63999;
  NameItem(kTicket, 303, "拉霸券");
  // Contents 0 to 8 become the reel symbols, so slot 8 holds 48016 + 8 = 48024, and content 9 is
  // the prize that stands for a miss.
  for (int i = 0; i < 9; ++i) ItemTable[303].contentIds[i] = static_cast<std::uint16_t>(48016 + i);
  ItemTable[303].contentIds[9] = 40332;
  TOds_Laba& m = Open(kTicket);
  EXPECT_EQ(m.Variant, kLabaItemMode);
  EXPECT_EQ(platform::GbkToUtf8(m.Title), "拉霸券");
  EXPECT_EQ(m.Symbols[8].Id, 48024);
  EXPECT_TRUE(m.IsMissPrize(40332));
  PullLever(m);
  EXPECT_EQ(notes, std::vector<std::string>{"拉霸券不足!"});
  m.SpinToPrize(48020);
  // Unlike variant 1, item mode leaves the close button in place while the reels turn.
  EXPECT_TRUE(m.CloseButton->Visible);
  RunReels(m);
  EXPECT_EQ(Shown(m), (std::vector<std::uint16_t>{48020, 48020, 48020}));
  EXPECT_TRUE(bagged.empty());  // item mode's prize comes from the server
  // The final reels stay until the next click, which starts a new draw.
  EXPECT_TRUE(m.Spinning);
  m.MouseLeftDown({}, m.Left + 5, m.Top + 5);
  EXPECT_FALSE(m.Spinning);
  EXPECT_EQ(m.PendingItemPrize, 0);
}

TEST_F(LabaTest, ClosingEarlyStillAnnouncesTheOwedPrize) {
  TOds_Laba& m = Open(4);
  m.SetBonusPrize(40332);
  m.CloseWindow();
  // A bonus not yet spun is paid out by CloseWindow, with its note and its bag entry, so the
  // player does not lose it.
  EXPECT_EQ(notes, std::vector<std::string>{"获得福袋"});
  EXPECT_EQ(bagged, std::vector<std::uint16_t>{40332});
  EXPECT_EQ(SlotMachine(), nullptr);
}

}  // namespace
}  // namespace xv::test
