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
// On the siege halls: the palette's ninth row (stone pillar), the record buttons that stand for
// undo and move, and the shared choice dialog at (300, 170) with its name input and OK. In the
// 6,900 x 5,000 world of hall 9606 the view's origin (3002, 416) centres the own man (3402, 716);
// cell (c, r) lies at screen (3402 + 48 (r - c) - 3002, 16 (c + r) + 16 - 2500 - 416): the free
// cells (100, 96) and (101, 96) beside the server's pillars (98..99, 96) at (208, 236) and
// (160, 252).
constexpr int kPillarRowY = 88 + 8 * 18;
constexpr int kFirstPillarX = 208, kFirstPillarY = 236, kSecondPillarX = 160, kSecondPillarY = 252;
constexpr int kSaveX = 750, kSaveY = 280, kLoadX = 750, kLoadY = 300;
constexpr int kNameX = 420, kNameY = 310, kChooseYesX = 374, kChooseYesY = 359;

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

// The siege hall 9606's editor keeps saved layouts in "prlfile\Altar.dat": the founder places a
// stone pillar, saves the working layout as the first record under a typed name (the file
// written whole, the layout submitted); in the next editing, whose tool window reads the file
// anew, he places another pillar and loads the record, which puts the saved layout back in place
// of the working one and submits it.
TEST(HallEndToEnd, ASiegeHallLayoutIsSavedAndLoadedAgain) {
  using namespace test_server::hall_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kSiegeHallName)}), "");
  constexpr int kRun = 900;
  std::ostringstream s;
  s << LoginSteps();
  const auto openEditor = [&s](const std::string& anchor, int from) {
    for (const auto& [frame, x, y] : {std::tuple{from, kSystemButtonX, kSystemButtonY[kCommandMenuButton]},
                                      std::tuple{from + 20, kOrgTabX, kCommandTabY}, std::tuple{from + 40, kHallBuildX, kHallBuildY}})
      s << anchor << frame << " move " << x << ' ' << y << '\n' << anchor << frame + 5 << " click " << x << ' ' << y << '\n';
  };
  const auto press = [&s](const std::string& anchor, int frame, int x, int y) {
    s << anchor << frame << " move " << x << ' ' << y << '\n' << anchor << frame + 5 << " click " << x << ' ' << y << '\n';
  };
  openEditor("kind6+", 60);
  press("kind7+", 20, kPaletteRowX, kPillarRowY);
  s << "kind7+40 move " << kFirstPillarX << ' ' << kFirstPillarY << '\n'
    << "kind7+45 down " << kFirstPillarX << ' ' << kFirstPillarY << '\n'
    << "kind7+50 up " << kFirstPillarX << ' ' << kFirstPillarY << '\n';
  press("kind7+", 60, kSaveX, kSaveY);
  press("kind7+", 80, kNameX, kNameY);
  for (int i = 0; i < 16; ++i) s << "kind7+" << 90 + i << " key 8\n";
  s << "kind7+110 text 东墙\n";
  press("kind7+", 120, kChooseYesX, kChooseYesY);
  // The next editing: another pillar, then the load button and the dialog's OK on the first record.
  openEditor("kind6+", 280);
  press("kind6+", 350, kPaletteRowX, kPillarRowY);
  s << "kind6+370 move " << kSecondPillarX << ' ' << kSecondPillarY << '\n'
    << "kind6+375 down " << kSecondPillarX << ' ' << kSecondPillarY << '\n'
    << "kind6+380 up " << kSecondPillarX << ' ' << kSecondPillarY << '\n';
  press("kind6+", 390, kLoadX, kLoadY);
  press("kind6+", 420, kChooseYesX, kChooseYesY);
  const fs::path saving = session.Work() / "saving.ppm", loading = session.Work() / "loading.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "kind7+115:" + saving.string() + ",kind6+410:" + loading.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");
  // The dialog with the typed name; later the same record offered with its name read back from
  // the file and the pillars' count once it stands (5 left: 4 in stock, 4 placed, 3 taken).
  EXPECT_EQ(ComparePicture(saving, "hall_layout_saving.ppm"), "");
  EXPECT_EQ(ComparePicture(loading, "hall_layout_loading.ppm"), "");

  // The file whole; the first hall's first record holds the name in the traditional script and
  // the three pillars of the working layout, the rest empty.
  const std::string file = ReadAll(session.ResourceRoot() / "prlfile" / "Altar.dat");
  constexpr std::size_t kFileBytes = 812970, kEntriesAt = 9 * 10 * 33;
  ASSERT_EQ(file.size(), kFileBytes);
  EXPECT_EQ(HexOf(file.substr(0, 5)), "04aa46c0f0");
  EXPECT_EQ(HexOf(file.substr(kEntriesAt, 24)), "010062006000" "010063006000" "010064006000" "000000000000");
  EXPECT_EQ(file.find_first_not_of('\0', kEntriesAt + 18), std::string::npos);

  // The save submitted the working layout; the load submitted the record, not the second pillar.
  const std::string report = session.Report();
  const std::string saved = "hall: layout submitted 058625" + std::string("016260016360016460") + "\n";
  std::size_t at = report.find("hall: the floor laid out (180/8)");
  for (const std::string& step : {std::string("hall: build request 048625"), saved, std::string("hall: the new floor laid out"),
                                 std::string("hall: build request 048625"), saved}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

}  // namespace
}  // namespace xv
