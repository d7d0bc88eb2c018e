// Hall talk, siege booking, the quiz and the lantern riddles against the play server's hall-talk
// scene: the keeper's talk (181/9) for the organisation's leader, whose first answer opens the
// siege-time view; the booking window (181/11) whose slot list and OK book slot 2 (0x94 10); the
// ten-question quiz (181/15) answered right by mouse (0x94 14); then on the lantern gate the
// riddle lanterns (181/17, 181/19), a click on lantern 10 (0x94 15) and its riddle (181/22),
// answered (0x94 16) and shown answered under the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_hall_talk.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

std::string HallTalkWorld(int frames) { return "kind0+" + std::to_string(frames); }
std::string HallTalkGate(int frames) { return "kind1+" + std::to_string(frames); }

TEST(HallTalkEndToEnd, KeeperTalkBookingQuizAndALanternRiddle) {
  using namespace test_server::hall_talk_scene;
  // The talk at (130, 70): its first answer line at window (203..551, 230..246).
  constexpr int kTalkLineX = 130 + 250, kTalkLineY = 70 + 238;
  // The view at (105, 65): its close button at (555, 27).
  constexpr int kViewCloseX = 105 + 563, kViewCloseY = 65 + 35;
  // The booking window at (290, 110): the first day's list button (216, 151), OK (60, 250); the
  // slot list at (402, 280) with line 2 at (4..98, 28..44).
  constexpr int kListX = 290 + 224, kListY = 110 + 161, kSlotX = 402 + 40, kSlotY = 280 + 36;
  constexpr int kBookOkX = 290 + 84, kBookOkY = 110 + 260;
  // The quiz at (180, 60), border 8: answer row i at (38..550, 150 + 35 i ..); OK at (110, 315).
  constexpr int kRowX = 180 + 300, kQuizOkX = 180 + 8 + 138, kQuizOkY = 60 + 8 + 330;
  const auto rowY = [](int place) { return 60 + 150 + 35 * (place - 1) + 16; };
  // On the gate the view's origin is (600, 320): lantern 10 hangs at (1022, 441).
  constexpr int kLanternX = 1022 + 47 - 600, kLanternY = 441 + 100 - 320;

  std::ostringstream s;
  s << LoginSteps();
  const auto click = [&s](const std::string& at, const std::string& then, int x, int y) {
    s << at << " move " << x << ' ' << y << '\n' << then << " click " << x << ' ' << y << '\n';
  };
  click(HallTalkWorld(45), HallTalkWorld(50), kTalkLineX, kTalkLineY);
  click(HallTalkWorld(80), HallTalkWorld(85), kViewCloseX, kViewCloseY);
  click(HallTalkWorld(150), HallTalkWorld(155), kListX, kListY);
  click(HallTalkWorld(165), HallTalkWorld(170), kSlotX, kSlotY);
  click(HallTalkWorld(185), HallTalkWorld(190), kBookOkX, kBookOkY);
  for (int k = 0; k < 10; ++k) {
    click(HallTalkWorld(240 + 20 * k), HallTalkWorld(245 + 20 * k), kRowX, rowY(kQuizPlaces[static_cast<std::size_t>(k)]));
    click(HallTalkWorld(250 + 20 * k), HallTalkWorld(255 + 20 * k), kQuizOkX, kQuizOkY);
  }
  click(HallTalkGate(45), HallTalkGate(50), kLanternX, kLanternY);
  click(HallTalkGate(70), HallTalkGate(75), kRowX, rowY(kRiddlePlace));
  click(HallTalkGate(80), HallTalkGate(85), kQuizOkX, kQuizOkY);
  s << HallTalkGate(110) << " move " << kLanternX << ' ' << kLanternY << '\n';

  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  const fs::path talk = session.Work() / "talk.ppm", view = session.Work() / "view.ppm", booking = session.Work() / "booking.ppm",
                 quiz = session.Work() / "quiz.ppm", lanterns = session.Work() / "lanterns.ppm",
                 riddle = session.Work() / "riddle.ppm", answered = session.Work() / "answered.ppm";
  const std::string pictures = HallTalkWorld(40) + ":" + talk.string() + "," + HallTalkWorld(70) + ":" + view.string() + "," + HallTalkWorld(175) +
                               ":" + booking.string() + "," + HallTalkWorld(235) + ":" + quiz.string() + "," + HallTalkGate(40) + ":" +
                               lanterns.string() + "," + HallTalkGate(65) + ":" + riddle.string() + "," + HallTalkGate(120) + ":" +
                               answered.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), 1600, pictures), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const std::string step :
       {"hall talk: the keeper's talk (181/9)", "hall talk: the booking window (181/11)",
        "hall talk: siege time booked 0A02 (0x94 10)", "hall talk: the booking result (181/12)",
        "hall talk: a ten-question quiz (181/15)", "hall talk: quiz answered 0E01020304010203040102 (0x94 14)",
        "hall talk: the riddle lanterns (181/17)", "hall talk: the riddles hung (181/19)",
        "hall talk: lantern 10 clicked (0x94 15)", "hall talk: the lantern's riddle (181/22)",
        "hall talk: riddle answered 100A02 (0x94 16)", "hall talk: the lantern answered (181/23)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(talk, "hall_talk_keeper.ppm"), "");
  EXPECT_EQ(ComparePicture(view, "hall_talk_siege_view.ppm"), "");
  EXPECT_EQ(ComparePicture(booking, "hall_talk_booking.ppm"), "");
  EXPECT_EQ(ComparePicture(quiz, "hall_talk_quiz.ppm"), "");
  EXPECT_EQ(ComparePicture(lanterns, "hall_talk_lanterns.ppm"), "");
  EXPECT_EQ(ComparePicture(riddle, "hall_talk_riddle.ppm"), "");
  EXPECT_EQ(ComparePicture(answered, "hall_talk_answered.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The story-talk scene: a story scene's first page (golden), its pages turned by the next-page
// button until its end goes to the server (0x9B 0x1C 0x02 0x05); the road encounter that
// answers it, answered by mouse (0x9E 0x36), and its outcome page, whose next-page button starts
// the fight with enemy group 14015 (the battle request 0x30 with battle number 14015, scripted
// battle kind 3 and the sides 1 and 3 that the sample's entry in "rol\Lim.mrg" gives).
TEST(HallTalkEndToEnd, AStorySceneThenARoadEncounterWhoseFightAsksForBattle) {
  using namespace test_server::hall_talk_scene;
  // The talk at (130, 70): the next-page button at (490, 190), 36 x 20; answer line 2 at
  // (203..551, 248..264). The encounter is pictured before its answer.
  constexpr int kNextX = 130 + 508, kNextY = 70 + 200, kAnswerX = 130 + 250, kAnswerY = 70 + 256;
  std::ostringstream script;
  script << LoginSteps();
  const auto click = [&script](int frame, int x, int y) {
    script << HallTalkWorld(frame) << " move " << x << ' ' << y << '\n' << HallTalkWorld(frame + 5) << " click " << x << ' ' << y << '\n';
  };
  // A button stays down for 250 ms: the clicks are 30 frames apart.
  for (int page = 0; page < 3; ++page) click(45 + 30 * page, kNextX, kNextY);
  click(150, kAnswerX, kAnswerY);
  click(180, kNextX, kNextY);

  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kStoryName)}), "");
  const fs::path story = session.Work() / "story.ppm", encounter = session.Work() / "encounter.ppm";
  const std::string pictures = HallTalkWorld(40) + ":" + story.string() + "," + HallTalkWorld(145) + ":" + encounter.string();
  EXPECT_EQ(session.RunClient("sample", script.str(), 700, pictures), 0) << session.ClientErrors();
  EXPECT_EQ(ComparePicture(story, "hall_talk_story_page.ppm"), "");
  EXPECT_EQ(ComparePicture(encounter, "hall_talk_encounter.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const std::string step :
       {"story talk: a story scene (169/46)", "story talk: the story ended 1C0205 (0x9B 0x1C)", "story talk: road encounter 1 (188/61)",
        "story talk: the encounter answered 3602 (0x9E 0x36)",
        // 0x30: target 0, kinds 1, 1, target kind 0, war kind 3, sides 1 and 3, battle 14015.
        "battle request opponent 0 values 1 1 0 3 1 kind 3 battle 14015 target "}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
