// A formation against the real client: the own character holds the group formation art 4127 in
// its formation slot; in the battle the formation command (its button) sends 236 with the
// formation and the byte 1, and the server's answer (226 at position 9) brings the note that the
// formation stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_formation.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(FormationEndToEnd, TheFormationCommandSends236AndTheFormationStands) {
  using namespace test_server::formation_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kRun = 600;
  const fs::path stands = session.Work() / "stands.txt";
  std::ostringstream s;
  s << LoginSteps();
  // The formation command's button (command 16 stands at 530, 112).
  s << "kind2+80 move 550 132\nkind2+85 click 550 132\n";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "", IntoBattle(200, stands)), 0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"formation: the own fighter may act (223)", "formation: report 236 value 412701",
                           "formation: the group formation stands (226)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The note "阵型成立" (GBK), kept with the notes.
  const std::string after = ReadAll(stands);
  EXPECT_NE(after.find("note d5f3d0cdb3c9c1a2\n"), std::string::npos) << after;
}

}  // namespace
}  // namespace xv
