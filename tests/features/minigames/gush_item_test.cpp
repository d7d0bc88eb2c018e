// Items thrown out over the map: the event's body read into flights, the hop to the landing
// point, the hand-over to the ground items, and what a battle or a removal in flight changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/battle_presence.h"
#include "features/minigames/orb_gush_item.h"
#include "messages/event_message.h"
#include "messages/item_messages.h"
#include "world/characters/ground_items.h"
#include "world/characters/world_population.h"
#include "world/scene/mini_game_host.h"
#include "world/world_fixture.h"
#include "world/world_services.h"

namespace xv::test {
namespace {

// Throws items over the map by feeding hand-built event bodies to the handler and stepping the
// frame clock until they lie on the ground. ThrowBody writes a five-byte header, the kind and the
// starting point, followed by nine bytes for each Landing. The handler creates a global manager,
// which takes the records into slots, moves them on update, passes landed items to the ground
// items and ends itself when none are left. Pointers and references into it are therefore good
// only while items are still flying.
struct Landing {
  std::uint16_t item, value;
  std::uint8_t state;
  std::uint16_t x, y;
};

// Writes the low byte first: 501, which is 0x01F5, becomes F5 01.
void PutWord(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

std::string ThrowBody(std::uint8_t kind, std::uint16_t x, std::uint16_t y, const std::vector<Landing>& items) {
  std::string s(1, static_cast<char>(kind));
  PutWord(s, x);
  PutWord(s, y);
  for (const Landing& l : items) {
    PutWord(s, l.item);
    PutWord(s, l.value);
    s.push_back(static_cast<char>(l.state));
    PutWord(s, l.x);
    PutWord(s, l.y);
  }
  return s;
}

// Keeps the flights repeatable with a random source that always gives 0, and steps them through
// FrameClock.
class GushItemTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
  }
  // Everything set here is global. The battle test's hook captures a local variable by reference,
  // so it must be taken out before another test can call it, and a manager with items in flight
  // would be picked up by the next throw.
  void TearDown() override {
    TOrb_GushItemMrg::FreeManager();
    SetBattleExistsHook(nullptr);
    SetMiniGameRandomSource(nullptr);
    ResetItemMessagePorts();
    ResetMapChangeStepActions();
    WorldTest::TearDown();
  }
  // Frames of `ms` each until the manager is done or `frames` have run.
  void RunFrames(int frames, std::uint32_t ms = 20) {
    // The manager can end itself during any frame, so it is looked up again before each one
    // instead of being held.
    for (int i = 0; i < frames && GushItemManager() != nullptr; ++i) {
      FrameClock += ms;
      UpdateGushItems();
    }
  }
  // Counts matches rather than stopping at the first, so an item laid down twice fails a check for
  // 1. Slots below Top() can be empty, hence the test for null.
  int LyingAt(std::uint16_t item, std::uint16_t x, std::uint16_t y) const {
    int n = 0;
    const Tqe_GdItemManager& ground = *GroundItems();
    for (int i = 0; i < ground.Top(); ++i)
      if (const Tqe_GroundItem* g = ground.At(i); g && g->ItemId == item && g->X == x && g->Y == y) ++n;
    return n;
  }
};

TEST_F(GushItemTest, ItemsFlyInAHopAndLieAtTheirLandingPoints) {
  HandleGushItems(ThrowBody(0, 1000, 1000, {{501, 7, 2, 1200, 1000}, {502, 0, 0, 1000, 880}, {503, 0, 0, 850, 1100}}));
  TOrb_GushItemMrg& m = *GushItemManager();
  ASSERT_EQ(m.Count, 3);
  const TOrb_GushItem& east = *m.Item(0);
  EXPECT_EQ(east.Distance, 200);
  // Height is negative upwards, so the peak is below zero and the item has risen once Z is under
  // -20.
  EXPECT_EQ(east.Peak, -50);
  bool rose = false;
  for (int i = 0; i < 40 && east.Landed == 0; ++i) {
    // 60 ms is more than the 50 ms a step waits for, so every update here moves the item.
    FrameClock += 60;
    m.Update();
    if (east.Landed == 0) {
      EXPECT_GE(east.X, 1000);
      EXPECT_LE(east.X, 1200);
      rose = rose || east.Z < -20;
    }
  }
  EXPECT_TRUE(rose);
  // The manager is gone after this, and with it the objects behind m and east; neither may be used
  // below.
  RunFrames(500, 60);
  EXPECT_EQ(GushItemManager(), nullptr);  // the manager ends itself once every item is down
  EXPECT_EQ(LyingAt(501, 1200, 1000), 1);
  EXPECT_EQ(LyingAt(502, 1000, 880), 1);
  EXPECT_EQ(LyingAt(503, 850, 1100), 1);
  const int slot = GroundItems()->FindAt({{501, 7, 2}, 1200, 1000}, Tqe_GroundItem::kLying);
  EXPECT_GE(slot, 0);  // the sub-value and the state byte are the ground item's keys
}

// The first update comes at 49 ms and must leave the item where it is; one more millisecond
// completes the step.
TEST_F(GushItemTest, AStepWaitsFiftyMilliseconds) {
  HandleGushItems(ThrowBody(0, 100, 100, {{501, 0, 0, 400, 100}}));
  const TOrb_GushItem& item = *GushItemManager()->Item(0);
  FrameClock += 49;
  GushItemManager()->Update();
  EXPECT_EQ(item.X, 100);
  FrameClock += 1;
  GushItemManager()->Update();
  EXPECT_GT(item.X, 100);
}

TEST_F(GushItemTest, ALandingUnderFivePixelsAwayLiesAtTheNextUpdateAlsoInAReusedSlot) {
  // The second landing point is 3 across and 3 down, about 4.2 pixels away, so it counts as landed
  // from the start. The first is 600 pixels away and keeps the manager alive while slot 1 is
  // emptied and used again.
  HandleGushItems(ThrowBody(0, 300, 300, {{501, 0, 0, 900, 300}, {502, 0, 0, 303, 303}}));
  TOrb_GushItemMrg& m = *GushItemManager();
  EXPECT_EQ(m.Item(1)->Landed, 1);
  m.Update();  // no time has passed: only the short one lands
  EXPECT_EQ(LyingAt(502, 303, 303), 1);
  EXPECT_EQ(m.Item(1)->Active, 0);
  m.AddFromMessage(ThrowBody(0, 300, 300, {{504, 0, 0, 304, 300}}));
  EXPECT_EQ(m.Count, 2);  // slot 1 reused
  EXPECT_EQ(m.Item(1)->ItemNumber, 504);
  m.Update();
  EXPECT_EQ(LyingAt(504, 304, 300), 1);
}

TEST_F(GushItemTest, BodiesAreReadAsFarAsTheyGo) {
  struct Case {
    const char* what;
    std::size_t cutTo;  // bytes kept of a body of three records
    bool manager;
    int count;
  } cases[] = {
      {"under the header", 4, false, 0},
      {"header only", 5, true, 0},
      {"a cut record ends the list", 5 + 9 + 8, true, 1},
      {"all three", 5 + 27, true, 3},
  };
  const std::string body = ThrowBody(0, 10, 10, {{1, 0, 0, 90, 10}, {2, 0, 0, 90, 20}, {3, 0, 0, 90, 30}});
  for (const Case& c : cases) {
    HandleGushItems(std::string_view(body).substr(0, c.cutTo));
    EXPECT_EQ(GushItemManager() != nullptr, c.manager) << c.what;
    if (GushItemManager()) {
      EXPECT_EQ(GushItemManager()->Count, c.count) << c.what;
    }
    // Without this the next body would add to the same manager and the counts would run together.
    TOrb_GushItemMrg::FreeManager();
  }
}

TEST_F(GushItemTest, TwoThousandRecordsMakeTheMostItems) {
  std::vector<Landing> many(2000, Landing{501, 0, 0, 600, 600});
  HandleGushItems(ThrowBody(0, 100, 100, many));
  EXPECT_EQ(GushItemManager()->Count, TOrb_GushItemMrg::kMostItems);
  EXPECT_EQ(GushItemManager()->Item(TOrb_GushItemMrg::kMostItems), nullptr);
  // A full manager ignores further throws: the new item is not found under its own keys, so it has
  // not replaced another either.
  GushItemManager()->AddFromMessage(ThrowBody(0, 100, 100, {{502, 0, 0, 600, 600}}));
  EXPECT_EQ(GushItemManager()->IndexOf(502, 0, 600, 600, 0), -1);
}

TEST_F(GushItemTest, ABattleStopsThrowsAndLandings) {
  bool battle = true;
  SetBattleExistsHook([&] { return battle; });
  // The landing point is only two pixels away, so the item would lie down at the next update.
  // During a battle the manager is still created but takes no items.
  HandleGushItems(ThrowBody(0, 100, 100, {{501, 0, 0, 102, 100}}));
  EXPECT_EQ(GushItemManager()->Count, 0);
  battle = false;
  GushItemManager()->AddFromMessage(ThrowBody(0, 100, 100, {{501, 0, 0, 102, 100}}));
  battle = true;
  // The item was accepted between the battles. With a battle on again the manager ends without
  // laying it down.
  RunFrames(3);
  EXPECT_EQ(GushItemManager(), nullptr);
  EXPECT_EQ(LyingAt(501, 102, 100), 0);
}

TEST_F(GushItemTest, AnItemTakenInFlightVanishesAndNeverLies) {
  ConnectGushItems();
  // D3 is the event's own code in front of the throw body, so this goes through the event handler
  // rather than straight to the throw.
  HandleEventMessage(std::string(1, '\xD3') + ThrowBody(0, 100, 100, {{501, 3, 1, 700, 100}, {502, 0, 0, 700, 140}}));
  ASSERT_NE(GushItemManager(), nullptr);
  // 180 ms is far too short for 600 pixels, so both items are still in the air when the removal
  // arrives.
  RunFrames(3, 60);
  // A removal the ground does not know falls back to the flights (same keys, landing point).
  ItemMessagePortSet().gushItemRemoved(GroundPlace{{501, 3, 1}, 700, 100});
  EXPECT_EQ(GushItemManager()->Item(0)->Active, 0);
  Tqe_MapCtrl view;
  view.OriginX = 0;
  view.OriginY = 0;
  GushItemManager()->AddToDrawList(view, 0, 0);
  // The removed item keeps its slot but is no longer active, so only the second one is listed.
  ASSERT_EQ(view.DrawCount, 1);
  EXPECT_EQ(view.DrawItem(0).Obj, GushItemManager()->Item(1));
  EXPECT_EQ(view.DrawItem(0).Kind, DrawKind::GushItem);
  RunFrames(500, 60);
  EXPECT_EQ(LyingAt(501, 700, 100), 0);
  EXPECT_EQ(LyingAt(502, 700, 140), 1);
}

// The map view lists the items inside its visible rectangle, which depends on the scene kind;
// its right and bottom edges lie outside.
TEST_F(GushItemTest, TheDrawListTakesTheItemsInsideTheSceneKindsRectangle) {
  struct Case {
    std::uint8_t kind;
    std::uint16_t x, y;
    bool listed;
  };
  // Measured from the view's corner at (100, 100), the tile map lists from -14 up to but not
  // including 814 across and 554 down. The picture, zone and house cases fit a rectangle four
  // pixels wider on each side, -18 to 818 and 558. In the mini-game scene even an item well inside
  // is left out.
  for (const Case c : {Case{kSceneTileMap, 86, 86, true}, Case{kSceneTileMap, 85, 200, false},
                       Case{kSceneTileMap, 913, 653, true}, Case{kSceneTileMap, 914, 200, false},
                       Case{kSceneTileMap, 200, 654, false}, Case{kScenePicture, 82, 82, true},
                       Case{kSceneZoneMap, 917, 657, true}, Case{kSceneHouse, 918, 200, false},
                       Case{kSceneHouse, 200, 658, false}, Case{kSceneMiniGame, 200, 200, false}}) {
    Scene().SceneKind = c.kind;
    // Start and landing point are the same and no update runs, so the item is tested exactly at
    // the given point.
    HandleGushItems(ThrowBody(0, c.x, c.y, {{501, 0, 0, c.x, c.y}}));
    Tqe_MapCtrl view;
    GushItemManager()->AddToDrawList(view, 100, 100);
    EXPECT_EQ(view.DrawCount, c.listed ? 1 : 0) << int(c.kind) << " " << c.x << "," << c.y;
    TOrb_GushItemMrg::FreeManager();
  }
}

}  // namespace
}  // namespace xv::test
