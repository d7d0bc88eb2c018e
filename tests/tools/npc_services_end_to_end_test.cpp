// The doorway of the mini-game scenes from NPC talk, end to end: in the NPC-services scene the
// woodcutter's talk is granted a kind 19 service that the character may not use (it belongs to
// no organisation), which refuses with its notice, and then a kind 18 effect with the parameter
// 24, which starts the jigsaw and tells the server so (0x24 05 02, which the play server logs as
// the scene's value 2).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

TEST(EndToEnd, TheNpcsServiceRefusesAndItsGameEffectStartsTheJigsaw) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "npc_services"}), "");
  constexpr int kWoodcutterX = 660, kWoodcutterY = 236;  // his name line
  constexpr int kTalk = 600, kRun = 680;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  const auto started = session.Work() / "started.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, "kind3+5:" + started.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t granted = report.find("npc services: the talk is granted a refused service and the jigsaw");
  ASSERT_NE(granted, std::string::npos) << report;
  // The talk's own busy flag is cleared first (value 1).
  const std::size_t cleared = report.find("SCENE LOADED 1 value 1", granted);
  ASSERT_NE(cleared, std::string::npos) << report;
  EXPECT_NE(report.find("SCENE LOADED 1 value 2", cleared), std::string::npos) << report;
  const std::string atStart = ReadAll(started);
  EXPECT_NE(atStart.find("mini-game 24\n"), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("note " + HexOf(GbkString<"你不是组织成员">()) + "\n"), std::string::npos) << atStart;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
