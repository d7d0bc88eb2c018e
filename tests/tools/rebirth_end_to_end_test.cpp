// The rebirth window end to end, by mouse: the woodcutter's talk opens it in mode 2, one point
// moves from 胆识 to 臂力 with the rows' "-" and "+", confirm sends the seven values with the mode
// and the server's success closes the window with its notice.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

// The woodcutter's name line; the rebirth window at (250, 50): row r's "+" at (466, 118 + 34r)
// and "-" at (497, 118 + 34r), 15 x 15; confirm at (338, 397), 56 x 30.
constexpr int kRebirthNpcX = 660, kRebirthNpcY = 236;
constexpr int kRebirthPlusX = 473, kRebirthMinusX = 504, kRebirthStepY = 125, kRebirthRowStep = 34, kRebirthConfirmX = 366, kRebirthConfirmY = 412;

// Milestone step "the rebirth window (mode 2) confirms its values".
TEST(RebirthEndToEnd, APointMovedInModeTwoIsConfirmedAndTheResultClosesTheWindow) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "rebirth"}), "");
  constexpr int kTalk = 600, kSteps = 640, kShot = 700, kConfirm = 710, kRun = 760;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kRebirthNpcX, kRebirthNpcY);
  Click(s, kSteps, kRebirthMinusX, kRebirthStepY + kRebirthRowStep);  // 胆识 25 -> 24
  Click(s, kSteps + 20, kRebirthPlusX, kRebirthStepY);         // 臂力 20 -> 21
  Click(s, kSteps + 40, kRebirthPlusX, kRebirthStepY);         // no point left: nothing
  Click(s, kConfirm, kRebirthConfirmX, kRebirthConfirmY);
  const auto shot = session.Work() / "rebirth.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShot) + ":" + shot.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  // The window with 21 and 24 and no free point.
  EXPECT_EQ(ComparePicture(shot, "rebirth_window.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"rebirth: the talk opens the rebirth window in mode 2 (176/4)",
                           "rebirth: the values 21 24 26 15 30 18 22 with mode byte 1 (141)",
                           "rebirth: the values set (176/2)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("设定属性成功"_gbk))), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
