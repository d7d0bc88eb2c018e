// The self-made art builder end to end, by mouse and typed text: the scene makes the character
// one who may build a fist art and lets the first set begin (182/18); the player picks the
// ordinary category and the fist type from the builder's lists, takes the self-challenge (0x96
// 0x0D, answered as won), picks the reference art, names the art and creates it; on the light
// stage he drags four lights into the slots, picks a sound and finishes (0x96 0x04).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "test_server/scene_self_made_arts.h"
#include "tools/play_session.h"

namespace xv {
namespace {

std::string ArtWorld(int frames) { return "kind0+" + std::to_string(frames); }

// Modes 1 and 2 stand at (280, 130): the list button at (213, 86), the list's rows from (44 + 5,
// 105 + 22), 20 apart; OK at (67, 135). Mode 3 stands at (280, 110): the list button at (223,
// 127), the list at (55, 145), the create button at (102, 259). The yes/no window's OK at (330,
// 289). The light stage's cells 1..4 at (84 i - 18, 204), its slots at (160 i - 40, 98), 80 x 80;
// its panel at (0, 380): the sound list button at (332, 18), its list at (164, 37); OK at (302,
// 66).
constexpr int kTypeListX = 280 + 213 + 8, kTypeListY = 130 + 86 + 10;
constexpr int kTypeRowX = 280 + 44 + 40, kTypeRowY = 130 + 105 + 22 + 8, kArtRowStep = 20;
constexpr int kTypeOkX = 280 + 67 + 24, kTypeOkY = 130 + 135 + 10;
constexpr int kArtListX = 280 + 223 + 8, kArtListY = 110 + 127 + 10;
constexpr int kArtRowX = 280 + 55 + 40, kArtRowY = 110 + 145 + 22 + 8;
constexpr int kCreateX = 280 + 102 + 45, kCreateY = 110 + 259 + 12;
constexpr int kArtYesX = 300 + 30 + 24, kArtYesY = 200 + 89 + 10;
constexpr int kSoundListX = 332 + 8, kSoundListY = 380 + 18 + 10;
constexpr int kSoundRowX = 164 + 40, kSoundRowY = 380 + 37 + 22 + 8;
constexpr int kFinishX = 302 + 24, kFinishY = 380 + 66 + 10;
constexpr int LightCellX(int i) { return 84 * i - 18 + 40; }
constexpr int kLightCellY = 204 + 40;
constexpr int LightSlotX(int i) { return 160 * i - 40 + 40; }
constexpr int kLightSlotY = 98 + 40;

void ArtClick(std::ostream& s, int frame, int x, int y) {
  s << ArtWorld(frame) << " move " << x << ' ' << y << '\n' << ArtWorld(frame + 5) << " click " << x << ' ' << y << '\n';
}

TEST(SelfMadeArtsEndToEnd, AFistArtIsBuiltByClicksTypedNameAndDraggedLights) {
  using namespace test_server::self_made_arts_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  // Mode 1: the ordinary category; mode 2: the fist (the fourth row).
  ArtClick(s, 80, kTypeListX, kTypeListY);
  ArtClick(s, 95, kTypeRowX, kTypeRowY);
  ArtClick(s, 110, kTypeOkX, kTypeOkY);
  ArtClick(s, 125, kTypeListX, kTypeListY);
  ArtClick(s, 140, kTypeRowX, kTypeRowY + 3 * kArtRowStep);
  ArtClick(s, 155, kTypeOkX, kTypeOkY);
  ArtClick(s, 175, kArtYesX, kArtYesY);
  // Mode 3: the fist art as reference, the name typed, created.
  ArtClick(s, 210, kArtListX, kArtListY);
  ArtClick(s, 225, kArtRowX, kArtRowY);
  s << ArtWorld(240) << " text 伏虎神拳\n";
  ArtClick(s, 260, kCreateX, kCreateY);
  // The light stage: four lights dragged into the four slots, then a sound.
  int frame = 290;
  for (int i = 1; i <= 4; ++i, frame += 25) {
    s << ArtWorld(frame) << " move " << LightCellX(i) << ' ' << kLightCellY << '\n'
      << ArtWorld(frame + 3) << " down " << LightCellX(i) << ' ' << kLightCellY << '\n'
      << ArtWorld(frame + 8) << " move " << (LightCellX(i) + LightSlotX(i)) / 2 << ' ' << (kLightCellY + kLightSlotY) / 2 << '\n'
      << ArtWorld(frame + 13) << " move " << LightSlotX(i) << ' ' << kLightSlotY << '\n'
      << ArtWorld(frame + 16) << " up " << LightSlotX(i) << ' ' << kLightSlotY << '\n';
  }
  ArtClick(s, 400, kSoundListX, kSoundListY);
  ArtClick(s, 415, kSoundRowX, kSoundRowY);
  ArtClick(s, 450, kFinishX, kFinishY);
  ArtClick(s, 470, kArtYesX, kArtYesY);
  const auto named = session.Work() / "named.ppm";
  const auto lights = session.Work() / "lights.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), 1100,
                              ArtWorld(255) + ":" + named.string() + "," + ArtWorld(440) + ":" + lights.string()),
            0)
      << session.ClientErrors();
  // The builder's settings with the reference art and the typed name; the light stage with its
  // four slots filled and the sound chosen.
  EXPECT_EQ(ComparePicture(named, "self_made_art_builder.ppm"), "");
  EXPECT_EQ(ComparePicture(lights, "self_made_art_lights.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"self-made-arts: the first set may begin (182/18)", "self-made-arts: the self-challenge (0x96 0x0D) type 11",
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
