// Weather, music and film by input: the server's rain falls over the own map; the command
// menu's music entry opens the music window, a tune is chosen, confirmed and kept in the
// settings; the castration entry (traditional characters) plays the film to its end before its
// window; Alt+J shows the leap's reach and a ground click asks for the jump (0x9F 7).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The music window at (300, 80): category 2's line at (70, 75 + 50), confirm at (50, 260); the
// shared question's OK at (30, 89) of the dialog at (300, 200) under its border of 8.
constexpr int kWeatherCategoryX = 300 + 70 + 20, kWeatherCategory2Y = 80 + 75 + 50 + 8;
constexpr int kWeatherConfirmX = 300 + 50 + 24, kWeatherConfirmY = 80 + 260 + 10;
constexpr int kWeatherQuestionOkX = 300 + 8 + 30 + 24, kWeatherQuestionOkY = 200 + 8 + 89 + 10;
// The music entry is tab 6's fourteenth cell (column 5, row 1), castration tab 3's twelfth.
constexpr int kWeatherMusicCellX = MenuCellX(5), kWeatherMusicCellY = MenuCellY(1);
constexpr int kWeatherCastrateCellX = MenuCellX(3), kWeatherCastrateCellY = MenuCellY(1);
constexpr int kWeatherAltJ = 'J';
// The castration window at (300, 200): its Cancel at (151, 126).
constexpr int kCastrateCancelX = 300 + 151 + 24, kCastrateCancelY = 200 + 126 + 10;
// A ground point three cells right and two down of the own man at the view's middle.
constexpr int kWeatherLeapX = 400 + 3 * 16, kWeatherLeapY = 300 + 2 * 16;

TEST(WeatherEndToEnd, RainMusicFilmAndALeapByInput) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "weather"}), "");
  std::ofstream(session.ResourceRoot().parent_path() / "ZORAZ" / "GameSetting.ini") << "[ChineseTranslate]\nChineseType=1\n";
  constexpr int kMenu = 700, kCategory = kMenu + 60, kChosen = kCategory + 10, kConfirm = kChosen + 10,
                kYes = kConfirm + 15, kKept = kYes + 15;
  constexpr int kFilmMenu = kKept + 10, kFilm = kFilmMenu + 40, kFilmRunning = kFilm + 300, kFilmOver = kFilm + 1150;
  constexpr int kLeapKey = kFilmOver + 10, kLeapShown = kLeapKey + 10, kLeapClick = kLeapShown + 5, kRun = kLeapClick + 20;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, MenuTabX(6), kMenuTabY);
  Click(s, kMenu + 40, kWeatherMusicCellX, kWeatherMusicCellY);
  Click(s, kCategory, kWeatherCategoryX, kWeatherCategory2Y);
  Click(s, kConfirm, kWeatherConfirmX, kWeatherConfirmY);
  Click(s, kYes, kWeatherQuestionOkX, kWeatherQuestionOkY);
  PressSystemButton(s, kFilmMenu, kCommandMenuButton);
  Click(s, kFilmMenu + 20, MenuTabX(3), kMenuTabY);
  Click(s, kFilm - 5, kWeatherCastrateCellX, kWeatherCastrateCellY);
  Click(s, kFilmOver + 1, kCastrateCancelX, kCastrateCancelY);
  s << kFilmOver + 8 << " move " << kWeatherLeapX << ' ' << kWeatherLeapY << '\n';
  s << kLeapKey << " key " << kWeatherAltJ << " alt\n";
  Click(s, kLeapClick, kWeatherLeapX, kWeatherLeapY, 0);
  const fs::path rain = session.Work() / "rain.ppm", music = session.Work() / "music.ppm",
                 film = session.Work() / "film.ppm";
  const fs::path chosen = session.Work() / "chosen.txt", kept = session.Work() / "kept.txt",
                 running = session.Work() / "running.txt", over = session.Work() / "over.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kChosen) + ":" + music.string() + "," + std::to_string(kFilmRunning) + ":" +
                                  film.string() + "," + std::to_string(kLeapShown) + ":" + rain.string(),
                              std::to_string(kChosen) + ":" + chosen.string() + "," + std::to_string(kKept) + ":" +
                                  kept.string() + "," + std::to_string(kFilmRunning) + ":" + running.string() + "," +
                                  std::to_string(kFilmOver) + ":" + over.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  ASSERT_NE(report.find("weather: rain on the own map (188/64)"), std::string::npos) << report;

  // The music window with category 2 chosen; confirmed and answered yes, its tune is kept.
  const std::string whileChosen = ReadAll(chosen);
  EXPECT_NE(whileChosen.find("music window shown selected 2\n"), std::string::npos) << whileChosen;
  EXPECT_NE(whileChosen.find("weather kind 3 particles 400\n"), std::string::npos) << whileChosen;
  EXPECT_EQ(ComparePicture(music, "weather_music_window.ppm"), "");
  const std::string afterYes = ReadAll(kept);
  EXPECT_EQ(afterYes.find("music window shown"), std::string::npos) << afterYes;
  EXPECT_NE(afterYes.find("own music " + HexOf("bak001") + "\n"), std::string::npos) << afterYes;

  // The film runs modal, then ends in the castration window.
  const std::string filmRunning = ReadAll(running);
  EXPECT_NE(filmRunning.find("film 0 frame "), std::string::npos) << filmRunning;
  EXPECT_NE(filmRunning.find("modal window\n"), std::string::npos) << filmRunning;
  EXPECT_EQ(ComparePicture(film, "weather_film.ppm"), "");
  const std::string filmOver = ReadAll(over);
  EXPECT_EQ(filmOver.find("film 0 frame"), std::string::npos) << filmOver;
  EXPECT_NE(filmOver.find("modal window\n"), std::string::npos) << filmOver;

  // The rain over the map with the leap's reach round the own man; the click asks for the jump
  // from the own place (1200, 900) to the clicked map point (1248, 932).
  EXPECT_EQ(ComparePicture(rain, "weather_rain_and_leap.ppm"), "");
  EXPECT_NE(report.find("message 159 07B0048403E004A403"), std::string::npos) << report;
}

}  // namespace
}  // namespace xv
