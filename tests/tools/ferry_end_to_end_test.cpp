// The ferry by mouse against the play server's ferry scene: run 1 of line 6 moors at port 14
// below the own character, who boards it with the held ticket, rides with the ferry bar in place
// of the control bar and lands at port 15.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

// The moored ferry on the screen while the own character stands at the start; the destination
// window at (290, 110): its look-up button, the list's first row (port 15) and OK; the ferry
// bar's position icon (502..520, 477..495).
constexpr int kFerryX = 200, kFerryY = 350;
constexpr int kGoalLookUpX = 290 + 181 + 8, kGoalLookUpY = 110 + 111 + 10;
constexpr int kGoalFirstRowX = 342 + 40, kGoalFirstRowY = 240 + 10 + 8;
constexpr int kGoalOkX = 290 + 55 + 24, kGoalOkY = 110 + 160 + 10;
constexpr int kPositionIconX = 511, kPositionIconY = 486;

// Milestone step "carts and ferries on their timetables": the ferry crosses from port 14 to
// port 15. A press on the moored ferry opens the destination window, whose OK boards with the
// ticket of line 6 (0x99 0x01); seated (185/4) the own character gets the ferry bar instead of
// the control bar, its position icon pops up the ferry's place after a hover; the ferry leaves
// (185/3), lands the own character at port 15 (185/2), which is told, and the control bar is back.
TEST(FerryEndToEnd, BoardAtPort14RideWithTheFerryBarAndLandAt15) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "ferry"}), "");
  constexpr int kBoard = 600, kGoalLookUp = 620, kGoalRow = 640, kGoalOk = 660, kHover = 690, kBarShot = 730;
  constexpr int kLandedShot = 860, kRun = 870;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kBoard, kFerryX, kFerryY);
  Click(s, kGoalLookUp, kGoalLookUpX, kGoalLookUpY);
  Click(s, kGoalRow, kGoalFirstRowX, kGoalFirstRowY);
  Click(s, kGoalOk, kGoalOkX, kGoalOkY);
  s << kHover << " move " << kPositionIconX << ' ' << kPositionIconY << '\n';
  const auto bar = session.Work() / "bar.ppm", landed = session.Work() / "landed.ppm";
  const auto notes = session.Work() / "notes.txt";
  const std::string shots = std::to_string(kBarShot) + ":" + bar.string() + "," + std::to_string(kLandedShot) + ":" + landed.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, shots, std::to_string(kRun) + ":" + notes.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(bar, "ferry_bar.ppm"), "");
  EXPECT_EQ(ComparePicture(landed, "ferry_landed.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"ferry: vehicle 601 moored at port 14 (185/1)",
                           "ferry: boards vehicle 601 at station 14 with item 38006 (0x99 0x01)",
                           "ferry: the own character takes seat 1 (185/4)", "ferry: vehicle 601 leaves (185/3)",
                           "ferry: vehicle 601 lands the own character at port 15 (185/2)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(notes);
  EXPECT_NE(table.find("note " + HexOf(Bytes("扬州赤嵌线的"_gbk) + Bytes("赤嵌港"_gbk) + Bytes("已靠港，请把握时间上下船"_gbk))),
            std::string::npos)
      << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
