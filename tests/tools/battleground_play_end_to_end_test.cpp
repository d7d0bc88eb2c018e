// The battleground panel, store and chat line played by the player against the local server
// (scene "battleground-play"): the attack and skill buttons, the letter keys, learning, a walk
// that brings the own hero onto the store spot and opens the store, a purchase and a sale there,
// and a team line typed and sent with Enter.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_battleground_play.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The other hero's line in the message window (Left 0, Top 64; rows of 16 pixels from Top + 32):
// the third row, below the welcome line's two.
constexpr int kRivalLineX = 60, kRivalLineY = 64 + 32 + 2 * 16 + 7;

TEST(BattlegroundPlayEndToEnd, PanelStoreAndChatByClicksKeysAndText) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::battleground_play_scene::kName)}), "");
  std::ostringstream s;
  // The panel: the attack button, then the keys W (move) and S (skill 1); O opens learn mode, S
  // learns skill 1.
  s << LoginSteps() << "kind2+35 move 660 500\n" << "kind2+40 click 660 500\n" << "kind2+45 key 87\n"
    << "kind2+50 key 83\n" << "kind2+55 key 79\n" << "kind2+60 key 83\n"
    // A line typed into the chat line and sent with Enter.
    << "kind2+110 move 700 590\n" << "kind2+115 click 700 590\n" << "kind2+120 text hi\n" << "kind2+125 key 13\n"
    // The store: a good bought, then the sell tab and the hero's first item sold.
    << "kind2+175 move 359 130\n" << "kind2+180 click 359 130\n" << "kind2+185 move 565 324\n"
    << "kind2+190 click 565 324\n" << "kind2+195 move 359 302\n" << "kind2+200 click 359 302\n";
  constexpr int kRun = 1100;
  const fs::path moved = session.Work() / "moved.txt", panelFrame = session.Work() / "panel.ppm",
                 storeFrame = session.Work() / "store.ppm", traded = session.Work() / "traded.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, IntoBattle(30, panelFrame) + "," + IntoBattle(170, storeFrame),
                              IntoBattle(100, moved) + "," + IntoBattle(230, traded)),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"battleground-play: the round starts (252/4)", "battleground-play: request d1 0b 01",
                           "chat channel 1 hi", "battleground-play: the own hero on the store spot (252/22)",
                           "battleground-play: request d1 03 c9 7d bought (252/26)",
                           "battleground-play: request d1 0d 01 ca 7d sold (252/26)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The attack button, then W: the hero is moving; learning ended learn mode.
  const std::string afterMoves = ReadAll(moved);
  EXPECT_NE(afterMoves.find("battleground panel own 1 shown 1 mode 0 "), std::string::npos) << afterMoves;
  EXPECT_NE(afterMoves.find("battleground panel learn 0 "), std::string::npos) << afterMoves;
  EXPECT_EQ(afterMoves.find("battleground store"), std::string::npos) << afterMoves;
  // The store of map 17001, switched to selling.
  const std::string afterTrades = ReadAll(traded);
  EXPECT_NE(afterTrades.find("battleground store kind 0 mode 1 goods 3\n"), std::string::npos) << afterTrades;
  EXPECT_EQ(ComparePicture(panelFrame, "battleground_panel.ppm"), "");
  EXPECT_EQ(ComparePicture(storeFrame, "battleground_store.ppm"), "");
}

// A double click on the other hero's line in the message window, framed by a line the player
// wrote, picks him for a whisper: the panel's chat line turns to the private channel, and a typed
// line goes to him (message 3).
TEST(BattlegroundPlayEndToEnd, ADoubleClickOnALineWhispersToItsSender) {
  namespace scene = test_server::battleground_play_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(scene::kWhisperName)}), "");
  std::ostringstream s;
  // A line of his own first: writing frames the message window, whose lines then take presses.
  // The chat line takes a line two seconds after the round's start and two seconds after the last.
  s << LoginSteps() << "kind2+110 move 700 590\n" << "kind2+115 click 700 590\n" << "kind2+120 text hi\n"
    << "kind2+125 key 13\n" << "kind2+150 move " << kRivalLineX << ' ' << kRivalLineY << '\n'
    << "kind2+155 dblclick " << kRivalLineX << ' ' << kRivalLineY << '\n'
    << "kind2+180 move 700 590\n" << "kind2+185 click 700 590\n" << "kind2+190 text yo\n" << "kind2+240 key 13\n";
  const fs::path picked = session.Work() / "picked.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), 800, IntoBattle(170, picked)), 0) << session.ClientErrors();
  // The picked target told in the message window, the chat line's caption on the private channel.
  EXPECT_EQ(ComparePicture(picked, "battleground_whisper_target.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("battleground-whisper: the other hero says hello (4)");
  ASSERT_NE(at, std::string::npos) << report;
  // The whisper: the other hero's id (20042), then the links block and "yo".
  at = report.find("message 3 4A4E0000", at);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_EQ(report.substr(report.find('\n', at) - 4, 4), "796F") << report.substr(at, 80);
}

}  // namespace
}  // namespace xv
