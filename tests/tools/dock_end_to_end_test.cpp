// Milestone "a ship built in the dock": the server makes the own character captain of a new hull
// and he enters its dock; he presses an empty builder place, picks a part and hires the player
// standing near him by name and salary; the hired builder builds the part, which the captain drags
// into a fitting slot, drags out again onto the discard area, and leaves the finished dock. The
// departure: the server puts his ship to sea and opens its supply; he adds food, invites the
// nearby player with the invitation cursor, gives the crew their duties and sets sail.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_dock.h"
#include "tools/dock_steps.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

void ExpectInOrder(const std::string& report, std::initializer_list<std::string> steps) {
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const std::string& step : steps) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

TEST(DockEndToEnd, AHiredBuilderBuildsAPartThatIsInstalledAndDiscarded) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::dock_scene::kDockName)}), "");
  constexpr int kPress = 700, kBuilt = kPress + ShipPartSteps::kBuiltFrame, kRun = kPress + ShipPartSteps::kFrames;
  std::ostringstream s;
  s << LoginSteps();
  ShipPartSteps::Write(s, kPress);
  const fs::path dock = session.Work() / "dock.ppm", closed = session.Work() / "closed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kBuilt) + ":" + dock.string(),
                              std::to_string(kRun) + ":" + closed.string()),
            0)
      << session.ClientErrors();
  const std::string helper = std::to_string(test_server::dock_scene::kHelperId);
  ExpectInOrder(session.Report(), {"dock: the dock is entered", "dock: build part 11 by " + helper + " for 100",
                                   "dock: install part 11 into slot 2", "dock: discard part 11 from slot 2",
                                   "dock: the captain leaves"});
  EXPECT_EQ(ComparePicture(dock, "dock_built_part.ppm"), "");
  const std::string scene = ReadAll(closed);
  EXPECT_NE(scene.find("note " + HexOf(Bytes("恭喜你建造「"_gbk) + Bytes("飞龙"_gbk) + Bytes("」号，大功告成"_gbk))),
            std::string::npos)
      << scene;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The supply window's food plus button and OK, the invitation window's pick and yes, the duty
// window's OK; the nearby player stands at map (1300, 900), drawn at (500, 300).
constexpr int kFoodPlusX = 450, kFoodPlusY = 110, kSupplyOkX = 345, kSupplyOkY = 425, kPickX = 420, kPickY = 176;
constexpr int kPlayerX = 500, kPlayerY = 265, kYesX = 465, kYesY = 394, kDutyOkX = 310, kDutyOkY = 425;
// The duty window's position button of crew slot 2 and its list's first row ("第一桅杆").
constexpr int kPositionX = 502, kPositionY = 135, kFirstMastX = 450, kFirstMastY = 175;
// The shared question's OK button.
constexpr int kQuestionOkX = 362, kQuestionOkY = 307;

// From frame 700: more food and OK in the supply window, the invitation cursor onto the nearby
// player, who comes aboard, and the invitation window's yes, which opens the duty window by 880.
void SupplyAndInviteThePlayer(std::ostream& s) {
  Click(s, 700, kFoodPlusX, kFoodPlusY);
  Click(s, 730, kSupplyOkX, kSupplyOkY);
  Click(s, 760, kPickX, kPickY);
  Click(s, 790, kPlayerX, kPlayerY, 10);
  Click(s, 850, kYesX, kYesY);
}

TEST(DockEndToEnd, TheDepartureSuppliesInvitesAssignsDutiesAndSetsSail) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::dock_scene::kDepartName)}), "");
  constexpr int kPosition = 880, kMast = 900, kDuty = 920, kSail = 950, kRun = 980;
  std::ostringstream s;
  s << LoginSteps();
  SupplyAndInviteThePlayer(s);
  Click(s, kPosition, kPositionX, kPositionY);
  Click(s, kMast, kFirstMastX, kFirstMastY);
  Click(s, kDuty, kDutyOkX, kDutyOkY);
  Click(s, kSail, kQuestionOkX, kQuestionOkY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string helper = std::to_string(test_server::dock_scene::kHelperId);
  ExpectInOrder(session.Report(), {"depart: the departure supply", "depart: supply 1+100", "depart: invite " + helper,
                                   "depart: duties " + helper + ":1 ", "depart: set sail", "depart: sailing starts"});
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The duty window's position list holds the ship's twelve positions, eight at a time: its thumb,
// pressed and dragged to the bottom of its track, shows positions 5..12, so the first row shown
// gives the crew member the fifth mast.
TEST(DockEndToEnd, TheDutyListsThumbIsDraggedToItsLastPositions) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::dock_scene::kDepartName)}), "");
  // The list at (415, 145): its thumb at (88, 20), 10 x 10, travels 148 pixels.
  constexpr int kThumbX = 415 + 88 + 5, kThumbY = 145 + 20 + 5, kTrackEndY = kThumbY + 160;
  constexpr int kPosition = 880, kThumb = 900, kMast = 930, kDuty = 950, kRun = 980;
  std::ostringstream s;
  s << LoginSteps();
  SupplyAndInviteThePlayer(s);
  Click(s, kPosition, kPositionX, kPositionY);
  s << kThumb << " move " << kThumbX << ' ' << kThumbY << "\n"
    << kThumb + 2 << " down " << kThumbX << ' ' << kThumbY << "\n"
    << kThumb + 5 << " move " << kThumbX << ' ' << kThumbY + 80 << "\n"
    << kThumb + 8 << " move " << kThumbX << ' ' << kTrackEndY << "\n"
    << kThumb + 10 << " up " << kThumbX << ' ' << kTrackEndY << "\n";
  Click(s, kMast, kFirstMastX, kFirstMastY);
  Click(s, kDuty, kDutyOkX, kDutyOkY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string helper = std::to_string(test_server::dock_scene::kHelperId);
  ExpectInOrder(session.Report(), {"depart: invite " + helper, "depart: duties " + helper + ":5 "});
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A right press while the invitation cursor waits cancels the pick and brings the invitation
// window back (it keeps the modal state while it hides); a second pick invites the player.
TEST(DockEndToEnd, ACancelledInvitationPickBringsTheInvitationWindowBack) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::dock_scene::kDepartName)}), "");
  constexpr int kGroundX = 150, kGroundY = 450;
  constexpr int kPlus = 700, kOk = 730, kPick = 760, kCancel = 780, kPickAgain = 810, kPlayer = 840, kRun = 880;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kPlus, kFoodPlusX, kFoodPlusY);
  Click(s, kOk, kSupplyOkX, kSupplyOkY);
  Click(s, kPick, kPickX, kPickY);
  s << kCancel << " rclick " << kGroundX << ' ' << kGroundY << "\n";
  Click(s, kPickAgain, kPickX, kPickY);
  Click(s, kPlayer, kPlayerX, kPlayerY, 10);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string helper = std::to_string(test_server::dock_scene::kHelperId);
  ExpectInOrder(session.Report(), {"depart: the departure supply", "depart: supply 1+100", "depart: invite " + helper});
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
