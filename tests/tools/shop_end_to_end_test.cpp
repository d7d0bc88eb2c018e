// The NPC shop and crafting played by mouse against the play server's shop scene.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

// Back-surface points: the woodcutter's name line; the shop window at (50, 60) with its first
// stock cell (320, 128), first own-item cell (72, 128), sell tab (150, 67), confirm (546, 327)
// and close (666, 46) buttons; the inventory's third tab and first cell (the carving knife); the
// recipe window at (290, 64) with its first recipe row and its craft button (96, 327).
constexpr int kShopWoodcutterX = 660, kShopWoodcutterY = 236;
constexpr int kStockX = 50 + 320 + 18, kOwnX = 50 + 72 + 18, kCellY = 60 + 128 + 18;
constexpr int kSellTabX = 50 + 150 + 28, kSellTabY = 60 + 67 + 15;
constexpr int kConfirmX = 50 + 546 + 28, kConfirmY = 60 + 327 + 15;
constexpr int kShopCloseX = 50 + 666 + 8, kShopCloseY = 60 + 46 + 8;
constexpr int kBagTab3X = 356, kBagTab3Y = 179, kToolX = 249, kToolY = 211;
constexpr int kRecipeRowX = 290 + 40 + 10 + 12, kRecipeRowY = 64 + 44 + 10 + 6;
constexpr int kCraftX = 290 + 96 + 24, kCraftY = 64 + 327 + 10;

// Each step in the server's report, in this order.
void ExpectInOrder(const std::string& report, std::initializer_list<const char*> steps) {
  std::size_t at = 0;
  for (const char* step : steps) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

// Milestone step "buy, sell, craft": the woodcutter's talk opens his shop; one tea is chosen to
// buy and one of the own teas to sell, and one confirm sells first (0x32, answered with 52),
// whose answer buys (0x0A, answered with 10), whose answer asks for fresh prices (43, answered
// with 27); the closed shop ends the talk. The carving knife used from the bag opens the recipe
// window; its one recipe chosen, the craft button asks the server to make it (0x1B).
TEST(ShopEndToEnd, ASaleAndAPurchaseByMouseThenACraftFromTheBag) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "shop"}), "");
  constexpr int kTalk = 600, kBuyPick = 640, kSellTab = 655, kSellPick = 670, kConfirm = 685, kClose = 730;
  constexpr int kInventory = 760, kTab = 780, kUseTool = 795, kPickRecipe = 825, kCraft = 845, kRun = 880;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kShopWoodcutterX, kShopWoodcutterY);
  Click(s, kBuyPick, kStockX, kCellY);
  Click(s, kSellTab, kSellTabX, kSellTabY);
  Click(s, kSellPick, kOwnX, kCellY);
  Click(s, kConfirm, kConfirmX, kConfirmY);
  Click(s, kClose, kShopCloseX, kShopCloseY);
  PressSystemButton(s, kInventory, kInventoryButton);
  Click(s, kTab, kBagTab3X, kBagTab3Y);
  s << kUseTool << " move " << kToolX << ' ' << kToolY << "\n" << kUseTool + 5 << " rclick " << kToolX << ' ' << kToolY << "\n";
  Click(s, kPickRecipe, kRecipeRowX, kRecipeRowY);
  Click(s, kCraft, kCraftX, kCraftY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  ExpectInOrder(session.Report(), {"shop: the talk opens the shop (125)", "shop: service 36 opened (9, 27)",
                                   "shop: sale of 1 (0x32)", "shop: the sale answered (52)", "shop: purchase of 1 (0x0A)",
                                   "shop: the purchase answered (10)", "shop: prices asked (43)",
                                   "shop: the prices again (27)",
                                   // The close (0x24 5, 1), which this server reads as a scene acknowledgement.
                                   "SCENE LOADED 1 value 1", "message 95 D3AF000001", "craft: recipe 1 (0x1B)"});
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A sale alone: its answer sends the empty buy selection (0x0A with no records), which the server
// answers with no records (10); the fresh prices that follow (43, 27) let the close button close
// the shop, which had waited for them.
TEST(ShopEndToEnd, ASaleAloneIsAnsweredToTheEmptyPurchaseAndTheShopCloses) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "shop"}), "");
  constexpr int kTalk = 600, kSellTab = 640, kSellPick = 655, kConfirm = 670, kClose = 720, kRun = 760;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kShopWoodcutterX, kShopWoodcutterY);
  Click(s, kSellTab, kSellTabX, kSellTabY);
  Click(s, kSellPick, kOwnX, kCellY);
  Click(s, kConfirm, kConfirmX, kConfirmY);
  Click(s, kClose, kShopCloseX, kShopCloseY);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  ExpectInOrder(session.Report(), {"shop: sale of 1 (0x32)", "shop: the sale answered (52)", "shop: purchase of 0 (0x0A)",
                                   "shop: the purchase answered (10)", "shop: prices asked (43)",
                                   "shop: the prices again (27)", "SCENE LOADED 1 value 1"});
  EXPECT_EQ(ReadAll(end).find("modal window\n"), std::string::npos) << ReadAll(end);
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
