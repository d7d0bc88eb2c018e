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
constexpr int kLogisticsKeeperX = 660, kLogisticsKeeperY = 236, kLogisticsCloseX = 280 + 324 - 15, kLogisticsCloseY = 85 + 16;
constexpr int kLogisticsRowX = 380, kLogisticsRowY = 183, kLogisticsYesX = 345, kLogisticsYesY = 298;

// Milestone step "the last message families": the logistics list.
TEST(LogisticsEndToEnd, TheCentreIsListedAndThreeTeasAreStored) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "logistics"}), "");
  // The second talk waits out the first one's reply time (3000 ms).
  constexpr int kTalk = 600, kListShot = 650, kClose = 670, kTalkAgain = 780, kRow = 830, kType = 860, kYes = 890,
                kStoredShot = 940, kRun = 960;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kClose, kLogisticsCloseX, kLogisticsCloseY);
  Click(s, kTalkAgain, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kRow, kLogisticsRowX, kLogisticsRowY);
  s << kType << " text 3\n" << kType + 5 << " key 13\n";
  Click(s, kYes, kLogisticsYesX, kLogisticsYesY);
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

// Milestone step "the last message families": the token keeper. The woodcutter's third talk
// grants the token service; the row "根骨令牌" asks the server (0x31 0xBD 1), whose 188/99
// answer tells the time the token's effect has left.
TEST(LogisticsEndToEnd, TheTokenKeeperTellsTheTokensTimeLeft) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "logistics"}), "");
  constexpr int kTalk = 600, kClose = 670, kTalkAgain = 780, kCloseAgain = 850, kTokenTalk = 960, kRow = 1010, kRun = 1060;
  // The token list at (280, 140): its first row.
  constexpr int kTokenRowX = 418, kTokenRowY = 237;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kClose, kLogisticsCloseX, kLogisticsCloseY);
  Click(s, kTalkAgain, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kCloseAgain, kLogisticsCloseX, kLogisticsCloseY);
  Click(s, kTokenTalk, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kRow, kTokenRowX, kTokenRowY);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"logistics: the effect of token 1 asked (0x31 0xBD)", "logistics: the token's time left (188/99)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("根骨令牌效果剩余约2小时15分"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Milestone step "the last message families": the numbered quiz. The keeper's fourth talk puts
// question 1 (189/66) in the question window, which has no control of its own: the answer is
// said on the chat line, and the server's next question (number 2, its reward doubled) takes
// the window's place.
TEST(LogisticsEndToEnd, AQuizQuestionIsAnsweredOnTheChatLine) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "logistics"}), "");
  constexpr int kTalk = 600, kClose = 670, kTalkAgain = 780, kCloseAgain = 850, kTokenTalk = 960, kRow = 1010,
                kQuizTalk = 1140, kAnswer = 1180, kNextShot = 1200, kRun = 1220;
  constexpr int kTokenRowX = 418, kTokenRowY = 237, kChatInputX = 400, kChatInputY = 590;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kClose, kLogisticsCloseX, kLogisticsCloseY);
  Click(s, kTalkAgain, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kCloseAgain, kLogisticsCloseX, kLogisticsCloseY);
  Click(s, kTokenTalk, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kRow, kTokenRowX, kTokenRowY);
  Click(s, kQuizTalk, kLogisticsKeeperX, kLogisticsKeeperY);
  Click(s, kAnswer, kChatInputX, kChatInputY);
  s << kAnswer + 5 << " text 长安\n" << kAnswer + 10 << " key 13\n";
  const auto next = session.Work() / "quiz_next.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kNextShot) + ":" + next.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"logistics: the effect of token 1 asked (0x31 0xBD)",
                           "logistics: question 1 answered 长安 on the chat line",
                           "logistics: the next question, its reward doubled (189/66)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(next, "logistics_quiz_next.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
