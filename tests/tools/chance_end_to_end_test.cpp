// The slot machine and the poke board played by mouse against the play server's scenes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {
namespace chance_run {

// Every step in order in the server's report.
void ExpectInOrder(const std::string& report, std::initializer_list<const char*> steps) {
  std::size_t at = 0;
  for (const char* step : steps) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

// Back-surface points: the woodcutter's name line; the prize choice at (150, 60) with its client
// area 8 pixels in, three groups 200 apart with rows 21 apart, and its OK button; the slot
// machine at (230, 14): its spin button and the prize's collect area.
constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
int PrizeRowX(int group) { return 150 + 18 + 200 * group + 40; }
int PrizeRowY(int row) { return 60 + 80 + 21 * row + 8; }
constexpr int kPicksOkX = 150 + 8 + 506 + 24, kPicksOkY = 60 + 8 + 24 + 10;
constexpr int kSpinX = 230 + 8 + 232 + 20, kSpinY = 14 + 8 + 174 + 20;
constexpr int kCollectX = 492, kCollectY = 312;

// Milestone step "slot machines": the woodcutter's talk (service 160 with the online time above
// 25 hours) opens the prize choice; one prize of group A, three of B and five of C are picked and
// sent (0x31 0x3F), the machine opens (50/96), a spin (0x31 0x40) runs the light to the server's
// item (50/97) for at least 3.4 s, and only a stopped machine's prize can be collected.
TEST(ChanceEndToEnd, PrizesPickedThenTheSlotMachineSpunAndCollected) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "slot-machine"}), "");
  constexpr int kTalk = 600, kPick = 640, kOk = 760, kSpin = 800, kEarlyCollect = 850, kCollect = 1460, kRun = 1500;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  int frame = kPick;
  const int picks[][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
  for (const auto& p : picks) {
    Click(s, frame, PrizeRowX(p[0]), PrizeRowY(p[1]));
    frame += 12;
  }
  Click(s, kOk, kPicksOkX, kPicksOkY);
  Click(s, kSpin, kSpinX, kSpinY);
  // Still running: the press is lost. The light stops on the target at its first pass after
  // 3.4 s, going one cell in 400 ms by then: within 13 s of the spin.
  Click(s, kEarlyCollect, kCollectX, kCollectY);
  Click(s, kCollect, kCollectX, kCollectY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  ExpectInOrder(report, {"slot-machine: the online time (51)", "slot-machine: prizes picked 34130,", "(0x31 0x3F)",
                         "slot-machine: the machine opened (50/96)", "slot-machine: a spin (0x31 0x40)",
                         "slot-machine: the target 34130 (50/97)", "slot-machine: the prize collected (0x31 0x41)",
                         "slot-machine: left (0x31 0x42)"});
  EXPECT_EQ(report.find("slot-machine: the prize collected"), report.rfind("slot-machine: the prize collected")) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The poke board's cell (row, column) on the back surface.
int PokeX(int column) { return 75 + 65 * column + 27; }
int PokeY(int row) { return 56 + 40 * row + 19; }
constexpr int kAskOkX = 300 + 30 + 24, kAskOkY = 200 + 89 + 10;

// Milestone step "poke board": the scene opens the board (50/101); a press on an opened cell asks
// nothing, a press on a covered one asks, and its OK sends the poke (0x31 0x46, the column before
// the row), answered with the opened cell and the prize (50/102, 50/103); the close button leaves.
TEST(ChanceEndToEnd, OneCellOfThePokeBoardPoked) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "poke-board"}), "");
  constexpr int kOpened = 600, kCovered = 630, kOk = 660, kClose = 720, kRun = 760;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kOpened, PokeX(1), PokeY(1));
  Click(s, kCovered, PokeX(3), PokeY(2));
  Click(s, kOk, kAskOkX, kAskOkY);
  // The close button at the board's (640, 12) with its client area 8 pixels in.
  Click(s, kClose, 120 + 8 + 640 + 8, 10 + 8 + 12 + 8);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  ExpectInOrder(report, {"poke-board: the board opened (50/101)", "poke-board: row 2 column 3 poked on board 7 (0x31 0x46)",
                         "poke-board: the cell opened (50/102)", "poke-board: a consolation prize (50/103)",
                         "poke-board: left (0x31 0x47)"});
  EXPECT_EQ(report.find("(0x31 0x46)"), report.rfind("(0x31 0x46)")) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace chance_run
}  // namespace
}  // namespace xv
