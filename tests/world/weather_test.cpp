// The scene weather: snow by map, hour and switch, the map tables, building by kind and
// density, the fall with its wrap round the view, landing, and the bursts of kind 10.
#include <gtest/gtest.h>

#include "world/scene/weather_manager.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// Checks the scene weather at two levels. The scene functions choose it from map, hour and
// switches and act on one shared manager, which they may make, empty or free; that manager
// outlives a test, so the fixture resets it before and after. The particle tests use a manager of
// their own and step it by hand with frames of clock, view x, view y and a battle flag. In them
// SetBuildFrame comes before SetWeather, which builds the elements that Update then moves.
class WeatherTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetWeatherForTests();
  }
  void TearDown() override {
    ResetWeatherForTests();
    WorldTest::TearDown();
  }
  // Scene snow switched on and the clock at the double-hour.
  void SceneAt(std::uint16_t map, std::uint8_t doubleHour) {
    Scene().MapId = map;
    Scene().DoubleHour = doubleHour;
    Scene().WeatherEnabled = 1;
  }
};

TEST_F(WeatherTest, SceneSnowFollowsMapAndHour) {
  struct Case {
    std::uint16_t map;
    std::uint8_t hour;
    std::size_t particles;  // 0: no manager
  } cases[] = {
      {1000, 6, 400}, {9122, 6, 700}, {3305, 0, 200}, {1000, 2, 0}, {1001, 6, 0},
  };
  for (const Case& c : cases) {
    ResetWeatherForTests();
    // A manager exists before the update, so the null expected for 1000 at hour 2 and for 1001
    // shows that the update itself frees it where no snow falls.
    CreateWeatherManager();
    SceneAt(c.map, c.hour);
    UpdateSceneWeather(c.map);
    if (c.particles == 0) {
      EXPECT_EQ(WeatherManager(), nullptr) << c.map;
      continue;
    }
    ASSERT_NE(WeatherManager(), nullptr) << c.map;
    EXPECT_EQ(WeatherManager()->Kind(), 1) << c.map;
    EXPECT_EQ(WeatherManager()->Elements().size(), c.particles) << c.map;
  }
  // With the switch off the manager stays, emptied.
  SceneAt(1000, 6);
  // The last case left no manager, so this call has to make one before the switch goes off.
  UpdateSceneWeather(1000);
  Scene().WeatherEnabled = 0;
  UpdateSceneWeather(1000);
  ASSERT_NE(WeatherManager(), nullptr);
  EXPECT_EQ(WeatherManager()->Kind(), 0);
  EXPECT_TRUE(WeatherManager()->Elements().empty());
}

TEST_F(WeatherTest, DrawSwitchesSnowOffOutsideItsHoursButNotInAMiniGame) {
  SceneAt(1000, 6);
  UpdateSceneWeather(1000);
  TB_WeatherManager& weather = *WeatherManager();
  weather.HasWeather = 1;
  // Hour 2 is no snow hour. The mini game still keeps kind 1 through a draw, the tile map drops it
  // to 0, and hour 11 makes the next draw build all 400 particles again.
  Scene().DoubleHour = 2;
  Scene().SceneKind = kSceneMiniGame;
  weather.Draw();
  EXPECT_EQ(weather.Kind(), 1);
  Scene().SceneKind = kSceneTileMap;
  weather.Draw();
  EXPECT_EQ(weather.Kind(), 0);
  Scene().DoubleHour = 11;
  weather.Draw();
  EXPECT_EQ(weather.Kind(), 1);
  EXPECT_EQ(weather.Elements().size(), 400u);
}

// Permission hangs on map and kind together: 1000 refuses kind 2 but takes kind 5, while 1400
// takes kind 2.
TEST_F(WeatherTest, MapTables) {
  struct Case {
    std::uint16_t map;
    std::uint8_t kind;
    bool allowed;
  } cases[] = {{1000, 2, false}, {1400, 2, true}, {1000, 5, true}, {1001, 5, false}, {10109, 2, true}, {22007, 3, true}};
  for (const Case& c : cases) EXPECT_EQ(WeatherAllowedOnMap(c.map, c.kind), c.allowed) << c.map << " " << int(c.kind);
  EXPECT_EQ(MapWeatherDensity(1401), 3);
  EXPECT_EQ(MapWeatherDensity(22006), 2);
  EXPECT_EQ(MapWeatherDensity(1306), 1);
  EXPECT_EQ(MapWeatherDensity(1309), 0);
  for (std::uint8_t h = 0; h < 12; ++h) EXPECT_EQ(SnowHour(h), h == 0 || h == 1 || h == 5 || h == 6 || h == 7 || h == 11);
}

TEST_F(WeatherTest, BuildByKindAndDensity) {
  TB_WeatherManager weather;
  weather.SetBuildFrame({5000, 0, 0, false});
  weather.SetWeather(3, 2);
  EXPECT_EQ(weather.Elements().size(), 400u);
  // Exact equality holds because the wave of kind 3 is flat; kind 4 has a computed wave that peaks
  // at entry 250 and is back at zero by 500, hence the tolerance there.
  EXPECT_EQ(weather.WaveTable()[250], 1.0);
  // A density outside 1..3 changes the kind and nothing else.
  weather.SetWeather(1, 4);
  EXPECT_EQ(weather.Kind(), 1);
  EXPECT_EQ(weather.Elements().size(), 400u);
  // The manager's kind and that of its elements can thus differ until a valid density rebuilds
  // them.
  EXPECT_EQ(weather.Elements()[0].Kind, 3);
  weather.SetWeather(4, 1);
  EXPECT_EQ(weather.Elements().size(), 8u);
  EXPECT_NEAR(weather.WaveTable()[250], 1.0, 1e-12);
  EXPECT_NEAR(weather.WaveTable()[500], 0.0, 1e-12);
  for (const TB_WeatherElement& e : weather.Elements()) {
    EXPECT_LT(e.Variant, 2);  // density 1 uses the first two variants only
    EXPECT_GE(e.CycleTime, 600);
    EXPECT_LT(e.CycleTime, 4600);
  }
  // Kind 10 is built even with density 9, where kind 1 left the elements alone at 4. Its 200
  // particles stay inactive until a burst.
  weather.SetWeather(10, 9);
  EXPECT_EQ(weather.Elements().size(), 200u);
  EXPECT_EQ(weather.Elements()[150].Active, 0);
  weather.SetWeather(0, 2);
  EXPECT_TRUE(weather.Elements().empty());
}

TEST_F(WeatherTest, ParticlesFallWrapAndLand) {
  TB_WeatherManager weather;
  weather.SetBuildFrame({5000, 400, 300, false});
  int scripted = 1;
  // The generator reads the variable by reference, so changing it later steers the landing without
  // a rebuild, which could invalidate the element reference taken below.
  weather.SetRandomSource([&](std::int32_t) { return scripted; });
  weather.SetWeather(3, 3);
  TB_WeatherElement& e = weather.Elements()[0];
  // At 1001 right of the view's x the particle is past the wrap limit and moves 1200 left: 1401
  // becomes 201, which is 199 left of the view.
  e.BaseX = 400 + 1001;
  e.BaseY = 300;
  e.Variant = 4;
  e.Fall = 100;
  e.Swing = 10;
  e.CycleTime = 200;
  e.CycleStart = 5000;
  // Half of the 200 cycle has passed, so half of the fall of 100 is added to the base height: 300
  // + 50.
  weather.Update({5100, 400, 300, false});
  EXPECT_EQ(e.BaseX, 400 - 199);
  EXPECT_EQ(e.X, 400 - 199 + 10);  // the flat wave swings the full width
  EXPECT_EQ(e.Y, 300 + 50);
  // Below the landing height it lands only when the generator says 0.
  e.BaseY = 300 + 450;
  e.CycleStart = 5100;
  weather.Update({5110, 400, 300, false});
  EXPECT_EQ(e.Landed, 0);
  scripted = 0;
  weather.Update({5120, 400, 300, false});
  EXPECT_EQ(e.Landed, 1);
  // Landing restarts the cycle clock, so the landing frames are timed from 5120 and not from the
  // start of the fall.
  EXPECT_EQ(e.CycleStart, 5120u);
  // The landing frames, then a new start above the view.
  e.FramePeriod = 1000;
  weather.Update({5120 + 600, 400, 300, false});
  EXPECT_EQ(e.Frame, 2);
  // One tick past the frame period of 1000 ends the landing.
  weather.Update({5120 + 1001, 400, 300, false});
  EXPECT_EQ(e.Landed, 0);
  EXPECT_EQ(e.Frame, 0);
  EXPECT_EQ(e.Y, 300);
}

TEST_F(WeatherTest, ABattleOnTheHastenedFieldsShortensLongCycles) {
  TB_WeatherManager weather;
  weather.SetBuildFrame({5000, 0, 0, false});
  weather.SetWeather(1, 1);
  TB_WeatherElement& e = weather.Elements()[0];
  e.CycleTime = 3400;
  weather.Update({5001, 0, 0, true});
  EXPECT_EQ(e.CycleTime, 400);
  // The flag stays set from frame to frame, so the cut must not repeat: taking 3000 off again
  // would turn 400 into -2600.
  weather.Update({5002, 0, 0, true});
  EXPECT_EQ(e.CycleTime, 400);
}

TEST_F(WeatherTest, BurstStartsItsGroupOnly) {
  TB_WeatherManager weather;
  weather.SetBuildFrame({5000, 0, 0, false});
  weather.SetWeather(10, 2);
  // Group 2 is the second hundred of the 200 particles, indices 100 to 199; they start at or right
  // of x 325 and at or above y 287.
  weather.Burst(2, 325, 287);
  for (std::size_t i = 0; i < weather.Elements().size(); ++i) {
    const TB_WeatherElement& e = weather.Elements()[i];
    EXPECT_EQ(e.Active, i >= 100 ? 1 : 0) << i;
    if (i >= 100) {
      EXPECT_GE(e.BaseX, 325);
      EXPECT_LE(e.BaseY, 287);
    }
  }
  // Another kind bursts nothing.
  weather.SetWeather(1, 2);
  weather.Burst(1, 0, 0);
  for (const TB_WeatherElement& e : weather.Elements()) EXPECT_EQ(e.Active, 0);
}

TEST_F(WeatherTest, SceneChangeKeepsTheAnnouncedWeatherWhereTheMapShowsIt) {
  Scene().MapId = 1001;
  CreateWeatherManager();
  AnnouncedWeather() = {3, 2};
  Scene().ThunderOn = 1;
  ChangeSceneWeather(1000);
  EXPECT_EQ(WeatherManager()->Kind(), 3);
  EXPECT_EQ(Scene().ThunderTick, FrameClock);
  ChangeSceneWeather(1001);
  EXPECT_EQ(WeatherManager()->Kind(), 0);
  EXPECT_EQ(Scene().ThunderTick, 0u);
  // A battle's weather is left alone.
  Scene().BattleWeather = 1;
  // The same call gave kind 3 above, so the 0 that stays comes from the battle mark alone.
  ChangeSceneWeather(1000);
  EXPECT_EQ(WeatherManager()->Kind(), 0);
}

TEST_F(WeatherTest, ThePictureScenesOfTheSnowCharmSnowHardAndGiveTheSwitchBackAfter) {
  struct Case {
    std::uint16_t map;
    bool charm;
    std::uint8_t enabled, saved;      // before
    std::uint8_t enabledAfter, savedAfter;
    int kind;  // -1: no manager
  };
  // The saved value is 0 for nothing saved, 1 for a switch that was on and 2 for one that was off,
  // so an off switch can be told from none. It shares its field with the battle mark that holds
  // ChangeSceneWeather back.
  const Case cases[] = {
      {10804, true, 1, 0, 1, 1, 1},
      {10852, true, 0, 0, 1, 2, 1},
      // Leaving the charm's maps: the saved switch comes back and the map's own snow follows it.
      {1000, false, 1, 2, 0, 0, 0},
      {1000, false, 1, 1, 1, 0, 1},
      // Nothing saved, or the charm not held: nothing changes.
      {10804, false, 1, 0, 1, 0, -1},
      {10853, true, 1, 0, 1, 0, -1},
  };
  for (const Case& c : cases) {
    ResetWeatherForTests();
    SceneAt(c.map, 6);
    Scene().WeatherEnabled = c.enabled;
    Scene().BattleWeather = c.saved;
    // A saved switch means the charm's snow was running, so its manager has to be there for the
    // leaving cases.
    if (c.saved != 0) CreateWeatherManager();
    LoadSceneWeather(c.map, c.charm);
    EXPECT_EQ(Scene().WeatherEnabled, c.enabledAfter) << c.map << " " << c.charm;
    EXPECT_EQ(Scene().BattleWeather, c.savedAfter) << c.map << " " << c.charm;
    if (c.kind < 0) {
      EXPECT_EQ(WeatherManager(), nullptr) << c.map;
      continue;
    }
    ASSERT_NE(WeatherManager(), nullptr) << c.map;
    EXPECT_EQ(WeatherManager()->Kind(), c.kind) << c.map;
  }
  // The charm's snow is of density 3.
  ResetWeatherForTests();
  // Hour 2 is no snow hour, so the 700 particles also show that the charm's snow ignores the hour.
  SceneAt(10804, 2);
  LoadSceneWeather(10804, true);
  EXPECT_EQ(WeatherManager()->Elements().size(), 700u);
}

}  // namespace
}  // namespace xv::test
