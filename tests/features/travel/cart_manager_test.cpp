// The vehicle table and the server's cart replies: vehicles added, seated, arriving, departing,
// alighting and removed; bad records end a message; the 100 slots; the click's refusals; the
// leave request; the placement and movement of a vehicle along its piece.
#include "features/travel/ods_cart_manager.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "features/sea/dock_links.h"
#include "features/sea/sea_links.h"
#include "features/travel/cart_network.h"
#include "features/travel/ods_boat_menu_temp.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/cart_files.h"
#include "messages/family_test_support.h"
#include "core/gbk_text.h"
#include "platform/code_page.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using namespace xv::literals;

class CartManagerTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ClearCartNetwork();
    // Route 1: stations 1 (standing at 100, 200), 10 and 3, and 1 again; route 3 at 4 and 6.
    fixture::CartRouteRecord route1, route3;
    route1.stops = {{1, 0, 2}, {10, 20, 25}, {3, 40, 45}, {1, 80, 80}};
    route1.sections = {{5000, 5, 10, 10}, {7000, 30, 20, 20}, {8000, 70, 30, 30}};
    route3.stops = {{4, 0, 2}, {6, 20, 25}, {4, 40, 40}};
    route3.sections = {{6000, 10, 600, 700}, {7000, 20, 0, 0}, {8000, 30, 0, 0}};
    ReadCartStations(fixture::CartStationFile({{1, 100, 200, 0, 0, 150, 250}, {10, 300, 400}, {3, 500, 600}, {4}, {6}, {16}}));
    ReadCartRoutes(fixture::CartRouteFile({route1, {}, route3}));
    // Route 1's piece (1, 2): three points 100 pixels apart.
    ReadCartPaths(fixture::CartPathFile({{1, 1, {{100, 200}, {200, 200}, {300, 200}}}}));
    CartWorld() = {};
    CartWorld().clock = [this] { return clock; };
    CartWorld().ownId = [] { return kOwn; };
    CartWorld().ownCartId = [this] { return ownCart; };
    CartWorld().setOwnCartId = [this](std::uint16_t id) { ownCart = id; };
    CartWorld().onMap = [this](std::int32_t id) { return id == kOwn || onMap.count(id) != 0; };
    CartWorld().setRiding = [this](std::int32_t id, std::int32_t cart) { riding[id] = cart; };
    CartWorld().placeMan = [this](std::int32_t id, std::int32_t x, std::int32_t y) { placed[id] = {x, y}; };
    CartWorld().ownPosition = [this](std::int32_t& x, std::int32_t& y) {
      x = own.x;
      y = own.y;
      return true;
    };
    CartWorld().itemCount = [this](std::uint16_t item) { return items.count(item) != 0 ? items[item] : 0; };
    CartWorld().partyMembers = [this] { return party; };
    CartWorld().openDestination = [this](const TOds_Cart& c) { opened.push_back(c.Id); };
    CartWorld().loadInterior = [this](std::string_view name) { interiors.emplace_back(name); };
    CartWorld().showRidingButtons = [this](bool shown) { buttonsShown = shown; };
    CartWorld().setLeaveCaption = [this](std::string_view caption) { leaveCaption = caption; };
    CartWorld().placeChildBeside = [this](std::int32_t man, std::int32_t cart) { childBeside[man] = cart; };
    CartWorld().mapGeometry = [this] { return geometry; };
    CartWorld().setMapGeometry = [this](const CartMapGeometry& g) { geometry = g; };
    CartWorld().setOriginExactly = [this](std::int32_t x, std::int32_t y) { origin = {x, y}; };
    CartWorld().setViewOrigin = [this](std::int32_t x, std::int32_t y) { origin = {x, y}; };
    ResetSeaLinks();
    TheSeaLinks().showControlBar = [this](bool shown) { controlBarShown = shown; };
  }
  void TearDown() override {
    CloseFerryBar();
    ResetSeaLinks();
    CartWorld() = {};
    ClearCartNetwork();
    FamilyTest::TearDown();
  }
  static constexpr std::int32_t kOwn = 77;
  static Bytes Body(std::uint8_t sub, const BodyWriter& w) { return Bytes(1, static_cast<char>(sub)) + w.Body(); }

  TOds_CartManager carts;
  CartClock clock{1000, 0, 5000, true};
  std::uint16_t ownCart = 0;
  CartPoint own{100, 200};
  std::map<std::int32_t, int> onMap;
  std::map<std::int32_t, std::int32_t> riding;
  std::map<std::int32_t, CartPoint> placed;
  std::map<std::uint16_t, int> items;
  std::vector<std::int32_t> party;
  std::vector<std::int32_t> opened;
  std::vector<std::string> interiors;
  bool buttonsShown = false, controlBarShown = true;
  std::string leaveCaption;
  std::map<std::int32_t, std::int32_t> childBeside;
  CartMapGeometry geometry{9600, 7200, 8800, 6600};
  CartPoint origin{};
};

TEST_F(CartManagerTest, VehiclesAddedSeatedAndRemoved) {
  // Two groups: vehicle 103 standing at stop 1 with passenger 9 in seat 3, vehicle 104 empty.
  onMap[9] = 1;
  carts.HandleCartReply(Body(1, BodyWriter().U16(103).U8(1).U8(1).U32(9).U8(3).U16(104).U8(1).U8(0)));
  ASSERT_EQ(carts.LiveCount, 2);
  TOds_Cart& c = *carts.CartAt(carts.IndexOfCart(103));
  EXPECT_EQ(c.Route, 1);
  EXPECT_EQ(c.RunNo, 3);
  EXPECT_EQ((CartPoint{c.X, c.Y}), (CartPoint{100, 200}));
  EXPECT_EQ(c.StationId, 1);
  EXPECT_EQ(c.AtStop, 1);
  EXPECT_EQ(c.Speed, 700);
  EXPECT_EQ(carts.SeatOccupant(carts.IndexOfCart(103), 3), 9);
  EXPECT_EQ(riding[9], 103);
  // Bad records end the message: a negative id, a seat 21, a cut record; earlier ones stay.
  for (const Bytes& bad : {Body(4, BodyWriter().U16(104).U8(0).U32(5).U8(1).I32(-1).U8(2).U32(6).U8(3)),
                           Body(4, BodyWriter().U16(104).U8(0).U32(5).U8(1).U32(6).U8(21)),
                           Body(4, BodyWriter().U16(104).U8(0).U32(5).U8(1).U32(6))}) {
    carts.HandleCartReply(bad);
    const int slot = carts.IndexOfCart(104);
    EXPECT_EQ(carts.SeatOccupant(slot, 1), 5);
    EXPECT_EQ(carts.SeatOccupant(slot, 2), 0);
    EXPECT_EQ(carts.SeatOccupant(slot, 3), 0);
  }
  // Unknown vehicles change nothing; removal leaves the slot free and then the table shrinks.
  carts.HandleCartReply(Body(7, BodyWriter().U16(999)));
  carts.HandleCartReply(Body(3, BodyWriter().U16(999).U8(1)));
  EXPECT_EQ(carts.LiveCount, 2);
  carts.HandleCartReply(Body(7, BodyWriter().U16(103)));
  EXPECT_EQ(carts.SlotsInUse, 2);
  EXPECT_EQ(carts.FindFreeSlot(), 0);
  carts.HandleCartReply(Body(7, BodyWriter().U16(104)));
  EXPECT_EQ(carts.SlotsInUse, 0);
  EXPECT_EQ(carts.LiveCount, 0);
}

TEST_F(CartManagerTest, AHundredAndFirstVehicleIsNotAdded) {
  BodyWriter all;
  for (int i = 0; i < 101; ++i) all.U16(static_cast<std::uint16_t>(1000 + i)).U8(1).U8(0);
  carts.HandleCartReply(Body(1, all));
  EXPECT_EQ(carts.LiveCount, 100);
  EXPECT_EQ(carts.IndexOfCart(1100), -1);
}

TEST_F(CartManagerTest, ArrivalAtTheTerminusNoticesAndRefusesBoarding) {
  // Vehicle 305 (route 3, run 5) has entered its third section; it arrives at its terminal station 4.
  carts.HandleCartReply(Body(1, BodyWriter().U16(305).U8(2).U8(0)));
  TOds_Cart& c = *carts.CartAt(carts.IndexOfCart(305));
  c.SectionNo = 3;
  own = {3574, 8287};
  carts.HandleCartReply(Body(2, BodyWriter().U16(305).U8(4)));
  EXPECT_EQ(c.NotTerminus, 0);
  EXPECT_EQ(c.AtStop, 1);
  EXPECT_EQ(c.Countdown, 30);
  EXPECT_EQ((CartPoint{c.X, c.Y}), (CartPoint{3574, 8287}));
  carts.OnCartClicked(c);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"西雁下行线的第 5 班车已到终点站", "此班车已到终点站，请搭下一班"}));
  // An arrival at a station the table lacks changes nothing.
  carts.HandleCartReply(Body(2, BodyWriter().U16(305).U8(9)));
  EXPECT_EQ(c.StationId, 4);
}

TEST_F(CartManagerTest, ClickRefusalsAndTheDestinationWindow) {
  carts.HandleCartReply(Body(1, BodyWriter().U16(101).U8(1).U8(0).U16(301).U8(1).U8(0)));
  TOds_Cart& line1 = *carts.CartAt(carts.IndexOfCart(101));
  TOds_Cart& line3 = *carts.CartAt(carts.IndexOfCart(301));
  // A moving vehicle while riding nothing, even far away.
  line1.Moving = 1;
  own = {9000, 9000};
  carts.OnCartClicked(line1);
  line1.Moving = 0;
  carts.OnCartClicked(line1);
  own = {100, 200};
  // Only the ticket of route 3.
  items[38003] = 1;
  carts.OnCartClicked(line1);
  own = {line3.X, line3.Y};
  carts.OnCartClicked(line3);
  EXPECT_EQ(opened, std::vector<std::int32_t>{301});
  // A party of 4 with 17 seats taken.
  for (int s = 1; s <= 17; ++s) line3.Seats[static_cast<std::size_t>(s)] = 1000 + s;
  party = {2, 3, 4};
  carts.OnCartClicked(line3);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"龙马公车，绝对安全", "距离太远无法上车", "身上无此路线的车票", "座位已满"}));
}

TEST_F(CartManagerTest, LeaveRequestAndFellowPassengers) {
  // Alone in seat 7 of vehicle 512 at station 16.
  carts.HandleCartReply(Body(1, BodyWriter().U16(512).U8(1).U8(1).U32(kOwn).U8(7)));
  const int slot = carts.IndexOfCart(512);
  carts.CartAt(slot)->StationId = 16;
  ownCart = 512;
  EXPECT_EQ(carts.LeaveRequest(slot), Bytes("\x02\x00\x02\x10\x07", 5));
  EXPECT_EQ(carts.FellowPassengerList(), Bytes(1, '\0'));
  // With others aboard, one of them on the map.
  carts.CartAt(slot)->Seats[1] = 9;
  carts.CartAt(slot)->Seats[2] = 10;
  onMap[9] = 1;
  EXPECT_EQ(carts.FellowPassengerList(), Bytes("\x01\x09\x00\x00\x00", 5));
  // In a party: own id, own seat, then the members' seats.
  party = {9};
  EXPECT_EQ(carts.LeaveRequest(slot), Bytes("\x04\x00\x02\x10\x4d\x00\x00\x00\x07\x09\x00\x00\x00\x01", 14));
}

TEST_F(CartManagerTest, SeatingAndAlightingTheOwnCharacter) {
  carts.HandleCartReply(Body(1, BodyWriter().U16(101).U8(1).U8(0)));
  carts.BoardingPending = true;
  carts.HandleCartReply(Body(4, BodyWriter().U16(101).U8(0).U32(kOwn).U8(2)));
  EXPECT_EQ(ownCart, 101);
  EXPECT_FALSE(carts.BoardingPending);
  carts.HandleCartReply(Body(3, BodyWriter().U16(101).U8(1)));
  EXPECT_EQ(carts.CartAt(0)->Moving, 1);
  // Arrival at station 1 drops the own character at the alighting place of route 1.
  carts.HandleCartReply(Body(2, BodyWriter().U16(101).U8(1).U32(kOwn).U8(2)));
  EXPECT_EQ(ownCart, 0);
  EXPECT_EQ(placed[kOwn], (CartPoint{150, 250}));
  EXPECT_EQ(carts.SeatOccupant(0, 2), 0);
  // Sub-code 5 frees every seat of the ids.
  carts.HandleCartReply(Body(4, BodyWriter().U16(101).U8(0).U32(9).U8(4).U32(9).U8(5)));
  carts.HandleCartReply(Body(5, BodyWriter().U16(101).U32(9)));
  EXPECT_EQ(carts.CartAt(0)->OccupiedSeats(), 0);
}

TEST_F(CartManagerTest, MovementAlongThePiece) {
  carts.HandleCartReply(Body(1, BodyWriter().U16(101).U8(1).U8(0)));
  TOds_Cart& c = *carts.CartAt(0);
  carts.HandleCartReply(Body(3, BodyWriter().U16(101).U8(1)));
  // Departure: the first step heads for point 0, then on at 700 / 2000 pixels a millisecond.
  clock.now = 1000;
  carts.Update();
  clock.now = 1020;
  carts.Update();
  clock.now = 1020 + 100;
  carts.Update();
  EXPECT_EQ(c.Moving, 1);
  EXPECT_GT(c.X, 100);
  EXPECT_EQ(c.Y, 200);
  for (std::uint32_t t = 1200; t < 3000; t += 20) {
    clock.now = t;
    carts.Update();
  }
  EXPECT_EQ(c.Moving, 0);
  EXPECT_EQ((CartPoint{c.X, c.Y}), (CartPoint{300, 200}));
  // An interpolated (10, 11) becomes (11, 11) before the clamp.
  TOds_Cart odd(0);
  odd.Route = 1;
  odd.Speed = 2000;
  odd.Moving = 1;
  odd.FromPoint = 1;
  odd.ToPoint = 2;
  odd.LegStartX = 0;
  odd.LegStartY = 1;
  odd.TargetX = 100;
  odd.TargetY = 11;
  odd.LegStartTick = 0;
  const double d = std::sqrt(100.0 * 100 + 10 * 10);
  odd.Step(static_cast<std::uint32_t>(std::ceil(d * 0.1)));
  EXPECT_EQ((odd.X + odd.Y) % 2, 0);
}

TEST_F(CartManagerTest, RemainingDistanceAndTimetablePlacement) {
  const std::vector<CartPoint> piece = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}};
  float acc = 0;
  EXPECT_EQ(PointByRemainingDistance(piece, 150, acc), 3);
  acc = 0;
  EXPECT_EQ(PointByRemainingDistance(piece, -5, acc), 4);
  acc = 0;
  EXPECT_EQ(PointByRemainingDistance(piece, 5000, acc), 2);
  acc = 0;
  EXPECT_EQ(PointByRemainingDistance({}, 10, acc), -1);
  // Run 3 of route 1, piece time 40: scheduled at minute 400; at minute 398 about 3043 pixels left.
  EXPECT_NEAR(700 * 5 * (40 + 360 - 398) / 2.3, 3043, 1);
  // A travelling vehicle on a map none of its stage's pieces crosses keeps its place.
  carts.HandleCartReply(Body(1, BodyWriter().U16(103).U8(1).U8(0)));
  clock.mapId = 1234;
  carts.HandleCartReply(Body(1, BodyWriter().U16(103).U8(2).U8(0)));
  EXPECT_EQ((CartPoint{carts.CartAt(0)->X, carts.CartAt(0)->Y}), (CartPoint{100, 200}));
  // On map 5000, stage 2 of route 1 is piece (1, 2): late, it stands on the last point.
  clock.mapId = 5000;
  clock.gameMinute = 1000;
  carts.HandleCartReply(Body(1, BodyWriter().U16(103).U8(2).U8(0)));
  EXPECT_EQ((CartPoint{carts.CartAt(0)->X, carts.CartAt(0)->Y}), (CartPoint{300, 200}));
  EXPECT_EQ(carts.CartAt(0)->Moving, 1);
}

TEST_F(CartManagerTest, CountdownRunsOnlyWhenStepped) {
  TOds_Cart c(0);
  c.Countdown = 30;
  c.StepCountdown(500);
  EXPECT_EQ(c.Countdown, 30);
  c.StepCountdown(1500);
  EXPECT_EQ(c.Countdown, 29);
  c.Moving = 1;
  c.StepCountdown(3000);
  EXPECT_EQ(c.Countdown, 29);
}

TEST_F(CartManagerTest, BoardingLoadsTheInteriorOfTheRouteGroup) {
  // Routes 1-2 ride in "0007", 3-4 in "61", the ferries in "109" with the ferry bar for the
  // control bar.
  carts.HandleCartReply(Body(1, BodyWriter().U16(101).U8(1).U8(0).U16(301).U8(1).U8(0).U16(601).U8(1).U8(0)));
  for (const int id : {101, 301}) {
    carts.HandleCartReply(Body(4, BodyWriter().U16(static_cast<std::uint16_t>(id)).U8(0).U32(kOwn).U8(1)));
    EXPECT_EQ(FerryBar(), nullptr);
  }
  EXPECT_TRUE(controlBarShown);
  carts.HandleCartReply(Body(4, BodyWriter().U16(601).U8(0).U32(kOwn).U8(1)));
  EXPECT_EQ(interiors, (std::vector<std::string>{"0007", "61", "109"}));
  ASSERT_NE(FerryBar(), nullptr);
  EXPECT_FALSE(controlBarShown);
  // Landing closes the bar and gives the control bar back; the map view gets its size again.
  const int slot = carts.IndexOfCart(601);
  carts.CartAt(slot)->Moving = 1;
  carts.CartAt(slot)->AtStop = 0;
  own = {carts.CartAt(slot)->X, carts.CartAt(slot)->Y};
  carts.OnCartClicked(*carts.CartAt(slot));
  EXPECT_EQ(geometry.width, 1555);
  carts.HandleCartReply(Body(2, BodyWriter().U16(601).U8(1).U32(kOwn).U8(1)));
  EXPECT_EQ(FerryBar(), nullptr);
  EXPECT_TRUE(controlBarShown);
  EXPECT_EQ(ownCart, 0);
  EXPECT_FALSE(carts.InsideView);
  EXPECT_FALSE(buttonsShown);
  EXPECT_EQ(geometry.width, 9600);
  EXPECT_EQ(geometry.maxOriginY, 6600);
}

TEST_F(CartManagerTest, TheInsideViewSeatsThePassengersAndTheViewSwitchLeavesIt) {
  onMap[9] = 1;
  carts.HandleCartReply(Body(1, BodyWriter().U16(101).U8(1).U8(1).U32(9).U8(4)));
  EXPECT_EQ(childBeside[9], -1);  // seated with the vehicle's own id
  carts.HandleCartReply(Body(4, BodyWriter().U16(101).U8(0).U32(kOwn).U8(2)));
  carts.HandleCartReply(Body(3, BodyWriter().U16(101).U8(1)));
  TOds_Cart& c = *carts.CartAt(0);
  carts.Update();
  ASSERT_EQ(c.Moving, 1);
  // A click on the own moving vehicle opens the inside view: the seats of routes 1 and 2.
  carts.OnCartClicked(c);
  EXPECT_TRUE(carts.InsideView);
  EXPECT_TRUE(carts.InsideMoving);
  EXPECT_TRUE(buttonsShown);
  EXPECT_EQ(leaveCaption, "下车"_gbk);
  EXPECT_EQ(placed[kOwn], (CartPoint{551, 334}));
  EXPECT_EQ(placed[9], (CartPoint{671, 373}));
  EXPECT_EQ(childBeside[9], 101);
  EXPECT_EQ(geometry.width, 9600);  // a cart keeps the map's size
  // While inside, stepping moves neither the camera nor the own character.
  clock.now += 200;
  carts.Update();
  EXPECT_EQ(placed[kOwn], (CartPoint{551, 334}));
  // The leave button only asks at a stop; the view switch puts the camera back on the vehicle.
  carts.GetOffCart();
  carts.LeaveInsideView();
  EXPECT_FALSE(carts.InsideView);
  EXPECT_FALSE(buttonsShown);
  EXPECT_EQ(placed[kOwn], (CartPoint{c.X, c.Y}));
  EXPECT_EQ(origin, (CartPoint{c.X - 400, c.Y - 270}));
  EXPECT_EQ(Notes(), std::vector<std::string>{"还未靠站请稍候"});
}

TEST_F(CartManagerTest, FerryViewTakesTheFerrySizeAndGivesTheMapsBack) {
  carts.FerryView(2);
  EXPECT_EQ(geometry.width, 9600);
  own = {2000, 1500};
  carts.FerryView(1);
  EXPECT_EQ(geometry.width, 1555);
  EXPECT_EQ(geometry.height, 1023);
  EXPECT_EQ(geometry.maxOriginX, 755);
  EXPECT_EQ(geometry.maxOriginY, 533);
  EXPECT_EQ(origin, (CartPoint{1600, 1255}));
  carts.FerryView(2);
  EXPECT_EQ(geometry.width, 9600);
  EXPECT_EQ(geometry.height, 7200);
  EXPECT_EQ(geometry.maxOriginX, 8800);
}

TEST_F(CartManagerTest, LabelLines) {
  // Standing at stop 3 of route 1 (station 3): the next stop is the fourth name.
  carts.HandleCartReply(Body(1, BodyWriter().U16(103).U8(5).U8(1).U32(9).U8(1)));
  TOds_Cart& c = *carts.CartAt(0);
  c.Countdown = 12;
  EXPECT_EQ(c.InfoLabelLines(), (std::array<Bytes, 4>{Bytes("京华上行线  第 3 班"_gbk), Bytes("下一站：大 理 站"_gbk),
                                                       Bytes("车内人数： 1 人"_gbk), Bytes("约 12 秒过后出发"_gbk)}));
  // Moving: no countdown; at the terminus neither.
  c.AtStop = 0;
  EXPECT_TRUE(c.InfoLabelLines()[3].empty());
  c.AtStop = 1;
  c.NotTerminus = 0;
  EXPECT_TRUE(c.InfoLabelLines()[3].empty());
  // A ferry counts its passengers aboard a ship.
  TOds_Cart ferry(0);
  ferry.Route = 6;
  ferry.RunNo = 1;
  EXPECT_EQ(ferry.InfoLabelLines()[2], "船内人数： 0 人"_gbk);
}

TEST_F(CartManagerTest, AlightingFreesTheChildAndTheActivity) {
  onMap[9] = 1;
  std::vector<std::int32_t> cleared;
  CartWorld().clearActivity = [&](std::int32_t id) { cleared.push_back(id); };
  carts.HandleCartReply(Body(1, BodyWriter().U16(101).U8(1).U8(1).U32(9).U8(4)));
  carts.HandleCartReply(Body(5, BodyWriter().U16(101).U32(9)));
  EXPECT_EQ(riding[9], 0);
  EXPECT_EQ(childBeside[9], 0);
  EXPECT_EQ(cleared, std::vector<std::int32_t>{9});
}

TEST_F(CartManagerTest, RemovedVehiclesLiveToTheEndOfTheStep) {
  carts.HandleCartReply(Body(1, BodyWriter().U16(101).U8(1).U8(0)));
  const TOds_Cart* removed = carts.CartAt(0);
  carts.HandleCartReply(Body(7, BodyWriter().U16(101)));
  EXPECT_EQ(carts.CartAt(0), nullptr);
  EXPECT_EQ(removed->Id, 101);  // still readable by whoever held it this frame
  carts.Update();
  carts.HandleCartReply(Body(1, BodyWriter().U16(102).U8(1).U8(0)));
  carts.ClearCarts();
  EXPECT_EQ(carts.LiveCount, 0);
  EXPECT_EQ(carts.SlotsInUse, 0);
}

class FerryBarTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResetSeaLinks();
    TheSeaLinks().setChatChannel = [this](int n) { barChannel = n; };
    TheDockLinks().debugFlag = [this] { return debug; };
  }
  void TearDown() override {
    CloseFerryBar();
    TheDockLinks().debugFlag = nullptr;
    ResetSeaLinks();
    FamilyTest::TearDown();
  }
  bool debug = false;
  int barChannel = -1;
};

TEST_F(FerryBarTest, CommandButtonsDoNothingAndTheChannelButtonWraps) {
  for (const bool withDebug : {false, true}) {
    debug = withDebug;
    CloseFerryBar();
    TOds_BoatMenuTemp& bar = OpenFerryBar();
    for (int n = 1; n <= 8; ++n) {
      Tqe_Button* button = bar.CommandButtons[static_cast<std::size_t>(n)];
      ASSERT_NE(button, nullptr);
      button->MouseLeftDown({}, 0, 0);
      if (button->OnClick) button->OnClick();
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Notes().empty());
    // Seven channels without the debug flag, eight with it: the clicks come back to 0.
    const int channels = withDebug ? 8 : 7;
    for (int i = 1; i <= channels; ++i) {
      bar.ChannelButton->MouseLeftDown({}, 0, 0);
      EXPECT_EQ(bar.ChannelButton->ChannelIndex, i % channels) << withDebug;
      EXPECT_EQ(barChannel, i % channels);
    }
  }
  EXPECT_EQ(OpenFerryBar().CommandButtons[2]->Hint, "起锚"_gbk);
  EXPECT_EQ(FerryBar()->CommandButtons[3]->Hint, "扬帆"_gbk);
}

}  // namespace
}  // namespace xv::test
