// The sundries cabinet end to end, by mouse: in his house the sample character clicks the cabinet
// on his floor, its window opens with the two jades it holds, a click on a jade takes it out, a
// click on a tea of the bag stores it, and the close button closes the cabinet.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_furnishing.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The cabinet at cell (22, 24) of the floor ((624, 368) of the house) in the view of the sample
// character's cell (origin (176, 0)); the cabinet window at (100, 30): its first cabinet cell, its
// first bag cell and its close button.
constexpr int kCabinetX = 448, kCabinetY = 368;
constexpr int kJadeX = 100 + 377 + 18, kJadeY = 30 + 124 + 18, kTeaX = 100 + 79 + 18, kTeaY = 30 + 126 + 18;
constexpr int kCabinetCloseX = 100 + 570 + 8, kCabinetCloseY = 30 + 30 + 8;

// Milestone step "use a sundries cabinet".
TEST(CabinetEndToEnd, AJadeIsTakenOutAndATeaStored) {
  using namespace test_server::cabinet_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  constexpr int kUse = 420, kJade = 470, kTea = 500, kClose = 530, kRun = 560;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kUse, kCabinetX, kCabinetY);
  Click(s, kJade, kJadeX, kJadeY);
  Click(s, kTea, kTeaX, kTeaY);
  Click(s, kClose, kCabinetCloseX, kCabinetCloseY);
  const fs::path open = session.Work() / "open.ppm", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kJade - 5) + ":" + open.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  // The cabinet window with the two jades beside the bag's teas.
  EXPECT_EQ(ComparePicture(open, "cabinet_open.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.rfind("cabinet: the floor with the sundries cabinet (187/3)");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"cabinet: use asked", "cabinet: granted (187/5)", "cabinet: contents asked", "cabinet: two jades (187/6)",
                           "cabinet: taken out 1727000001", "cabinet: withdrawn (187/8)", "cabinet: stored 1627000001",
                           "cabinet: deposited (187/7)", "cabinet: closed"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("您已经成功存入"_gbk))), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
