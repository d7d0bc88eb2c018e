// The game room and the slot machine against the scripted server. From the command menu the
// player enters the Go room, opens the free table through the settings menu, the scripted
// second player takes the seat and the owner's start begins mini-game 36. The woodcutter's talk
// opens the first slot machine; its lever spends the ticket and the reels stop on the server's
// prize, which is announced.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(GameRoomEndToEnd, AGoTableOpensFromTheCommandMenuAndItsStartBeginsTheGame) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "game_room"}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, 620);
  constexpr int kLobbyFrame = 935, kRun = 1000;
  const fs::path picture = session.Work() / "lobby.ppm";
  const fs::path started = session.Work() / "started.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kLobbyFrame) + ":" + picture.string(),
                              "kind3+5:" + started.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "game_room_lobby.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("message 152/22 (room) kind 1 page 1 game room: the Go tables asked");
  ASSERT_NE(at, std::string::npos) << report;
  // Chips 500 of currency 1, then table 1 public with 10 minutes and the message.
  at = report.find("message 152/193 (stake) kind 1 table 1 currency 1 500", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/25 (table settings) kind 1 table 1 password blank move time 10 text hi game room: table 1 set up", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("game room: the second player seated (184/37)", at);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("message 152/27 (owner starts) kind 1 table 1 game room: the owner starts", at), std::string::npos) << report;
  const std::string atStart = ReadAll(started);
  EXPECT_NE(atStart.find("mini-game 36\n"), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("note " + HexOf(GbkString<"此桌已经有人开局">()) + "\n"), std::string::npos) << atStart;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The machine at (75, 50), 622 wide: the lever strip beside it.
constexpr int kLeverX = 75 + 622 + 10, kLeverY = 50 + 40;
constexpr int kSlotKeeperX = 660, kSlotKeeperY = 236;

TEST(GameRoomEndToEnd, TheSlotMachinesLeverSpendsTheTicketAndTheReelsStopOnThePrize) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "slot"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, kSlotKeeperX, kSlotKeeperY);
  Click(s, 640, kLeverX, kLeverY);
  // The reels turn five times and more, slowing down over their last symbols: about 16 s.
  constexpr int kReelsFrame = 760, kRun = 1540;
  const fs::path picture = session.Work() / "reels.ppm";
  const fs::path scene = session.Work() / "slot.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kReelsFrame) + ":" + picture.string(),
                              std::to_string(kRun - 5) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "slot_machine_reels.ppm"), "");
  const std::string report = session.Report();
  const std::size_t talk = report.find("slot: the talk is granted the slot machine");
  ASSERT_NE(talk, std::string::npos) << report;
  const std::size_t used = report.find("message 11 use item 58216 ", talk);
  ASSERT_NE(used, std::string::npos) << report;
  EXPECT_NE(report.find("slot: the prize (190/16)", used), std::string::npos) << report;
  EXPECT_EQ(report.find("message 11 use item 58216 ", used + 1), std::string::npos) << report;  // one ticket spent
  const std::string dump = ReadAll(scene);
  EXPECT_NE(dump.find("note " + HexOf(GbkString<"获得欢喜糖">()) + "\n"), std::string::npos) << dump;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
