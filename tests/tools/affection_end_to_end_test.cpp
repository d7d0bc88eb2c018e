// The affection request between two married clients on one server, driven by mouse: the husband
// runs "恩爱" from the command menu, the server shows his heart, and his click on his wife asks
// her; she accepts the timed question with OK (0xA3 10 1), he is told, and the server puts both
// into the shared pose (190/12, 190/15 action 2): on his screen the two circle each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_affection.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The command menu's second tab and its cell of "恩爱" (the eighth of the third row); the wife
// a step east of him on his screen; the timed question's OK.
constexpr std::pair<int, int> kSecondTab{303, 193}, kAffectionCell{533, 305}, kWife{460, 255}, kQuestionOk{345, 298};

// Milestone step "the last message families": the two-client affection.
TEST(AffectionEndToEnd, TheWifeAcceptsAndBothTakeTheSharedPose) {
  PlaySession session;
  session.AddSecondClient();
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::affection_scene::kName)}), "");
  constexpr int kCommand = 640, kPick = 720, kAsked = 760, kAccept = 770, kPose = kAccept + 45, kRun = 820;
  std::ostringstream husband, wife;
  husband << LoginSteps();
  wife << LoginSteps();
  PressSystemButton(husband, kCommand, kCommandMenuButton);
  Click(husband, kCommand + 20, kSecondTab.first, kSecondTab.second);
  Click(husband, kCommand + 40, kAffectionCell.first, kAffectionCell.second);
  Click(husband, kPick, kWife.first, kWife.second);
  Click(wife, kAccept, kQuestionOk.first, kQuestionOk.second);
  const fs::path husbandEnd = session.Work() / "husband.txt", wifeEnd = session.SecondWork() / "wife.txt";
  const fs::path asked = session.SecondWork() / "asked.ppm", pose = session.Work() / "pose.ppm";
  const auto [husbandStatus, wifeStatus] = session.RunTwoClients(
      {"sample", husband.str(), std::to_string(kPose) + ":" + pose.string(), std::to_string(kRun) + ":" + husbandEnd.string()},
      {std::string(test_server::affection_scene::kSpouseAccount), wife.str(),
       std::to_string(kAsked) + ":" + asked.string(), std::to_string(kRun) + ":" + wifeEnd.string()},
      kRun);
  EXPECT_EQ(husbandStatus, 0) << session.ClientErrors();
  EXPECT_EQ(wifeStatus, 0) << session.SecondClientErrors();
  const std::string report = session.ReportAfterClosing(2);
  std::size_t at = 0;
  for (const char* step : {"affection request 13 (affection)", "affection: his heart shows (0xA3 13, 190/15 action 1)",
                           "affection: he picks her, she is asked (0xA3 9, 190/11)", "affection request 10 (answer) 1",
                           "affection: she answers yes (0xA3 10, 190/12)",
                           "affection: both take the shared pose (190/15 action 2)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string husbandAfter = ReadAll(husbandEnd);
  EXPECT_NE(husbandAfter.find("note " + HexOf("爱的讯息已送出，请耐心等候"_gbk)), std::string::npos) << husbandAfter;
  EXPECT_EQ(ComparePicture(asked, "affection_asked.ppm"), "");
  EXPECT_EQ(ComparePicture(pose, "affection_pose.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
