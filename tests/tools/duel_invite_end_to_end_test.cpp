// The duel invitation by a typed name against the play server's duel-invite scene: the step art's
// list (185/48) remembers a place in slot 2 (its second row, the slot, OK: 0x99 0x1F), comes again
// and travels to it (its third row, the slot: 0x99 0x20), comes once more and walks faster (its
// first row); the command menu's duel (2004, tab 2) offers its two ways, the second asks for the
// name, and the typed rival's name invites him (0x9B 0x14 with his id); the waiting window's
// cancel withdraws the invitation (0x9B 0x16).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "test_server/scene_duel_invite.h"
#include "tools/play_session.h"

namespace xv {
namespace {

// Milestone step "every service-list callback": a place remembered and travelled to from the step
// art's list, then 2004's duel choice, row 2 and a typed name invite.
TEST(DuelInviteEndToEnd, APlaceIsRememberedAndTravelledToAndATypedNameInvitesTheRival) {
  using namespace test_server::duel_invite_scene;
  // The step art's list at (290, 115) with its three rows of 24 from 80 below its top and 30 right
  // of its left; the memory slots' list at (285, 85), ten rows of 21 from 80 below its top; the
  // question's OK. The command menu at (150, 30): tab 2 and its cell 4 (2004); the duel choice at
  // (300, 200) with rows of 30 from 56 below its top; the waiting window at (300, 200) with its
  // cancel moved to x 70, 85 below the top.
  constexpr int kStepRowX = 290 + 30 + 20;
  constexpr auto StepRowY = [](int row) { return 115 + 80 + 24 * (row - 1) + 8; };
  constexpr int kSlotX = 285 + 30 + 20, kSecondSlotY = 85 + 80 + 21 + 8, kQuestionOkX = 362, kQuestionOkY = 307;
  constexpr int kTab2X = 150 + 50 * 2 + 53, kTabY = 193, kCell4X = 150 + 40 * 4 + 103, kCellY = 30 + 195;
  constexpr int kFarDuelX = 300 + 97, kFarDuelY = 200 + 56 + 30 + 10;
  constexpr int kCancelX = 300 + 70 + 20, kCancelY = 200 + 85 + 10;
  constexpr int kScene = 420, kRemember = kScene + 40, kTravel = kRemember + 80, kStepRow = kTravel + 60;
  constexpr int kMenu = kStepRow + 20, kWay = kMenu + 60, kTypeName = kWay + 30;
  constexpr int kCancel = kTypeName + 40, kRun = kCancel + 30;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::duel_invite_scene::kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kRemember, kStepRowX, StepRowY(2));
  Click(s, kRemember + 20, kSlotX, kSecondSlotY);
  Click(s, kRemember + 40, kQuestionOkX, kQuestionOkY);
  Click(s, kTravel, kStepRowX, StepRowY(3));
  Click(s, kTravel + 20, kSlotX, kSecondSlotY);
  Click(s, kStepRow, kStepRowX, StepRowY(1));
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kTab2X, kTabY);
  Click(s, kMenu + 40, kCell4X, kCellY);
  Click(s, kWay, kFarDuelX, kFarDuelY);
  s << kTypeName << " text 对手\n" << kTypeName + 5 << " key 13\n";
  Click(s, kCancel, kCancelX, kCancelY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("duel-invite: the step art's list (185/48)");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"duel-invite: a slot remembered 02 (0x99 0x1F)", "duel-invite: the step art's list again (185/48)",
                           "duel-invite: travel to the slot 02 (0x99 0x20)", "duel-invite: the step art's list again (185/48)"}) {
    at = report.find(step, at + 1);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The first row walks faster (0x62 with the step action 5).
  at = report.find("message 98 05", at);
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"duel-invite: invited 814E0000 (0x9B 0x14)", "duel-invite: the invitation withdrawn (0x9B 0x16)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
