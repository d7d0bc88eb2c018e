// The dice tables end to end, by mouse and keyboard against the play server's dice scene: the
// woodcutter's talk opens the single table, a typed stake is thrown and won, and "no" to another
// game leaves; the command menu's team dice brings the scripted party to the team table, where
// the leader sets the stake, throws and sees the game's end.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_dice.h"
#include "tools/play_session.h"

namespace xv {
namespace {
namespace dice_run {

namespace fs = std::filesystem;
using namespace xv::literals;

// Steps counted from the table's first frame (scene kind 4).
std::string AtDiceTable(int frames) { return "kind4+" + std::to_string(frames); }
void DiceTableClick(std::ostream& s, int frames, int x, int y) {
  s << AtDiceTable(frames) << " move " << x << ' ' << y << '\n' << AtDiceTable(frames + 5) << " click " << x << ' ' << y << '\n';
}
void TypeDiceNumber(std::ostream& s, int frames, const char* number) {
  s << AtDiceTable(frames) << " text " << number << '\n' << AtDiceTable(frames + 5) << " key 13\n";
}

// The woodcutter's name line; area 5 of the single table, its throw button; the yes/no
// question's Cancel; the team table's confirm and throw buttons.
constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
constexpr int kAreaX = 350, kAreaY = 220, kThrowX = 190, kThrowY = 420;
constexpr int kQuestionCancelX = 443, kQuestionCancelY = 307;
constexpr int kConfirmX = 200, kTeamThrowX = 400, kTeamButtonY = 420;
// The command menu's second tab and its cell of the team dice (2016: row 2, column 0).
constexpr int kCommandTab2X = 303, kCommandTab2Y = 193, kTeamDiceCellX = 253, kTeamDiceCellY = 305;

void ExpectDiceSteps(const std::string& report, std::initializer_list<std::string> steps) {
  std::size_t at = 0;
  for (const std::string& step : steps) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

// Milestone step "every mini-game plays to its reported result" (dice): the woodcutter's talk is
// granted the dice effect (0x7D 0x01, 154/1); after the shaking a stake of 1,000 is typed on an
// area and thrown (0x7E); the throw (155) wins 1,000 (golden frame of the result), and "no" to
// another game leaves the table (0x7D 0x00).
TEST(DiceEndToEnd, ATypedStakeIsThrownWonAndTheTableLeft) {
  using namespace test_server::dice_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, kWoodcutterX, kWoodcutterY);
  DiceTableClick(s, 100, kAreaX, kAreaY);
  TypeDiceNumber(s, 115, "1000");
  DiceTableClick(s, 130, kThrowX, kThrowY);
  DiceTableClick(s, 330, kQuestionCancelX, kQuestionCancelY);
  const fs::path result = session.Work() / "result.ppm", shown = session.Work() / "shown.txt";
  const fs::path end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 1200, AtDiceTable(320) + ":" + result.string(),
                              AtDiceTable(320) + ":" + shown.string() + "," + AtDiceTable(360) + ":" + end.string()),
            0)
      << session.ClientErrors();
  ExpectDiceSteps(session.Report(), {"dice: the talk is granted the dice table (125)", "dice: the table asked (0x7D 0x01)",
                                   "dice: the single table opens (154/1)", "dice: bets 05E803 (0x7E)",
                                   "dice: the throw (155)", "dice: the table left (0x7D 0x00)"});
  const std::string atResult = ReadAll(shown);
  EXPECT_NE(atResult.find("kind 4\n"), std::string::npos) << atResult;
  EXPECT_NE(atResult.find("dice table state 3 stake 0 net 1000\n"), std::string::npos) << atResult;
  EXPECT_EQ(ComparePicture(result, "dice_result.ppm"), "");
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.find("dice table"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("kind 4\n"), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The team dice: the own character leads the scripted party; the command menu's team dice asks
// for the table (0x7D 0x02, 154/3); the leader's confirm opens the stake prompt (0x87 0x01, 171/4),
// the member confirms (171/1), the leader throws (0x87 0x03, 171/3) and reports the roll's end
// (0x87 0x04); the member's throw, the money and the game's end (171/3, 171/5, 171/9) bring the
// table to its end (state 8, golden frame).
TEST(DiceEndToEnd, TheLeaderSetsTheStakeAndThrowsToTheGamesEnd) {
  using namespace test_server::dice_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, 620, kCommandMenuButton);
  Click(s, 640, kCommandTab2X, kCommandTab2Y);
  Click(s, 660, kTeamDiceCellX, kTeamDiceCellY);
  DiceTableClick(s, 20, kConfirmX, kTeamButtonY);
  TypeDiceNumber(s, 35, "1000");
  DiceTableClick(s, 80, kTeamThrowX, kTeamButtonY);
  const fs::path over = session.Work() / "over.ppm", shown = session.Work() / "over.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 1200, AtDiceTable(200) + ":" + over.string(), AtDiceTable(200) + ":" + shown.string()),
            0)
      << session.ClientErrors();
  ExpectDiceSteps(session.Report(), {"dice: the party announced, led by the own character", "dice: the team table asked (0x7D 0x02)",
                                   "dice: the team table opens (154/3)", "dice: the leader's stake E8030000 (0x87 0x01)",
                                   "dice: the stake set (171/4)", "dice: the member confirms (171/1)",
                                   "dice: a throw (0x87 0x03)", "dice: the own throw (171/3)",
                                   "dice: the roll ended (0x87 0x04)", "dice: the game ends (171/9)"});
  const std::string atEnd = ReadAll(shown);
  EXPECT_NE(atEnd.find("team dice state 8 stake 1000 pot 2000 result " + HexOf("你赢了1000元"_gbk) + "\n"), std::string::npos)
      << atEnd;
  EXPECT_EQ(ComparePicture(over, "dice_team_over.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace dice_run
}  // namespace
}  // namespace xv
