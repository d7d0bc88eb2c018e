// Milestone step "a two-client pet trade", played by mouse between two clients on the play
// server's pettrade scene: the trade start (183/27) opens the trade window on both, the owner's
// client offering its pet; the partner offers money by the money button (0x97 0x18) and a pet food
// through the item chooser (0x97 0x17); both confirm (0x97 0x16 1) and the trade's end (183/30)
// gives the pet to the partner and the money and food to the owner.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace pet_trade_run {

namespace fs = std::filesystem;
using namespace xv::literals;

// The trade window at (150, 50): its money, items and confirm buttons; the item chooser at
// (100, 30): its third tab, its first bag cell and its OK button.
constexpr int kMoneyX = 150 + 417 + 19, kMoneyY = 50 + 329 + 11, kItemsX = 150 + 443 + 12, kItemsY = 50 + 74 + 19;
constexpr int kConfirmX = 150 + 145 + 38, kConfirmY = 50 + 368 + 15;
constexpr int kTab3X = 100 + 16 + 150 + 28, kTab3Y = 30 + 187 + 10, kBagCellX = 100 + 66 + 18, kBagCellY = 30 + 210 + 18;
constexpr int kChooserOkX = 100 + 333 + 28, kChooserOkY = 30 + 342 + 15;

TEST(PetTradeEndToEnd, ThePetGoesToThePartnerAndTheMoneyAndFoodToTheOwner) {
  PlaySession session;
  session.AddSecondClient();
  ASSERT_EQ(session.Start({"--scenes", "pettrade"}), "");
  constexpr int kSwitch = 630, kOffer = 790, kConfirm = 900, kRun = 980;
  std::ostringstream owner, partner;
  // The option dialog's fifteenth switch, Q 宝交易 (settings option 74).
  constexpr int kPetTradeSwitch = 15;
  owner << LoginSteps();
  partner << LoginSteps();
  TurnOptionOverFromTheSystemMenu(owner, kSwitch, kPetTradeSwitch);
  TurnOptionOverFromTheSystemMenu(partner, kSwitch, kPetTradeSwitch);
  Click(partner, kOffer, kMoneyX, kMoneyY);
  partner << kOffer + 10 << " text 500\n" << kOffer + 15 << " key 13\n";
  Click(partner, kOffer + 30, kItemsX, kItemsY);
  Click(partner, kOffer + 45, kTab3X, kTab3Y);
  Click(partner, kOffer + 60, kBagCellX, kBagCellY);
  Click(partner, kOffer + 75, kChooserOkX, kChooserOkY);
  owner << kConfirm - 30 << " move 700 560\n";
  Click(partner, kConfirm, kConfirmX, kConfirmY);
  Click(owner, kConfirm + 10, kConfirmX, kConfirmY);
  const fs::path opened = session.SecondWork() / "opened.ppm", offered = session.Work() / "offered.ppm";
  const fs::path ownerEnd = session.Work() / "owner.txt", partnerEnd = session.SecondWork() / "partner.txt";
  const auto [ownerStatus, partnerStatus] = session.RunTwoClients(
      {"sample", owner.str(), std::to_string(kConfirm - 10) + ":" + offered.string(), std::to_string(kRun) + ":" + ownerEnd.string()},
      {"trader", partner.str(), std::to_string(kOffer - 10) + ":" + opened.string(), std::to_string(kRun) + ":" + partnerEnd.string()},
      kRun);
  EXPECT_EQ(ownerStatus, 0) << session.ClientErrors();
  EXPECT_EQ(partnerStatus, 0) << session.SecondClientErrors();
  EXPECT_EQ(ComparePicture(opened, "pet_trade_opened.ppm"), "");
  EXPECT_EQ(ComparePicture(offered, "pet_trade_offered.ppm"), "");
  const std::string report = session.ReportAfterClosing(2);
  std::size_t at = 0;
  for (const char* step : {"pettrade: the trade starts (183/27)", "pettrade: the owner offers 52003 (0x97 0x17, 183/28)",
                           "pettrade: the partner offers 500 (0x97 0x18, 183/29)",
                           "pettrade: the partner offers 54001 (0x97 0x17, 183/28)", "pettrade: the partner confirms (183/31 1)",
                           "pettrade: the owner confirms (183/31 1)", "pettrade: completed (183/30)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string ownerAtEnd = ReadAll(ownerEnd), partnerAtEnd = ReadAll(partnerEnd);
  const std::string done = "note " + HexOf("完成Q宝交易!"_gbk) + "\n";
  EXPECT_NE(ownerAtEnd.find(done), std::string::npos) << ownerAtEnd;
  EXPECT_NE(partnerAtEnd.find(done), std::string::npos) << partnerAtEnd;
  EXPECT_NE(ownerAtEnd.find("id 54001 "), std::string::npos) << ownerAtEnd;
  EXPECT_EQ(partnerAtEnd.find("id 54001 "), std::string::npos) << partnerAtEnd;
  EXPECT_NE(partnerAtEnd.find("id 52003 "), std::string::npos) << partnerAtEnd;
  EXPECT_NE(ownerAtEnd.find("role money 1500 "), std::string::npos) << ownerAtEnd;
  EXPECT_NE(partnerAtEnd.find("role money 500 "), std::string::npos) << partnerAtEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace pet_trade_run
}  // namespace xv
