// The strongbox end to end, by mouse and keys: the keeper's talk offers the strongbox, a typed
// code applies for it, the list of its items comes and a click on the tea's row with the code
// typed again takes one tea out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

// The woodcutter's name line; the strongbox list at (280, 85) with its first row 90 below its top.
constexpr int kStrongboxKeeperX = 660, kStrongboxKeeperY = 236, kStrongboxRowX = 380, kStrongboxRowY = 183;

// Milestone step "apply for a strongbox and withdraw one item".
TEST(StrongboxEndToEnd, ACodeOpensTheStrongboxAndOneTeaIsTakenOut) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "strongbox"}), "");
  constexpr int kTalk = 600, kApply = 640, kListShot = 690, kRow = 700, kTake = 730, kRun = 770;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kStrongboxKeeperX, kStrongboxKeeperY);
  s << kApply << " text 2468\n" << kApply + 5 << " key 13\n";
  Click(s, kRow, kStrongboxRowX, kStrongboxRowY);
  s << kTake << " text 2468\n" << kTake + 5 << " key 13\n";
  const auto code = session.Work() / "code.ppm", list = session.Work() / "list.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kApply + 3) + ":" + code.string() + "," + std::to_string(kListShot) + ":" + list.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  // The code window over its background, the typed code as stars (before, its background was
  // never drawn).
  EXPECT_EQ(ComparePicture(code, "strongbox_code.ppm"), "");
  // The list of the strongbox: the teas and the price items with their counts.
  EXPECT_EQ(ComparePicture(list, "strongbox_list.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"strongbox: the talk tells the money and offers the strongbox (185/35, 185/34)",
                           "strongbox: applied with a code of 4 (153/36)", "strongbox: the list of two (185/36)",
                           "strongbox: 1 of 10006 taken (153/38)", "strongbox: given (185/38)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The code never reaches a log.
  EXPECT_EQ(report.find("32343638"), std::string::npos) << report;
  EXPECT_EQ(session.AllLogs().find("2468"), std::string::npos);
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("\r") + Bytes("已成功提领出:"_gbk))), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("id 10006 "), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Milestone step "every service-list callback": a right click on the tea's row asks how many; four
// (one more than the three stored) is refused and the list is there again, two taken with the code.
TEST(StrongboxEndToEnd, ARightClickAndATypedCountWithdrawTwoTeas) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "strongbox"}), "");
  constexpr int kTalk = 600, kApply = 640, kTooMany = 700, kCount = 780, kTake = 830, kRun = 870;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kStrongboxKeeperX, kStrongboxKeeperY);
  s << kApply << " text 2468\n" << kApply + 5 << " key 13\n";
  for (const int frame : {kTooMany, kCount}) {
    s << frame << " move " << kStrongboxRowX << ' ' << kStrongboxRowY << '\n'
      << frame + 5 << " rclick " << kStrongboxRowX << ' ' << kStrongboxRowY << '\n';
    s << frame + 30 << " text " << (frame == kTooMany ? "4" : "2") << '\n' << frame + 35 << " key 13\n";
  }
  s << kTake << " text 2468\n" << kTake + 5 << " key 13\n";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "", std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"strongbox: applied with a code of 4 (153/36)", "strongbox: the list of two (185/36)",
                           "strongbox: 2 of 10006 taken (153/38)", "strongbox: given (185/38)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(report.find("strongbox: 4 of"), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("您没有那么多 "_gbk))), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
