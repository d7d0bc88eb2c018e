// The clock games end to end: in the clock-games scene the woodcutter's talk is granted the kind
// 18 effect with the parameter 60; the catching game 60 is played by the arrow keys and presses
// on the ground band until its misses end it, and its count reaches the server (0x98 163). In
// the clock-toad scene the fire toad's field is pictured after the man's first steps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "test_server/scene_clock_games.h"
#include "tools/play_session.h"

namespace xv {
namespace {

TEST(ClockGamesEndToEnd, TheGrantedCatchingGameIsPlayedByKeysAndPressesAndReportsItsCount) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::clock_games_scene::kName)}), "");
  constexpr int kNpcX = 660, kNpcY = 236;  // the woodcutter's name line
  constexpr int kTalk = 600, kRun = kTalk + 4200;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kNpcX, kNpcY);
  // The catcher walked left by the keys, then sent right by a press on the ground band.
  s << kTalk + 60 << " key 37\n" << kTalk + 70 << " key 37\n";
  s << kTalk + 120 << " move 600 420\n" << kTalk + 122 << " down 600 420\n" << kTalk + 126 << " up 600 420\n";
  const auto scene = session.Work() / "playing.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kTalk + 150) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string playing = ReadAll(scene);
  EXPECT_NE(playing.find("mini-game 60\n"), std::string::npos) << playing;
  const std::string report = session.Report();
  const std::size_t at = report.find("clock games: the talk is granted the catching game 60");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("message 152 A3", at), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(ClockGamesEndToEnd, TheGrantedFireToadWalksByTheArrowKeys) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::clock_games_scene::kToadName)}), "");
  constexpr int kNpcX = 660, kNpcY = 236;
  constexpr int kTalk = 600, kPicture = kTalk + 60, kRun = kPicture + 20;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kNpcX, kNpcY);
  s << kTalk + 30 << " key 38\n";  // walking up the free ground of column 8
  const auto picture = session.Work() / "toad.ppm";
  const auto scene = session.Work() / "toad.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPicture) + ":" + picture.string(),
                              std::to_string(kPicture) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(scene).find("mini-game 15\n"), std::string::npos) << ReadAll(scene);
  EXPECT_NE(session.Report().find("clock games: the talk is granted the fire toad"), std::string::npos) << session.Report();
  EXPECT_EQ(ComparePicture(picture, "fire_toad_field.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
