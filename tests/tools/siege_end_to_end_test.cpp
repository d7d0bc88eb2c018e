// A siege battle against the real client: the server starts kind 8 on the battle map 990200 of
// the sample data. The structures of the map's objects take the map's footprints, whose cells no
// one may enter (step cost 99); the two siege engines stand on their own cells whatever the
// roster said; the attack chosen with Ctrl+A marks the wall beside the own fighter, and a click
// on it declares the attack (215), whose end strikes the wall (246 with the wall's id).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_siege.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The own fighter stands on cell (55, 42), the first of the side-1 start area; the wall of type
// 104 covers row 54, columns 42..44. The view (0, -552) puts cell (54, 42)'s centre at (376, 300).
constexpr int kWallCellX = 376, kWallCellY = 300;

TEST(SiegeEndToEnd, StructuresTakeTheirFootprintsEnginesTheirCellsAndAnAttackStrikesTheWall) {
  using namespace test_server::siege_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kRun = 1000;
  const fs::path field = session.Work() / "field.txt", aim = session.Work() / "aim.txt";
  const fs::path aimed = session.Work() / "aimed.ppm";
  std::ostringstream s;
  s << LoginSteps();
  s << "kind2+200 keydown 17\nkind2+202 key 65\nkind2+204 keyup 17\n"
    << "kind2+220 move " << kWallCellX << ' ' << kWallCellY << '\n'
    << "kind2+230 click " << kWallCellX << ' ' << kWallCellY << '\n';
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, IntoBattle(226, aimed),
                              IntoBattle(60, field) + "," + IntoBattle(226, aim)),
            0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");

  // The map's seven structures (types 101..106 on the map's footprints, the tower on its own
  // cell) close their 34 cells; the engines stand on their cells of 990200.
  const std::string atStart = ReadAll(field);
  EXPECT_NE(atStart.find("battle kind 8 "), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("battle grid 87 field 2000x1400\n"), std::string::npos) << atStart;
  for (const char* structure :
       {"structure 0 type 101 id 200050024 anchor 44,44 size 2x3 ", "structure 1 type 102 id 200150024 anchor 44,49 size 2x3 ",
        "structure 2 type 103 id 200250024 anchor 45,54 size 2x3 ", "structure 3 type 104 id 200350024 anchor 54,44 size 1x3 ",
        "structure 4 type 105 id 200450024 anchor 54,48 size 1x3 ", "structure 5 type 106 id 200550024 anchor 54,52 size 2x2 ",
        "structure 6 type 107 id 200650021 anchor 50,56 size 3x2 ", "structures close 34 cells\n"})
    EXPECT_NE(atStart.find(structure), std::string::npos) << structure << "\n" << atStart;
  EXPECT_NE(atStart.find("fighter 10001 cell 55,42 "), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("fighter " + std::to_string(kCatapultId) + " cell 35,37 "), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("fighter " + std::to_string(kRamId) + " cell 68,50 "), std::string::npos) << atStart;

  // Aiming at the wall marks it as the target and as the area of the attack.
  const std::string aiming = ReadAll(aim);
  EXPECT_NE(aiming.find(" 54,42"), std::string::npos) << aiming;
  EXPECT_NE(aiming.find("structure 3 type 104 id 200350024 anchor 54,44 size 1x3 area 1 target 1\n"), std::string::npos)
      << aiming;
  EXPECT_NE(aiming.find("structure 4 type 105 id 200450024 anchor 54,48 size 1x3 area 0 target 0\n"), std::string::npos)
      << aiming;
  EXPECT_EQ(ComparePicture(aimed, "siege_wall_aimed.ppm"), "");

  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"siege: the battle starts (209, kind 8 on 990200)", "siege: the roster (220)",
                           "siege: battle report 215 attack by 10001 kind 2 ", "siege: the attack starts (215)",
                           "siege: strike on structures by 10001 serial "}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The wall alone is struck.
  EXPECT_EQ(report.substr(report.find('\n', at) - 13, 13), " on 200350024") << report;
}

}  // namespace
}  // namespace xv
