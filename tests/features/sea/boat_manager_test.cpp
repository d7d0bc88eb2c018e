/*
 * Drives the boat manager through its public calls and checks ships, computer-run ships, shot
 * impacts and hunting messages. The test links make the manager, supply the clock and the player's
 * ship id, and record what is sent, played or moved on screen. Time passes only when a test
 * advances the links' clock and then calls Tick, so timed behaviour needs both steps.
 */
#include "features/sea/ods_boat_manager.h"

#include <gtest/gtest.h>

#include "core/qe_util.h"
#include "features/sea/sea_test_links.h"
#include "fixture_writers/ship_records.h"

namespace xv {
namespace {

// The high-water mark is one past the highest used slot, and a hole below it does not lower it.
// With n slots, removing the last and the third last gives n - 1; removing the one between then
// drops the mark past both holes to n - 3.
TEST(BoatManager, SlotsAndHighWaterMarks) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager();
  for (int i = 0; i < kPlayerShipSlots; ++i) ASSERT_EQ(m.AddShip(10 + i, 1, 100, 100, 0, 0, "s"), i);
  EXPECT_EQ(m.AddShip(99999, 1, 100, 100, 0, 0, "s"), -1);
  EXPECT_EQ(m.PlayerHighWater(), kPlayerShipSlots);
  m.RemoveShip(10 + kPlayerShipSlots - 1);
  m.RemoveShip(10 + kPlayerShipSlots - 3);
  EXPECT_EQ(m.PlayerHighWater(), kPlayerShipSlots - 1);
  m.RemoveShip(10 + kPlayerShipSlots - 2);
  EXPECT_EQ(m.PlayerHighWater(), kPlayerShipSlots - 3);
  // Slots are free again by now, so it is the kind that is refused.
  EXPECT_EQ(m.AddShip(5, 9, 100, 100, 0, 0, "bad kind"), -1);
  EXPECT_EQ(m.IndexOfBoat(12), 2);
  EXPECT_EQ(m.IndexOfBoat(77777), -1);
}

TEST(BoatManager, SerShipLookupNamesNoShipForIdZero) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager({}, {SerShipRecord{7001, "a", 10, 20}, SerShipRecord{7002, "b", 30, 40}});
  EXPECT_EQ(m.FindSerShip(7002), 1);
  EXPECT_EQ(m.FindSerShip(7003), -1);
  // The table's unused entries are zero; they are no ship 0.
  EXPECT_EQ(m.FindSerShip(0), -1);
  // The failed lookup's -1 can be passed straight on and gives a null pointer.
  EXPECT_EQ(m.SerShip(m.FindSerShip(0)), nullptr);
}

TEST(BoatManager, DamageLookAtThirtyPercent) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager();
  m.OwnShipId = links.own;
  // 300 of 1000 is exactly 30 percent and already shows the damaged figure; 301 below is the first
  // value that restores the whole one.
  m.AddShip(links.own, 3, 1000, 300, 0, 0, "own");
  TOds_Boat& own = *m.OwnShip();
  EXPECT_EQ(own.Figure, 20608u);
  m.SetDurability(links.own, 300);
  EXPECT_EQ(m.Burning, 1);
  m.SetDurability(links.own, 301);
  EXPECT_EQ(own.Figure, 20603u);
  EXPECT_EQ(m.Burning, 0);
  // 65535 is not read as a high durability: it turns the ship into a wreck without frames.
  m.SetDurability(links.own, 65535);
  EXPECT_EQ(own.Figure, static_cast<std::uint32_t>(kWreckFigure));
  EXPECT_EQ(own.FrameCount, 0);
}

TEST(BoatManager, SinkingReleasesTheFirstChaser) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager({}, {{100000013, "海盗", 2000, 3000}});
  m.AddShip(2002, 1, 100, 100, 500, 500, "prey");
  // The leading byte of the built message is cut off, since the manager takes the body behind it.
  m.AddNpcShip(fixture::ship_body::NpcShip(100000013, 700, 1900, 2900, 2002).substr(1));
  m.AddNpcShip(fixture::ship_body::NpcShip(100000024, 700, 100, 100, 2002).substr(1));
  ASSERT_EQ(m.NpcCount, 2);
  const TOds_NpcBoat& first = *m.NpcAt(0);
  EXPECT_EQ(first.Kind, 3);
  EXPECT_EQ(first.MaxDurability, 1500);
  EXPECT_EQ(first.Guns, 2);
  EXPECT_EQ(first.State, kBoatMoving);
  // The engagement area lies around the table's point (2000, 3000), 850 to each side and 600 up
  // and down. The home rectangle lies around the place where the ship appeared, (1900, 2900), by
  // 250 and 200.
  EXPECT_EQ(first.EngagementArea, (PixelRect{1150, 2400, 2850, 3600}));
  EXPECT_EQ(first.HomeRect, (PixelRect{1650, 2700, 2150, 3100}));
  m.SinkShip(2002, 500, 500);
  EXPECT_EQ(m.BoatAt(0)->Y, 570);
  EXPECT_EQ(m.BoatAt(0)->State, kBoatSinking);
  ASSERT_EQ(links.sent.size(), 1u);
  EXPECT_EQ(links.sent[0].sub, kShipNpcHunt);
  EXPECT_EQ(links.sent[0].body, PackDWord(100000013) + Bytes(1, '\x02'));
  EXPECT_EQ(m.NpcAt(0)->TargetId, 0);
  EXPECT_EQ(m.NpcAt(1)->TargetId, 2002);
}

TEST(BoatManager, ImpactsFarAwayAddNothingButAHitOnDeckShakes) {
  test::SeaTestLinks links;
  links.Aboard(1, 1000, 1000);
  TOds_BoatManager& m = *BoatManager();
  m.OnDeck = 1;
  m.ShotLands(5, 5000, 5000, 0, 0, 0);
  EXPECT_EQ(m.BlastCount, 0);
  // The impact is too far off for a blast, but it hits the player's own ship while on deck, so the
  // view shakes.
  m.ShotLands(6, 5000, 5000, links.own, 1, 0);
  EXPECT_EQ(m.BlastCount, 0);
  EXPECT_EQ(m.ShakeOn, 1);
  m.ShotLands(7, 300, 300, 0, 0, 0);
  EXPECT_EQ(m.BlastCount, 1);
  EXPECT_EQ(links.sounds.back(), "Ammu02");
  // Eleven moves, each at least 100 ms after the last.
  for (int i = 0; i < 40; ++i) {
    links.now += 60;
    m.Tick();
  }
  // With 60 ms steps a move falls on every second tick. Forty ticks leave room for twenty, so
  // stopping at eleven shows that the shake ends by itself.
  EXPECT_EQ(links.viewMoves.size(), 11u);
  EXPECT_EQ(m.ShakeOn, 0);
}

TEST(BoatManager, MapChangeKeepsTheShipSailedOn) {
  test::SeaTestLinks links;
  links.Aboard(2, 1000, 1000);
  TOds_BoatManager& m = *BoatManager();
  m.AddShip(2002, 1, 100, 100, 10, 10, "other");
  m.AddNpcShip(fixture::ship_body::NpcShip(100000011, 300, 10, 10, 0).substr(1));
  m.SailedDistance = 300;
  m.ClearForMapChange();
  EXPECT_NE(m.OwnShip(), nullptr);
  EXPECT_EQ(m.IndexOfBoat(2002), -1);
  EXPECT_EQ(m.NpcCount, 0);
  EXPECT_EQ(m.SailedDistance, 0);
}

TEST(BoatManager, HuntingStartsInsideTheAreaAndStopsOutside) {
  test::SeaTestLinks links;
  links.Aboard(1, 2000, 3000);
  TOds_BoatManager& m = *BoatManager();
  m.AddNpcShip(fixture::ship_body::NpcShip(100000011, 300, 2100, 3100, 0).substr(1));
  // Enough time for the next hunting check to fall due; the same step is made again after the ship
  // has moved.
  links.now += 4000;
  m.Tick();
  ASSERT_EQ(links.sent.size(), 1u);
  EXPECT_EQ(links.sent[0].body, PackDWord(100000011) + Bytes(1, '\x01'));
  m.OwnShip()->X = 9000;
  links.now += 4000;
  m.Tick();
  ASSERT_GE(links.sent.size(), 2u);
  // The last byte is 1 to start the hunt and 2 to stop it. Other messages may come between, so
  // just the latest is compared.
  EXPECT_EQ(links.sent.back().body, PackDWord(100000011) + Bytes(1, '\x02'));
}

}  // namespace
}  // namespace xv
