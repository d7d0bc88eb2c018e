// The quiz, clan battle, role-play and holy-beast windows reached by clicks against the play
// server's events and holy-beast scenes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

// The question window at (180, 60): answer i's box from (38, 150 + 35 i), OK at (110, 315),
// 56 x 30; the woodcutter's name line.
constexpr int kEventsSecondAnswerX = 180 + 100, kEventsSecondAnswerY = 60 + 150 + 35 + 10;
constexpr int kEventsQuizOkX = 180 + 110 + 28, kEventsQuizOkY = 60 + 315 + 15;
constexpr int kEventsNpcX = 660, kEventsNpcY = 236;

// The scene's question answered (the second answer and OK at 600 and 640, the totals shown by
// 700) and closed at 720; the woodcutter's first talk at 760 opens the clan battle's match choice.
void AnswerTheQuizThenTalk(std::ostream& s) {
  Click(s, 600, kEventsSecondAnswerX, kEventsSecondAnswerY);
  Click(s, 640, kEventsQuizOkX, kEventsQuizOkY);
  Click(s, 720, kEventsQuizOkX, kEventsQuizOkY);
  Click(s, 760, kEventsNpcX, kEventsNpcY);
}

// Milestone step "quiz, clan battle, role-play and holy-beast windows": the events scene puts a
// question (50/12); a click on the second answer's box and one on OK send 0x31 0x09 0x02, and the
// server's totals (50/14) show in the same window, which OK then closes. The woodcutter's first
// talk is the clan battle NPC's first row (0x31 0x1C 0x01); the match choice's first line opens a
// match (0x31 0x16), whose camp window (50/32) the opener sees; its second battlefield button
// asks for the ice field (0x31 0x1A, match 2, 1751) and its close button cancels the match. His
// second talk is the role-play NPC's first team: the second role and OK send 0x9B 0x1A 02 01 01.
TEST(EndToEnd, QuizClanBattleAndRolePlayWindowsByClicks) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "events"}), "");
  // The match choice at (300, 160), its first line 40 below the top; the camp window at the
  // screen's corner, its second battlefield button at (137, 465) and close button at (765, 10);
  // the role window at (100, 60), row i's name at (80, 80 + 25 i), OK at (165, 350).
  constexpr int kOpenLineX = 300 + 28, kOpenLineY = 160 + 40 + 6;
  constexpr int kIceFieldX = 142, kIceFieldY = 470, kCampCloseX = 773, kCampCloseY = 18;
  constexpr int kSecondRoleX = 100 + 85, kSecondRoleY = 60 + 80 + 50 + 6;
  constexpr int kRoleOkX = 100 + 165 + 28, kRoleOkY = 60 + 350 + 15;
  constexpr int kTotals = 700, kOpenMatch = 840, kCamp = 900, kIceField = 920, kLeave = 960, kSecondTalk = 1000,
                kRole = 1080, kRoleOk = 1110, kRun = 1160;
  std::ostringstream s;
  s << LoginSteps();
  AnswerTheQuizThenTalk(s);
  Click(s, kOpenMatch, kOpenLineX, kOpenLineY);
  Click(s, kIceField, kIceFieldX, kIceFieldY);
  Click(s, kLeave, kCampCloseX, kCampCloseY);
  Click(s, kSecondTalk, kEventsNpcX, kEventsNpcY);
  Click(s, kRole, kSecondRoleX, kSecondRoleY);
  Click(s, kRoleOk, kRoleOkX, kRoleOkY);
  const auto totals = session.Work() / "totals.ppm", camp = session.Work() / "camp.ppm", role = session.Work() / "role.ppm";
  const std::string frames = std::to_string(kTotals) + ":" + totals.string() + "," + std::to_string(kCamp) + ":" +
                             camp.string() + "," + std::to_string(kRole + 15) + ":" + role.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, frames), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t asked = report.find("events: a quiz question (50/12)");
  ASSERT_NE(asked, std::string::npos) << report;
  const std::size_t answered = report.find("events: the quiz answer 02 (49/9)", asked);
  ASSERT_NE(answered, std::string::npos) << report;
  const std::size_t npc = report.find("events: the clan battle NPC 01 (49/28)", answered);
  ASSERT_NE(npc, std::string::npos) << report;
  const std::size_t opened = report.find("events: a clan battle match opened (49/22)", npc);
  ASSERT_NE(opened, std::string::npos) << report;
  const std::size_t field = report.find("events: the battlefield 02d706 (49/26)", opened);
  ASSERT_NE(field, std::string::npos) << report;
  const std::size_t cancelled = report.find("events: the opener ends the match 0201 (49/27)", field);
  ASSERT_NE(cancelled, std::string::npos) << report;
  EXPECT_NE(report.find("events: the role-play choice 020101 (155/26)", cancelled), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(totals, "events_quiz_totals.ppm"), "");
  EXPECT_EQ(ComparePicture(camp, "events_camp_window.ppm"), "");
  EXPECT_EQ(ComparePicture(role, "events_role_choice.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// With the match choice's list of the ten matches open, a press on the choice's close button only
// closes the list; the next press on it closes the choice.
TEST(EndToEnd, APressBesideTheOpenMatchListOnlyClosesTheList) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "events"}), "");
  // The match choice at (300, 160): its list button at (210, 65) and its close button at
  // (223, 5), 16 x 16; the list pops up at the screen's corner.
  constexpr int kListX = 300 + 210 + 9, kListY = 160 + 65 + 10, kCloseX = 300 + 223 + 8, kCloseY = 160 + 5 + 8;
  constexpr int kList = 840, kBeside = 870, kClose = 900, kRun = 940;
  std::ostringstream s;
  s << LoginSteps();
  AnswerTheQuizThenTalk(s);
  Click(s, kList, kListX, kListY);
  Click(s, kBeside, kCloseX, kCloseY);
  Click(s, kClose, kCloseX, kCloseY);
  const auto open = session.Work() / "open.txt", beside = session.Work() / "beside.txt", closed = session.Work() / "closed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kBeside - 10) + ":" + open.string() + "," + std::to_string(kClose - 10) + ":" +
                                  beside.string() + "," + std::to_string(kRun) + ":" + closed.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(open).find("match choice shown selected 1\nmatch list shown\n"), std::string::npos) << ReadAll(open);
  EXPECT_NE(ReadAll(beside).find("match choice shown selected 1\n"), std::string::npos) << ReadAll(beside);
  EXPECT_EQ(ReadAll(beside).find("match list shown"), std::string::npos) << ReadAll(beside);
  EXPECT_EQ(ReadAll(closed).find("match choice shown"), std::string::npos) << ReadAll(closed);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The holy-beast scene takes the character into hall 9601, where the first zone's beast is
// raised (169/51): a press on the hall's guardian opens its services, whose fourth line asks for
// the beast (0x9B 0x21) and opens the beast window over the hall.
TEST(EndToEnd, AHallGuardiansFourthServiceOpensTheHolyBeastWindow) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "holy-beast"}), "");
  // The view's origin is (3850, 412): guardian 93 on cell (32, 64) stands at (688, 140), its
  // post above. The services at (300, 200): line i from (318, 245 + 25 i).
  constexpr int kGuardianX = 688, kGuardianY = 100, kFourthLineX = 340, kFourthLineY = 200 + 45 + 3 * 25 + 6;
  constexpr int kRun = 800;
  const auto beast = session.Work() / "beast.ppm";
  std::ostringstream s;
  s << LoginSteps();
  s << "kind6+60 move " << kGuardianX << ' ' << kGuardianY << '\n'
    << "kind6+65 click " << kGuardianX << ' ' << kGuardianY << '\n'
    << "kind6+90 move " << kFourthLineX << ' ' << kFourthLineY << '\n'
    << "kind6+95 click " << kFourthLineX << ' ' << kFourthLineY << '\n';
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "kind6+130:" + beast.string()), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t raised = report.find("holy-beast: the first zone's beast raised (169/51)");
  ASSERT_NE(raised, std::string::npos) << report;
  EXPECT_NE(report.find("events: the holy-beast window opened (155/33)", raised), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(beast, "events_holy_beast_window.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

