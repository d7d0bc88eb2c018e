// The small table games end to end: in each game's scene the woodcutter's talk is granted the
// sample map's kind 18 effect of that game, which starts it; the game is played by clicks to its
// verdict, which the scene report shows as the outcome, and its end leaves the table (0x98 0xBE
// and 0x16). A scripted run draws from a generator of fixed seed, so the dice, the dolls'
// places and the assassins' kinds are those of its first draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

constexpr int kTableTalkX = 660, kTableTalkY = 236, kTableTalk = 600;  // the woodcutter's name line

std::string TableGameFrame(int frames) { return "kind3+" + std::to_string(frames); }

void TableGameClick(std::ostream& s, int frame, int x, int y) {
  s << TableGameFrame(frame) << " move " << x << ' ' << y << '\n' << TableGameFrame(frame + 3) << " click " << x << ' ' << y << '\n';
}

struct Played {
  std::string verdict;  // the scene report at the verdict frame
  std::string report;   // the server's
};

// Logs in, talks to the woodcutter in `scene`, plays `clicks` (frames counted from the game's
// start), saves the frame and the scene report at `verdictFrame` and runs `gameFrames` in all.
Played Play(const std::string& scene, const std::string& clicks, int verdictFrame, int gameFrames,
            const std::string& golden) {
  PlaySession session;
  EXPECT_EQ(session.Start({"--scenes", scene}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTableTalk, kTableTalkX, kTableTalkY);
  s << clicks;
  const fs::path picture = session.Work() / "verdict.ppm";
  const fs::path verdict = session.Work() / "verdict.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kTableTalk + 20 + gameFrames, TableGameFrame(verdictFrame) + ":" + picture.string(),
                              TableGameFrame(verdictFrame) + ":" + verdict.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, golden), "");
  EXPECT_EQ(session.ErrorLogs(), "");
  return {ReadAll(verdict), session.Report()};
}

void ExpectLeftTheTable(const std::string& report, const std::string& scene) {
  std::size_t at = report.find("table games: the talk is granted the " + scene + " game");
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/190 (table play) table 0 leave table game: the player leaves the table", at);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("message 152/22 (room) kind 5 page 0 table game: the player leaves the room", at), std::string::npos) << report;
}

TEST(TableGamesEndToEnd, OddOrEvenThrowsTheDiceAfterTheBetAndLeavesThreeSecondsAfterTheVerdict) {
  std::ostringstream clicks;
  TableGameClick(clicks, 20, 180, 100);   // odd
  TableGameClick(clicks, 40, 260, 440);   // throw
  // 13 steps of a little over 200 ms; the dice 6 and 3 then show, an odd sum.
  const Played played = Play("odd_even", clicks.str(), 200, 400, "odd_even_verdict.ppm");
  EXPECT_NE(played.verdict.find("mini-game 21\n"), std::string::npos) << played.verdict;
  EXPECT_NE(played.verdict.find("outcome 1\n"), std::string::npos) << played.verdict;
  ExpectLeftTheTable(played.report, "odd_even");
}

TEST(TableGamesEndToEnd, ClayDollsCaughtByTheirCornersAndTheStagesTimeRunningOut) {
  std::ostringstream clicks;
  // The first stage's dolls at (671, 88), (145, 195) and (316, 173); clicks count from the end
  // of the 10 s introduction. The third is missed.
  TableGameClick(clicks, 520, 673, 92);
  TableGameClick(clicks, 540, 147, 199);
  // 40 s after the start the stage fails and the missed doll blinks; 5 s later the table is left.
  const Played played = Play("clay_dolls", clicks.str(), 2060, 2320, "clay_dolls_failed.ppm");
  EXPECT_NE(played.verdict.find("mini-game 23\n"), std::string::npos) << played.verdict;
  EXPECT_NE(played.verdict.find("outcome 0\n"), std::string::npos) << played.verdict;
  ExpectLeftTheTable(played.report, "clay_dolls");
}

TEST(TableGamesEndToEnd, InnerForceRingsDrainUntilOneRunsOut) {
  std::ostringstream clicks;
  TableGameClick(clicks, 20, 400, 520);  // the start
  for (int i = 0; i < 6; ++i) TableGameClick(clicks, 60 + 20 * i, 250 + 70 * i + 50, 330);  // a refill each
  const Played played = Play("inner_force", clicks.str(), 500, 900, "inner_force_lost.ppm");
  EXPECT_NE(played.verdict.find("mini-game 29\n"), std::string::npos) << played.verdict;
  EXPECT_NE(played.verdict.find("outcome 0\n"), std::string::npos) << played.verdict;
  ExpectLeftTheTable(played.report, "inner_force");
}

TEST(TableGamesEndToEnd, TheSwordRunnerStruckByTheDartThrowerLoses) {
  std::ostringstream clicks;
  TableGameClick(clicks, 20, 600, 100);  // the start, off the runner; the first assassin throws darts
  const Played played = Play("sword_run", clicks.str(), 220, 400, "sword_run_lost.ppm");
  EXPECT_NE(played.verdict.find("mini-game 30\n"), std::string::npos) << played.verdict;
  EXPECT_NE(played.verdict.find("outcome 0\n"), std::string::npos) << played.verdict;
  ExpectLeftTheTable(played.report, "sword_run");
}

TEST(TableGamesEndToEnd, TheHeroRowingAwayFromTheBanditFailsTheRiverCrossing) {
  std::ostringstream clicks;
  TableGameClick(clicks, 20, 400, 520);  // the instructions away
  TableGameClick(clicks, 40, 98, 328);   // the hero boards
  TableGameClick(clicks, 60, 450, 450);  // row
  const Played played = Play("river", clicks.str(), 110, 300, "river_failed.ppm");
  EXPECT_NE(played.verdict.find("mini-game 31\n"), std::string::npos) << played.verdict;
  EXPECT_NE(played.verdict.find("outcome 0\n"), std::string::npos) << played.verdict;
  ExpectLeftTheTable(played.report, "river");
}

}  // namespace
}  // namespace xv
