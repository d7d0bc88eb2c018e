// The organisation hall against the real client: the character founds an organisation (79), the
// server takes him into hall 9601 and lays out its floor (180/8), drawn with the banners and the
// guardian the hall always has; the founder's "总坛布置" in the command menu asks to build (0x93 4),
// which opens the editor (180/5/1) with the floor in it; a press on the palette's stone wall and
// on a free cell places one, the tool window's OK submits the layout (0x93 5) and the server's new
// floor is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

#include "test_server/scene_hall.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The map view's origin centres the own man (4250, 712) of the 6,100 x 2,000 hall world: (3850,
// 412). Cell (c, r) lies at screen (3002 + 48 (r - c) - 3850, 16 (c + r) + 16 - 1000 - 412): the
// free cell (39, 62) beside the server's walls (36..38, 62) at (256, 220).
constexpr int kHallWallX = 256, kHallWallY = 220;
// The command menu at (150, 30): its organisation tab (5) and the tab's cell 24, "总坛布置".
constexpr int kOrgTabX = 453, kCommandTabY = 193, kHallBuildX = 253, kHallBuildY = 346;
// The tool window at (660, 70): the palette's first row (stone wall) and the OK button.
constexpr int kPaletteRowX = 690, kPaletteRowY = 88;
constexpr int kToolOkX = 690, kToolOkY = 280;

TEST(HallEndToEnd, AHallIsLaidOutBuiltAndSubmitted) {
  using namespace test_server::hall_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kRun = 700;
  const fs::path laid = session.Work() / "laid.txt", editing = session.Work() / "editing.txt";
  const fs::path rebuilt = session.Work() / "rebuilt.txt", hall = session.Work() / "hall.ppm";
  const fs::path placed = session.Work() / "placed.ppm";
  std::ostringstream s;
  s << LoginSteps();
  // The founder's command menu: tab 5 and its "总坛布置" (the fourth row's first cell).
  for (const auto& [frame, x, y] : {std::tuple{60, kSystemButtonX, kSystemButtonY[kCommandMenuButton]},
                                    std::tuple{80, kOrgTabX, kCommandTabY}, std::tuple{100, kHallBuildX, kHallBuildY}})
    s << "kind6+" << frame << " move " << x << ' ' << y << '\n' << "kind6+" << frame + 5 << " click " << x << ' ' << y << '\n';
  s << "kind7+20 move " << kPaletteRowX << ' ' << kPaletteRowY << '\n'
    << "kind7+25 click " << kPaletteRowX << ' ' << kPaletteRowY << '\n'
    << "kind7+40 move " << kHallWallX << ' ' << kHallWallY << '\n'
    << "kind7+45 down " << kHallWallX << ' ' << kHallWallY << '\n'
    << "kind7+50 up " << kHallWallX << ' ' << kHallWallY << '\n'
    << "kind7+70 move " << kToolOkX << ' ' << kToolOkY << '\n'
    << "kind7+75 click " << kToolOkX << ' ' << kToolOkY << '\n';
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "kind6+50:" + hall.string() + ",kind7+65:" + placed.string(),
                              "kind6+50:" + laid.string() + ",kind7+65:" + editing.string() + "," + std::to_string(kRun) +
                                  ":" + rebuilt.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");

  // The server's floor with the hall's own banners (column 90) and guardian 93.
  const std::string atLaid = ReadAll(laid);
  EXPECT_NE(atLaid.find("map 9601\nkind 6\n"), std::string::npos) << atLaid;
  EXPECT_NE(atLaid.find("hall map 9601 floor 2 objects 15 "), std::string::npos) << atLaid;
  for (const char* object : {"part 1 at 36 62", "part 2 at 42 69", "part 36 at 44 64", "part 42 at 90 45",
                             "part 93 at 32 64"})
    EXPECT_NE(atLaid.find(object), std::string::npos) << object << "\n" << atLaid;
  EXPECT_EQ(ComparePicture(hall, "hall_laid_out.ppm"), "");

  // In the editor the floor came into the working table and the press placed one more wall.
  const std::string atEditing = ReadAll(editing);
  EXPECT_NE(atEditing.find("kind 7\n"), std::string::npos) << atEditing;
  EXPECT_NE(atEditing.find("hall editor records 16 part 1\n"), std::string::npos) << atEditing;
  EXPECT_EQ(ComparePicture(placed, "hall_editor_wall_placed.ppm"), "");

  const std::string atEnd = ReadAll(rebuilt);
  EXPECT_NE(atEnd.find("kind 6\n"), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("part 1 at 39 62"), std::string::npos) << atEnd;
  // OK sent the layout without the banners and the guardian; the server's new floor holds the wall.
  const std::string report = session.Report();
  std::size_t at = report.find("hall: the floor laid out (180/8)");
  for (const std::string& step : {std::string("hall: build request 048125"), std::string("hall: building starts (180/5/1)"),
                                 std::string("hall: layout submitted 058125") + "01243E01253E01263E022A44022A45242C40" + "01273E",
                                 std::string("hall: layout accepted (180/6/1)"), std::string("hall: the new floor laid out")}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

}  // namespace
}  // namespace xv
