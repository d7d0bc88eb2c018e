/*
 * Drives ships and their manager through clicks, ticks and direct calls and compares the outcome
 * with pinned numbers. Most tests first build a SeaTestLinks, which stands in for the game around
 * the ships: a test sets its clock, map, hour or random value and reads back the packets, cursor
 * and reports it collected. Aboard puts the player on a ship of a given kind and position, after
 * which BoatManager() gives the manager that Tick moves on. Whatever a step reads has to be set
 * before that step.
 */
#include "features/sea/ods_boat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qe_util.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_test_links.h"
#include "features/sea/sea_zone_fort.h"

namespace xv {
namespace {

TEST(Boats, HeadingTableAndHeadings) {
  EXPECT_EQ(HeadingTable()[1], 2);
  EXPECT_EQ(HeadingTable()[45], 100);
  // Pinned as a literal: a table refilled with a hundred times the tangent would hold 373 here,
  // not 372.
  EXPECT_EQ(HeadingTable()[75], 372);
  EXPECT_EQ(HeadingTable()[90], 65535);
  struct Case {
    std::uint8_t direction;
    std::int32_t x, y, tx, ty;
    std::uint16_t heading;
  };
  // Degrees run clockwise from straight up, with y growing downwards, and straight up is 360, not
  // 0. The second case goes 50 right and 100 up: the angle is 26.57 degrees, which gives 27. The
  // direction codes run the other way round: 0 up, 2 left, 4 down, 6 right.
  for (const Case& c : {Case{0, 100, 100, 100, 0, 360}, Case{0, 100, 100, 150, 0, 27}, Case{6, 0, 100, 50, 100, 90}, Case{2, 100, 100, 0, 100, 270},
                        Case{7, 0, 100, 100, 0, 45}, Case{5, 0, 0, 100, 100, 135}, Case{3, 100, 0, 0, 100, 225},
                        Case{4, 0, 0, 0, 100, 180}})
    EXPECT_EQ(HeadingTo(c.direction, c.x, c.y, c.tx, c.ty), c.heading) << int(c.direction);
}

TEST(Boats, SteeringSendsOnlyForATurnOfThreeDegreesOrMore) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& window = links.Aboard(1, 1000, 1000);
  TOds_BoatManager& m = *BoatManager();
  TOds_Boat& own = *m.OwnShip();
  own.Heading = 88;  // the click straight right is 90 degrees
  m.SeaClicked(1500, 1000);
  EXPECT_TRUE(links.sent.empty());
  EXPECT_EQ(own.State, kBoatMoving);
  EXPECT_EQ(own.Direction, 6);
  // 87 is three degrees short of 90 and so the smallest difference that is sent, where 88 above
  // was not. The click also moves by one pixel, so the repeat check below concerns a point that
  // really was sent.
  own.Heading = 87;
  m.SeaClicked(1500, 1001);
  ASSERT_EQ(links.sent.size(), 1u);
  EXPECT_EQ(links.sent[0].sub, kShipSteer);
  EXPECT_EQ(links.sent[0].body.size(), 7u);
  // Bytes 2 and 3 of the seven-byte body carry the x of the clicked point as a word.
  EXPECT_EQ(WordOf(links.sent[0].body.substr(2, 2)), 1500);
  EXPECT_EQ(window.Hints[2], Bytes("\xCD\xA3\xB2\xB4"));  // 停泊
  // A second click on the same point is not sent again.
  m.SeaClicked(1500, 1001);
  EXPECT_EQ(links.sent.size(), 1u);
}

// The own ship clicked at sea: the deck scene of its size is entered inside the sea map, the view
// switch is shown and a burning ship's fires are laid; the switch (LeaveDeck) brings the sailor
// back around the ship. A map change only drops the deck.
TEST(Boats, ClickingTheOwnShipGoesOnDeckAndTheViewSwitchComesBack) {
  struct Case {
    int kind;
    std::uint16_t map;
    bool fortWar, burning;
    std::vector<std::uint16_t> decks;
    bool onDeck;
    int fires;
  };
  // Kinds 1, 2 and 7 enter deck 9903, kind 4 enters 9902 and kind 8 has no deck. Fort war alone
  // does not bar the deck: kind 1 is kept off it on map 9857 but goes on deck during the war on
  // 9802. Burning lays 28 fires on the deck of kind 4 and 14 on that of kind 2.
  for (const Case& c : {Case{1, 9802, false, false, {9903}, true, 0}, Case{7, 9802, false, false, {9903}, true, 0},
                        Case{4, 9802, false, true, {9902}, true, 28}, Case{2, 9802, false, true, {9903}, true, 14},
                        Case{8, 9802, false, false, {}, false, 0}, Case{1, 9857, true, false, {}, false, 0},
                        Case{1, 9802, true, false, {9903}, true, 0}}) {
    const std::string what = std::to_string(c.kind) + " on " + std::to_string(c.map);
    test::SeaTestLinks links;
    links.map = c.map;
    std::vector<std::uint16_t> decks;
    std::vector<bool> switches;
    std::vector<std::pair<std::int32_t, std::int32_t>> returns;
    SeaLinks& l = TheSeaLinks();
    // The recorders hold references to locals of this pass, so none of these hooks may be called
    // once the pass has ended.
    l.loadDeckScene = [&decks](std::uint16_t deck) { decks.push_back(deck); };
    l.showDeckSwitch = [&switches](bool shown) { switches.push_back(shown); };
    l.leaveDeckScene = [&returns](std::int32_t x, std::int32_t y) { returns.emplace_back(x, y); };
    l.fortWarOn = [&c] { return c.fortWar; };
    TOds_CtrlBoat& window = links.Aboard(c.kind, 1200, 900);
    TOds_BoatManager& m = *BoatManager();
    m.Burning = c.burning ? 1 : 0;
    m.OwnShip()->Clicked(m);
    EXPECT_EQ(decks, c.decks) << what;
    EXPECT_EQ(m.OnDeck, c.onDeck ? 1 : 0) << what;
    int fires = 0;
    for (int i = 0; i < kDeckFireSlots; ++i) fires += m.DeckFireAt(i) != nullptr ? 1 : 0;
    EXPECT_EQ(fires, c.fires) << what;
    // A refused deck must not touch the view switch at all; even a call that hides it would fail
    // here.
    if (!c.onDeck) {
      EXPECT_TRUE(switches.empty()) << what;
      continue;
    }
    EXPECT_EQ(switches, std::vector<bool>{true}) << what;
    EXPECT_EQ(links.cursor, 11) << what;
    // Reloading and an armed click are set up by hand, so that the checks after LeaveDeck prove it
    // clears both.
    window.Reloading = 1;
    links.armed = [] {};
    // The ship moves while the player is on deck. The return point must be its present place,
    // (1300, 900), and not the 1200 it had on entry.
    m.OwnShip()->X = 1300;
    m.LeaveDeck();
    EXPECT_EQ(returns, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1300, 900}})) << what;
    EXPECT_EQ(m.OnDeck, 0) << what;
    EXPECT_EQ(window.Reloading, 0) << what;
    EXPECT_FALSE(links.armed) << what;
    EXPECT_EQ(switches, (std::vector<bool>{true, false})) << what;
    // Back on deck for the second way out: the map change hides the switch too, but must not call
    // leaveDeckScene, so returns stays at one entry.
    m.GoOnDeck();
    m.ClearForMapChange();
    EXPECT_EQ(m.OnDeck, 0) << what;
    EXPECT_EQ(returns.size(), 1u) << what << ": the next map is loaded by the map change";
    EXPECT_EQ(switches.back(), false) << what;
  }
}

TEST(Boats, StepsEveryHundredMillisecondsAndStopsWithTheBowOnLand) {
  test::SeaTestLinks links;
  test::SeaTestLinks* l = &links;
  links.Aboard(1, 1000, 1000);
  TOds_BoatManager& m = *BoatManager();
  m.UpdateMotion({l->own, 100, 0, 1000, 1000, 2000, 1000, 6});
  TOds_Boat& own = *m.OwnShip();
  links.now += 99;
  m.Tick();
  EXPECT_EQ(own.X, 1000);
  links.now += 151;  // 250 ms: one step, 150 ms carried over
  m.Tick();
  EXPECT_EQ(own.X, 1013);
  // The 150 ms carried over and these 50 make 200, yet again a single step of 13 px is taken: a
  // tick does not catch up on several steps at once.
  links.now += 50;
  m.Tick();
  EXPECT_EQ(own.X, 1026);
  // The bow (40 px ahead for a small ship facing right) reaches a closed cell.
  links.seaCells.insert({(1026 + 13 + 40) / 16, 1000 / 16});
  // The next step would put X at 1039 and the bow at 1079, which is column 67 (1079 / 16) in row
  // 62 (1000 / 16), the cell just closed.
  links.now += 100;
  m.Tick();
  EXPECT_EQ(own.Vx, 0);
  // Running aground clears the speed but not the state, so code that reads State still sees a
  // moving ship.
  EXPECT_EQ(own.State, kBoatMoving);
}

TEST(Boats, NpcGunsAndChase) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager();
  // Create returns null for a kind it does not know, as for 7 below, so the result has to be
  // tested before use.
  std::unique_ptr<TOds_NpcBoat> npc = TOds_NpcBoat::Create(3);
  ASSERT_TRUE(npc);
  EXPECT_FALSE(TOds_NpcBoat::Create(7));
  npc->X = 1000;
  npc->Y = 1000;
  EXPECT_EQ(npc->GunElevation(1000, 940), -1);  // 60 px up: below the row's first 70
  EXPECT_EQ(npc->GunElevation(1000, 928), 15);  // 72 px: the first band, 70..73
  EXPECT_EQ(npc->GunElevation(1000, 925), 16);  // 75 px: the second, 74..80
  links.randomValue = 2;                        // "1131112111"[2] = '3': ten higher
  EXPECT_EQ(npc->GunElevation(1000, 928), 25);
  links.randomValue = 6;  // '2': ten lower, kept at 15
  EXPECT_EQ(npc->GunElevation(1000, 928), 15);
  m.AddShip(2002, 1, 100, 100, 1050, 950, "chased");
  npc->TargetId = 2002;
  npc->Chase = 1;
  // The target is found in the manager by its id, so the ship has to be added first. The
  // destination lies past it: seen from (1000, 1000), a target at (1050, 950) gives (1150, 850),
  // 100 px further on each axis.
  ASSERT_TRUE(npc->PickDestination(m));
  EXPECT_EQ(npc->DestX, 1150);
  EXPECT_EQ(npc->DestY, 850);
}

TEST(Boats, NightLightsOnlyAtNightAndTheGhostKeepsItsLook) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager();
  // The lit hours 11, 0 and 1 lie on both sides of zero, so a simple from-to comparison would not
  // find them; 2 is already unlit.
  for (const auto& [hour, lit] : {std::pair{0, true}, {1, true}, {11, true}, {5, false}, {2, false}}) {
    links.hour = static_cast<std::uint8_t>(hour);
    EXPECT_EQ(m.NightLights(), lit) << hour;
  }
  m.AddShip(7, 7, 100, 10, 0, 0, "ghost");
  EXPECT_EQ(m.BoatAt(0)->Figure, 20602u);
  // Sinking at (10, 10) leaves the ship at Y 80, 70 px lower, while its figure stays the one it
  // had afloat.
  m.SinkShip(7, 10, 10);
  EXPECT_EQ(m.BoatAt(0)->Figure, 20602u);
  EXPECT_EQ(m.BoatAt(0)->Y, 80);
}

TEST(Boats, PatrolTablesAndTheMapClamp) {
  EXPECT_EQ(PatrolNextZones(1), (std::array<std::uint8_t, 5>{6, 8, 10, 11, 12}));
  EXPECT_EQ(PatrolNextZones(12), (std::array<std::uint8_t, 5>{1, 2, 3, 5, 7}));
  // A value past the far edge is set back 50 px from it, not to the last pixel: 12800 becomes
  // 12750 and 9600 becomes 9550. The next line shows that 12799 and 9599 still count as inside and
  // stay as they are.
  EXPECT_EQ(ClampToSeaMap({-5, -1, 12800, 9600}), (PixelRect{0, 0, 12750, 9550}));
  EXPECT_EQ(ClampToSeaMap({1, 2, 12799, 9599}), (PixelRect{1, 2, 12799, 9599}));
}

TEST(Boats, KindEightReportsTheShipBesideIt) {
  test::SeaTestLinks links;
  links.Aboard(8, 1000, 1000);
  TOds_BoatManager& m = *BoatManager();
  m.AddShip(3003, 2, 100, 100, 1050, 1040, "near");
  TheSeaLinks().ownPosition = [] { return std::optional<std::pair<std::int32_t, std::int32_t>>({1000, 1000}); };
  m.Tick();
  ASSERT_EQ(links.home69.size(), 1u);
  // The report carries the own position, not the neighbour's (1050, 1040).
  EXPECT_EQ(links.home69[0], PackWord(1000) + PackWord(1000));
  // With the clock and the position unchanged, a second tick must not repeat the report.
  m.Tick();
  EXPECT_EQ(links.home69.size(), 1u);
}

// Camp 2 first aims at the headquarters mark, then at a standing water gate around the point; in
// the headquarters' fort war a ship of the own camp beside it is no target.
TEST(Boats, KindEightOfCampTwoAimsAtTheMarkAndTheGatesFirst) {
  struct Case {
    const char* what;
    std::uint8_t camp;
    std::uint16_t map;
    bool fortWar;
    std::int32_t gatePoints;
    std::pair<std::int32_t, std::int32_t> at;
    std::uint8_t neighbourCamp;
    std::vector<Bytes> reports;
  };
  const Bytes none;
  // At the mark and at the gate no ship is near, so a report there comes from the place itself,
  // and camp 1 gets none at the mark. The last four cases put a neighbour beside the ship: sharing
  // its camp rules it out during the fort war on map 9857, but not without the war, nor on map
  // 9802.
  for (const Case& c : {
           Case{"mark", 2, 9857, false, 0, {7400, 3900}, 0, {PackWord(7400) + PackWord(3900)}},
           Case{"mark, camp 1", 1, 9857, false, 0, {7400, 3900}, 1, {}},
           Case{"gate", 2, 9857, false, 50, {5300, 5500}, 0, {PackWord(5300) + PackWord(5500)}},
           Case{"fallen gate", 2, 9857, false, 0, {5300, 5500}, 0, {}},
           Case{"neighbour", 1, 9857, false, 0, {1000, 1000}, 1, {PackWord(1000) + PackWord(1000)}},
           Case{"own camp in the war", 1, 9857, true, 0, {1000, 1000}, 1, {}},
           Case{"other camp in the war", 1, 9857, true, 0, {1000, 1000}, 2, {PackWord(1000) + PackWord(1000)}},
           Case{"own camp elsewhere", 1, 9802, true, 0, {1000, 1000}, 1, {PackWord(1000) + PackWord(1000)}}}) {
    test::SeaTestLinks links;
    links.map = c.map;
    TheSeaLinks().fortWarOn = [&c] { return c.fortWar; };
    links.Aboard(8, c.at.first, c.at.second);
    TOds_BoatManager& m = *BoatManager();
    m.OwnShip()->Camp = c.camp;
    // The gate is added in each case but has hit points in one of them, so the other reports
    // cannot come from a standing gate.
    auto gate = std::make_unique<Tmir_SeaZoneEqu>();
    gate->Kind = kKindGate;
    gate->X = 5344;
    gate->HitPoints = c.gatePoints;
    gate->SetGateRegion(1);
    m.AddFacility(std::move(gate));
    if (c.at.first == 1000) m.AddShip(3003, 2, 100, 100, 1050, 1040, "near");
    // Ship 3003 exists just in the cases at x 1000; for the others the lookup gives null and no
    // camp is set.
    if (TOds_Boat* near = m.BoatAt(m.IndexOfBoat(3003))) near->Camp = c.neighbourCamp;
    const auto at = c.at;
    TheSeaLinks().ownPosition = [at] { return std::optional<std::pair<std::int32_t, std::int32_t>>(at); };
    m.Tick();
    EXPECT_EQ(links.home69, c.reports) << c.what;
  }
}

TEST(Boats, TheWaterGatesShowOpenWhileAShipLiesBeforeThem) {
  test::SeaTestLinks links;
  links.map = 9857;
  links.Aboard(1, 300, 300);
  TOds_BoatManager& m = *BoatManager();
  const auto gate = [&m](std::uint16_t x, std::int32_t figure) {
    auto f = std::make_unique<Tmir_SeaZoneEqu>();
    f->X = x;
    f->Figure = figure;
    // Taken before the move: the unique_ptr hands the object itself over to the manager, so its
    // address stays good for the checks.
    Tmir_SeaZoneEqu& kept = *f;
    m.AddFacility(std::move(f));
    return &kept;
  };
  Tmir_SeaZoneEqu* gate1 = gate(5344, 41195);
  Tmir_SeaZoneEqu* gate1Damaged = gate(5344, 41197);
  Tmir_SeaZoneEqu* gate2 = gate(4816, 41195);
  Tmir_SeaZoneEqu* other = gate(6000, 41195);
  const auto figures = [&] {
    return std::vector<std::int32_t>{gate1->Figure, gate1Damaged->Figure, gate2->Figure, other->Figure};
  };
  m.AddShip(3003, 2, 100, 100, 5350, 5500, "before gate 1");
  m.Tick();
  // The open figure is the closed one plus one, for the sound gate (41195 to 41196) as for the
  // damaged one (41197 to 41198). Both stand at x 5344 and switch together; the facility at 6000
  // is no water gate and keeps its figure throughout.
  EXPECT_EQ(figures(), (std::vector<std::int32_t>{41196, 41198, 41195, 41195}));
  m.BoatAt(m.IndexOfBoat(3003))->X = 4800;
  m.BoatAt(m.IndexOfBoat(3003))->Y = 5900;
  m.Tick();
  EXPECT_EQ(figures(), (std::vector<std::int32_t>{41195, 41197, 41196, 41195}));
  // Only the own ship of a camp below 2 on the headquarters map switches them.
  m.OwnShip()->Camp = 2;
  // Nothing lies before gate 2 any more, yet it stays open: when the conditions fail, the tick
  // leaves the figures alone instead of closing the gates. Back on map 9857 with camp 0, the next
  // tick closes it.
  m.BoatAt(m.IndexOfBoat(3003))->X = 0;
  m.Tick();
  EXPECT_EQ(figures(), (std::vector<std::int32_t>{41195, 41197, 41196, 41195}));
  m.OwnShip()->Camp = 0;
  links.map = 9858;
  m.Tick();
  EXPECT_EQ(gate2->Figure, 41196);
  links.map = 9857;
  m.Tick();
  EXPECT_EQ(gate2->Figure, 41195);
}

}  // namespace
}  // namespace xv
