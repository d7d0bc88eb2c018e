// Mentorship against the play server's mentor scene: a master's invitation (185/17) with his offer
// (185/12) and introduction (185/15) opens the offer window, whose accept button answers 0x99
// 0x11 with his id and 1; a scripted apprentice's request (185/16) is answered yes (0x99 0x10);
// the master's command list opens the teaching window (0x99 0x0F, 0x99 0x14), two teaching
// levels are typed into the prompt and saved (0x99 0x0C with both pairs).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_mentor.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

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
  constexpr int kTeach = kMentor + 20, kFirstLevel = kTeach + 30, kSecondLevel = kFirstLevel + 40, kSave = kSecondLevel + 40;
  constexpr int kSaved = kSave + 20, kRun = kSaved + 10;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  s << kOfferShown - 5 << " move 400 560\n";
  Click(s, kAccept, kAcceptX, kAcceptY);
  Click(s, kRequestYes, kQuestionOkX, kQuestionOkY);
  s << kMentor << " mentor\n";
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

}  // namespace
}  // namespace xv
