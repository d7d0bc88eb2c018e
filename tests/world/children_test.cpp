// The children on the map: a child's walk, jump, whirl and route walk with its reports; the
// children table's slots, following, paths, draw list and region codes; the own child's bag,
// equipment, work tools and feeding of the parent; the drawing of a child.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "fixture_writers/child_records.h"
#include "support/client/sent_records.h"
#include "support/world/recording_man_painter.h"
#include "support/world/tile_map_builder.h"
#include "world/characters/man_utils.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using namespace std::string_literals;

// A child's id is the parent's id plus a fixed offset. The first constant is the child of the own
// man, the second the child of man 500, which the table treats as somebody else's.
constexpr std::int32_t kOwnChild = kOwnId + TOds_ChildMan::kIdOffset;
constexpr std::int32_t kOtherChild = 500 + TOds_ChildMan::kIdOffset;

// A scene link whose map, kind and hour a test sets.
class ChildSceneLink final : public SceneLink {
 public:
  // The getters read the public fields on each call, so a test can change map or hour halfway
  // through without setting the link again.
  std::uint8_t SceneKind() const override { return kind; }
  std::uint16_t MapId() const override { return map; }
  std::uint8_t DoubleHour() const override { return hour; }
  std::uint8_t kind = 0;
  std::uint16_t map = 1300;
  // Hour 6 is past the limit of 3 below which the night look is drawn, so drawing tests see the
  // day look unless they set the hour.
  std::uint8_t hour = 6;
};

// Route 121 and the town walks a test gives; other codes have no line.
class FakeRoutes final : public ChildRouteSource {
 public:
  // An unknown code gives a default record rather than an error.
  TChildRouteRecord GetRoute(std::uint16_t code) const override { return code == 121 ? route : TChildRouteRecord{}; }
  // An index outside `walks` gives an empty span. A valid one gives a view into `walks`, which
  // Routes() replaces, so a span must not be kept across that call.
  std::span<const TChildCityPoint> CityPath(int list) const override {
    return list >= 0 && list < static_cast<int>(walks.size()) ? std::span<const TChildCityPoint>(walks[static_cast<std::size_t>(list)])
                                                              : std::span<const TChildCityPoint>();
  }
  TChildRouteRecord route;
  std::vector<std::vector<TChildCityPoint>> walks;
};

// Sets up a world with an 80 by 80 tile map, the own man at (600, 600) and a scene link on map
// 1300. Tests drive a child in two ways: Update() moves that one child, while Frames() runs the
// whole table, which also removes children that are done and starts the next leg of a path.
class ChildrenTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    TileMapBuilder map(80, 80);
    // The one blocked cell, which the tile path test uses as its unreachable target.
    map.Block(20, 10);
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
    link.map = 1300;
    SetSceneLink(&link);
    Own().PlaceAt(600, 600, 4);
    TheChildHooks().itemListOfCategory = [](std::uint8_t c) { return ItemListOfCategory(c); };
    // Drops whatever the set-up queued, so that Sent() shows just the commands the test itself
    // causes.
    StageCtrl()->Commute().ClearSendQueues();
  }
  // The route tables and the scene link point at members of this fixture, and a hook may capture a
  // local of the test. All are detached before the world is taken down, so that nothing reaches
  // them afterwards.
  void TearDown() override {
    SetChildRouteTables(nullptr);
    TheChildHooks() = {};
    SetSceneLink(nullptr);
    WorldTest::TearDown();
  }
  TOds_ChildManager& Table() { return *ChildManager(); }
  // The id must be new: AddChild answers -1 for one already held, and there would be no child to
  // refer to.
  TOds_ChildMan& Add(std::int32_t id) { return *Table().ChildAt(Table().AddChild(id)); }
  // Taking the commands also empties the queue, so a call shows what was sent since the call
  // before. A bare Sent() throws the pending ones away.
  std::vector<Bytes> Sent() { return TakeSent(StageCtrl()->Commute()); }
  // The clock moves before the tick, so the first pass already sees `ms` elapsed.
  void Frames(int n, std::uint32_t ms = 20) {
    for (int i = 0; i < n; ++i) {
      FrameClock += ms;
      Table().Tick();
    }
  }
  // Route 121: from (100, 100) east in steps of 130 px, start map 1000, ending at `endMap`;
  // and the town walks given.
  void Routes(std::uint16_t endMap, const std::vector<std::vector<TChildCityPoint>>& walks = {}) {
    routes.route = {};
    routes.route.Number = 2;
    routes.route.StartMap = 1000;
    routes.route.EndMap = endMap;
    routes.route.Direction = 1;
    // Point p lies at x = 100 + 130 * p: point 0 at 100, point 1 at 230, point 18 at 2440 and the
    // last, point 19, at 2570.
    for (int p = 0; p < 20; ++p)
      routes.route.Points[static_cast<std::size_t>(p)] = {static_cast<std::uint16_t>(100 + 130 * p), 100};
    routes.walks = walks;
    SetChildRouteTables(&routes);
  }
  ChildSceneLink link;
  FakeRoutes routes;
};

// Builds the expected bytes of a child command: 0xA4, the command number, then the body. Bodies
// that hold zero bytes are passed as `s` literals, since a plain literal would be cut at the first
// zero.
Bytes ChildOrder(std::uint8_t sub, std::string_view body = {}) {
  return Bytes("\xA4") + static_cast<char>(sub) + Bytes(body);
}

TEST_F(ChildrenTest, AChildWalksFromItsSegmentStartAtItsSpeed) {
  TOds_ChildMan& child = Add(kOtherChild);
  child.PlaceAt(100, 100, 0);
  child.WalkTo(1100, 100);
  EXPECT_EQ(child.MotionState, TOds_ChildMan::kWalking);
  EXPECT_EQ(child.Direction, DirectionOfVector(100, 100, 1100, 100));
  // Speed 260 per 2000 ms: 130 px a second, reckoned from the start (a late frame lands right).
  FrameClock += 1000;
  child.Update();
  EXPECT_EQ(child.X, 230);
  FrameClock += 3000;
  // 4000 ms since the start of the walk make 520 px, hence 100 + 520 = 620. The position comes
  // from the total time, not from the previous position, so uneven frames add up no error.
  child.Update();
  EXPECT_EQ(child.X, 620);
  // An odd x + y is nudged one pixel in x.
  child.PlaceAt(100, 100, 0);
  // The target is one pixel lower, so after 200 ms the child is about 26 px along a slightly
  // sloping line, near (125.99, 100.03). Truncated that is (125, 100), whose sum 225 is odd, and x
  // becomes 126.
  child.WalkTo(1100, 101);
  FrameClock += 200;
  child.Update();
  EXPECT_EQ(child.Y, 100);
  EXPECT_EQ(child.X, 126) << "25.99 px truncated to 125, then one more";
  // A walk to its own start stops at once.
  child.PlaceAt(300, 300, 0);
  child.WalkTo(300, 300);
  child.Update();
  EXPECT_EQ(child.MotionState, TOds_ChildMan::kStanding);
  // Never past the destination.
  child.WalkTo(340, 300);
  // 5000 ms would carry the child 650 px, yet the target is 40 px away; the walk has to clamp.
  FrameClock += 5000;
  child.Update();
  EXPECT_EQ(child.X, 340);
  EXPECT_EQ(child.MotionState, TOds_ChildMan::kStanding);
}

TEST_F(ChildrenTest, AJumpFliesTheArcAndLandsButNotInPlace) {
  TOds_ChildMan& child = Add(kOtherChild);
  child.PlaceAt(200, 200, 0);
  // The start and the target both equal the present position, so there is no arc to fly and the
  // state stays as it was.
  child.JumpTo(200, 200, 200, 200);
  EXPECT_EQ(child.MotionState, TOds_ChildMan::kStanding) << "a jump to the present position is ignored";
  child.JumpTo(200, 200, 400, 200);
  ASSERT_EQ(child.MotionState, TOds_ChildMan::kJumping);
  EXPECT_GT(child.JumpDuration, 0);
  FrameClock += 100;
  child.Update();
  EXPECT_GT(child.X, 200);
  EXPECT_LT(child.Y, 200) << "in the air above the ground line";
  // The even sum of x and y holds in the air as well as on the ground.
  EXPECT_EQ((child.X + child.Y) % 2, 0);
  // Far beyond the flight time, so the child must land on the exact target and not on a point
  // further along the arc.
  FrameClock += 5000;
  child.Update();
  EXPECT_EQ(child.X, 400);
  EXPECT_EQ(child.Y, 200);
  EXPECT_EQ(child.MotionState, TOds_ChildMan::kStanding);
}

TEST_F(ChildrenTest, WhirlsFadeTurnAndEndByKind) {
  Routes(1300);
  // Kind 3 vanishes after 24 steps of 100 ms: the child leaves at the end of the pass.
  TOds_ChildMan& vanishing = Add(kOtherChild);
  Table().StartWhirl(Table().IndexOfId(kOtherChild), 3);
  // A step falls due once more than 100 ms have passed, which with 40 ms frames is every third
  // frame. 70 frames give 23 steps, one short of the end; the 24th comes at frame 72, within the
  // five frames that follow.
  Frames(70, 40);
  EXPECT_EQ(Table().IndexOfId(kOtherChild), 0) << "24 steps of more than 100 ms";
  EXPECT_EQ(vanishing.FadeLevel, 30);
  Frames(5, 40);
  EXPECT_EQ(Table().IndexOfId(kOtherChild), -1);
  // Kind 1 fades in through 0, 10, 20, 30, turns every 50 ms and then sets off on its route.
  TOds_ChildMan& child = Add(kOwnChild);
  // Activity 5 with a route is what makes the child set off once the whirl is over. Both have to
  // be in place before the whirl ends.
  child.Activity = 5;
  child.Route = routes.GetRoute(121);
  Table().StartWhirl(Table().IndexOfId(kOwnChild), 1);
  std::vector<int> fades;
  // Samples the fade about every 105 ms and notes a level when it differs from the last one, so
  // the list shows the order of levels without depending on how long they last. The limit of 30
  // rounds ends the loop even if the whirl does not stop.
  for (int i = 0; i < 30 && child.WhirlRunning(); ++i) {
    if (fades.empty() || fades.back() != child.FadeLevel) fades.push_back(child.FadeLevel);
    Frames(5, 21);
  }
  EXPECT_EQ(fades, (std::vector<int>{0, 10, 20, 30}));
  EXPECT_FALSE(child.WhirlRunning());
  EXPECT_EQ(child.FadeLevel, TOds_ChildMan::kFadeDone);
  EXPECT_EQ(child.RouteStep, 0);
  EXPECT_EQ(child.MapId, 1000) << "the region of map 1300";
  EXPECT_EQ(child.MotionState, TOds_ChildMan::kWalking);
  // The walk starts at point 0, x = 100, and heads for point 1, x = 100 + 130 = 230.
  EXPECT_EQ(child.DestX, 230);
}

TEST_F(ChildrenTest, TheOwnRouteWalkerReportsAndItsThirdLegEndsInATownWalk) {
  // Town walk 0 has two points on map 10701 and two on map 10702, so following it crosses one
  // change of map.
  Routes(10701, {{{10701, 50, 60}, {10701, 80, 60}, {10702, 10, 10}, {10702, 40, 10}}});
  TOds_ChildMan& child = Add(kOwnChild);
  child.Activity = 5;
  child.Route = routes.GetRoute(121);
  Table().TripCodes = {121, 121, 121};
  Table().TripIndex = 0;
  // Counts the report interval from now, so that the clock step below passes it by exactly one
  // millisecond.
  child.RouteReportTime = FrameClock;
  child.WalkRouteFrom(18);
  // More than 300,000 ms without a report: command 29 and nothing else this frame.
  FrameClock += TOds_ChildMan::kRouteReportMs + 1;
  const std::int32_t x = child.X;
  // The report takes the place of the movement in this frame, which is why x has to stay where it
  // was.
  child.Update();
  EXPECT_EQ(Sent(), std::vector<Bytes>{ChildOrder(29)});
  EXPECT_EQ(child.X, x);
  // The first two legs send the next code and walk it again.
  child.RouteStep = 19;
  child.NextRouteStep();
  EXPECT_EQ(Table().TripIndex, 1);
  // The body is the route code, low byte first: 0x79 0x00 is 121.
  EXPECT_EQ(Sent(), std::vector<Bytes>{ChildOrder(28, "\x79\x00"s)});
  EXPECT_EQ(child.RouteStep, -1) << "the same start map: it heads for point 0";
  child.RouteStep = 19;
  child.NextRouteStep();
  child.RouteStep = 19;
  // Discards the command of the second leg, which is of the same kind as the first, so that the
  // check below sees the third alone.
  Sent();
  // The third leg ends at 10701: town walk 0, told with the end map code.
  child.NextRouteStep();
  EXPECT_EQ(child.CityPath, 0);
  // 0xCD 0x29, low byte first, is 0x29CD = 10701, the end map and not a route code.
  EXPECT_EQ(Sent(), std::vector<Bytes>{ChildOrder(28, "\xCD\x29"s)});
  EXPECT_EQ(child.X, 50);
  EXPECT_EQ(child.DestX, 80);
  // Along the town walk on its map, then a change of map puts the child at the next point.
  child.NextRouteStep();
  EXPECT_EQ(child.DestX, 80);
  child.NextRouteStep();
  EXPECT_EQ(child.MapId, 10702);
  EXPECT_EQ(child.X, 10);
  child.NextRouteStep();
  EXPECT_EQ(child.Visible, 0) << "gone into the town";
}

TEST_F(ChildrenTest, AnotherChildsRouteEndRemovesItOnlyAtATownMap) {
  // Map 2800 counts as a town and 4444 does not; that is the sole difference between the two rows.
  for (const auto& [endMap, stays] : {std::pair<std::uint16_t, bool>{2800, false}, {4444, true}}) {
    Routes(endMap);
    TOds_ChildMan& child = Add(kOtherChild);
    child.Activity = 6;
    child.Route = routes.GetRoute(121);
    child.WalkRouteFrom(18);
    // From point 18 to point 19 is 130 px, about one second at speed 260. The 5000 ms run here
    // leave ample time to arrive and to be removed.
    Frames(100, 50);
    EXPECT_EQ(Table().IndexOfId(kOtherChild) >= 0, stays) << endMap;
    if (stays) {
      // One past the last point, 19: the route is used up and the child stands still.
      EXPECT_EQ(child.RouteStep, 20);
      EXPECT_EQ(child.MotionState, TOds_ChildMan::kStanding);
      // Gives the id back, since Add() needs one the table does not hold.
      Table().RemoveChild(kOtherChild);
    }
  }
  EXPECT_TRUE(Sent().empty()) << "another child reports nothing";
}

TEST_F(ChildrenTest, SlotsTrimAndAMapChangeKeepsOnlyTheOwnChild) {
  Add(kOtherChild);
  Add(kOwnChild);
  Add(kOtherChild + 1);
  EXPECT_EQ(Table().AddChild(kOtherChild), -1) << "an id held already";
  EXPECT_EQ(Table().SlotCount(), 3);
  // The slots are now 0 for the other child, 1 for the own child and 2 for the third. Removing
  // slot 0 leaves a hole but keeps the count, because the count is one past the highest slot in
  // use.
  Table().RemoveChild(kOtherChild);
  EXPECT_EQ(Table().SlotCount(), 3) << "a hole below the top";
  Table().RemoveChild(kOtherChild + 1);
  EXPECT_EQ(Table().SlotCount(), 2) << "the top slot trims past the holes";
  EXPECT_EQ(Table().AddChild(kOtherChild), 0) << "the first hole";
  Table().ClearExceptOwn();
  // Still 2 although one child is left: the own child keeps slot 1 and does not move down into the
  // hole.
  EXPECT_EQ(Table().SlotCount(), 2);
  EXPECT_EQ(Table().IndexOfId(kOtherChild), -1);
  ASSERT_NE(Table().OwnChild, nullptr);
  Table().OwnChild->Activity = 0;
  Own().PlaceAt(800, 800, 4);
  // The child takes its map from the scene link and its place from the own man, so both are
  // changed before the call.
  link.map = 1301;
  Table().PlaceOwnAfterMapEntry();
  EXPECT_EQ(Table().OwnChild->MapId, 1301);
  EXPECT_NE(Table().OwnChild->X, 800) << "beside the own man at radius 90";
  Table().RemoveChild(kOwnChild);
  EXPECT_EQ(Table().OwnChild, nullptr);
  // With slot 1 gone the count passes over the empty slot 0 as well. OwnChild has to be cleared in
  // the same step, or it would point to a child no longer in the table.
  EXPECT_EQ(Table().SlotCount(), 0);
}

TEST_F(ChildrenTest, FollowersMoveOnlyWhileFreeAndTheOwnChildsTilePath) {
  TOds_ChildMan& other = Add(kOtherChild);
  other.PlaceAt(400, 400, 0);
  other.Activity = 4;
  Table().FollowMan(kOtherChild, 600, 400, 2);
  EXPECT_EQ(other.MotionState, TOds_ChildMan::kStanding) << "a busy follower stays";
  other.Activity = 0;
  Table().FollowMan(kOtherChild, 600, 400, 2);
  EXPECT_EQ(other.MotionState, TOds_ChildMan::kWalking);
  TOds_ChildMan& own = Add(kOwnChild);
  own.PlaceAt(600, 600, 0);
  // A target in its own cell: straight there.
  Table().PathToOnTileMap(605, 603);
  EXPECT_EQ(own.DestX, 605);
  EXPECT_EQ(Table().PathStep, -1);
  // A blocked target: to the last free cell of the straight line.
  own.PlaceAt(200, 168, 0);
  // The child stands in cell (12, 10) and the target is the blocked cell (20, 10) on the same row.
  // The line is free up to cell 19, whose centre is (312, 168).
  Table().PathToOnTileMap(20 * 16 + 8, 10 * 16 + 8);
  EXPECT_EQ(own.DestX, 19 * 16 + 8);
  EXPECT_EQ(own.DestY, 10 * 16 + 8);
  // The own man's walk on a tile map: the child paths to a spot beside his destination.
  own.PlaceAt(600, 600, 0);
  Table().FollowOwnMan(700, 600, 2);
  EXPECT_EQ(own.MotionState, TOds_ChildMan::kWalking);
  EXPECT_NE(own.DestX, 700);
}

// In the sea view the own child's later legs are walked on deck and handed to the own ship.
TEST_F(ChildrenTest, InTheSeaViewTheOwnChildsNextLegIsSentAsTheShipsTarget) {
  std::vector<std::pair<std::int32_t, std::int32_t>> sailed;
  TheCharacterHooks().seaViewActive = [] { return true; };
  TheCharacterHooks().sendSailTo = [&sailed](std::int32_t x, std::int32_t y) { sailed.emplace_back(x, y); };
  TOds_ChildMan& own = Add(kOwnChild);
  // The deck position differs from the child's map position, so the check on the segment start
  // shows which of the two the leg sets out from.
  own.SeaX = 100;
  own.SeaY = 100;
  // Cells are offsets from the origin (10, 20). The tick goes on from step 1 to the entry (5, 5),
  // which is cell (15, 25) with its centre at (248, 408). That centre is what gets sailed to, not
  // the path target (300, 400).
  Table().PathCells = {{0, 0}, {2, 3}, {5, 5}};
  Table().PathOriginCol = 10;
  Table().PathOriginRow = 20;
  Table().PathTargetX = 300;
  Table().PathTargetY = 400;
  Table().PathStep = 1;
  Frames(1);
  EXPECT_EQ(sailed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{15 * 16 + 8, 25 * 16 + 8}}));
  EXPECT_EQ(std::pair(own.DestX, own.DestY), std::pair(15 * 16 + 8, 25 * 16 + 8));
  EXPECT_EQ(std::pair(own.SegmentStartX, own.SegmentStartY), std::pair(100, 100)) << "walked from the deck position";
  // The second hook refers to the local `sailed` and this fixture does not reset the character
  // hooks, so both are cleared before the test returns.
  TheCharacterHooks().seaViewActive = nullptr;
  TheCharacterHooks().sendSailTo = nullptr;
}

// On a hall the own child's path is pulled straight from its cell's point: a start off the point
// whose own line would clip a wall adds no turning point.
TEST_F(ChildrenTest, TheHallPathStartsFromTheChildsCellPoint) {
  // A single wall at column 0, row 1, right below the child's cell.
  const std::vector<std::string> floor{"....", "#...", "...."};
  MapViewLinks& links = MapViewLinkSet();
  links.floorCellOf = [](std::int32_t x, std::int32_t y) { return std::pair<std::int32_t, std::int32_t>{x / 32, y / 32}; };
  links.floorCellPoint = [](std::int32_t u, std::int32_t v) { return std::pair<std::int32_t, std::int32_t>{u * 32 + 16, v * 32 + 16}; };
  // Cells outside the plan count as blocked, so the path cannot leave the floor and the row lookup
  // stays within bounds.
  const auto blocked = [&floor](std::int32_t u, std::int32_t v) {
    return u < 0 || v < 0 || v >= static_cast<std::int32_t>(floor.size()) || u >= static_cast<std::int32_t>(floor[0].size()) ||
           floor[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] == '#';
  };
  links.floorCellBlocked = blocked;
  links.floorPointBlocked = [blocked](std::int32_t x, std::int32_t y) { return blocked(x / 32, y / 32); };
  MapView()->OriginX = 0;
  MapView()->OriginY = 9 * 32;
  TOds_ChildMan& own = Add(kOwnChild);
  // The line from (2, 30) to (112, 80) reaches y = 32 at about x = 6, inside the wall cell. The
  // line from (16, 16) reaches it at x = 40, already in the free column 1, so the path needs the
  // target alone.
  own.PlaceAt(2, 30, 0);  // cell (0, 0), off its point (16, 16)
  Table().DiamondPathTo(112, 80);
  EXPECT_EQ(Table().DiamondPath, (std::vector<std::pair<std::int32_t, std::int32_t>>{{112, 80}}))
      << "the line from (16, 16) to the target is clear";
  EXPECT_EQ(std::pair(own.DestX, own.DestY), std::pair(112, 80));
}

TEST_F(ChildrenTest, TheDrawListTakesChildrenOfTheMapInViewAndRegionCodesFollowTheMap) {
  TOds_ChildMan& here = Add(kOtherChild);
  here.PlaceAt(300, 300, 0);
  here.MapId = 1300;
  TOds_ChildMan& elsewhere = Add(kOtherChild + 1);
  elsewhere.PlaceAt(320, 300, 0);
  elsewhere.MapId = 1301;
  TOds_ChildMan& hidden = Add(kOtherChild + 2);
  hidden.PlaceAt(340, 300, 0);
  hidden.MapId = 1300;
  hidden.Visible = 0;
  // Starts the shared draw list afresh, so that the count covers just what CollectVisible adds. Of
  // the three children near each other, one fails on its map and one on Visible.
  MapView()->DrawCount = 0;
  Table().CollectVisible(0, 0);
  ASSERT_EQ(MapView()->DrawCount, 1);
  EXPECT_EQ(MapView()->DrawItem(0).Obj, &here);
  EXPECT_EQ(MapView()->DrawItem(0).Kind, DrawKind::Child);
  // The code depends on the map the scene link reports, and several maps can share one: 9810 and
  // 8100 both give 7000.
  for (const auto& [map, code] : {std::pair<std::uint16_t, std::int32_t>{9810, 7000}, {10705, 9852}, {1200, 4000},
                                  {2801, 2000}, {8100, 7000}}) {
    link.map = map;
    Table().SetRegionCode();
    EXPECT_EQ(Table().RegionCode, code) << map;
  }
}

TEST_F(ChildrenTest, TheShipsCrewBringsItsChildrenOnDeckUnlessBusy) {
  // Seven crew places with the own man in the first; the rest are filled with zero.
  TheCharacterHooks().ownShipCrew = [id = Own().Id] { return std::optional<std::array<std::int32_t, 7>>({id}); };
  Own().HasChild = 1;
  Own().SeaX = 200;
  Own().SeaY = 300;
  TOds_ChildMan& child = Add(Own().Id + TOds_ChildMan::kIdOffset);
  Table().MoveOnDeck(0, Own().Id, 240, 310, 4);
  // A free child is listed after its parent, while one with activity 3 is left out and the man
  // stands alone in the list.
  for (const std::uint8_t activity : {std::uint8_t{0}, std::uint8_t{3}}) {
    child.Activity = activity;
    MapView()->DrawCount = 0;
    ManManager()->AddShipCrewToDrawList(0, 0);
    ASSERT_EQ(MapView()->DrawCount, activity == 0 ? 2 : 1) << int(activity);
    EXPECT_EQ(MapView()->DrawItem(0).Obj, &Own());
    if (activity != 0) continue;
    EXPECT_EQ(MapView()->DrawItem(1).Obj, &child);
    // The listed place is the deck position given to MoveOnDeck, (240, 310), and not the sea
    // position of the parent, (200, 300).
    EXPECT_EQ(std::pair(MapView()->DrawItem(1).X, MapView()->DrawItem(1).Y), std::pair(240, 310));
  }
  TheCharacterHooks().ownShipCrew = nullptr;
}

TEST_F(ChildrenTest, ChildRecordsSkipRouteWalkersAndMarkTheParents) {
  const auto record = [](std::int32_t id, std::uint8_t activity) {
    return fixture::ChildRecord({id, 2, 1, {0, 0, 0}, Bytes("kid"), activity, 0, 0, 400, 400, 0});
  };
  // Four records in one buffer: activities 5 and 6 are skipped, yet reading goes on after them,
  // since the one between them is kept. The last record is cut to 20 bytes.
  Table().ReadChildList(record(kOtherChild, 5) + record(kOtherChild + 1, 0) + record(kOtherChild + 2, 6) +
                        record(kOtherChild + 3, 0).substr(0, 20));
  EXPECT_EQ(Table().IndexOfId(kOtherChild), -1);
  EXPECT_EQ(Table().IndexOfId(kOtherChild + 2), -1);
  ASSERT_GE(Table().IndexOfId(kOtherChild + 1), 0);
  EXPECT_EQ(Table().IndexOfId(kOtherChild + 3), -1) << "a cut record ends the list";
  const TOds_ChildMan& child = *Table().ChildOfId(kOtherChild + 1);
  EXPECT_EQ(child.Name, "kid");
  EXPECT_EQ(child.Figure, 2);
  // The record built above carries no map; the value is that of the scene link.
  EXPECT_EQ(child.MapId, 1300);
  EXPECT_EQ(child.Direction, 4);
}

// Ids from the server span the whole 32-bit range: a man id whose child id would pass its top
// names no child (it once wrapped round to the bottom), and a child id that low names no parent.
TEST_F(ChildrenTest, IdsPastTheRangeNameNoChildAndNoParent) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max(), kLeast = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kTopMan = kMost - TOds_ChildMan::kIdOffset;
  // The highest man id that still has a child maps exactly to the top of the range, and one more
  // gives an empty result. The assertion after it checks the same edge at the bottom for parents.
  static_assert(ChildIdOfMan(kTopMan) == kMost && !ChildIdOfMan(kTopMan + 1) && !ChildIdOfMan(kMost));
  static_assert(ManIdOfChild(kLeast + TOds_ChildMan::kIdOffset) == kLeast && !ManIdOfChild(kLeast + TOds_ChildMan::kIdOffset - 1));
  TOds_ChildMan& top = Add(kMost);
  // The lowest id is where kTopMan + 1 plus the offset would land if the sum wrapped round. This
  // child would therefore be changed by any call below that used a wrapped id.
  TOds_ChildMan& bottom = Add(kLeast);
  for (TOds_ChildMan* child : {&top, &bottom}) {
    child->PlaceAt(400, 400, 0);
    // A speed other than 77 makes a stray SetChildSpeed visible.
    child->Speed = 5;
  }
  EXPECT_EQ(Table().ChildOfMan(kTopMan), &top);
  for (std::int32_t man : {kTopMan + 1, 2139062143, kMost}) {
    EXPECT_EQ(Table().ChildOfMan(man), nullptr) << man;
    Table().SetChildSpeed(man, 77);
    Table().SetChildOnBoat(man, 1);
    Table().JumpWithMan(man, 500, 500);
    Table().PlaceOnDeck(man, 500, 500);
    Table().AddShipChild(man);
  }
  EXPECT_EQ(bottom.Speed, 5);
  EXPECT_EQ(bottom.OnBoat, 0);
  EXPECT_EQ(bottom.MotionState, TOds_ChildMan::kStanding);
  // A child id below the parents' range: the child is kept, no parent is looked for.
  const Bytes low = fixture::ChildRecord({kLeast + 1, 2, 1, {0, 0, 0}, Bytes("kid"), 0, 0, 0, 400, 400, 0});
  Table().ReadChildList(low);
  EXPECT_GE(Table().IndexOfId(kLeast + 1), 0);
  EXPECT_EQ(Table().ShowWithParent(kLeast + 2, -1), -1);
}

// Adds eight items to the item table and an own child standing where the own man stands, so that
// reach can be measured from (600, 600).
class OwnChildItemsTest : public ChildrenTest {
 protected:
  void SetUp() override {
    ChildrenTest::SetUp();
    for (const auto& [id, kind] : {std::pair<std::uint16_t, std::uint8_t>{45014, 20}, {45026, 20}, {44201, 20},
                                   {45002, 20}, {7001, 2}, {7002, 2}, {30001, 21}, {30002, 21}}) {
      // Items are numbered from 1, because the counter goes up before it is used.
      ItemData& item = ItemTable[++count];
      item = {};
      item.id = id;
      item.kind = kind;
      item.fullValue = 9;
      item.weight = 3;
    }
    // Item 30001 carries 40 for effect 27 in its first pair. Item 30002 carries 70 for it in its
    // second pair, so a search that stopped at the first pair would miss it.
    ItemTable[count - 1].effects[0] = {27, 40};
    ItemTable[count].effects[0] = {5, 1};
    ItemTable[count].effects[1] = {27, 70};
    ItemCount = count;
    // Comes after the entries and the count are written, as the map from id to index is built from
    // them.
    FillItemIndexMap();
    Add(kOwnChild).PlaceAt(600, 600, 4);
  }
  std::uint16_t count = 0;
};

TEST_F(OwnChildItemsTest, EquippingIntoAnOccupiedSlotPutsTheOldItemBackFirst) {
  Table().AddChildItem(7001, 1, 5);
  Table().AddChildItem(7002, 2, 6);
  Table().MarkChildItem(7001, 1, 5, 18);
  // The third argument is the slot and the last one is the item's own second number, so the order
  // differs from AddChildItem. Slots count from 1, so slot 1 is entry 0 of Looks and Equipment.
  Table().EquipChildItem(kOwnChild, 7001, 1, 5, 1);
  EXPECT_EQ(Table().CountChildItem(7001, 5), 0);
  EXPECT_EQ(Table().OwnChild->Looks[0].ItemId, 7001);
  Table().MarkChildItem(7002, 2, 6, 18);
  Table().EquipChildItem(kOwnChild, 7002, 1, 6, 2);
  EXPECT_EQ(Table().CountChildItem(7001, 5), 1) << "the old item back in the bag";
  EXPECT_EQ(Table().CountChildItem(7002, 6), 0);
  EXPECT_EQ(Table().Equipment[0].ItemId, 7002);
  // Slot 9 is not counted; a slot outside 1..9 changes nothing.
  Table().Equipment[8] = {7001, 0, 0};
  EXPECT_EQ(Table().ChildItemCount(), 2);
  Table().EquipChildItem(kOwnChild, 7001, 10, 5, 1);
  EXPECT_EQ(Table().ChildItemCount(), 2);
}

TEST_F(OwnChildItemsTest, ToolsAreTakenSmallestFirstAndTheFieldNeedsToolAndSeed) {
  Table().AddChildItem(45014, 0, 7);
  Table().AddChildItem(45014, 0, 3);
  Table().AddChildItem(45014, 0, 5);
  // The bag holds the bytes 7, 3 and 5 in this order, so index 1 is the entry with 3.
  EXPECT_EQ(Table().FindChildItem(1, 45014, 99, 99), 1) << "the smallest byte, whatever the mode";
  Table().WorkKind = 4;
  EXPECT_EQ(Table().ChooseWorkTool(), -1) << "a tool without seeds";
  Table().AddChildItem(44201, 0, 1);
  // With both at hand the answer is the seed's id, not the tool's; the two negative results tell
  // which of them is lacking.
  EXPECT_EQ(Table().ChooseWorkTool(), 44201);
  Table().ClearChildItems();
  Table().AddChildItem(44201, 0, 1);
  EXPECT_EQ(Table().ChooseWorkTool(), -2) << "a seed without a tool";
  // Reach: fishing 230 px, a seed 110 px.
  EXPECT_TRUE(Table().InWorkReach(600 + 230, 600, 45002));
  EXPECT_FALSE(Table().InWorkReach(600 + 231, 600, 45002));
  EXPECT_TRUE(Table().InWorkReach(600, 600 - 110, 44201));
  EXPECT_FALSE(Table().InWorkReach(600, 600 - 111, 44201));
}

TEST_F(OwnChildItemsTest, FeedingTheParentUsesTheMatchingPairAndSendsWhatItEmpties) {
  Table().AddChildItem(30001, 4, 1);
  Table().AddChildItem(30001, 4, 1);
  Table().AddChildItem(30002, 0, 2);
  // 40 + 40 stays at or below 100; the third (70 by its second pair) completes it and stays.
  EXPECT_TRUE(Table().FeedParent(27, 20, 100));
  // The body holds the item id, low byte first, then the item's remaining numbers: 0x31 0x75 is
  // 30001.
  const Bytes feed = ChildOrder(27, "\x31\x75\x04\x00\x01"s);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{feed, feed}));
  EXPECT_EQ(Table().CountChildItem(30002, 2), 1) << "not sent, not emptied";
  // Alone, the completing entry is used and sent.
  EXPECT_TRUE(Table().FeedParent(27, 90, 100));
  EXPECT_EQ(Sent(), std::vector<Bytes>{ChildOrder(27, "\x32\x75\x00\x00\x02"s)});
  // The call before used up the last matching entry, so the same request now finds nothing.
  EXPECT_FALSE(Table().FeedParent(27, 90, 100));
}

TEST_F(OwnChildItemsTest, TheProfileMakesTheOwnChildBesideItsPoint) {
  fixture::ChildProfileFields p;
  p.childId = kOwnChild;
  p.x = 600;
  p.y = 640;
  p.mapId = 1300;
  p.name = Bytes("Xiao");
  p.father = Bytes("Da");
  p.equipment[0] = {7001, 1, 5};
  // The middle entry has id 0 and does not count: one worn item and two in the bag make the 3
  // checked below.
  p.bag = {{30001, 4, 1}, {0, 0, 0}, {45014, 0, 3}};
  p.minInnerForce = 300;
  const Bytes profile = fixture::ChildProfile(p);
  ASSERT_EQ(profile.size(), TOds_ChildManager::kProfileSize);
  // Removes the child made in the set-up, so that the profile has to create the own child itself.
  Table().RemoveChild(kOwnChild);
  Table().ReadOwnChildProfile(profile);
  ASSERT_NE(Table().OwnChild, nullptr);
  EXPECT_EQ(Table().OwnChild->Name, "Xiao");
  EXPECT_EQ(Table().FatherName, "Da");
  EXPECT_EQ(Table().OwnChild->Looks[0].ItemId, 7001);
  EXPECT_EQ(Table().ChildItemCount(), 3);
  EXPECT_EQ(Table().MinInnerForce, 300);
  EXPECT_EQ(Own().HasChild, 1);
  // A cut profile ends in an exception instead of a half-read child.
  EXPECT_THROW(Table().ReadOwnChildProfile(profile.substr(0, 1776)), RangeError);
}

// The painter records the drawing calls, and tests pick them out by kind. Since recordings pile
// up, a test clears `calls` before it looks at a single drawing.
class ChildDrawingTest : public ChildrenTest {
 protected:
  RecordingManPainter painter;
};

TEST_F(ChildDrawingTest, PictureSetsFadesNightLookAndIcon) {
  TOds_ChildMan& child = Add(kOtherChild);
  child.PlaceAt(300, 300, 0);
  child.Name = Bytes("kid");
  // Standing gives picture set 7 and walking set 1, while the transformed child goes through a
  // different call altogether. That is why three drawings leave two dressed entries and one
  // figure.
  child.Draw(100, 100);
  child.WalkTo(400, 300);
  child.Draw(100, 100);
  child.PlaceAt(300, 300, 0);
  child.Transformed = 1;
  child.TransformFigure = 12001;
  child.Draw(100, 100);
  const auto dressed = painter.Of("dressed-small");
  ASSERT_EQ(dressed.size(), 2u);
  EXPECT_EQ(dressed[0].part, 7);
  EXPECT_EQ(dressed[1].part, 1);
  // Screen x is the map x less the view's left edge: 300 - 100 = 200.
  EXPECT_EQ(dressed[0].x, 200);
  ASSERT_EQ(painter.Of("figure-small").size(), 1u);
  EXPECT_EQ(painter.Of("figure-small")[0].part, 2) << "a figure above 10000 stands with set 2";
  // The night look before hour 3 only.
  child.Transformed = 0;
  child.Looks[1].ItemId = 27068;
  for (const auto& [hour, effect] : {std::pair<std::uint8_t, int>{2, 10}, {3, 0}}) {
    link.hour = hour;
    painter.calls.clear();
    child.Draw(100, 100);
    EXPECT_EQ(painter.Of("dressed-small").at(0).mark, effect) << int{hour};
  }
  // Farming shows icon 6, three frames of 240 ms.
  child.Activity = 4;
  std::vector<std::int32_t> lefts;
  for (int i = 0; i < 4; ++i) {
    painter.calls.clear();
    // One millisecond over the frame time, so each round moves on by one frame. The icon frames
    // lie 64 px apart: 64, 128, then back to 0 and on to 64.
    FrameClock += 241;
    child.DrawActivityIcon(100, 100);
    ASSERT_EQ(painter.Of("stretched").size(), 1u);
    lefts.push_back(painter.Of("stretched")[0].source.left);
    EXPECT_EQ(painter.Of("stretched")[0].code, ManManager()->StatusIconPicNo[6]);
  }
  EXPECT_EQ(lefts, (std::vector<std::int32_t>{64, 128, 0, 64}));
  painter.calls.clear();
  child.DrawLabel(100, 100);
  EXPECT_EQ(painter.Texts(), std::vector<std::string>{"kid"});
  EXPECT_EQ(painter.Of("text")[0].colour, 0xFFE0);
}

TEST_F(ChildDrawingTest, ACartRiderShowsOnlyInTheCartViewAndTheWhirlFades) {
  TOds_ChildMan& child = Add(kOtherChild);
  child.PlaceAt(300, 300, 0);
  child.CartId = 7;
  child.Draw(0, 0);
  child.DrawLabel(0, 0);
  EXPECT_TRUE(painter.calls.empty());
  bool cartView = true;
  // Captures by reference, so setting `cartView` to false later changes the hook's answer without
  // installing it again.
  TheChildHooks().cartViewActive = [&] { return cartView; };
  child.Draw(0, 0);
  EXPECT_EQ(painter.Of("dressed").size(), 1u) << "full size in the cart view";
  child.CartId = 0;
  cartView = false;
  painter.calls.clear();
  Table().StartWhirl(Table().IndexOfId(kOtherChild), 1);
  child.Draw(0, 0);
  ASSERT_EQ(painter.Of("dressed-small").size(), 1u);
  // The whirl starts at fade level 0, and the child is drawn with that level as its mark.
  EXPECT_EQ(painter.Of("dressed-small")[0].mark, 0);
  const auto whirl = painter.Of("additive");
  ASSERT_EQ(whirl.size(), 1u);
  EXPECT_EQ(whirl[0].owner, &Table().WhirlPicture);
  // The child is at (300, 300) and the view edge at 0, so the whirl picture is placed 100 px to
  // the left and 150 px above.
  EXPECT_EQ(whirl[0].x, 200);
  EXPECT_EQ(whirl[0].y, 150);
  // Sets step and fade directly instead of running the frames up to them. By this step the wind
  // picture has taken over, placed 60 px to the left of the child.
  child.WhirlStep = 15;
  child.FadeLevel = 30;
  painter.calls.clear();
  child.Draw(0, 0);
  EXPECT_EQ(painter.Of("dressed-small")[0].mark, 30);
  EXPECT_EQ(painter.Of("additive").at(0).owner, &Table().WindPicture);
  EXPECT_EQ(painter.Of("additive").at(0).x, 240);
}

}  // namespace
}  // namespace xv::test
