// Playing the jigsaw from the bag, end to end: the server gives the jigsaw item (scene
// "jigsaw"), the player opens the inventory with its system button, turns to the third tab and
// right-presses the item; game 50 starts with the head-up buttons hidden, and a drag from the
// tray onto the board places a piece, pictured while the piece is held.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// Steps counted from the world's first frame (kind 0) and from the game's (kind 3).
std::string World(int frames) { return "kind0+" + std::to_string(frames); }
std::string Game(int frames) { return "kind3+" + std::to_string(frames); }

TEST(EndToEnd, TheJigsawItemFromTheBagStartsTheGameAndADragPlacesAPiece) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "jigsaw"}), "");
  // The inventory's tab 3 and its first cell (layout 2); level 1's tray slot 0 and board cell 0
  // (80 x 60 pieces).
  constexpr int kTab3X = 356, kTab3Y = 179, kCell0X = 249, kCell0Y = 211;
  constexpr int kSlot0X = 394, kSlot0Y = 34, kBoardCell0X = 74, kBoardCell0Y = 34;
  std::ostringstream s;
  s << LoginSteps();
  s << World(30) << " move " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << World(35) << " click " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << World(50) << " move " << kTab3X << ' ' << kTab3Y << '\n'
    << World(55) << " click " << kTab3X << ' ' << kTab3Y << '\n'
    << World(70) << " move " << kCell0X << ' ' << kCell0Y << '\n'
    << World(75) << " rclick " << kCell0X << ' ' << kCell0Y << '\n'
    << Game(10) << " move " << kSlot0X << ' ' << kSlot0Y << '\n'
    << Game(12) << " down " << kSlot0X << ' ' << kSlot0Y << '\n'
    << Game(15) << " move 200 200\n"
    << Game(18) << " move " << kBoardCell0X << ' ' << kBoardCell0Y << '\n'
    << Game(25) << " up " << kBoardCell0X << ' ' << kBoardCell0Y << '\n';
  const fs::path dragged = session.Work() / "dragged.ppm";
  const fs::path started = session.Work() / "started.txt";
  const fs::path placed = session.Work() / "placed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 600, Game(17) + ":" + dragged.string(),
                              Game(5) + ":" + started.string() + "," + Game(30) + ":" + placed.string()),
            0)
      << session.ClientErrors();
  const std::string atStart = ReadAll(started);
  EXPECT_NE(atStart.find("kind 3\nname "), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("mini-game 50\nsystem buttons hidden\njigsaw stage 3 pieces 32 placed 0 seconds 180\n"),
            std::string::npos)
      << atStart;
  EXPECT_EQ(atStart.find("inventory shown"), std::string::npos) << atStart;
  const std::string afterDrag = ReadAll(placed);
  EXPECT_NE(afterDrag.find("jigsaw stage 3 pieces 32 placed 1 seconds "), std::string::npos) << afterDrag;
  // The bag item's game tells the server nothing of its start.
  const std::string report = session.Report();
  EXPECT_NE(report.find("jigsaw: the jigsaw item given"), std::string::npos) << report;
  EXPECT_EQ(report.find("message 138 "), std::string::npos) << report;
  // The board with the tray and preview, the held piece at the pointer, green and red lines, the
  // clock; the control bar and message window over it.
  EXPECT_EQ(ComparePicture(dragged, "jigsaw_drag.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
