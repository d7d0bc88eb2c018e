// Milestone step "duels and tournament answers", end to end against the play server.
// The duel scene: the challenger's own challenge (50/0) accepted, his invitation to a single duel
// (169/33) comes and is accepted in the timed question window (0x9B 0x15 with 1); then the
// player challenges him through the command menu's duel choice and the close-duel pick, which
// asks the waiting question and sends 0x9B 0x14; the server's outcome "开战" (169/34, 6) closes
// the waiting question.
// The tournament scene: the woodcutter's talk opens the NPC tournament window; its first entry
// asks for the own team (0x9B 0x0D 05) and the answer (169/18) fills its lines (golden frame);
// the second entry asks a player's name and sends it (0x9B 0x0D 06 + name); the answers that come
// by themselves show their notices, and the encounter battle (50/22) asks for its battle (48).
// The line-up of one player (169/21) opens the hero-role choice (golden frame), whose first role
// row sends the choice (0x9B 0x0F 01).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

TEST(ContestsEndToEnd, ADuelInvitationIsAcceptedAndTheOwnChallengeStartsTheFight) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "duel"}), "");
  // The yes/no window's OK (300, 200) + (30, 89); the timed window's OK (300, 200) + (25, 85).
  constexpr int kYesNoOkX = 300 + 30 + 24, kYesNoOkY = 200 + 89 + 10;
  constexpr int kTimedOkX = 300 + 25 + 24, kTimedOkY = 200 + 85 + 10;
  // The command menu's tab 2, its duel cell (2004, column 4), the duel choice's first row and
  // the challenger, drawn beside the own man.
  constexpr int kTab2X = 303, kTab2Y = 193, kDuelCellX = 150 + 40 * 4 + 103, kDuelCellY = 225;
  constexpr int kCloseDuelX = 300 + 60, kCloseDuelY = 200 + 56 + 10, kChallengerX = 300, kChallengerY = 262;
  constexpr int kAccept = 1000, kInvitationOk = 1040, kMenu = 1080, kWaiting = 1185, kRun = 1260;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kAccept, kYesNoOkX, kYesNoOkY);
  Click(s, kInvitationOk, kTimedOkX, kTimedOkY);
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kTab2X, kTab2Y);
  Click(s, kMenu + 40, kDuelCellX, kDuelCellY);
  Click(s, kMenu + 70, kCloseDuelX, kCloseDuelY);
  Click(s, kMenu + 100, kChallengerX, kChallengerY);
  const fs::path waiting = session.Work() / "waiting.txt";
  const fs::path end = session.Work() / "end.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kWaiting) + ":" + waiting.string() + "," +
                                                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("duel: the challenge");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"message 49 duel answer yes to 20031 duel: challenge accepted", "duel: the challenger's invitation (169/33)",
                           "message 155/21 (duel invitation answered) from 20031 answer 1 duel: invitation answered", "message 155/20 (duel invite) to 20031 duel: own challenge",
                           "duel: the fight starts (169/34)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string asked = ReadAll(waiting);
  EXPECT_NE(asked.find("modal"), std::string::npos) << asked;
  const std::string table = ReadAll(end);
  EXPECT_NE(table.find("note " + HexOf("开战"_gbk) + "\n"), std::string::npos) << table;
  EXPECT_EQ(table.find("modal window"), std::string::npos) << "the waiting question is closed\n" << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(ContestsEndToEnd, TheTournamentWindowAsksForTheTeamsAndShowsTheAnswers) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "tournament"}), "");
  // The NPC tournament is held for the traditional-character edition only.
  std::ofstream(session.ResourceRoot().parent_path() / "ZORAZ" / "GameSetting.ini") << "[ChineseTranslate]\nChineseType=1\n";
  constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
  // The window at (250, 80): its entries at (60, 80) and (60, 100).
  constexpr int kEntryX = 250 + 60 + 20, kFirstEntryY = 80 + 80 + 8, kSecondEntryY = 80 + 100 + 8;
  // The role choice at (100, 60): role 1's row at (80, 105), its OK button at (165, 350).
  constexpr int kRoleX = 100 + 80 + 10, kRoleY = 60 + 105 + 6, kRoleOkX = 100 + 165 + 28, kRoleOkY = 60 + 350 + 15;
  // The prize window at (140, 60): grid cell (0, 0) at (128, 91), order cell 3 at (198, 275), OK at
  // (102, 337).
  constexpr int kGridX = 140 + 128 + 18, kGridY = 60 + 91 + 18, kThirdX = 140 + 198 + 18, kThirdY = 60 + 275 + 18;
  constexpr int kPrizeOkX = 140 + 102 + 48, kPrizeOkY = 60 + 337 + 15;
  constexpr int kTalk = 600, kFirst = 640, kPicture = 680, kSecond = 700, kRole = 760, kRolePicture = 790,
                kRoleOk = 800, kDrag = 840, kPrizeOk = 870, kRun = 900;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kFirst, kEntryX, kFirstEntryY);
  Click(s, kSecond, kEntryX, kSecondEntryY);
  s << kSecond + 20 << " text " << "ding" << "\n" << kSecond + 25 << " key 13\n";
  Click(s, kRole, kRoleX, kRoleY);
  Click(s, kRoleOk, kRoleOkX, kRoleOkY);
  Drag(s, kDrag, kGridX, kGridY, kThirdX, kThirdY);
  Click(s, kPrizeOk, kPrizeOkX, kPrizeOkY);
  const fs::path picture = session.Work() / "tournament.ppm";
  const fs::path rolePicture = session.Work() / "role_choice.ppm";
  const fs::path scene = session.Work() / "scene.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kPicture) + ":" + picture.string() + "," + std::to_string(kRolePicture) +
                                  ":" + rolePicture.string(),
                              std::to_string(kRun) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "tournament_own_team.ppm"), "");
  EXPECT_EQ(ComparePicture(rolePicture, "tournament_role_choice.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("tournament: the talk is granted the NPC tournament window (125)");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"message 155/13 (query) kind 5 tournament: query", "tournament: the own team's members (169/18)",
                           "message 155/13 (query) kind 6 text ding tournament: query", "tournament: the named player's team (169/19)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  at = report.find("tournament: the encounter battle with NPC 12021 (50/22)", at);
  ASSERT_NE(at, std::string::npos) << report;
  // The battle request: target 0, 1, 1, 0, kind 3, 0, 0, the NPC 12021.
  EXPECT_NE(report.find("battle request opponent 0 values 1 1 0 3 0 kind 0 battle 12021 target ", at), std::string::npos) << report;
  at = report.find("tournament: the line-up of one player opens the role choice (169/21)", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 155/15 (role chosen) 1", at);
  ASSERT_NE(at, std::string::npos) << "role 1 chosen\n" << report;
  // OK leaves the choice; the prizes offered are T[5] and T[1] of group 1, and T[2], first in the
  // grid, is dragged to the third place.
  const auto& prizes = kListedItemRows[0];
  const std::string order =
      std::to_string(prizes[4]) + " " + std::to_string(prizes[0]) + " " + std::to_string(prizes[1]) + " tournament:";
  for (const std::string& step : {std::string("message 155/19 (role choice left)"), std::string("tournament: the prizes to order (169/7)"),
                                  "message 155/6 (prize order) " + order}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(scene);
  for (std::string_view note : {"报名成功"_gbk, "找不到"_gbk, "目前未办比赛或报名结束"_gbk})
    EXPECT_NE(table.find("note " + HexOf(note) + "\n"), std::string::npos) << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
