// The six-number lottery played by mouse against the play server's lottery scene.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {
namespace lottery_run {

using namespace xv::literals;

// Back-surface points: the woodcutter's name line; the ticket window at (150, 50) with its
// tabs, buttons and number slots; the number pop-up at the window's place + (200, 50); the
// draw at (320, 170).
constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
constexpr int kWindowX = 150, kWindowY = 50;
constexpr int kPopX = kWindowX + 200, kPopY = kWindowY + 50;
constexpr int kComputerTabX = kWindowX + 351 + 43, kFullTabX = kWindowX + 133 + 43, kTabY = kWindowY + 25 + 15;
constexpr int kBuyX = kWindowX + 436 + 43, kBuyY = kWindowY + 400 + 15;
constexpr int kGenerateX = kWindowX + 28 + 43, kGenerateY = kWindowY + 354 + 15;
constexpr int kDrawX = 320 + 100, kDrawY = 170 + 86;

// Slot i of board one, in one row (own pick) or seven to a row 34 apart (full package).
int SlotX(int i, bool grid) { return kWindowX + 28 + 35 * (grid ? i % 7 : i) + 12; }
int SlotY(int i, bool grid) { return kWindowY + 80 + (grid ? 34 * (i / 7) : 0) + 12; }
// The pop-up's cell of number n.
int CellX(int n) { return kPopX + 20 + 27 * ((n - 1) % 7) + 12; }
int CellY(int n) { return kPopY + 12 + 27 * ((n - 1) / 7) + 12; }

// One number into slot i: the slot opens the pop-up, the pop-up's cell puts the number.
void PutNumber(std::ostream& s, int frame, int slot, bool grid, int number) {
  Click(s, frame, SlotX(slot, grid), SlotY(slot, grid), 2);
  Click(s, frame + 5, CellX(number), CellY(number), 2);
}

// Milestone step "buy lottery tickets": the woodcutter's talk opens the ticket window; an own
// pick is put together from the number pop-up and bought (0x15, answered with 151/31); two
// computer picks are asked for in the number prompt (0x16, 151/32); a full package of 13
// numbers is generated (1716 tickets, listed by the worker) and bought (0x17, 151/33). The
// server then draws the period (151/37 detail 4): the draw plays and asks for the purchases of
// the period (0x1B, answered with 151/38), and a click on it ends it.
TEST(LotteryEndToEnd, OwnPickComputerPicksAndAPackageBoughtThenTheDraw) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "lottery"}), "");
  constexpr int kTalk = 600, kOwnPick = 630, kBuyOwn = 700, kComputer = 720, kFull = 760, kFullNumbers = 775;
  constexpr int kGenerate = 915, kBuyFull = 935, kEndDraw = 975, kRun = 1000;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  const int own[] = {3, 11, 18, 25, 36, 48};
  for (int i = 0; i < 6; ++i) PutNumber(s, kOwnPick + 10 * i, i, false, own[i]);
  Click(s, kBuyOwn, kBuyX, kBuyY);
  Click(s, kComputer, kComputerTabX, kTabY);
  s << kComputer + 10 << " text 2\n" << kComputer + 15 << " key 13\n";
  Click(s, kFull, kFullTabX, kTabY);
  for (int i = 0; i < 13; ++i) PutNumber(s, kFullNumbers + 10 * i, i, true, i + 1);
  Click(s, kGenerate, kGenerateX, kGenerateY);
  Click(s, kBuyFull, kBuyX, kBuyY);
  Click(s, kEndDraw, kDrawX, kDrawY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"lottery: the talk opens the ticket window (125)", "lottery: own pick 3,11,18,25,36,48 (0x15)",
                           "lottery: the own pick bought (151/31)", "lottery: 2 computer picks (0x16)",
                           "lottery: the computer picks bought (151/32)",
                           "lottery: full package 1,2,3,4,5,6,7,8,9,10,11,12,13 (0x17)",
                           "lottery: the full package bought (151/33)", "lottery: the period drawn (151/37/4)",
                           "lottery: purchases of period 5 asked (0x1B)", "lottery: the own picks of the period (151/38)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Computer picks the money does not cover: 3000 tickets of 2000 are more than the 5,000,000 the
// scene gives, so the prompt's count is refused with "钱不够" and nothing is bought; the ticket
// window's close button then closes it.
TEST(LotteryEndToEnd, TheTicketWindowClosesAfterComputerPicksTheMoneyDoesNotCover) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "lottery"}), "");
  constexpr int kCloseX = kWindowX + 545 + 8, kCloseY = kWindowY + 9 + 8;
  constexpr int kTalk = 600, kComputer = 640, kRefused = 680, kClose = 690, kRun = 740;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kComputer, kComputerTabX, kTabY);
  s << kComputer + 10 << " text 3000\n" << kComputer + 15 << " key 13\n";
  Click(s, kClose, kCloseX, kCloseY);
  const auto refused = session.Work() / "refused.txt", closed = session.Work() / "closed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kRefused) + ":" + refused.string() + "," + std::to_string(kRun) + ":" + closed.string()),
            0)
      << session.ClientErrors();
  const std::string atRefusal = ReadAll(refused), atEnd = ReadAll(closed);
  EXPECT_NE(atRefusal.find("note " + HexOf("钱不够"_gbk) + "\n"), std::string::npos) << atRefusal;
  EXPECT_NE(atRefusal.find("lottery ticket window shown\n"), std::string::npos) << atRefusal;
  EXPECT_EQ(atEnd.find("lottery ticket window shown\n"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("modal window\n"), std::string::npos) << atEnd;
  EXPECT_EQ(session.Report().find("computer picks (0x16)"), std::string::npos) << session.Report();
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace lottery_run
}  // namespace
}  // namespace xv
