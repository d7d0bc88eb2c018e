// The prize windows, end to end: command 8029's cell of the command menu's sixth tab opens the
// exchange window; the sample data's free recipe shows its exchange button, which asks for a
// quantity; one unit typed and confirmed sends 0x96 0x0F with the recipe id.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

TEST(EndToEnd, TheExchangeCommandOpensTheWindowAndExchangesOneUnit) {
  PlaySession session;
  ASSERT_EQ(session.Start({}), "");
  // The sixth tab (x 150 + 300 + 53) and its cell 17 (column 1, row 2) of the command menu; the
  // window's first exchange button at (86 + 400, 60 + 120).
  constexpr int kTab6X = 503, kTabY = 193, kCellX = 150 + 40 + 103, kCellY = 30 + 80 + 195;
  constexpr int kButtonX = 86 + 400 + 20, kButtonY = 60 + 120 + 10;
  std::ostringstream s;
  s << LoginSteps();
  constexpr int kFirst = 820;
  PressSystemButton(s, kFirst, kCommandMenuButton);
  Click(s, kFirst + 20, kTab6X, kTabY);
  Click(s, kFirst + 40, kCellX, kCellY);
  Click(s, kFirst + 70, kButtonX, kButtonY);
  s << kFirst + 95 << " text 1\n" << kFirst + 100 << " key 13\n";
  const auto opened = session.Work() / "opened.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kFirst + 140, {}, std::to_string(kFirst + 65) + ":" + opened.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(opened).find("modal window\n"), std::string::npos) << ReadAll(opened);
  const std::string report = session.Report();
  EXPECT_NE(report.find("message 150 0F0100"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
