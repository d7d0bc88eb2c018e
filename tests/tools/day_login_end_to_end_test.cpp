// The daily login gift, end to end: the server's login state (scene "day-login") opens the gift
// window by itself (and the free-PK question over it); a click on its claim sends 0xC1 4 2. Command 8030's cell opens it too (see
// the command menu's test).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

std::string World(int frames) { return "kind0+" + std::to_string(frames); }

TEST(EndToEnd, TheDailyGiftWindowOpensAtTheLoginStateAndClaims) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "day-login"}), "");
  // The claim caption under the window's corner (160, 35): (355, 400)..(455, 425).
  constexpr int kClaimX = 160 + 380, kClaimY = 35 + 410;
  std::ostringstream s;
  s << LoginSteps();
  // The login state also asks the free-PK question once, over the gift window: it is accepted.
  constexpr int kPkOkX = 242 + 40 + 15, kPkOkY = 188 + 175 + 8;
  s << World(60) << " move " << kPkOkX << ' ' << kPkOkY << '\n'
    << World(62) << " click " << kPkOkX << ' ' << kPkOkY << '\n'
    << World(90) << " move " << kClaimX << ' ' << kClaimY << '\n'
    << World(95) << " click " << kClaimX << ' ' << kClaimY << '\n';
  const auto opened = session.Work() / "opened.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), 600, {}, World(55) + ":" + opened.string()), 0) << session.ClientErrors();
  EXPECT_NE(ReadAll(opened).find("modal window\n"), std::string::npos) << ReadAll(opened);
  const std::string report = session.Report();
  EXPECT_NE(report.find("day-login: gift day 2 open today"), std::string::npos) << report;
  EXPECT_NE(report.find("message 193 0402"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
