#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "resources/pixel_routines.h"
#include "resources/qe_plain_pic.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "support/world/recording_man_painter.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/scene/scene_light_tables.h"
#include "world/scene/weather_manager.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

constexpr std::uint32_t kUnit = 75000;

class SceneLightTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Scene().MapId = 1000;
    Scene().SceneKind = kSceneTileMap;
  }
  void TearDown() override {
    DestroyScreenPictures();
    ResetSoundForTests();
    WorldTest::TearDown();
  }

  // The clock at a double-hour's step; for steps 0 and 7 the unit's edge lies `edgeOffset` ms
  // from now (before now for step 0, after now for step 7).
  void At(std::uint8_t hour, std::uint8_t step, std::int64_t edgeOffset = 0) {
    Scene().DoubleHour = hour;
    Scene().DoubleHourStep = step;
    Scene().StepEdgeTick = static_cast<std::uint32_t>(FrameClock + edgeOffset);
  }

  // Random numbers taken from the front of `randoms`; counts the draws.
  void FixRandom() {
    Scene().SetRandomSource([this](std::uint32_t n) {
      ++draws;
      EXPECT_EQ(n, 300u);
      const std::uint32_t v = randoms.empty() ? 0 : randoms.front();
      if (!randoms.empty()) randoms.pop_front();
      return v;
    });
  }

  void StartStorm() {
    Scene().ThunderOn = 1;
    Scene().ThunderTick = FrameClock;
    Scene().ThunderSteps = 0;
  }

  std::deque<std::uint32_t> randoms;
  int draws = 0;
};

TEST_F(SceneLightTest, TheTablesAgreeWithTheirPackedTints) {
  for (const DayLightEntry& e : DayLightTable)
    EXPECT_EQ(e.Packed, (e.Red << 11) | (e.Green << 5) | e.Blue) << e.Level;
  EXPECT_EQ(LitMaps.front(), 4);
  EXPECT_EQ(LitMaps.back(), 22000);
  EXPECT_TRUE(InLitMaps(1205));
  EXPECT_TRUE(InLitMaps(10706));
  EXPECT_FALSE(InLitMaps(1206));
  EXPECT_FALSE(InLitMaps(21001));  // the home lots are lit by their range, not the table
}

TEST_F(SceneLightTest, LightOfTheDoubleHourBlendsAcrossItsEdges) {
  const struct {
    std::uint8_t hour, step;
    std::int64_t edge;
    std::uint32_t level, tint;
  } cases[] = {
      {0, 0, 0, 24, 0x0045},                 // midnight: the mean of 11 and 0, tint (0, 2, 5)
      {0, 0, -37500, 23, 0x0045},            // a quarter of the way: (22 x 3 + 26) / 4, green 2.75
      {0, 0, -static_cast<std::int64_t>(kUnit), 22, 0x0065},  // end of step 0: entry 0
      {0, 0, -200000, 22, 0x0065},           // a late frame counts as the end
      {6, 1, 0, 72, 0},
      {6, 3, 0, 72, 0},
      {6, 6, 0, 72, 0},
      {9, 4, 0, 58, 0x0800},
      {7, 7, kUnit, 68, 0},                  // start of step 7: entry 7 still
      {7, 7, 37500, 67, 0},                  // (64 + 68 x 3) / 4, red 0.5
      {7, 7, 0, 66, 0x0800},                 // at the edge: the mean of 7 and 8, red 1
      {7, 7, -1000, 66, 0x0800},             // past the edge: the same
      {8, 0, 0, 66, 0x0800},                 // ... and the next double-hour takes it up
      {11, 7, 0, 24, 0x0045},                // 11 blends into 0 across midnight
      {11, 7, 200000, 26, 0x0045},
  };
  for (const auto& c : cases) {
    At(c.hour, c.step, c.edge);
    Scene().UpdateLight();
    EXPECT_EQ(Scene().LightLevel, c.level) << int(c.hour) << "/" << int(c.step) << " " << c.edge;
    EXPECT_EQ(Scene().LightTint, c.tint) << int(c.hour) << "/" << int(c.step) << " " << c.edge;
  }
}

TEST_F(SceneLightTest, OnlyLitMapsTakeTheDayLight) {
  const struct {
    std::uint16_t map;
    std::uint8_t kind;
    bool lit;
  } cases[] = {
      {1000, kSceneTileMap, true},   {9605, kSceneTileMap, false},  // zone maps never, whatever the kind
      {1801, kScenePicture, false},  {2208, kScenePicture, true},   {1305, kScenePicture, true},
      {9601, kSceneZoneMap, false},  {9613, kSceneZoneMap, false},  {9614, kSceneZoneMap, false},
      {21000, kScenePicture, true},  {22999, kScenePicture, true},  {23105, kSceneHouse, false},
      {1000, kSceneDice, false},     {1000, kSceneZoneEditor, false}, {2208, kSceneDice, false},
      {1000, kSceneMiniGame, false}, {2208, kSceneMiniGame, true},
      {1000, kSceneBattle, false},   {2208, kSceneBattle, true},
  };
  for (const auto& c : cases) {
    Scene().MapId = c.map;
    Scene().SceneKind = c.kind;
    for (std::uint8_t hour : {0, 6, 8}) {
      At(hour, 3);
      Scene().LightTint = 0x1234;
      Scene().UpdateLight();
      const DayLightEntry& e = DayLightTable[hour];
      EXPECT_EQ(Scene().LightLevel, c.lit ? e.Level : 64u) << c.map << " kind " << int(c.kind);
      EXPECT_EQ(Scene().LightTint, c.lit ? e.Packed : 0u) << c.map << " kind " << int(c.kind);
    }
  }
}

// A running battle of kind 5 and the shipbuilding scene take no day light; the battles of kinds
// 11, 13, 15 and 19, and those of kind 12 on the zone maps 9601..9603, keep the light buffer
// neutral although their level follows the day.
TEST_F(SceneLightTest, TheRunningBattleAndTheShipBuildingTakeTheirOwnLight) {
  std::optional<std::pair<std::uint8_t, std::int32_t>> battle;
  bool dock = false;
  SceneHookSet().runningBattle = [&] { return battle; };
  SceneHookSet().shipBuildingExists = [&] { return dock; };
  const DayLightEntry& night = DayLightTable[0];
  const struct {
    std::uint8_t kind;
    std::optional<std::pair<std::uint8_t, std::int32_t>> battle;
    bool dock;
    std::uint32_t level;
    std::uint32_t buffer;
  } cases[] = {
      {kSceneBattle, std::pair{5, 0}, false, 64, 64},
      {kSceneBattle, std::pair{3, 0}, false, night.Level, night.Level},
      {kSceneBattle, std::pair{13, 0}, false, night.Level, 64},
      {kSceneBattle, std::pair{12, 9602}, false, night.Level, 64},
      {kSceneBattle, std::pair{12, 9604}, false, night.Level, night.Level},
      {kSceneShipInterior, std::nullopt, true, 64, 64},
      {kSceneShipInterior, std::nullopt, false, night.Level, night.Level},
  };
  Scene().MapId = 2208;  // a picture scene that takes the day light
  for (const auto& c : cases) {
    battle = c.battle;
    dock = c.dock;
    Scene().SceneKind = c.kind;
    At(0, 3);
    Scene().UpdateLight();
    EXPECT_EQ(Scene().LightLevel, c.level) << int{c.kind} << " battle " << (c.battle ? c.battle->first : 0);
    EXPECT_EQ(Scene().LightBufferFill(0).value, c.buffer) << int{c.kind} << " battle " << (c.battle ? c.battle->first : 0);
  }
}

TEST_F(SceneLightTest, ADoubleHourOutsideTheDayChangesNothing) {
  At(6, 3);
  Scene().UpdateLight();
  Scene().DoubleHour = 12;
  EXPECT_THROW(Scene().UpdateLight(), RangeError);
  EXPECT_EQ(Scene().LightLevel, 72u);
}

TEST_F(SceneLightTest, AThunderFlashShowsLevel78WithThePreviousTint) {
  FixRandom();
  At(0, 3);
  Scene().UpdateLight();  // night: 22 with its blue tint
  StartStorm();
  const std::uint32_t start = FrameClock;

  FrameClock += 20;
  randoms = {0};  // r = 1: 20 ms is more
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 78u);
  EXPECT_EQ(Scene().LightTint, 0x0065u);
  EXPECT_EQ(Scene().ThunderTick, start);  // not yet 301 ms
  EXPECT_EQ(Scene().ThunderSteps, 0);

  FrameClock += 20;
  randoms = {299};  // r = 300: 40 ms is not more, a flicker step with the day light
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 22u);
  EXPECT_EQ(Scene().ThunderTick, FrameClock);
  EXPECT_EQ(Scene().ThunderSteps, 1);

  FrameClock += 300;
  randoms = {299};  // exactly r: no flash
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 22u);
  EXPECT_EQ(Scene().ThunderSteps, 2);

  FrameClock += 301;
  randoms = {299};  // a flash that also restarts the count from now
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 78u);
  EXPECT_EQ(Scene().ThunderTick, FrameClock);
  EXPECT_EQ(Scene().ThunderSteps, 2);
  EXPECT_EQ(draws, 4);
}

TEST_F(SceneLightTest, NoFlickerWithoutARunningStorm) {
  FixRandom();
  At(6, 3);
  Scene().ThunderOn = 1;
  Scene().ThunderTick = 0;
  FrameClock += 1000;
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 72u);
  Scene().ThunderOn = 0;
  Scene().ThunderTick = FrameClock - 1000;
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 72u);
  EXPECT_EQ(draws, 0);
}

TEST_F(SceneLightTest, AfterThirtyStepsTheStormPausesAndStartsAgainWithThunder) {
  ResetSoundForTests();
  CreateSoundForm({}, nullptr, {.frameTick = [] { return FrameClock; }});
  SoundForm()->ToggleSound();
  FixRandom();
  At(6, 3);
  StartStorm();
  Scene().ThunderSteps = 30;
  const std::uint32_t last = FrameClock;

  FrameClock = last + 38000;
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 72u);
  EXPECT_EQ(Scene().ThunderTick, last);
  EXPECT_EQ(LastSoundName(), "");

  FrameClock = last + 38001;
  Scene().UpdateLight();
  EXPECT_EQ(Scene().LightLevel, 72u);  // the light is the day's in that frame too
  EXPECT_EQ(LastSoundName(), "LIGHTEN");
  EXPECT_EQ(Scene().ThunderTick, FrameClock);
  EXPECT_EQ(Scene().ThunderSteps, 0);
  EXPECT_EQ(draws, 0);  // the pause draws no random numbers

  FrameClock += 20;
  randoms = {0};
  Scene().UpdateLight();  // the new burst flickers
  EXPECT_EQ(Scene().LightLevel, 78u);
}

TEST_F(SceneLightTest, TheTickLightsTheFrameAfterTheClock) {
  Scene().SetClock(8 * 6 + 3);  // double-hour 6, step 3
  Scene().LightLevel = 0;
  Scene().SceChanging = 1;
  Scene().SceChangingTick = FrameClock;
  Scene().Tick();
  EXPECT_EQ(Scene().LightLevel, 0u);  // the tick waits for the go-ahead
  Scene().SceChanging = 0;
  Scene().Tick();
  EXPECT_EQ(Scene().LightLevel, 72u);
  Scene().SetClock(8 * 6 + 7);  // step 7 began 225,000 ms ago by the quarters; it ends in 75,000
  FrameClock += kUnit / 2;
  Scene().Tick();
  EXPECT_EQ(Scene().DoubleHourStep, 7);
  EXPECT_EQ(Scene().LightLevel, 71u);  // a quarter of the way to the edge's mean: (68 + 72 x 3) / 4
}

TEST_F(SceneLightTest, DrawFillsTheLightBufferWithTheLevel) {
  CreateScreenPictures();
  const struct {
    std::uint8_t kind;
    std::uint32_t level;
    std::uint16_t expected;
  } cases[] = {
      {kSceneTileMap, 48, 48},        {kScenePicture, 22, 22},       {kSceneBattle, 30, 30},
      {kSceneMiniGame, 22, 64},       {kSceneLightStage, 22, 64},    {kSceneLightBuilder, 22, 64},
      {kSceneZoneMap, 0x10030, 0x30},  // taken as a 16-bit value
  };
  for (const auto& c : cases) {
    Scene().SceneKind = c.kind;
    Scene().LightLevel = c.level;
    ScreenPic2().Pixel(0, 0) = 1;
    ScreenPic2().Pixel(799, 599) = 1;
    Scene().Draw();
    const std::uint16_t* light = ScreenPic2().Pixels();
    const bool all = std::all_of(light, light + 800 * 600, [&](std::uint16_t v) { return v == c.expected; });
    EXPECT_TRUE(all) << "kind " << int(c.kind);
  }
}

// Under the light: a battle's frame with the weather kept for it, a map's frame with the arrows
// and the trap that fly over it.
TEST_F(SceneLightTest, TheBattlesKeptWeatherAndTheMapsVolleysAreDrawnUnderTheLight) {
  CreateScreenPictures();
  TB_WeatherManager& weather = CreateWeatherManager();
  int volleys = 0, battles = 0;
  SceneHookSet().drawSceneVolleys = [&](std::int32_t, std::int32_t) { ++volleys; };
  SceneHookSet().drawBattleFrame = [&] { ++battles; };
  const struct {
    std::uint8_t kind;
    std::uint8_t battleWeather;
    std::uint32_t weatherFrames;
    int volleys;
  } cases[] = {
      {kSceneBattle, 0, 0, 0}, {kSceneBattle, 1, 1, 0}, {kSceneTileMap, 0, 1, 1}, {kSceneHouse, 0, 1, 1},
      {kSceneSeaZoneEditor, 0, 1, 1}, {kSceneMiniGame, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Scene().SceneKind = c.kind;
    Scene().BattleWeather = c.battleWeather;
    const std::uint32_t before = weather.DrawnFrames();
    volleys = 0;
    Scene().Draw();
    Scene().DrawAfter();
    EXPECT_EQ(weather.DrawnFrames() - before, c.weatherFrames) << int{c.kind};
    EXPECT_EQ(volleys, c.volleys) << int{c.kind};
  }
  EXPECT_EQ(battles, 2);
  FreeWeatherManager();
}

// The man under the mouse shows his names over the light, the names option off though it is.
TEST_F(SceneLightTest, TheHoveredMansNamesAreDrawnAfterTheLight) {
  RecordingManPainter painter;
  SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  Own().SetName("Hovered");
  const std::string name(Own().GetDisplayName());
  ASSERT_FALSE(name.empty());
  const auto named = [&] {
    return std::count_if(painter.calls.begin(), painter.calls.end(),
                         [&](const PaintedCall& c) { return c.what == "text" && c.text == name; });
  };
  Scene().DrawAfter();
  EXPECT_EQ(named(), 0) << "nothing under the mouse";
  MenuHandler()->Hit = &Own();
  Scene().DrawAfter();
  EXPECT_EQ(named(), 1);
  MenuHandler()->Hit = nullptr;
  SetMenuHandler(nullptr);
}

// With the show-names option off the NPC, the monster or the child under the mouse is still
// named; a child keeps the label the label pass would give it (its seat in the cart view while
// it follows, else the ground label, which a child with a cart does not show).
TEST_F(SceneLightTest, TheHoveredNpcMonsterAndChildAreNamedWithTheNamesOptionOff) {
  RecordingManPainter painter;
  SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  MapView()->OriginX = MapView()->OriginY = 0;
  const NamedFolk folk = AddNamedFolk();
  Tqe_NPC& npc = folk.npc;
  Tqe_Hunter& hunter = folk.hunter;
  TOds_ChildMan& child = folk.child;
  const auto drawnAtY = [&](HitObject* hit, const std::string& text) {
    painter.calls.clear();
    MenuHandler()->Hit = hit;
    Scene().DrawAfter();
    std::vector<std::int32_t> ys;
    for (const PaintedCall& c : painter.calls)
      if (c.what == "text" && c.text == text) ys.push_back(c.y);
    return ys;
  };
  EXPECT_EQ(drawnAtY(&npc, "Keeper").size(), 1u);
  EXPECT_EQ(drawnAtY(&hunter, "Wolf").size(), 1u);
  EXPECT_EQ(drawnAtY(&child, "Kid"), std::vector<std::int32_t>{250});
  TheCharacterHooks().cartViewActive = [] { return true; };
  struct Case {
    std::int32_t cartId;
    std::uint8_t activity;
    std::vector<std::int32_t> ys;  // 340 - 118 + 18 seated, + 28 on the ground
  } cases[] = {{600, 0, {240}}, {0, 1, {250}}, {600, 1, {}}};
  for (const Case& c : cases) {
    child.CartId = c.cartId;
    child.Activity = c.activity;
    EXPECT_EQ(drawnAtY(&child, "Kid"), c.ys) << c.cartId << " " << int{c.activity};
  }
  TheCharacterHooks().cartViewActive = nullptr;
  MenuHandler()->Hit = nullptr;
  SetMenuHandler(nullptr);
}

TEST_F(SceneLightTest, AFaintedOwnCharacterSeesTheDitheredLight) {
  Tqe_PlainPic buffer;
  buffer.SetSize(800, 600);
  std::vector<std::uint16_t> expected(800 * 600);
  FillRowsDither800(expected.data(), 72, 600);
  Scene().LightLevel = 72;
  Scene().FillLightBuffer(buffer, 1);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.Pixels()));
  EXPECT_NE(buffer.Pixel(1, 0), 72);

  Scene().SceneKind = kSceneMiniGame;  // a mini-game stays neutral even so
  Scene().FillLightBuffer(buffer, 1);
  EXPECT_EQ(buffer.Pixel(3, 2), 64);
  EXPECT_EQ(buffer.Pixel(1, 0), 64);
}

TEST_F(SceneLightTest, TheDrawnLightDithersWhileTheOwnCharacterIsDazed) {
  CreateScreenPictures();
  Scene().LightLevel = 72;
  Role()->Status[9] = 31;
  Scene().Draw();
  EXPECT_NE(ScreenPic2().Pixel(1, 0), 72);
  Role()->Status[9] = 0;
  Scene().Draw();
  EXPECT_EQ(ScreenPic2().Pixel(1, 0), 72);
}

TEST_F(SceneLightTest, ALightBufferOfAnotherSizeIsRefused) {
  Tqe_PlainPic small;
  small.SetSize(800, 599);
  EXPECT_THROW(Scene().FillLightBuffer(small, 0), GameError);
  Tqe_PlainPic wide;
  wide.SetSize(801, 600);
  EXPECT_THROW(Scene().FillLightBuffer(wide, 0), GameError);
  Tqe_PlainPic empty;
  EXPECT_THROW(Scene().FillLightBuffer(empty, 0), GameError);
  Scene().Draw();  // without the screen pictures there is nothing to light
}

}  // namespace
}  // namespace xv::test
