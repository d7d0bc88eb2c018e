// The quiz event's question answered by clicks against the play server's events scene.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

// Milestone step "quiz, clan battle, role-play and holy-beast windows", the quiz: the events
// scene puts a question (50/12); a click on the second answer's box and one on OK send
// 0x31 0x09 0x02; the server's totals (50/14) show in the same window, which the picture keeps.
TEST(EndToEnd, AQuizQuestionAnsweredByClicksShowsTheTotals) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "events"}), "");
  // The question window at (180, 60): answer i's box from (38, 150 + 35 i), OK at (110, 315),
  // 56 x 30.
  constexpr int kSecondAnswerX = 180 + 100, kSecondAnswerY = 60 + 150 + 35 + 10;
  constexpr int kOkX = 180 + 110 + 28, kOkY = 60 + 315 + 15;
  constexpr int kPick = 600, kConfirm = 640, kTotals = 700, kRun = 720;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kPick, kSecondAnswerX, kSecondAnswerY);
  Click(s, kConfirm, kOkX, kOkY);
  const auto totals = session.Work() / "totals.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kTotals) + ":" + totals.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t asked = report.find("events: a quiz question (50/12)");
  ASSERT_NE(asked, std::string::npos) << report;
  EXPECT_NE(report.find("events: the quiz answer 02 (49/9)", asked), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(totals, "events_quiz_totals.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
