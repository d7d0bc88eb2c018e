// The doorway of the town's features from NPC talk, end to end: in the NPC-services scene the
// woodcutter's talk is granted a kind 19 service that the character may not use (it belongs to
// no organisation), which refuses with its notice; the shop's kind 10 effect, which asks for the
// shop (0x09) and waits until its window is closed by its close button; and then a kind 18
// effect with the parameter 24, which starts the jigsaw and tells the server so (0x24 05 02,
// which the play server logs as the scene's value 2).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

TEST(EndToEnd, TheNpcsServiceRefusesItsShopAsksAndItsGameEffectStartsTheJigsaw) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "npc_services"}), "");
  constexpr int kWoodcutterX = 660, kWoodcutterY = 236;  // his name line
  constexpr int kShopCloseX = 50 + 666 + 8, kShopCloseY = 60 + 46 + 8;  // the shop window's close button
  constexpr int kTalk = 600, kCloseShop = 650, kRun = 740;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kCloseShop, kShopCloseX, kShopCloseY);
  const auto started = session.Work() / "started.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, "kind3+5:" + started.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t granted =
      report.find("npc services: the talk is granted a refused service, the shop and the jigsaw");
  ASSERT_NE(granted, std::string::npos) << report;
  const std::size_t shop = report.find("npc services: shop: service", granted);
  ASSERT_NE(shop, std::string::npos) << report;
  // The shop is closed (value 1) before the jigsaw starts (value 2).
  const std::size_t cleared = report.find("SCENE LOADED 1 value 1", shop);
  ASSERT_NE(cleared, std::string::npos) << report;
  EXPECT_NE(report.find("SCENE LOADED 1 value 2", cleared), std::string::npos) << report;
  const std::string atStart = ReadAll(started);
  EXPECT_NE(atStart.find("mini-game 24\n"), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("note " + HexOf(GbkString<"你不是组织成员">()) + "\n"), std::string::npos) << atStart;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
