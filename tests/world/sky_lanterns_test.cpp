// Sky lanterns: the table's slots and high-water mark, a lantern's flight through its three
// phases to its end, and what is drawn by setting, map and scene kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world/recording_man_painter.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

// The lanterns are added on this map, and SkyFrame uses it as the own map by default.
constexpr std::uint16_t kSkyMap = 1300;

// Takes the time first because nearly every call changes it; the LanternScene it fills has another
// order: kind, map, shown, time.
LanternScene SkyFrame(std::uint32_t now, bool shown = true, std::uint8_t kind = 0, std::uint16_t map = kSkyMap) {
  return LanternScene{kind, map, shown, now};
}

TEST(SkyLanterns, SlotsFillUpToTheMarkAndTheFullTableReplacesSlotZero) {
  Tny_AirLightManager table;
  EXPECT_EQ(table.Add("a", 40497, kSkyMap, 0, 0, 0, "", 0), 0);
  EXPECT_EQ(table.HighWaterMark(), 1);
  for (int i = 1; i <= 4; ++i) table.Add("b", 40497, kSkyMap, static_cast<std::uint32_t>(i), 0, 0, "", 0);
  // Slot 3's lantern goes out first: started long before the others.
  table.LanternAt(3)->StartTick = 0;
  // Start 0 and lifetime 10 make this lantern overdue at tick 11, while its neighbours keep their
  // normal lifetime.
  table.LanternAt(3)->Lifetime = 10;
  table.UpdateAll(0, 0, SkyFrame(11, false));
  EXPECT_EQ(table.LanternAt(3), nullptr);
  EXPECT_NE(table.LanternAt(4), nullptr);
  // The freed slot is used before a new one is opened, so the mark stays at 5.
  EXPECT_EQ(table.Add("c", 40497, kSkyMap, 12, 0, 0, "", 0), 3);
  EXPECT_EQ(table.HighWaterMark(), 5);

  Tny_AirLightManager full;
  for (int i = 0; i < 1999; ++i) full.Add("d", 40497, kSkyMap, 0, 0, 0, "", 0);
  EXPECT_EQ(full.HighWaterMark(), 1999);
  // The last slot, 1999, is filled without raising the mark. With no slot free after that, the
  // next Add overwrites slot 0 instead of failing.
  EXPECT_EQ(full.Add("e", 40498, kSkyMap, 0, 0, 0, "", 0), 1999);
  EXPECT_EQ(full.HighWaterMark(), 1999);
  EXPECT_EQ(full.Add("f", 40499, kSkyMap, 0, 0, 0, "", 0), 0);
  EXPECT_EQ(full.LanternAt(0)->Name, "f");
  EXPECT_EQ(full.LanternAt(0)->Figure, 42004u);
}

TEST(SkyLanterns, RisesHoversRisesAwayAndGoesOutAfterItsLifetime) {
  // The painter is never passed to the table: constructing it is enough for drawing calls to be
  // recorded.
  RecordingManPainter painter;
  Tny_AirLightManager table;
  table.Add("n", 40497, kSkyMap, 1000, 500, 400, "", 0);
  Tny_AirLight& lantern = *table.LanternAt(0);
  EXPECT_EQ(lantern.Lifetime, 50000u);
  EXPECT_EQ(lantern.FrameInterval, 160u);
  std::uint32_t now = 1000;
  std::vector<std::uint32_t> shadows;
  // Each update is one step up by one pixel, whatever the time between updates. The 251st step
  // ends the first rise and starts the hover.
  for (int frame = 0; frame < 251; ++frame) {
    table.UpdateAll(0, 0, SkyFrame(now += 20, false));
    shadows.push_back(lantern.ShadowFigure);
  }
  EXPECT_EQ(lantern.RiseSteps, 251);
  EXPECT_EQ(lantern.Phase, 2);
  // Entry i holds the shadow after step i + 1, so 148 and 149 are the two sides of the change at
  // step 150.
  EXPECT_EQ(shadows[148], 66002u);  // step 149
  EXPECT_EQ(shadows[149], 66003u);  // step 150
  EXPECT_EQ(lantern.BodyY, 400 - 251);
  // The shadow stays on the ground, 90 below the starting height of 400, while the body climbs.
  EXPECT_EQ(lantern.ShadowY, 490);
  table.UpdateAll(0, 0, SkyFrame(lantern.HoverStart + 10000, false));
  EXPECT_EQ(lantern.Phase, 2);
  EXPECT_EQ(lantern.ShadowFigure, 66003u);
  // The hover ends only once more than 10000 ms have passed. This update just switches the phase;
  // the next one takes step 252 and changes the shadow.
  table.UpdateAll(0, 0, SkyFrame(lantern.HoverStart + 10001, false));
  EXPECT_EQ(lantern.Phase, 3);
  table.UpdateAll(0, 0, SkyFrame(lantern.HoverStart + 10002, false));
  EXPECT_EQ(lantern.RiseSteps, 252);
  EXPECT_EQ(lantern.ShadowFigure, 66004u);
  EXPECT_LE(lantern.Frame, 6);
  // Age counts from the start tick 1000, and a lantern aged exactly 50000 is still kept. After the
  // next update the slot is empty, so the reference taken above must not be used any more.
  table.UpdateAll(0, 0, SkyFrame(1000 + 50000, false));
  EXPECT_NE(table.LanternAt(0), nullptr);
  table.UpdateAll(0, 0, SkyFrame(1000 + 50001, false));
  EXPECT_EQ(table.LanternAt(0), nullptr);
  EXPECT_TRUE(painter.calls.empty());  // the setting was off all along
}

TEST(SkyLanterns, DrawnOnlyOnTheOwnMapWhileTheSettingIsOn) {
  struct Case {
    const char* what;
    bool shown;
    std::uint16_t ownMap;
    bool drawn;
  };
  for (const Case& c : {Case{"on, own map", true, kSkyMap, true}, Case{"off", false, kSkyMap, false},
                        Case{"other map", true, 2000, false}}) {
    SCOPED_TRACE(c.what);
    RecordingManPainter painter;
    Tny_AirLightManager table;
    table.Add("n", 40498, kSkyMap, 0, 500, 400, "wish", 0);
    const LanternScene frame = SkyFrame(20, c.shown, 0, c.ownMap);
    // Shadows come before the update that moves and draws the bodies, and texts come last. The
    // shadow and text passes are skipped by the caller when the setting is off; UpdateAll runs
    // regardless, as it also keeps the time.
    if (frame.shown) table.DrawAllShadows(100, 50, frame);
    table.UpdateAll(100, 50, frame);
    if (frame.shown) table.DrawAllTexts(frame);
    EXPECT_EQ(painter.calls.empty(), !c.drawn);
    EXPECT_NE(table.LanternAt(0), nullptr);  // kept and timed either way
    if (!c.drawn) continue;
    ASSERT_EQ(painter.Of("figure").size(), 1u);
    EXPECT_EQ(painter.Of("figure")[0].code, 66002);  // the shadow, full size
    // Ground height 400 less the view's 50, plus the shadow's 90.
    EXPECT_EQ(painter.Of("figure")[0].y, 350 + 90);
    ASSERT_EQ(painter.Of("figure-small").size(), 1u);
    EXPECT_EQ(painter.Of("figure-small")[0].code, 42005);
    // One pixel above the 350 on screen, as the update takes its step before it draws.
    EXPECT_EQ(painter.Of("figure-small")[0].y, 349);
    ASSERT_EQ(painter.Of("max-glow").size(), 1u);
    EXPECT_EQ(painter.Of("max-glow")[0].x, 400);
    EXPECT_EQ(painter.Of("max-glow")[0].y, 349 - 86);
    EXPECT_EQ(painter.Texts(), (std::vector<std::string>{"wish", "n"}));
  }
}

TEST(SkyLanterns, TextsAreCentredByTheSceneKindsTable) {
  struct Case {
    std::uint8_t kind;
    std::uint16_t item;
    const char* name;
    int wishX, wishY, nameX, nameY;  // relative to the body; -1000: no texts
  };
  // A name is shifted by 3 pixels for each character short of ten, so "ab" moves by 8 × 3 = 24 and
  // longer names not at all. Height depends on both the scene kind and the lantern's item. An
  // unknown item has figure 0 but still gets its texts.
  const Case cases[] = {
      {0, 40499, "abcdefghijkl", -30 + 12, -100, -35, -33},  // 12 characters centred as 10
      {0, 40497, "ab", -30 + 12, -108, -35 + 24, -23},
      {6, 40498, "ab", -30 + 12, -128, -35 + 24, -23},
      {8, 40499, "ab", -30 + 12, -118, -35 + 24, -33},
      {1, 1, "ab", -30 + 12, -118, -35 + 24, -33},  // another kind: figure 0
      {2, 40497, "ab", -1000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " item " << c.item);
    RecordingManPainter painter;
    Tny_AirLightManager table;
    table.Add(c.name, c.item, kSkyMap, 0, 500, 400, "wish", c.kind);
    if (c.item == 1) {
      EXPECT_EQ(table.LanternAt(0)->Figure, 0u);
    }
    // One update puts the body at 399, the height the texts are measured from. The setting is off
    // here, so the body isn't drawn.
    table.UpdateAll(0, 0, SkyFrame(20, false, c.kind));
    painter.calls.clear();
    table.DrawAllTexts(SkyFrame(20, true, c.kind));
    const auto texts = painter.Of("text");
    if (c.wishX == -1000) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 2u);
    const std::int32_t bx = 500, by = 399;
    EXPECT_EQ(texts[0].x, bx + c.wishX);
    EXPECT_EQ(texts[0].y, by + c.wishY);
    // In 5-6-5 pixels the wish is pure red and the name below it yellow.
    EXPECT_EQ(texts[0].colour, 0xF800);
    EXPECT_EQ(texts[1].x, bx + c.nameX);
    EXPECT_EQ(texts[1].y, by + c.nameY);
    EXPECT_EQ(texts[1].colour, 0xFFE0);
  }
}

}  // namespace
}  // namespace xv::test
