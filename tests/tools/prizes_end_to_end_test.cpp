// The prize windows, end to end: command 8029's cell of the command menu's sixth tab opens the
// exchange window; the sample data's free recipe shows its exchange button, which asks for a
// quantity; one unit typed and confirmed sends 0x96 0x0F with the recipe id. The card album is
// used from the bag by a right press; a double click on a held card and the question's OK place
// it into the set (0x0C 5), whose slot the server's card flag fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

TEST(EndToEnd, TheExchangeCommandOpensTheWindowAndExchangesOneUnit) {
  PlaySession session;
  ASSERT_EQ(session.Start({}), "");
  // The sixth tab (x 150 + 300 + 53) and its cell 17 (column 1, row 2) of the command menu; the
  // window's first exchange button at (86 + 400, 60 + 120).
  constexpr int kTab6X = 503, kTabY = 193, kCellX = 150 + 40 + 103, kCellY = 30 + 80 + 195;
  constexpr int kButtonX = 86 + 400 + 20, kButtonY = 60 + 120 + 10;
  std::ostringstream s;
  s << LoginSteps();
  constexpr int kFirst = 820;
  PressSystemButton(s, kFirst, kCommandMenuButton);
  Click(s, kFirst + 20, kTab6X, kTabY);
  Click(s, kFirst + 40, kCellX, kCellY);
  Click(s, kFirst + 70, kButtonX, kButtonY);
  s << kFirst + 95 << " text 1\n" << kFirst + 100 << " key 13\n";
  const auto opened = session.Work() / "opened.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kFirst + 140, {}, std::to_string(kFirst + 65) + ":" + opened.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(opened).find("modal window\n"), std::string::npos) << ReadAll(opened);
  const std::string report = session.Report();
  EXPECT_NE(report.find("message 150 0F0100"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(EndToEnd, TheCardAlbumFromTheBagPlacesACardIntoItsSet) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "card-album"}), "");
  // The album alone in the bag's third tab (cell 0 at (231, 193)); the album window's first held
  // card at (370, 355); the question's OK.
  constexpr int kTab3X = 356, kTab3Y = 179, kCell0X = 249, kCell0Y = 211;
  constexpr int kFirstCardX = 370 + 18, kFirstCardY = 355 + 18, kQuestionOkX = 362, kQuestionOkY = 307;
  constexpr int kFirst = 620, kPlacedFrame = kFirst + 200, kRun = kFirst + 240;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kFirst, kInventoryButton);
  Click(s, kFirst + 30, kTab3X, kTab3Y);
  s << kFirst + 60 << " move " << kCell0X << ' ' << kCell0Y << '\n' << kFirst + 65 << " rclick " << kCell0X << ' ' << kCell0Y << '\n';
  s << kFirst + 100 << " move " << kFirstCardX << ' ' << kFirstCardY << '\n'
    << kFirst + 105 << " dblclick " << kFirstCardX << ' ' << kFirstCardY << '\n';
  Click(s, kFirst + 140, kQuestionOkX, kQuestionOkY);
  s << kFirst + 170 << " move 700 20\n";
  const std::filesystem::path placed = session.Work() / "placed.ppm";
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPlacedFrame) + ":" + placed.string(), {}), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t at = report.find("message 12 05010001 card album: a card placed into set 1 slot 1");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("card album: the slot's card flag (169/151)", at), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(placed, "card_album_placed.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
