// Milestone step "a child from the midwife to its errands" (the map part), played by keys and
// mouse against the play server's child scene: the own pregnancy shows its ring over the own man
// (191/95) until the birth (191/61); the name prompt (191/85) is answered by typing, and the
// server's name and profile put the own child beside the own man, who walks off by a ground
// click with the child following (golden frame with its label). Another player's child appears
// (191/82) and sets off on an errand (191/76, activity 5) in its whirl (golden frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_child.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

TEST(ChildEndToEnd, APregnancyABirthANamedChildThatFollowsAndAnotherChildsErrand) {
  using namespace test_server::child_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The own man stands at (1200, 900), in the middle of the window: a map point is the screen
  // point + (800, 600). He walks 160 px east.
  constexpr int kPregnant = 400, kBorn = 480, kTypeName = 500, kWalk = 560, kFollowShot = 620, kWhirlShot = 935;
  constexpr int kRun = 940;
  std::ostringstream s;
  s << LoginSteps();
  s << kTypeName << " text 小宝\n" << kTypeName + 10 << " key 13\n";
  Click(s, kWalk, 400 + 160, 300);
  const fs::path follow = session.Work() / "child_follow.ppm", whirl = session.Work() / "child_whirl.ppm";
  const fs::path pregnant = session.Work() / "pregnant.txt", born = session.Work() / "born.txt";
  const fs::path followed = session.Work() / "followed.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kFollowShot) + ":" + follow.string() + "," + std::to_string(kWhirlShot) +
                                  ":" + whirl.string(),
                              std::to_string(kPregnant) + ":" + pregnant.string() + "," + std::to_string(kBorn) + ":" +
                                  born.string() + "," + std::to_string(kFollowShot) + ":" + followed.string() + "," +
                                  std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const std::string step : {"child: the own pregnancy (191/95)", "child: a son is born (191/61)",
                                 "child: its name asked (191/85)", "child: named (0xA4 23)",
                                 "child: the own child's profile (191/68)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_NE(report.find("child: the other child sets off on an errand (191/76 5)"), std::string::npos) << report;
  EXPECT_NE(ReadAll(pregnant).find("own mark ring"), std::string::npos) << ReadAll(pregnant);
  const std::string after = ReadAll(born);
  EXPECT_EQ(after.find("own mark ring"), std::string::npos) << after;
  EXPECT_NE(after.find("note " + HexOf("恭喜你生了一个胖嘟嘟的儿子"_gbk)), std::string::npos) << after;
  // The own child walks after the own man, east of where it was put.
  const std::string walked = ReadAll(followed);
  EXPECT_NE(walked.find("own 1 name " + HexOf("小宝"_gbk)), std::string::npos) << walked;
  EXPECT_NE(walked.find("child " + std::to_string(kOtherParentId + kChildIdOffset) + " at "), std::string::npos) << walked;
  const std::string last = ReadAll(end);
  EXPECT_NE(last.find("activity 5 whirl 1"), std::string::npos) << last;
  EXPECT_EQ(ComparePicture(follow, "child_follow.ppm"), "");
  EXPECT_EQ(ComparePicture(whirl, "child_whirl.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
