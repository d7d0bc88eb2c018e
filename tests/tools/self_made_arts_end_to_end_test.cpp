// The practice book and the self-made art builder end to end, by mouse and typed text: the
// player uses the scene's practice book from the bag (0x9E 0x31, answered by a yield 189/19),
// and spends the next press on leaving the practice cursor; the scene then makes
// the character one who may build a fist art and lets the first set begin (182/18); he picks the
// ordinary category and the fist type from the builder's lists, takes the self-challenge (0x96
// 0x0D, answered as won), picks the reference art, names the art and creates it; on the light
// stage he drags four lights into the slots, picks a sound and finishes (0x96 0x04).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_self_made_arts.h"
#include "tools/play_session.h"
#include "tools/self_made_art_steps.h"

namespace xv {
namespace {

std::string ArtWorld(int frames) { return "kind0+" + std::to_string(frames); }

// The inventory's tab 3 and its first cell.
constexpr int kBookTab3X = 356, kBookTab3Y = 179, kBookCellX = 249, kBookCellY = 211;

TEST(SelfMadeArtsEndToEnd, AFistArtIsBuiltByClicksTypedNameAndDraggedLights) {
  using namespace test_server::self_made_arts_scene;
  using namespace xv::literals;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  // The book from the bag, which hides the bag; the practice cursor takes the next press.
  const auto press = [&s](int frame, int x, int y, const char* how) {
    s << ArtWorld(frame) << " move " << x << ' ' << y << '\n' << ArtWorld(frame + 5) << ' ' << how << ' ' << x << ' ' << y << '\n';
  };
  press(30, kSystemButtonX, kSystemButtonY[kInventoryButton], "click");
  press(50, kBookTab3X, kBookTab3Y, "click");
  press(70, kBookCellX, kBookCellY, "rclick");
  press(95, 400, 300, "click");
  constexpr int kStart = 170;
  const FistArtSteps steps{[](int frames) { return ArtWorld(kStart + frames); }};
  steps.Write(s);
  const auto named = session.Work() / "named.ppm";
  const auto lights = session.Work() / "lights.ppm";
  const auto practised = session.Work() / "practised.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 1100,
                              ArtWorld(kStart + FistArtSteps::kNamedFrame) + ":" + named.string() + "," +
                                  ArtWorld(kStart + FistArtSteps::kLightsFrame) + ":" + lights.string(),
                              ArtWorld(kStart) + ":" + practised.string()),
            0)
      << session.ClientErrors();
  // The yield was noted, and the practice cursor has let the mouse go.
  const std::string afterPractice = ReadAll(practised);
  EXPECT_NE(afterPractice.find("note " + HexOf(Bytes("得到 "_gbk) + Bytes("修练所得"_gbk))), std::string::npos) << afterPractice;
  EXPECT_EQ(afterPractice.find("cursor kind "), std::string::npos) << afterPractice;
  // The builder's settings with the reference art and the typed name; the light stage with its
  // four slots filled and the sound chosen.
  EXPECT_EQ(ComparePicture(named, "self_made_art_builder.ppm"), "");
  EXPECT_EQ(ComparePicture(lights, "self_made_art_lights.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"self-made-arts: the practice book given (36)",
                           "self-made-arts: the book practice of life skill 0 upper 0 (0x9E 0x31)",
                           "self-made-arts: the practice yields an item (189/19)", "self-made-arts: the first set may begin (182/18)",
                           "self-made-arts: the self-challenge (0x96 0x0D) type 11",
                           "self-made-arts: the self-challenge won (182/7)",
                           "self-made-arts: the art finished (0x96 0x04) reference 1027 type 11 lights 1 2 3 4 sound 1 name bytes 8",
                           "self-made-arts: the art made (182/4)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(report.find("0x96 0x0A"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
