// Milestone step "a child from the midwife to its errands" (the windows), played by keys and mouse
// against the play server's child-windows scene: the woodcutter's talk, granted the midwife's child
// services, opens her menu (golden frame) and its delivery (0xA4 1) follows; a right press on the
// own child opens the kids menu (golden frame); its "贩卖物品" page lists the child's two items (golden
// frame) and OK sends the selling trip (0xA4 15) with the region's route; the midwife's nursery and
// its visit (0xA4 6) open the profile window from 191/67 and 191/84 (golden frame); the storage
// bag's menu (the inventory's bag button) opens the bag (0x98 175, 184/177), the own medicine is
// stored (golden frame, 0x98 173) and 184/178 takes it from the own lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_child_windows.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

TEST(ChildWindowsEndToEnd, FromTheMidwifeToTheSellingTripTheNurseryAndTheStorageBag) {
  using namespace test_server::child_windows_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The own child stands at (1182, 858) on the map, (382, 258) on the screen; the kids menu's
  // "贩卖物品" is its left column's third button; the selling page's source grid shows the
  // medicine in tab 1 and the lamp in tab 3 at its first cell; the bag's own grid likewise.
  constexpr int kMidwife = 600, kMidwifeShot = 620, kKidsShot = 720, kSellShot = 830, kProfileShot = 980;
  constexpr int kBagShot = 1130, kRun = 1200;
  // The woodcutter's name line, whose talk the scene grants the midwife's child services; the
  // inventory's bag button, shown while the storage bag is held.
  constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
  constexpr int kBagButtonX = 428, kBagButtonY = 393;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kMidwife - 10, kWoodcutterX, kWoodcutterY);
  Click(s, 640, 425, 187);  // 接生
  s << "700 move 382 245\n705 rclick 382 245\n";
  Click(s, 740, 371, 266);  // 贩卖物品
  s << "760 move 252 212\n765 rclick 252 212\n";
  Click(s, 780, 358, 180);  // tab 3
  s << "800 move 252 212\n805 rclick 252 212\n";
  Click(s, 840, 388, 395);  // the selling page's OK
  Click(s, 870, kWoodcutterX, kWoodcutterY);
  Click(s, 900, 425, 233);  // 育婴中心
  Click(s, 940, 410, 246);  // 探视未成年小孩
  Click(s, 1000, 662, 79);  // the profile window's close button
  PressSystemButton(s, 1010, kInventoryButton);
  Click(s, 1025, kBagButtonX, kBagButtonY);
  Click(s, 1040, 420, 202);  // 1.存放物品
  s << "1100 move 215 220\n1105 rclick 215 220\n";
  Click(s, 1140, 369, 390);  // the bag's OK
  const fs::path midwife = session.Work() / "child_midwife.ppm", kids = session.Work() / "child_kids_menu.ppm";
  const fs::path sell = session.Work() / "child_sell_page.ppm", profile = session.Work() / "child_profile.ppm";
  const fs::path bag = session.Work() / "child_storage_bag.ppm", end = session.Work() / "end.txt";
  auto at = [](int frame, const fs::path& path) { return std::to_string(frame) + ":" + path.string(); };
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              at(kMidwifeShot, midwife) + "," + at(kKidsShot, kids) + "," + at(kSellShot, sell) + "," +
                                  at(kProfileShot, profile) + "," + at(kBagShot, bag),
                              at(kRun, end)),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t from = report.find("SCENE LOADED");
  ASSERT_NE(from, std::string::npos) << report;
  for (const std::string step :
       {"child-windows: the own child with a medicine, a lamp and a look-change item (191/68)", "child-windows: delivery (0xA4 1)",
        "child-windows: selling trip (0xA4 15) route 421 items 2 bytes 13", "child-windows: nursery visit (0xA4 6)",
        "child-windows: one growing child (191/67)", "child-windows: her visits (191/84)",
        "child-windows: the bag asked (0x98 175)", "child-windows: an empty bag (184/177)",
        "child-windows: stored 1 (0x98 173)", "child-windows: stored (184/178)"}) {
    from = report.find(step, from);
    ASSERT_NE(from, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The stored medicine left the own lists; the bag and the lamp stay.
  const std::string last = ReadAll(end);
  EXPECT_EQ(last.find("id 10004"), std::string::npos) << last;
  EXPECT_NE(last.find("id 58276"), std::string::npos) << last;
  EXPECT_NE(last.find("note " + HexOf("放置物品成功"_gbk)), std::string::npos) << last;
  EXPECT_EQ(ComparePicture(midwife, "child_midwife.ppm"), "");
  EXPECT_EQ(ComparePicture(kids, "child_kids_menu.ppm"), "");
  EXPECT_EQ(ComparePicture(sell, "child_sell_page.ppm"), "");
  EXPECT_EQ(ComparePicture(profile, "child_profile.ppm"), "");
  EXPECT_EQ(ComparePicture(bag, "child_storage_bag.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The child's look, by clicks alone: the kids menu's "装备物品" opens the equipment page, a right
// press on the look-change item (tab 1, second cell) opens the look chooser in its place; the face
// and figure arrows step once each and OK sends the new look (0x91: figure, face, purpose 2).
TEST(ChildWindowsEndToEnd, TheLookItemOpensTheChildsLookChooserWhoseOkSendsTheNewLook) {
  using namespace test_server::child_windows_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The equipment page at (240, 30): its source grid's second cell of the first row. The chooser
  // at (200, 10): the face row's right arrow, the figure row's right arrow, OK.
  constexpr int kKids = 700, kLook = 780, kRun = 900;
  std::ostringstream s;
  s << LoginSteps();
  s << kKids << " move 382 245\n" << kKids + 5 << " rclick 382 245\n";
  Click(s, kKids + 40, 371, 216);  // 装备物品
  s << kLook << " move 378 211\n" << kLook + 5 << " rclick 378 211\n";
  Click(s, kLook + 40, 375, 306);
  Click(s, kLook + 60, 536, 336);
  Click(s, kLook + 80, 328, 401);
  const fs::path end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("child-windows: the child's new look figure 2 face 2 purpose 2 (0x91)"), std::string::npos)
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
