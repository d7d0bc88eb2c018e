// The computer fighters against the real client: in the siege scene the server hands side 2 to
// the client (235); a bandit walks up to the own fighter (212) and strikes (215), the engines act
// (the catapult walks along its row), and the wall of type 104 falls (251).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_siege.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The cell of a fighter in a scene report ("fighter <id> cell <row>,<col> "), empty when absent.
std::string CellOf(const std::string& report, std::int32_t id) {
  const std::string key = "fighter " + std::to_string(id) + " cell ";
  const std::size_t at = report.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  return report.substr(from, report.find(' ', from) - from);
}

TEST(ComputerFightersEndToEnd, HandedOverTheNpcsWalkStrikeAndTheWallFalls) {
  using namespace test_server::siege_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kRun = 1600;
  const fs::path before = session.Work() / "before.txt", acting = session.Work() / "acting.txt";
  const fs::path fallen = session.Work() / "fallen.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, "",
                              IntoBattle(500, before) + "," + IntoBattle(800, acting) + "," + IntoBattle(1050, fallen)),
            0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");

  const std::string atStart = ReadAll(before);
  EXPECT_NE(atStart.find("battle drives npcs 0\n"), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("structure 3 state 0 "), std::string::npos) << atStart;
  const std::string catapultCell = CellOf(atStart, kCatapultId);

  // Handed over: the bandit left its cell for one beside the own fighter; the catapult keeps its row.
  const std::string during = ReadAll(acting);
  EXPECT_NE(during.find("battle drives npcs 1\n"), std::string::npos) << during;
  EXPECT_NE(during.find("structure 0 state 0 hp 100 camp 2\n"), std::string::npos) << during;
  const std::string banditCell = CellOf(during, kBanditId);
  EXPECT_NE(banditCell, "") << during;
  EXPECT_NE(banditCell, std::to_string(kBanditRow) + "," + std::to_string(kBanditColumn)) << during;
  const std::string catapultNow = CellOf(during, kCatapultId);
  EXPECT_EQ(catapultNow.substr(0, catapultNow.find(',')), catapultCell.substr(0, catapultCell.find(','))) << during;

  // The wall of type 104 fell; its footprint stays closed (types 101..199 keep theirs).
  const std::string after = ReadAll(fallen);
  EXPECT_NE(after.find("structure 3 state 2 hp 0 camp 2\n"), std::string::npos) << after;
  EXPECT_NE(after.find("structures close 34 cells\n"), std::string::npos) << after;

  const std::string report = session.Report();
  std::size_t at = 0;
  for (const std::string& step : {std::string("siege: a bandit joins (233)"), std::string("siege: the client drives the npcs (235)"),
                                 "siege: npc move of " + std::to_string(kBanditId) + " to ",
                                 "siege: battle report 215 attack by " + std::to_string(kBanditId) + " ",
                                 std::string("siege: the attack starts (215)")}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_NE(report.find("siege: the wall falls (251)"), std::string::npos) << report;
  EXPECT_NE(report.find("siege: npc move of " + std::to_string(kCatapultId) + " to "), std::string::npos) << report;
}

}  // namespace
}  // namespace xv
