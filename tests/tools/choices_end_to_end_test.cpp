// The numbered choice lists answered by input alone against the play server.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

// Milestone step "answer a choice list": in the choice scene the woodcutter's talk is the
// weapon-nurturing NPC's; a click on his name line opens the weapon-category list (kind 5), a
// click on its third row asks "确定选择制作『枪』类武器_", and the yes/no window's OK button sends
// 0x31 0x35 0x03 to the server. The picture shows the list with the pointer on that row.
TEST(EndToEnd, AWeaponCategoryChosenFromTheNpcsListReachesTheServer) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "choice"}), "");
  // The woodcutter's name line; the list at (280, 150), mode 1 with six rows from 80 below its
  // top, 17 apart, indented by 50; the yes/no window at (300, 200) with its OK button at
  // (30, 89), 48 x 20.
  constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
  constexpr int kThirdRowX = 280 + 50 + 20, kThirdRowY = 150 + 80 + 2 * 17 + 6;
  constexpr int kOkX = 300 + 30 + 24, kOkY = 200 + 89 + 10;
  constexpr int kTalk = 600, kPick = 660, kConfirm = 700, kRun = 760;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kPick, kThirdRowX, kThirdRowY);
  Click(s, kConfirm, kOkX, kOkY);
  const auto list = session.Work() / "list.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPick + 3) + ":" + list.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t opened = report.find("choice: the talk opens the weapon-category list");
  ASSERT_NE(opened, std::string::npos) << report;
  EXPECT_NE(report.find("message 49/53 (weapon category) 3", opened), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(list, "choice_list_weapon_category.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
