// A sect run by mouse and keys: the command menu's guide, by its organisations topic, opens the
// rule explanation pages (golden frame), whose final answer opens the sect window; founding opens the skill points,
// whose OK sends 161/20; the duties window of the status answer (golden frame) gives a seat to
// the own character and OK sends the eight ids; an edited note goes out on closing the notes;
// the command menu's friend page adds a name and closing it writes the ".frd" file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_sect.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The sect window at (275, 65): its labels.
constexpr int kFoundX = 343, kFoundY = 171, kDutiesX = 343, kDutiesY = 241, kNotesX = 454, kNotesY = 311;
// The skill points at (275, 150): art 1's plus and OK.
constexpr int kPlusX = 275 + 128 + 7, kPlusY = 150 + 30 + 7, kPointsOkX = 275 + 206 + 24, kPointsOkY = 150 + 170 + 10;
// The duties window at (25, 80): the third seat row and OK.
constexpr int kSeatX = 25 + 200, kSeatY = 80 + 190 + 40 + 5, kDutiesOkX = 25 + 628 + 24, kDutiesOkY = 80 + 60 + 10;
// The notes window at (125, 80): "掌门编辑" and the close button; the editor's OK at (380, 200).
constexpr int kEditX = 125 + 380, kEditY = 80 + 360, kNotesCloseX = 125 + 568, kNotesCloseY = 80 + 35;
constexpr int kEditorOkX = 380 + 118 + 24, kEditorOkY = 200 + 170 + 10;
// The friend page at (290, 85): the add label and the close button.
constexpr int kAddFriendX = 290 + 60, kAddFriendY = 85 + 58, kListCloseX = 290 + 231, kListCloseY = 85 + 13;

TEST(SectWindowsEndToEnd, TheSectIsReachedByTheRulePagesAndItsDutiesPointsNotesAndFriendsRun) {
  using namespace test_server::sect_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kOpen = 620, kPagesShot = 695, kFound = 740, kName = 790, kPoints = 840, kPointsShot = 850;
  constexpr int kSecond = 880, kDuties = 1000, kDutiesShot = 1030, kSeat = 1040, kThird = 1120, kNotes = 1280;
  constexpr int kFriends = 1380, kFriendsShot = 1500, kRun = 1560;
  std::ostringstream s;
  s << LoginSteps();
  OpenSectWindowByInput(s, kOpen);
  Click(s, kFound, kFoundX, kFoundY);
  s << kName << " text 青云\n" << kName + 10 << " key 13\n";
  Click(s, kPoints, kPlusX, kPlusY);
  Click(s, kPoints + 20, kPointsOkX, kPointsOkY);
  OpenSectWindowByInput(s, kSecond);
  Click(s, kDuties, kDutiesX, kDutiesY);
  Click(s, kSeat, kSeatX, kSeatY);
  s << kSeat + 20 << " text 示例侠客\n" << kSeat + 30 << " key 13\n";
  Click(s, kSeat + 50, kDutiesOkX, kDutiesOkY);
  OpenSectWindowByInput(s, kThird);
  Click(s, kThird + 120, kNotesX, kNotesY);
  Click(s, kNotes, kEditX, kEditY);
  s << kNotes + 20 << " text 加油\n";
  Click(s, kNotes + 40, kEditorOkX, kEditorOkY);
  Click(s, kNotes + 60, kNotesCloseX, kNotesCloseY);
  PressSystemButton(s, kFriends, kCommandMenuButton);
  Click(s, kFriends + 20, MenuTabX(1), kMenuTabY);
  Click(s, kFriends + 40, MenuCellX(0), MenuCellY(1));
  Click(s, kFriends + 60, kAddFriendX, kAddFriendY);
  s << kFriends + 80 << " text 好友甲\n" << kFriends + 90 << " key 13\n";
  Click(s, kFriendsShot + 10, kListCloseX, kListCloseY);
  const fs::path pages = session.Work() / "sect_rule_pages.ppm", points = session.Work() / "sect_points.ppm";
  const fs::path duties = session.Work() / "sect_duties.ppm", friends = session.Work() / "friend_list.ppm";
  std::ostringstream shots;
  shots << kPagesShot << ':' << pages.string() << ',' << kPointsShot << ':' << points.string() << ',' << kDutiesShot << ':'
        << duties.string() << ',' << kFriendsShot << ':' << friends.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, shots.str(), {}), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"sect: founding support asked (161/31)", "sect: founded (191/1)", "sect: skill points (161/20) 21 bytes",
                           "sect: status asked (161/9)", "sect: the status (191/7)", "sect: duties (161/7) 32 bytes",
                           "sect: notes asked (161/24)", "sect: the notes (191/27)", "sect: notes (161/25)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  bool friendFile = false;
  for (const auto& entry : fs::recursive_directory_iterator(session.ResourceRoot() / "prlfile"))
    if (entry.path().extension() == ".frd" && entry.file_size() == 2 + 45) friendFile = true;
  EXPECT_TRUE(friendFile) << "closing the friend page writes the one friend";
  EXPECT_EQ(ComparePicture(pages, "sect_rule_pages.ppm"), "");
  EXPECT_EQ(ComparePicture(points, "sect_points.ppm"), "");
  EXPECT_EQ(ComparePicture(duties, "sect_duties.ppm"), "");
  EXPECT_EQ(ComparePicture(friends, "friend_list.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
