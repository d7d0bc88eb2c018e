// Milestone steps "monsters roam and chase" and "horses, pets and followers move", played by
// mouse against the play server's companions scene: the own character is moved east of the
// sample map's first roaming monster and gets his horse, his pet and a mercenary; he walks west
// into the monster's home square, which the monster announces (0x82) and, told to chase (161),
// runs at him until it gives up (0x83); the horse, the pet and the mercenary trail him, and a
// click on the horse brings it to him and asks to mount (0x9F 2: 1). One frame shows the
// monster's, the horse's and the mercenary's labels beside their figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_companions.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The frames of the report taken once the own man has walked and of the picture; where the pet
// stands then and the horse's head above the own man's figure (on the screen). The horse is
// pressed once he stands, before the chasing monster reaches him: its scripted battle, which the
// play server leaves unanswered, keeps the scene's effect running, and a running effect holds the
// presses on horses and NPCs.
constexpr int kWalkedFrame = 900, kPictureFrame = 1300, kHorseFrame = 750;
constexpr int kPetScreenX = 370, kPetScreenY = 225, kHorseHeadX = 406, kHorseHeadY = 222;

TEST(CompanionsEndToEnd, MonstersChaseAndTheHorsePetAndMercenaryFollow) {
  using namespace test_server::companions_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // After the move the view follows the own man at (1300, 400): the map lies at the screen
  // point + (900, 100). He walks north-west to (1000, 300), so that his followers trail south
  // of him and the horse stands in front of his figure.
  constexpr int kWalk = 600, kWalked = kWalkedFrame, kPicture = kPictureFrame, kRun = 1500;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kWalk, 1000 - 900, 300 - 100);
  // The horse's head, above the own man's figure: it comes to him and asks to mount.
  Click(s, kHorseFrame, kHorseHeadX, kHorseHeadY);
  s << kPicture - 10 << " move " << kPetScreenX << ' ' << kPetScreenY << "\n";
  const fs::path picture = session.Work() / "companions.ppm";
  const fs::path walked = session.Work() / "companions_walked.txt";
  const fs::path scene = session.Work() / "companions.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPicture) + ":" + picture.string(),
                              std::to_string(kWalked) + ":" + walked.string() + "," + std::to_string(kRun) + ":" +
                                  scene.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const std::string step : {"companions: the own horse (172/9)", "companions: a mercenary follows (183/9)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  for (const std::string step : {"companions: monster 0 attacks (0x82)", "companions: the monster chases (161)",
                                 "companions: monster 0 gives up (0x83)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_NE(report.find("companions: mount state 1 asked (0x9F 2)"), std::string::npos) << report;
  const std::string before = ReadAll(walked);
  EXPECT_NE(before.find("own horse kind 1"), std::string::npos) << before;
  EXPECT_NE(before.find("own pet kind 52001"), std::string::npos) << before;
  EXPECT_NE(before.find("own follower 43001"), std::string::npos) << before;
  EXPECT_EQ(ComparePicture(picture, "companions.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The horse menu's second row and its OK, the yes/no question's OK; the mercenary's figure
// beside the own man; the stable's next page and OK.
constexpr int kGiveUpRowX = 340, kGiveUpRowY = 253, kMenuOkX = 364, kMenuOkY = 355, kGiveUpOkX = 360, kGiveUpOkY = 306;
constexpr int kMercenaryX = 418, kMercenaryY = 283;
constexpr int kNextPageX = 677, kNextPageY = 372, kStableOkX = 313, kStableOkY = 415;

TEST(CompanionsEndToEnd, TheHorseMenuTheMercenaryAndTheStableAreReachedByMouse) {
  using namespace test_server::stable_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kMenu = kHorseFrame + 5, kMercenary = 1000, kStable = 1160, kPicture = 1190, kRun = 1230;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, 1000 - 900, 300 - 100);
  s << kMenu - 5 << " move " << kHorseHeadX << ' ' << kHorseHeadY << '\n'
    << kMenu << " rclick " << kHorseHeadX << ' ' << kHorseHeadY << '\n';
  Click(s, kMenu + 20, kGiveUpRowX, kGiveUpRowY);
  Click(s, kMenu + 40, kMenuOkX, kMenuOkY);
  Click(s, kMenu + 70, kGiveUpOkX, kGiveUpOkY);
  s << kMercenary - 5 << " move " << kMercenaryX << ' ' << kMercenaryY << '\n'
    << kMercenary << " dblclick " << kMercenaryX << ' ' << kMercenaryY << '\n';
  Click(s, kStable, kNextPageX, kNextPageY);
  Click(s, kPicture + 10, kStableOkX, kStableOkY);
  const fs::path picture = session.Work() / "stable.ppm", notes = session.Work() / "stable.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPicture) + ":" + picture.string(),
                              std::to_string(kRun) + ":" + notes.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  for (const char* step : {"companions: the horse given up (0x9F 5)", "stable: two horses to take (172/8)",
                           "companions: horse 8 taken (0x9F 6)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The mercenary follows, but the own character has no current mercenary of his own records:
  // the double click tells so.
  const std::string state = ReadAll(notes);
  EXPECT_NE(state.find("note " + HexOf("目前无佣兵跟随,无法使用此指令"_gbk)), std::string::npos) << state;
  EXPECT_EQ(ComparePicture(picture, "stable.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
