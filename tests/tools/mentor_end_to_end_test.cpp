// Mentorship against the play server's mentor scene: a master's invitation (185/17) with his offer
// (185/12) and introduction (185/15) opens the offer window, whose accept button answers 0x99
// 0x11 with his id and 1; a scripted apprentice's request (185/16) is answered yes (0x99 0x10);
// the master's command list, opened from the command menu, opens the teaching window (0x99 0x0F, 0x99 0x14), two teaching
// levels are typed into the prompt and saved (0x99 0x0C with both pairs).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_mentor.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

TEST(MentorEndToEnd, AnApprenticeAcceptsAMasterAndTheMastersTeachingWindowSavesTwoLevels) {
  using namespace test_server::mentor_scene;
  // The offer and teaching windows stand at (25, 52): the accept button at (348, 80), the
  // teaching list's rows at x 393.. and y 201 + 21 n, the save button at (595, 60). The shared
  // question's OK; the master's command list at (300, 200) with its first row at y 80.
  constexpr int kAcceptX = 25 + 348 + 24, kAcceptY = 52 + 80 + 10;
  constexpr int kQuestionOkX = 345, kQuestionOkY = 298;
  constexpr int kFirstCommandX = 300 + 127, kFirstCommandY = 200 + 86;
  constexpr int kRowX = 25 + 393 + 30, kRow0Y = 52 + 201 + 8, kRow1Y = kRow0Y + 21;
  constexpr int kSaveX = 25 + 595 + 37, kSaveY = 52 + 60 + 15;
  // The scene starts at frame kScene; the offer comes 400 ms (20 frames) later, the apprentice's
  // request 600 ms after the accept.
  constexpr int kScene = 420;
  constexpr int kOfferShown = kScene + 45, kAccept = kScene + 60, kRequestYes = kScene + 120, kMentor = kScene + 150;
  constexpr int kTeach = kMentor + 100, kFirstLevel = kTeach + 30, kSecondLevel = kFirstLevel + 40, kSave = kSecondLevel + 40;
  constexpr int kSaved = kSave + 20, kRun = kSaved + 10;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  s << kOfferShown - 5 << " move 400 560\n";
  Click(s, kAccept, kAcceptX, kAcceptY);
  Click(s, kRequestYes, kQuestionOkX, kQuestionOkY);
  OpenMastersListByInput(s, kMentor);
  Click(s, kTeach, kFirstCommandX, kFirstCommandY);
  Click(s, kFirstLevel, kRowX, kRow0Y);
  s << kFirstLevel + 15 << " text 60\n" << kFirstLevel + 20 << " key 13\n";
  Click(s, kSecondLevel, kRowX, kRow1Y);
  s << kSecondLevel + 15 << " text 55\n" << kSecondLevel + 20 << " key 13\n";
  Click(s, kSave, kSaveX, kSaveY);
  s << kSave + 10 << " move 400 560\n";
  const fs::path offer = session.Work() / "mentor_offer.ppm", teaching = session.Work() / "mentor_teaching.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kOfferShown) + ":" + offer.string() + "," + std::to_string(kSaved) + ":" +
                                  teaching.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step :
       {"mentor: the master's invitation (185/17)", "mentor: his introduction (185/15)",
        "mentor: the invitation answered 7E4E000001 (0x99 0x11)", "mentor: the own master (185/25)",
        "mentor: he asks to be taught (185/16)", "mentor: the request answered 7F4E000001 (0x99 0x10)",
        "mentor: he is the own apprentice (185/14)", "mentor: the master's command list (0x99 0x0F)",
        "mentor: the teaching looked up", "mentor: the teaching levels 411F3C00431F3700 (0x99 0x0C)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(offer, "mentor_offer.ppm"), "");
  EXPECT_EQ(ComparePicture(teaching, "mentor_teaching.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Milestone step "every service-list callback": the master's list (golden frame); its
// third row arms a pick whose click on a newcomer asks him to become an apprentice (0x99 0x08), the
// apprentice row refused again; the expel row lists the one apprentice (no sect: at any fame),
// whose row expels him (0x99 0x09); the last row only shows the list.
TEST(MentorEndToEnd, TheMastersListTakesAnApprenticeByAWorldClickAndExpelsOne) {
  using namespace test_server::mentor_scene;
  constexpr int kAcceptX = 25 + 348 + 24, kAcceptY = 52 + 80 + 10;
  constexpr int kQuestionOkX = 345, kQuestionOkY = 298;
  // The master's list at (300, 200): seven rows of 27 from 80 below its top; the teaching
  // window's close button; the apprentice list's first row (the list at (280, 140), its rows 58 +
  // 90 below its top after the mode-1 list, the row's text centred); the newcomer and the
  // apprentice stand 240 and 120 left of the own man.
  constexpr int kCommandX = 300 + 127;
  constexpr auto CommandY = [](int row) { return 200 + 86 + 27 * (row - 1); };
  constexpr int kTeachCloseX = 25 + 685 + 8, kTeachCloseY = 52 + 43 + 8;
  constexpr int kApprenticeRowX = 427, kApprenticeRowY = 140 + 58 + 90 + 8;
  constexpr int kNewcomerX = 160, kApprenticeX = 280, kManY = 322;
  constexpr int kScene = 420;
  constexpr int kAccept = kScene + 60, kRequestYes = kScene + 120, kMentor = kScene + 150;
  constexpr int kTeach = kMentor + 100, kCloseTeach = kTeach + 30, kSecond = kCloseTeach + 20, kListShot = kSecond + 100;
  constexpr int kTake = kListShot + 5, kNewcomer = kTake + 20, kAgain = kNewcomer + 20, kApprentice = kAgain + 120;
  constexpr int kThird = kApprentice + 20, kExpelRow = kThird + 100, kExpelApprentice = kExpelRow + 20;
  constexpr int kFourth = kExpelApprentice + 20, kShowRow = kFourth + 100, kRun = kShowRow + 30;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  // The option dialog's twentieth switch lets apprentice requests in.
  TurnOptionOverFromTheSystemMenu(s, kScene - 90, 20);
  Click(s, kAccept, kAcceptX, kAcceptY);
  Click(s, kRequestYes, kQuestionOkX, kQuestionOkY);
  // The teaching window once, so the teaching is set up; then the list again.
  OpenMastersListByInput(s, kMentor);
  Click(s, kTeach, kCommandX, CommandY(1));
  Click(s, kCloseTeach, kTeachCloseX, kTeachCloseY);
  OpenMastersListByInput(s, kSecond);
  Click(s, kTake, kCommandX, CommandY(3));
  Click(s, kNewcomer, kNewcomerX, kManY);
  OpenMastersListByInput(s, kAgain);
  Click(s, kApprentice - 20, kCommandX, CommandY(3));
  Click(s, kApprentice, kApprenticeX, kManY);
  OpenMastersListByInput(s, kThird);
  Click(s, kExpelRow, kCommandX, CommandY(6));
  Click(s, kExpelApprentice, kApprenticeRowX, kApprenticeRowY);
  OpenMastersListByInput(s, kFourth);
  Click(s, kShowRow, kCommandX, CommandY(7));
  const fs::path list = session.Work() / "mentor_command_list.ppm", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kListShot) + ":" + list.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("mentor: he is the own apprentice (185/14)");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"mentor: the master's command list (0x99 0x0F)", "mentor: asked to become an apprentice 804E0000 (0x99 0x08)",
                           "mentor: the apprentice expelled 7F4E0000 (0x99 0x09)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The apprentice is asked once only: the second click on him is refused.
  EXPECT_EQ(report.find("(0x99 0x08)", report.find("(0x99 0x08)") + 1), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("他已经是你的徒弟了"_gbk))), std::string::npos) << atEnd;
  EXPECT_EQ(ComparePicture(list, "mentor_command_list.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
