// Milestone step "pet window", played by mouse against the play server's pets scene: the command
// menu's pet command opens the pet window (the state asked, 0x97 0x19, and answered) with the pet
// walking on the spot and its statistics; a right press on the pet food feeds it (0x97 0x0D), one
// on a food for other pets is refused; the merchant's call scroll from the bag offers its
// services, refuses buying a pet while one follows and heals the pet (0x97 0x13) for one of its
// uses; the pet goes on a selling errand (183/33), comes back (0x97 0x22 answered by 183/38 and
// 183/41) with one carried item sold, and its face shows over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_pets.h"
#include "tools/play_session.h"

namespace xv {
namespace pets_run {

namespace fs = std::filesystem;
using namespace xv::literals;

// The command menu's tab 2 and its pet cell (2017: column 1, row 2); the pet window at (135, 58):
// its first and third food cells, its close button; the inventory's tab 3 and its fourth cell
// (the scroll); the scroll's list rows 1 and 2; the shared yes/no window's OK.
constexpr int kTab2X = 303, kTab2Y = 193, kPetCellX = 150 + 40 + 103, kPetCellY = 30 + 80 + 195;
constexpr int kFoodX = 135 + 58 + 18, kFoodY = 58 + 225 + 18, kWrongFoodX = kFoodX + 80;
constexpr int kPetCloseX = 135 + 463 + 8, kPetCloseY = 58 + 36 + 8;
constexpr int kTab3X = 356, kTab3Y = 179, kScrollCellX = 249 + 3 * 40, kScrollCellY = 211;
constexpr int kBuyRowX = 360, kBuyRowY = 172, kHealRowX = 360, kHealRowY = 208, kYesX = 361, kYesY = 307;
// A quiet place on the pet window's statistics, away from its cells and buttons.
constexpr int kQuietX = 560, kQuietY = 300;

void UseTheScroll(std::ostream& s, int frame) {
  PressSystemButton(s, frame, kInventoryButton);
  Click(s, frame + 20, kTab3X, kTab3Y);
  s << frame + 35 << " move " << kScrollCellX << ' ' << kScrollCellY << '\n'
    << frame + 40 << " rclick " << kScrollCellX << ' ' << kScrollCellY << '\n';
}

TEST(PetsEndToEnd, ThePetWindowFeedsTheScrollHealsAndAnErrandSellsAnItem) {
  using namespace test_server::pets_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kMenu = 620, kWindow = 700, kFeed = 720, kScroll = 800, kHeal = 920, kFace = 1480, kRun = 1520;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kTab2X, kTab2Y);
  Click(s, kMenu + 40, kPetCellX, kPetCellY);
  s << kWindow - 20 << " move " << kQuietX << ' ' << kQuietY << '\n';
  s << kFeed << " move " << kFoodX << ' ' << kFoodY << '\n' << kFeed + 5 << " rclick " << kFoodX << ' ' << kFoodY << '\n';
  s << kFeed + 20 << " move " << kWrongFoodX << ' ' << kFoodY << '\n'
    << kFeed + 25 << " rclick " << kWrongFoodX << ' ' << kFoodY << '\n';
  Click(s, kFeed + 40, kPetCloseX, kPetCloseY);
  UseTheScroll(s, kScroll);
  Click(s, kScroll + 70, kBuyRowX, kBuyRowY);
  Click(s, kScroll + 90, kYesX, kYesY);
  UseTheScroll(s, kHeal);
  Click(s, kHeal + 70, kHealRowX, kHealRowY);
  Click(s, kHeal + 90, kYesX, kYesY);
  const fs::path window = session.Work() / "pet_window.ppm", list = session.Work() / "scroll_list.ppm";
  const fs::path face = session.Work() / "pet_face.ppm";
  const fs::path fed = session.Work() / "fed.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kWindow) + ":" + window.string() + "," + std::to_string(kScroll + 60) + ":" +
                                  list.string() + "," + std::to_string(kFace) + ":" + face.string(),
                              std::to_string(kFeed + 35) + ":" + fed.string() + "," + std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(list, "pet_scroll_list.ppm"), "");
  EXPECT_EQ(ComparePicture(window, "pet_window.ppm"), "");
  EXPECT_EQ(ComparePicture(face, "pet_face.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"pets: the pet's state asked (0x97 0x19)", "pets: the pet's state (183/24)",
                           "pets: food 54001 given (0x97 0x0D)", "pets: fed (183/17)", "pets: the pet healed (0x97 0x13)",
                           "pets: healed (183/25)", "pets: a selling errand (183/33)", "pets: the pet leaves (183/40)",
                           "pets: the errand's end asked (0x97 0x22)", "pets: the medicine sold (183/38)",
                           "pets: the pet comes back (183/41)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(report.find("food 54004"), std::string::npos) << report;
  const std::string afterFeeding = ReadAll(fed);
  EXPECT_NE(afterFeeding.find("note " + HexOf("你喂错饲料啦...."_gbk)), std::string::npos) << afterFeeding;
  // Buying is refused while the pet follows (the refusal's notice is the list's own, checked in
  // its unit tests): no charge of the scroll is used for it, one for the healing.
  const std::size_t firstUse = report.find("message 11 use item 63036 ");
  ASSERT_NE(firstUse, std::string::npos) << report;
  EXPECT_EQ(report.find("message 11 use item 63036 ", firstUse + 1), std::string::npos) << report;
  EXPECT_LT(report.find("pets: food 54001 given"), firstUse);
  EXPECT_LT(firstUse, report.find("pets: the pet healed (0x97 0x13)"));
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("Q宝卖掉物品带回来"_gbk) + "500" + Bytes("元。"_gbk))), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace pets_run
}  // namespace xv
