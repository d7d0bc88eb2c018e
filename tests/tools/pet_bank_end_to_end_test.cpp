// Milestone step "pet bank", played by mouse against the play server's petbank scene: the pet
// window's bank button opens the pet bank; two pet foods from the bag's third tab go onto the pet
// (golden frame), OK sends them (0x97 28) and the server's 183/36 settles them. Then the pet
// window's skill button opens the skill list, whose selling row opens the errand window on the
// pet's selling errand: the carried medicine is chosen (golden frame) and OK sends it to be sold
// (0x97 0x1E 1), answered by 183/38. Last the bank's money icon opens the money dialog, where 100
// typed and Enter put money onto the pet (0x97 31), answered by 183/39. Before that the pet window's
// growth button opens the growth points: learning raised twice and speed once, OK sends the
// increases (0x97 0x12 01 02 04 01).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_pets.h"
#include "tools/play_session.h"

namespace xv {
namespace pet_bank_run {

namespace fs = std::filesystem;
using namespace xv::literals;

// The command menu's tab 2 and its pet cell; the pet window's bank button (135 + 172, 58 + 390);
// the pet bank at (100, 30): its third tab, its first two bag cells, its OK button.
constexpr int kTab2X = 303, kTab2Y = 193, kPetCellX = 293, kPetCellY = 305;
constexpr int kBankButtonX = 135 + 172 + 24, kBankButtonY = 58 + 390 + 10;
constexpr int kTab3X = 100 + 16 + 150 + 28, kTab3Y = 30 + 187 + 10;
constexpr int kBagCellX = 100 + 66 + 18, kBagCellY = 30 + 210 + 18;
constexpr int kOkX = 100 + 333 + 28, kOkY = 30 + 342 + 15;
// The pet window's skill button (135 + 351, 58 + 364); the errand window at (130, 10): its first
// left cell and its OK button.
constexpr int kSkillsX = 135 + 351 + 24, kSkillsY = 58 + 364 + 10;
// The skill list at (290, 85): its first life-skill row (selling) at (10, 120).
constexpr int kSellingRowX = 290 + 100, kSellingRowY = 85 + 120 + 6;
// The pet bank's money icon (417..441, 72..104 on the screen).
constexpr int kMoneyIconX = 425, kMoneyIconY = 85, kBankCloseX = 100 + 484 + 8, kBankCloseY = 30 + 38 + 10;
// The pet window's growth button (135 + 419, 58 + 364); the growth points at (250, 150): the "+"
// of learning (106, 45) and of speed (106, 105), its OK (70, 200).
constexpr int kGrowthX = 135 + 419 + 24, kGrowthY = 58 + 364 + 10, kRaiseX = 250 + 106 + 7, kLearningY = 150 + 45 + 7;
constexpr int kSpeedY = 150 + 105 + 7, kPointsOkX = 250 + 70 + 24, kPointsOkY = 150 + 200 + 10;
// The pet window's close button (135 + 463, 58 + 36).
constexpr int kPetCloseX = 135 + 463 + 8, kPetCloseY = 58 + 36 + 8;
constexpr int kLeftCellX = 130 + 68 + 18, kLeftCellY = 10 + 106 + 18, kErrandOkX = 130 + 110 + 38, kErrandOkY = 10 + 396 + 17;

void OpenPetWindow(std::ostream& s, int frame) {
  PressSystemButton(s, frame, kCommandMenuButton);
  Click(s, frame + 20, kTab2X, kTab2Y);
  Click(s, frame + 40, kPetCellX, kPetCellY);
}

TEST(PetBankEndToEnd, TwoFoodsGoOntoThePetAndTheErrandWindowSellsTheMedicine) {
  using namespace test_server::pet_bank_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kMenu = 620, kBank = 720, kDeposit = 760, kErrand = 900, kGrowth = 1100, kMoney = 1300, kRun = 1500;
  std::ostringstream s;
  s << LoginSteps();
  OpenPetWindow(s, kMenu);
  Click(s, kBank, kBankButtonX, kBankButtonY);
  Click(s, kBank + 20, kTab3X, kTab3Y);
  Click(s, kDeposit, kBagCellX, kBagCellY);
  Click(s, kDeposit + 20, kBagCellX + 40, kBagCellY);
  s << kDeposit + 40 << " move 600 500\n";
  Click(s, kDeposit + 80, kOkX, kOkY);
  OpenPetWindow(s, kErrand);
  Click(s, kErrand + 80, kSkillsX, kSkillsY);
  Click(s, kErrand + 95, kSellingRowX, kSellingRowY);
  Click(s, kErrand + 110, kLeftCellX, kLeftCellY);
  s << kErrand + 130 << " move 600 500\n";
  Click(s, kErrand + 160, kErrandOkX, kErrandOkY);
  OpenPetWindow(s, kGrowth);
  Click(s, kGrowth + 80, kGrowthX, kGrowthY);
  Click(s, kGrowth + 95, kRaiseX, kLearningY);
  // Presses far enough apart not to make a double click.
  Click(s, kGrowth + 115, kRaiseX, kLearningY);
  Click(s, kGrowth + 135, kRaiseX, kSpeedY);
  Click(s, kGrowth + 155, kPointsOkX, kPointsOkY);
  Click(s, kGrowth + 175, kPetCloseX, kPetCloseY);
  OpenPetWindow(s, kMoney);
  Click(s, kMoney + 80, kBankButtonX, kBankButtonY);
  Click(s, kMoney + 110, kMoneyIconX, kMoneyIconY);
  s << kMoney + 130 << " text 100\n" << kMoney + 140 << " key 13\n";
  Click(s, kMoney + 160, kBankCloseX, kBankCloseY);
  const fs::path bank = session.Work() / "pet_bank.ppm", errand = session.Work() / "pet_errand.ppm";
  const fs::path end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kDeposit + 60) + ":" + bank.string() + "," + std::to_string(kErrand + 150) + ":" +
                                  errand.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(bank, "pet_bank.ppm"), "");
  EXPECT_EQ(ComparePicture(errand, "pet_errand.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"petbank: the medicine carried (183/35)", "petbank: the pet's state asked (0x97 0x19)",
                           "petbank: items put on 54001 54003 (0x97 28)", "petbank: items put on 54001 54003 settled (183/36)",
                           "petbank: selling 10004 (0x97 0x1E 1)", "petbank: sold (183/38)",
                           "petbank: growth points 1 2 4 1 (0x97 0x12)", "petbank: money 100 onto the pet (0x97 31)",
                           "petbank: the purses after the move (183/39)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(report.find("(0x97 29)"), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("已成功将物品放于宠物身上"_gbk)), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("note " + HexOf("Q宝帮忙贩卖物品中...."_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace pet_bank_run
}  // namespace xv
