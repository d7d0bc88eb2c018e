// The slot machine, the poke board and the treasure boxes played by mouse against the play
// server's scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {
namespace chance_run {

using namespace xv::literals;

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
  const std::filesystem::path rest = session.Work() / "rest.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kCollect - 10) + ":" + rest.string()), 0)
      << session.ClientErrors();
  // The machine at rest on the server's prize, before it is collected.
  EXPECT_EQ(ComparePicture(rest, "slot_machine_rest.ppm"), "");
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
// the row), answered with the opened cell and the prize (50/102, 50/103), whose notice names it;
// the close button leaves. The board shows its covered cells (golden frame; before, the sample's
// background had none, and the notice read "获得 *1").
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
  // The board after the poke, its covered cells drawn, and the notes of the prize by then.
  const std::filesystem::path board = session.Work() / "board.ppm", notes = session.Work() / "notes.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kClose - 10) + ":" + board.string(),
                              std::to_string(kClose - 10) + ":" + notes.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(board, "poke_board.ppm"), "");
  EXPECT_NE(ReadAll(notes).find("note " + HexOf("获得 奖品A01*1"_gbk)), std::string::npos) << ReadAll(notes);
  const std::string report = session.Report();
  ExpectInOrder(report, {"poke-board: the board opened (50/101)", "poke-board: row 2 column 3 poked on board 7 (0x31 0x46)",
                         "poke-board: the cell opened (50/102)", "poke-board: a consolation prize (50/103)",
                         "poke-board: left (0x31 0x47)"});
  EXPECT_EQ(report.find("(0x31 0x46)"), report.rfind("(0x31 0x46)")) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The bag's tab 3 and its cells (40 apart); the ring at (0, 0): the special box's open and end
// buttons, the ordinary box's first and end buttons (108 x 34 each); the key's question's OK.
std::string BoxWorld(int frames) { return "kind0+" + std::to_string(frames); }
constexpr int kBoxTab3X = 356, kBoxTab3Y = 179;
int BagCellX(int cell) { return 249 + 40 * cell; }
constexpr int kBagCellY = 211;
constexpr int kSpecialOpenX = 306 + 54, kSpecialOpenY = 343 + 17, kSpecialEndX = 306 + 54, kSpecialEndY = 404 + 17;
constexpr int kFirstButtonX = 165 + 54, kFirstButtonY = 343 + 17, kEndX = 306 + 54, kEndY = 390 + 17;
constexpr int kKeyOkX = 300 + 30 + 24, kKeyOkY = 200 + 89 + 10;

void BoxClick(std::ostream& s, int frame, int x, int y, const char* verb = "click") {
  s << BoxWorld(frame) << " move " << x << ' ' << y << '\n' << BoxWorld(frame + 5) << ' ' << verb << ' ' << x << ' ' << y << '\n';
}

// Milestone step "treasure boxes": the special box used from the bag opens its ring; the open
// button uses it again (0x0B), the light runs to the server's result and the end button closes the
// ring with the congratulation. A silver key from the bag, once asked, shows the box opening
// (TRov_ShowBmp) and acknowledges it (0x31 0x99); the ordinary ring that answers it is opened by
// its first button (0x31 0xA3) and closed by its end button (0x31 0x9C) once the light stood still.
// The light runs at least 3.4 s and then up to one more round at 400 ms a slot: 11 s at most.
TEST(ChanceEndToEnd, TheSpecialBoxAndABoxOpenedWithAKeyFromTheBag) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "treasure-box"}), "");
  constexpr int kSpecialOpen = 100, kSpecialEnd = 680, kBagAgain = 710, kKey = 770, kKeyOk = 800, kFirst = 950, kRest = 1510,
                kEnd = 1520, kDump = 1560, kRun = 2250;
  std::ostringstream s;
  s << LoginSteps();
  BoxClick(s, 30, kSystemButtonX, kSystemButtonY[kInventoryButton]);
  BoxClick(s, 50, kBoxTab3X, kBoxTab3Y);
  BoxClick(s, 70, BagCellX(0), kBagCellY, "rclick");
  BoxClick(s, kSpecialOpen, kSpecialOpenX, kSpecialOpenY);
  BoxClick(s, kSpecialEnd, kSpecialEndX, kSpecialEndY);
  // A used item puts the bag away.
  BoxClick(s, kBagAgain, kSystemButtonX, kSystemButtonY[kInventoryButton]);
  BoxClick(s, kBagAgain + 20, kBoxTab3X, kBoxTab3Y);
  BoxClick(s, kKey, BagCellX(1), kBagCellY, "rclick");
  BoxClick(s, kKeyOk, kKeyOkX, kKeyOkY);
  BoxClick(s, kFirst, kFirstButtonX, kFirstButtonY);
  BoxClick(s, kEnd, kEndX, kEndY);
  const std::filesystem::path ring = session.Work() / "ring.ppm";
  const std::filesystem::path congratulated = session.Work() / "congratulated.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              BoxWorld(kRest) + ":" + ring.string(),
                              BoxWorld(kSpecialEnd + 20) + ":" + congratulated.string() + "," + BoxWorld(kDump) + ":" + end.string()),
            0)
      << session.ClientErrors();
  // The ordinary ring at rest on the server's prize, its six buttons drawn.
  EXPECT_EQ(ComparePicture(ring, "treasure_box_ring.ppm"), "");
  const std::string report = session.Report();
  ExpectInOrder(report, {"treasure-box: the special box, a silver key and two boxes given (36)",
                         "treasure-box: the special box used from its ring (0x0B)", "treasure-box: the special box's result (50/116)",
                         "treasure-box: a box opened with a key (0x31 0x99)", "treasure-box: the ring's prizes (50/115)",
                         "treasure-box: the first button (0x31 0xA3)", "treasure-box: the box's result (50/116)",
                         "treasure-box: the box closed (0x31 0x9C)"});
  EXPECT_EQ(report.find("(0x31 0x9C)"), report.rfind("(0x31 0x9C)")) << report;
  const std::string atCongratulation = ReadAll(congratulated);
  EXPECT_NE(atCongratulation.find("note " + HexOf(GbkString<"恭喜获得">())), std::string::npos) << atCongratulation;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace chance_run
}  // namespace
}  // namespace xv
