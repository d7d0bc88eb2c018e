// The martial-art point window end to end, by mouse and typed text: the point item right-pressed
// in the bag opens the window, its thumb dragged to the bottom shows the last arts, the last row
// gets the whole pool typed into the number prompt, and the confirm button sends it (0x31 0x9E).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "test_server/scene_point_items.h"
#include "tools/play_session.h"

namespace xv {
namespace {

std::string PointWorld(int frames) { return "kind0+" + std::to_string(frames); }

// The inventory's tab 3 and its first cell; the window at (230, 85), its buttons inside its
// border of 8: the thumb at (345, 78), 10 x 10, dragged 172 down to the bottom of its track; the
// ninth row at y 80 + 8 x 21 (the rows are the window's own); the confirm button at (290, 260),
// 48 x 20.
constexpr int kPointTab3X = 356, kPointTab3Y = 179, kPointCellX = 249, kPointCellY = 211;
constexpr int kPointThumbX = 230 + 8 + 345 + 5, kPointThumbY = 85 + 8 + 78 + 5, kPointThumbTravel = 172;
constexpr int kPointRowX = 230 + 60, kPointLastRowY = 85 + 80 + 8 * 21 + 8;
constexpr int kPointConfirmX = 230 + 8 + 290 + 24, kPointConfirmY = 85 + 8 + 260 + 10;

TEST(PointItemsEndToEnd, TheLastArtGetsThePoolByThumbPressAndTypedAmount) {
  using namespace test_server::point_items_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  s << PointWorld(30) << " move " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << PointWorld(35) << " click " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << PointWorld(50) << " move " << kPointTab3X << ' ' << kPointTab3Y << '\n'
    << PointWorld(55) << " click " << kPointTab3X << ' ' << kPointTab3Y << '\n'
    << PointWorld(70) << " move " << kPointCellX << ' ' << kPointCellY << '\n'
    << PointWorld(75) << " rclick " << kPointCellX << ' ' << kPointCellY << '\n'
    << PointWorld(90) << " move " << kPointThumbX << ' ' << kPointThumbY << '\n'
    << PointWorld(92) << " down " << kPointThumbX << ' ' << kPointThumbY << '\n'
    << PointWorld(95) << " move " << kPointThumbX << ' ' << kPointThumbY + kPointThumbTravel / 2 << '\n'
    << PointWorld(98) << " move " << kPointThumbX << ' ' << kPointThumbY + kPointThumbTravel << '\n'
    << PointWorld(100) << " up " << kPointThumbX << ' ' << kPointThumbY + kPointThumbTravel << '\n'
    << PointWorld(110) << " move " << kPointRowX << ' ' << kPointLastRowY << '\n'
    << PointWorld(115) << " click " << kPointRowX << ' ' << kPointLastRowY << '\n'
    << PointWorld(130) << " text 50000\n"
    << PointWorld(135) << " key 13\n"
    << PointWorld(145) << " move " << kPointConfirmX << ' ' << kPointConfirmY << '\n'
    << PointWorld(160) << " click " << kPointConfirmX << ' ' << kPointConfirmY << '\n';
  const auto assigned = session.Work() / "assigned.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), 800, PointWorld(155) + ":" + assigned.string()), 0)
      << session.ClientErrors();
  // The list at its last page, the last art with the whole pool beside it, none left.
  EXPECT_EQ(ComparePicture(assigned, "point_window.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"point-items: the point item given (36)", "point-items: the caps asked (0x31 0x10)",
                           "point-items: the caps (50/23)", "point-items: the assignments 50000 to art 2611 (0x31 0x9E)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
