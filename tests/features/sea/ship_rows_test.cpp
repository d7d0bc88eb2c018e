/*
 * Feeds whole ship messages to HandleShip, as if the server had sent them, and checks what they
 * leave behind. The first byte selects a row that RegisterShipRows put in the router, and that row
 * reads the rest of the body. Results show in the boat manager, the control window, the lists, and
 * the notes, money and commands caught by the faked links. The manager and windows are shared, so
 * several tests depend on what an earlier message created or on closing it first.
 */
#include "features/sea/ship_rows.h"

#include <gtest/gtest.h>

#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/sea/sea_test_links.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/ship_records.h"
#include "messages/family_common.h"
#include "messages/ship_message.h"
#include "screens/qe_command_form.h"
#include "features/sea/ods_ship_windows.h"
#include "windows/ods_main_sel_form.h"

namespace xv {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
namespace body = fixture::ship_body;

class ShipRowsTest : public ::testing::Test {
 protected:
  // The router is global: it is emptied before registering so that no row is there twice, and
  // again in TearDown. The stage has to exist because every message is handled with it.
  void SetUp() override {
    ShipRouter().Clear();
    RegisterShipRows();
    stage = &CreateStageCtrl();
    TheSeaLinks().sendCmd102 = [this](std::uint32_t id) { cmd102.push_back(id); };
    TheSeaLinks().ownMoney = [this] { return money; };
    TheSeaLinks().setOwnMoney = [this](std::uint32_t m) { money = m; };
  }
  void TearDown() override {
    DestroyMainSelForm();
    DestroyStageCtrl();
    ShipRouter().Clear();
  }
  void Receive(std::string_view whole) { HandleShip(*stage, whole); }

  test::SeaTestLinks links;
  Tqe_StageCtrl* stage = nullptr;
  std::vector<std::uint32_t> cmd102;
  std::uint32_t money = 10000;
};

// Runs all sub numbers but the invitation's with 0 to 3 bytes after the sub. A RangeError is an
// accepted end for a short body; any other exception fails the test.
TEST_F(ShipRowsTest, ShortBodiesEndTheirMessageOnly) {
  links.Aboard(1);
  for (int sub = 0; sub < 256; ++sub) {
    if (sub == kShipInvitation) continue;
    for (std::size_t length = 0; length < 4; ++length) {
      const Bytes whole = Bytes(1, static_cast<char>(sub)) + Bytes(length, '\x01');
      try {
        Receive(whole);
      } catch (const RangeError&) {
      }
    }
    // Some of these messages take the ship away. Boarding again lets the following subs run
    // against a ship instead of finding none.
    if (CtrlBoat() == nullptr) links.Aboard(1);
  }
  SUCCEED();
}

TEST_F(ShipRowsTest, MoneyNoticesAndThePromotionMessage) {
  // The message carries the money left, not the cost. The note shows the difference, 10000 - 7500
  // = 2500, so it has to be worked out before the new sum is stored.
  Receive(BodyWriter().U8(42).U32(7500).Body());
  EXPECT_EQ(links.notes.back(), Bytes("整艘船已修复好2500"_gbk));
  EXPECT_EQ(money, 7500u);
  Receive(BodyWriter().U8(46).U32(100).U8(2).Body());
  EXPECT_EQ(links.notes.back(), Bytes("补给失败"_gbk));
  // This sum has its top bit set and would be negative as a signed number, so it is refused.
  EXPECT_THROW(Receive(BodyWriter().U8(46).U32(0x80000000u).U8(1).Body()), RangeError);
  Receive(BodyWriter().U8(108).Body());
  EXPECT_EQ(cmd102, std::vector<std::uint32_t>{30425846});
}

TEST_F(ShipRowsTest, ShipListsSkipTheBerth) {
  links.map = 9853;
  links.Manager();
  // On this map a ship exactly at 980,1127 lies at the berth and is not listed. One pixel to the
  // right, below, it is.
  Receive(BodyWriter().U8(60).U32(2002).U8(1).Text8("甲").U16(100).U16(100).U16(980).U16(1127).Body());
  EXPECT_EQ(BoatManager()->IndexOfBoat(2002), -1);
  Receive(BodyWriter().U8(60).U32(2002).U8(1).Text8("甲").U16(100).U16(20).U16(981).U16(1127).Body());
  ASSERT_GE(BoatManager()->IndexOfBoat(2002), 0);
  EXPECT_EQ(BoatManager()->BoatAt(BoatManager()->IndexOfBoat(2002))->Figure, 20609u);
  ASSERT_NE(CtrlBoat(), nullptr);
  EXPECT_FALSE(CtrlBoat()->Visible);
}

TEST_F(ShipRowsTest, TheOwnShipPutsToSeaAndMoves) {
  // The own ship starts where the own man stands, so it needs this position and takes 900,800 from
  // it.
  TheSeaLinks().ownPosition = [] { return std::optional<std::pair<std::int32_t, std::int32_t>>({900, 800}); };
  Receive(body::PutsToSea(1001, 2, "飞龙", Bytes{'\x04', 11, 10}));
  TOds_BoatManager* boats = BoatManager();
  ASSERT_NE(boats, nullptr);
  ASSERT_NE(boats->OwnShip(), nullptr);
  EXPECT_EQ(boats->OwnShip()->X, 900);
  EXPECT_EQ(boats->OwnShip()->Name, Bytes("飞龙"_gbk));
  ASSERT_NE(CtrlBoat(), nullptr);
  EXPECT_EQ(CtrlBoat()->ShipKind, 2);
  EXPECT_EQ(CtrlBoat()->MaxDurability, 10);
  // Putting to sea creates the window but keeps it hidden; the sailing message is what shows it.
  EXPECT_FALSE(CtrlBoat()->Visible);
  Receive(body::Sailing(1));
  EXPECT_EQ(boats->AtSea, 1);
  EXPECT_TRUE(CtrlBoat()->Visible);
  Receive(body::Motion(1001, -100, 50, 900, 800, 500, 1000, 3));
  EXPECT_EQ(boats->OwnShip()->Vx, -100);
  EXPECT_EQ(boats->OwnShip()->Vy, 50);
  EXPECT_EQ(CtrlBoat()->CompassFrame, 6);
  // Leaving removes the own ship and its window, while the manager itself stays and boats remains
  // valid.
  Receive(body::LeavesShip());
  EXPECT_EQ(boats->OwnShip(), nullptr);
  EXPECT_EQ(CtrlBoat(), nullptr);
}

// A crew member's ship puts to sea: the own man is taken aboard from a picture scene or a
// harbour map only, with the harbour's landing point and scene.
TEST_F(ShipRowsTest, ACrewMemberIsTakenAboardFromAPictureSceneOrAHarbour) {
  std::uint8_t sceneKind = 0;
  TheSeaLinks().sceneKind = [&sceneKind] { return sceneKind; };
  std::vector<std::tuple<std::uint16_t, std::int32_t, std::int32_t, std::int32_t>> boarded;
  TheSeaLinks().boardFromLand = [&boarded](std::uint16_t scene, std::int32_t x, std::int32_t y, std::int32_t ship) {
    boarded.emplace_back(scene, x, y, ship);
  };
  struct Case {
    std::uint16_t map;
    std::uint8_t kind;
    bool boards;
  };
  // From scene kind 0 on map 10100 nobody is boarded; kind 1 on the same map leads to scene 9813.
  // Map 9855 needs no such kind and keeps its own number as the scene.
  for (const Case& c : {Case{10100, 0, false}, Case{10100, 1, true}, Case{9855, 0, true}}) {
    boarded.clear();
    links.map = c.map;
    sceneKind = c.kind;
    Receive(body::PutsToSea(2002, 1, "甲"));
    ASSERT_EQ(boarded.size(), c.boards ? 1u : 0u) << c.map << " " << int(c.kind);
    if (!c.boards) continue;
    const auto [scene, x, y, ship] = boarded[0];
    EXPECT_EQ(ship, 2002);
    EXPECT_EQ(scene, c.map == 10100 ? 9813 : 9855);
    EXPECT_EQ(x, c.map == 10100 ? 10089 : 422);
  }
}

// After the ships on the sea: a control window made here is shown only to a crew member off the
// tile map; on the sea zone's map the own ship takes the facilities the command menu keeps.
TEST_F(ShipRowsTest, TheShipsOnTheSeaShowTheWindowAndBringTheSeaZonesFacilities) {
  std::uint8_t sceneKind = 0;
  TheSeaLinks().sceneKind = [&sceneKind] { return sceneKind; };
  // A list with a single ship, so its id is also the last one, which decides whose ship the
  // message ends on.
  const auto ships = [](std::int32_t id) {
    return BodyWriter().U8(60).U32(static_cast<std::uint32_t>(id)).U8(1).Text8("甲").U16(100).U16(100).U16(500).U16(600).Body();
  };
  struct Case {
    std::int32_t last;
    std::uint8_t kind;
    bool shown;
  };
  for (const Case& c : {Case{2002, 1, true}, Case{2002, 0, false}, Case{links.own, 1, false}}) {
    // Window and manager are removed because only a window made by this very message is shown or
    // hidden by it.
    CloseShipWindow();
    FreeBoatManager();
    sceneKind = c.kind;
    Receive(ships(c.last));
    ASSERT_NE(CtrlBoat(), nullptr);
    EXPECT_EQ(CtrlBoat()->Visible, c.shown) << c.last << " " << int(c.kind);
  }
  links.map = 9857;
  CommandForm().SeaZoneData = BodyWriter().U16(1).U8(1).U16(100).U16(200).U32(500).Body();
  Receive(ships(2002));
  EXPECT_EQ(BoatManager()->FacilityCount, 0) << "another's ship last";
  Receive(ships(links.own));
  EXPECT_EQ(BoatManager()->FacilityCount, 1);
  // The command form outlives the test, so its facilities are cleared for the next one.
  CommandForm().SeaZoneData.clear();
}

TEST_F(ShipRowsTest, AboardFlagsPerRecord) {
  std::vector<std::pair<std::int32_t, bool>> aboard;
  TheSeaLinks().setManAboard = [&aboard](std::int32_t id, bool on) { aboard.emplace_back(id, on); };
  // Each record is an id and one flag byte. Only 1 means aboard; 2 counts as not aboard, just like
  // 0.
  Receive(BodyWriter().U8(82).U32(7).U8(1).U32(8).U8(0).U32(9).U8(2).Body());
  EXPECT_EQ(aboard, (std::vector<std::pair<std::int32_t, bool>>{{7, true}, {8, false}, {9, false}}));
  // A record cut short ends the message after the whole ones.
  aboard.clear();
  // Records take effect as they are read, so man 7 is already set when the second record runs out
  // before its flag.
  EXPECT_THROW(Receive(BodyWriter().U8(82).U32(7).U8(1).U32(8).Body()), RangeError);
  EXPECT_EQ(aboard, (std::vector<std::pair<std::int32_t, bool>>{{7, true}}));
}

TEST_F(ShipRowsTest, AnNpcShipComesBackAtItsHomePoint) {
  // The message names only the ship. Its position comes from the record with the same id in the
  // ships read from file, here 4000,3000.
  TOds_BoatManager& m = links.Manager({}, {SerShipRecord{100000013, "hai", 4000, 3000}});
  Receive(BodyWriter().U8(101).U32(100000013).Body());
  const TOds_NpcBoat* npc = m.NpcAt(m.IndexOfNpc(100000013));
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(std::pair(npc->X, npc->Y), std::pair(4000, 3000));
  EXPECT_EQ(npc->Durability, 1500);
  EXPECT_EQ(npc->TargetId, 0);
  EXPECT_EQ(npc->State, kBoatIdle);
}

TEST_F(ShipRowsTest, TheRepairListTakesModeSevenFromTheShipService) {
  std::optional<std::int32_t> first;
  TheSeaLinks().serviceListFirstValue = [&first] { return first; };
  struct Case {
    std::optional<std::int32_t> first;
    std::uint8_t mode;
  };
  // Sub 47 opens the list in mode 7 only if the service list's first value is 156; 155 or no value
  // gives mode 4. Sub 44 gives mode 3 even with 156.
  for (const Case& c : {Case{156, 7}, Case{155, 4}, Case{std::nullopt, 4}}) {
    first = c.first;
    Receive(BodyWriter().U8(47).U8(2).U8(3).Text8("a").U32(500).Body());
    ASSERT_NE(RebuildShipWindow(), nullptr);
    EXPECT_EQ(RebuildShipWindow()->Mode, c.mode);
  }
  first = 156;
  Receive(BodyWriter().U8(44).U8(2).U8(3).Text8("a").Body());
  EXPECT_EQ(RebuildShipWindow()->Mode, 3);
  // A record with a type outside 1..8 shows no list.
  Receive(BodyWriter().U8(44).U8(2).U8(9).Text8("a").Body());
  // The list opened just before is gone too: a bad record doesn't leave the old one on show.
  EXPECT_EQ(RebuildShipWindow(), nullptr);
}

TEST_F(ShipRowsTest, ShipyardMenuRows) {
  // A bad market record shows no list.
  Receive(BodyWriter().U8(104).U8(1).U8(9).U32(100).Text8("a").Body());
  EXPECT_EQ(MainSelForm(), nullptr);
  Receive(BodyWriter().U8(104).U8(1).U8(3).U32(100).Text8("a").Body());
  ASSERT_NE(MainSelForm(), nullptr);
  Receive(BodyWriter().U8(105).U8(7).U8(1).U32(5).Text8("b").Body());
  Receive(BodyWriter().U8(105).U8(9).U8(2).U32(6).Text8("c").Body());
  Receive(BodyWriter().U8(106).U8(7).Body());
  Receive(BodyWriter().U8(106).U8(42).Body());
  // Ships are removed by id, not by row. Id 7 goes, id 42 matches nothing, and 1 and 9 remain with
  // their name lengths still lined up.
  EXPECT_EQ(MainSelForm()->ShipIds, (std::vector<std::uint8_t>{1, 9}));
  EXPECT_EQ(MainSelForm()->RowNameLengths, (std::vector<std::uint8_t>{1, 1}));
}

}  // namespace
}  // namespace xv
