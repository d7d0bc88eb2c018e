// The wish lanterns against the play server's wish-lanterns scene: on the lantern gate (map
// 2808) the lanterns hang with two players' wishes, glowing. A click on lantern 10 opens its
// wish to read, a click on the paper closes it; a click on the empty lantern 11 asks to wish
// there (0x9E 0x3F), the server grants it (188/76) and the writing window opens; the typed wish
// goes out with the OK button (0x9E 0x3E) and comes back hung on lantern 11 (188/74).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_wish_lanterns.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(WishLanternsEndToEnd, ALanternsWishIsReadAndTheOwnWishIsWrittenAndHung) {
  using namespace test_server::wish_lanterns_scene;
  // The view's origin is (600, 320) while the own man stands at (1000, 620): lantern 10 hangs at
  // (1022, 401), lantern 11 at (1114, 378); each lantern's body is round below its cord.
  constexpr int kOriginX = 600, kOriginY = 320;
  constexpr int kLantern10X = 1022 + 47 - kOriginX, kLantern10Y = 401 + 100 - kOriginY;
  constexpr int kLantern11X = 1114 + 47 - kOriginX, kLantern11Y = 378 + 100 - kOriginY;
  // The reading paper (250, 140) and the writing window's OK button at (214 + 154, 209 + 169).
  constexpr int kPaperX = 300, kPaperY = 200, kOkX = 214 + 154 + 24, kOkY = 209 + 169 + 10;
  constexpr int kHung = 760, kRead = 780, kReading = 800, kClose = 810, kAsk = 830, kType = 860, kTyped = 870, kSend = 880,
                kWished = 910, kRun = 930;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kRead, kLantern10X, kLantern10Y);
  Click(s, kClose, kPaperX, kPaperY);
  Click(s, kAsk, kLantern11X, kLantern11Y);
  s << kType << " text peace\n";
  Click(s, kSend, kOkX, kOkY);
  s << kWished - 5 << " move " << kLantern11X << ' ' << kLantern11Y << "\n";
  const fs::path hung = session.Work() / "wish_lanterns.ppm", reading = session.Work() / "wish_read.ppm",
                 writing = session.Work() / "wish_write.ppm", wished = session.Work() / "wish_written.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kHung) + ":" + hung.string() + "," + std::to_string(kReading) + ":" +
                                  reading.string() + "," + std::to_string(kTyped) + ":" + writing.string() + "," +
                                  std::to_string(kWished) + ":" + wished.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step :
       {"wish lanterns: the lanterns hung (188/77)", "wish lanterns: two wishes (188/75)",
        "wish lanterns: a wish asked at lantern 11 (0x9E 0x3F)", "wish lanterns: lantern 11 granted (188/76)",
        "wish lanterns: the wish \"peace\" at lantern 11 (0x9E 0x3E)", "wish lanterns: the own wish hung (188/74)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(hung, "wish_lanterns.ppm"), "");
  EXPECT_EQ(ComparePicture(reading, "wish_read.ppm"), "");
  EXPECT_EQ(ComparePicture(writing, "wish_write.ppm"), "");
  EXPECT_EQ(ComparePicture(wished, "wish_written.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
