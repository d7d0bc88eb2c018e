// The carts by mouse against the play server's cart scene: the woodcutter stands in for the ticket
// office of station 1 and then for the timetable board of station 10.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

namespace cart_run {

constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
// The ticket office at (35, 80): its three drop buttons, 25 pixels square, and the buy button;
// the lists at (109, 253), (327, 253) and (540, 253), rows 20 pixels apart from 10 down.
constexpr int kDropY = 80 + 148 + 12;
constexpr int kRouteDropX = 35 + 203 + 12, kDestinationDropX = 35 + 421 + 12, kKindDropX = 35 + 634 + 12;
constexpr int kBuyX = 35 + 211 + 48, kBuyY = 80 + 285 + 15;
constexpr int ListRowY(int row) { return 253 + 18 + 20 * row; }
// The timetable at (290, 85): its look-up button; the choice list at the window + (94, 73),
// rows 18 pixels apart from 10 down.
constexpr int kLookUpX = 290 + 200 + 8, kLookUpY = 85 + 46 + 10;
constexpr int kChoiceX = 290 + 94 + 40;
constexpr int ChoiceY(int row) { return 85 + 73 + 18 + 18 * row; }

constexpr int kCloseX = 290 + 223 + 8, kCloseY = 85 + 5 + 8;

// The cart standing at station 1 (its place on the screen while the own character stands at the
// start); the destination window at (290, 110): its look-up button, the list's first row (station
// 10) and OK; the vehicle buttons at (345, 20) and (390, 20); the yes/no window's OK.
constexpr int kStandingCartX = 500, kStandingCartY = 145;
constexpr int kGoalLookUpX = 290 + 181 + 8, kGoalLookUpY = 110 + 111 + 10;
constexpr int kGoalFirstRowX = 342 + 40, kGoalFirstRowY = 240 + 10 + 8;
constexpr int kGoalOkX = 290 + 55 + 24, kGoalOkY = 110 + 160 + 10;
constexpr int kViewSwitchX = 345 + 18, kViewSwitchY = 20 + 18;
constexpr int kAskOkX = 300 + 30 + 24, kAskOkY = 200 + 89 + 10;
// While the own character rides in the outside view the camera keeps its vehicle at the middle.
constexpr int kRiddenCartX = 400, kRiddenCartY = 230, kArrivedCartY = 300;

// Milestone step "carts and ferries on their timetables": the timetable board of station 10
// shows line 1 leaving at 辰 with the own station in red; the ticket office sells line 1 from
// station 1 to the fifth station (0x99 0x05 1 1 5 1), the server answers "bought" (185/11); run
// 1 of line 1 then stands at station 1 beside the own character (185/1). A press on it opens the
// destination window, whose OK boards with the held ticket (0x99 0x01); seated (185/4) the own
// character rides off (185/3), a press on the moving cart shows its inside with the riders on
// their seats and the two vehicle buttons, the view switch goes back outside; at station 10
// (185/2) the arrival is told, and once the edge cursor of the way has run its 15 s a press on
// the cart asks to leave, which the OK sends (0x99 0x02 101 10 1) and the server answers (185/5).
TEST(CartEndToEnd, TimetableTicketBoardingTheInsideViewArrivalAndLeaving) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "cart"}), "");
  constexpr int kBoardTalk = 600, kLookUp = 640, kChoice = 660, kBoardShot = 680, kClose = 700;
  constexpr int kTalk = 720, kRoute = 760, kDestination = 800, kKind = 840, kOfficeShot = 880, kBuy = 890;
  constexpr int kStandingShot = 950, kBoard = 960, kGoalLookUp = 980, kGoalRow = 1000, kGoalOk = 1020;
  constexpr int kInside = kGoalOk + 40, kMovingShot = kInside + 3, kInsideShot = kInside + 15, kSwitch = kInside + 30;
  // Halted at its map's edge on the way, the ridden cart holds the rider's presses for 15 s (750
  // frames) under the edge cursor: the leave waits them out.
  constexpr int kArrivedShot = kGoalOk + 230, kLeave = kGoalOk + 240 + 750, kAskOk = kLeave + 20, kRun = kAskOk + 30;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kBoardTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kLookUp, kLookUpX, kLookUpY);
  Click(s, kChoice, kChoiceX, ChoiceY(3));
  Click(s, kClose, kCloseX, kCloseY);
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kRoute, kRouteDropX, kDropY);
  Click(s, kRoute + 20, 109 + 40, ListRowY(0));
  Click(s, kDestination, kDestinationDropX, kDropY);
  Click(s, kDestination + 20, 327 + 40, ListRowY(3));
  Click(s, kKind, kKindDropX, kDropY);
  Click(s, kKind + 20, 540 + 40, ListRowY(0));
  Click(s, kBuy, kBuyX, kBuyY);
  Click(s, kBoard, kStandingCartX, kStandingCartY);
  Click(s, kGoalLookUp, kGoalLookUpX, kGoalLookUpY);
  Click(s, kGoalRow, kGoalFirstRowX, kGoalFirstRowY);
  Click(s, kGoalOk, kGoalOkX, kGoalOkY);
  Click(s, kInside, kRiddenCartX, kRiddenCartY);
  Click(s, kSwitch, kViewSwitchX, kViewSwitchY);
  Click(s, kLeave, kRiddenCartX, kArrivedCartY);
  Click(s, kAskOk, kAskOkX, kAskOkY);
  const auto office = session.Work() / "office.ppm", board = session.Work() / "board.ppm";
  const auto standing = session.Work() / "standing.ppm", moving = session.Work() / "moving.ppm";
  const auto inside = session.Work() / "inside.ppm", arrived = session.Work() / "arrived.ppm";
  const auto notes = session.Work() / "notes.txt";
  std::string shots;
  for (const auto& [frame, path] : {std::pair{kBoardShot, board}, {kOfficeShot, office}, {kStandingShot, standing},
                                    {kMovingShot, moving}, {kInsideShot, inside}, {kArrivedShot, arrived}})
    shots += (shots.empty() ? "" : ",") + std::to_string(frame) + ":" + path.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, shots, std::to_string(kRun) + ":" + notes.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(board, "cart_timetable.ppm"), "");
  EXPECT_EQ(ComparePicture(office, "cart_ticket_office.ppm"), "");
  EXPECT_EQ(ComparePicture(standing, "cart_standing.ppm"), "");
  EXPECT_EQ(ComparePicture(inside, "cart_inside.ppm"), "");
  EXPECT_EQ(ComparePicture(moving, "cart_moving.ppm"), "");
  EXPECT_EQ(ComparePicture(arrived, "cart_arrived.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"cart: the talk opens a cart window (125)", "cart: the talk opens a cart window (125)",
                           "cart: a ticket of line 1 from 1 to 5 for 1 (0x99 0x05)", "cart: bought (185/11)",
                           "cart: vehicle 101 standing at station 1 (185/1)",
                           "cart: boards vehicle 101 at station 1 with item 38001 (0x99 0x01)",
                           "cart: the own character takes seat 1 (185/4)", "cart: vehicle 101 leaves (185/3)",
                           "cart: vehicle 101 arrives at station 10 (185/2)",
                           "cart: leaves vehicle 101 at station 10 from seat 1 (0x99 0x02)",
                           "cart: the own character gets off (185/5)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(notes);
  EXPECT_NE(table.find("note " + HexOf("买票成功"_gbk)), std::string::npos) << table;
  EXPECT_NE(table.find("note " + HexOf(Bytes("京华上行线的"_gbk) + Bytes("扬州"_gbk) + Bytes("已靠站，请把握时间上下车"_gbk))),
            std::string::npos)
      << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace cart_run
}  // namespace
}  // namespace xv
