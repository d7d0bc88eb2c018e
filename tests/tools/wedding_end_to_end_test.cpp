// A wedding against the play server's wedding scene: the booking list opens (174/1); a click on
// an empty cell asks for the deposit, its OK and the window's confirm button book the cell
// (0x8A 0x02 with the cell's game time); the success (174/2) opens the gift window, whose OK asks
// whether no gift is given and sends the empty choice (0x8A 0x03, 15 bytes); the groom's proposal
// (174/5) is accepted (0x8A 0x07 with his id and 1); the marriage (174/6) starts the firework show,
// a character firework is written over the couple (177/2) and paper gifts are thrown that land as
// ground items (184/4).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_wedding.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(WeddingEndToEnd, BookingGiftsProposalShowFireworkAndThrownGifts) {
  using namespace test_server::wedding_scene;
  // The booking window at (30, 100): the cell of the third day's second third, its confirm
  // button; the shared question's OK; the gift window's OK at (210 + 112, 25 + 363); the
  // proposal's accept button at (222 + 83, 100 + 182).
  constexpr int kCellX = 30 + 104 + 72 * 2 + 20, kCellY = 100 + 124 + 42 + 10;
  constexpr int kConfirmX = 30 + 285 + 28, kConfirmY = 100 + 303 + 15;
  constexpr int kQuestionOkX = 345, kQuestionOkY = 298;
  constexpr int kGiftOkX = 210 + 112 + 24, kGiftOkY = 25 + 363 + 10;
  constexpr int kAcceptX = 222 + 83 + 28, kAcceptY = 100 + 182 + 15;
  // The scene starts at frame kScene; its booking list comes 500 ms (25 frames) later.
  constexpr int kScene = 420;
  constexpr int kBookingShown = kScene + 40, kPick = kScene + 50, kBookYes = kScene + 65, kConfirm = kScene + 80;
  constexpr int kGiftOk = kScene + 110, kNoGiftYes = kScene + 125, kAccept = kScene + 160;
  // The accept's answers come 6 frames after its click: the show, the firework 7 s later (shown
  // after a wait of 2 s, its dots in place about 6 s after that), the throw at 17 s.
  constexpr int kAnswered = kAccept + 11;
  constexpr int kShow = kAnswered + 30, kTextShown = kAnswered + 800, kLanded = kAnswered + 1180, kRun = kAnswered + 1200;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  s << kBookingShown - 3 << " move " << kCellX << ' ' << kCellY << "\n";
  Click(s, kPick, kCellX, kCellY);
  Click(s, kBookYes, kQuestionOkX, kQuestionOkY);
  Click(s, kConfirm, kConfirmX, kConfirmY);
  Click(s, kGiftOk, kGiftOkX, kGiftOkY);
  Click(s, kNoGiftYes, kQuestionOkX, kQuestionOkY);
  Click(s, kAccept, kAcceptX, kAcceptY);
  s << kAccept + 10 << " move 400 560\n";
  const fs::path booking = session.Work() / "wedding_booking.ppm", show = session.Work() / "wedding_show.ppm",
                 text = session.Work() / "wedding_text.ppm", landed = session.Work() / "wedding_packets.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kBookingShown) + ":" + booking.string() + "," + std::to_string(kShow) + ":" +
                                  show.string() + "," + std::to_string(kTextShown) + ":" + text.string() + "," +
                                  std::to_string(kLanded) + ":" + landed.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step :
       {"wedding: the booking list (174/1)", "wedding: booked at day 2 third 1 (0x8A 0x02)", "wedding: the booking confirmed (174/2)",
        "wedding: the gifts 000000000000000000000000000000 (0x8A 0x03)", "wedding: the gifts set (174/3)",
        "wedding: the groom proposes (174/5)", "wedding: the proposal answered 7A4E000001 (0x8A 0x07)",
        "wedding: married, the show (174/6)", "wedding: the show cut short (174/13)", "wedding: a character firework (177/2)",
        "wedding: paper gifts thrown (184/4)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(booking, "wedding_booking.ppm"), "");
  EXPECT_EQ(ComparePicture(show, "wedding_show.ppm"), "");
  EXPECT_EQ(ComparePicture(text, "wedding_text.ppm"), "");
  EXPECT_EQ(ComparePicture(landed, "wedding_packets.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
