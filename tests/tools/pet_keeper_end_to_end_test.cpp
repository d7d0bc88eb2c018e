// The pet keeper, played by mouse against the play server's "pet-keeper" scene: a talk to the
// sample NPC is answered with the boarded-pet list (183/12), which opens the keeper's list on the
// first of two pets; the next arrow shows the second and the fetch asks for it (0x97 0x0B 2),
// free on its boarding day.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_pets.h"
#include "tools/play_session.h"

namespace xv {
namespace pet_keeper_run {

// The sample NPC; the keeper's list at (100, 60): its next arrow at (545, 310), fetch at (165, 350).
constexpr int kKeeperX = 660, kKeeperY = 236;
constexpr int kNextX = 100 + 545 + 12, kNextY = 60 + 310 + 12, kFetchX = 100 + 165 + 28, kFetchY = 60 + 350 + 15;

TEST(PetKeeperEndToEnd, TheKeepersListShowsTheSecondPetAndFetchesIt) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::pet_keeper_scene::kName)}), "");
  constexpr int kTalk = 600, kNext = 660, kFetch = 690, kRun = 760;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kKeeperX, kKeeperY);
  Click(s, kNext, kNextX, kNextY);
  Click(s, kFetch, kFetchX, kFetchY);
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("pet-keeper: the talk lists the boarded pets (183/12)");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("pet-keeper: pet 2 fetched (0x97 0x0B)", at), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace pet_keeper_run
}  // namespace xv
