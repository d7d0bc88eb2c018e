// The logistics centre end to end, by mouse and keys: the keeper's first talk lists the centre's
// goods; his second lists the bank's goods to store, a click on the tea's row and a typed
// quantity with the question confirmed send the store request, whose success rewrites the row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

// The woodcutter's name line; the goods list at (280, 85) 324 wide, its close button 23 from its
// right edge and its first row 90 below its top; the shared yes/no window's OK button.
constexpr int kKeeperX = 660, kKeeperY = 236, kCloseX = 280 + 324 - 15, kCloseY = 85 + 16;
constexpr int kRowX = 380, kRowY = 183, kYesX = 345, kYesY = 298;

// Milestone step "the last message families": the logistics list.
TEST(LogisticsEndToEnd, TheCentreIsListedAndThreeTeasAreStored) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "logistics"}), "");
  constexpr int kTalk = 600, kListShot = 650, kClose = 670, kTalkAgain = 700, kRow = 740, kType = 770, kYes = 800,
                kStoredShot = 850, kRun = 870;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kKeeperX, kKeeperY);
  Click(s, kClose, kCloseX, kCloseY);
  Click(s, kTalkAgain, kKeeperX, kKeeperY);
  Click(s, kRow, kRowX, kRowY);
  s << kType << " text 3\n" << kType + 5 << " key 13\n";
  Click(s, kYes, kYesX, kYesY);
  const auto list = session.Work() / "list.ppm";
  const auto stored = session.Work() / "stored.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kListShot) + ":" + list.string() + "," + std::to_string(kStoredShot) + ":" +
                                  stored.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(list, "logistics_list.ppm"), "");
  EXPECT_EQ(ComparePicture(stored, "logistics_stored.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"logistics: the talk lists the centre's or the bank's goods (188/46, 188/48)",
                           "logistics: 3 of 10006 to store (0x9E 0x29)", "logistics: stored (188/47)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("已成功把指定的物品放入物流中心"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
