// Mail end to end, by mouse: the server's new-mail notice lands the mail bird, a click on it
// fetches the mailbox of three, a click on the second row's text asks for that mail and its text
// opens the reading window.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

// The landed bird's hit box above the second message log; the second row's text of the mail list at (300, 60).
constexpr int kMailBirdX = 700, kMailBirdY = 428, kMailRowX = 390, kMailRowY = 206;
constexpr int kMailRun = 760;

TEST(MailEndToEnd, TheBirdFetchesTheMailboxAndARowOpensItsMail) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "mail"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 690, kMailBirdX, kMailBirdY);
  Click(s, 720, kMailRowX, kMailRowY);
  const auto shot = session.Work() / "read.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kMailRun, {}, {}), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"mail: new mail (63)", "mail: fetched (0x38)", "mail: the mailbox of 3, 2 unread (62)",
                           "mail: mail 1 asked (0x3A)", "mail: the text (70)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
