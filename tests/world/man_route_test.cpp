// The own man's walks planned from ground clicks and follow orders on small tile maps drawn as
// text ('#' a blocked 16-pixel cell), each leg requested of the server, the next leg begun when
// he stands.
#include <string>
#include <vector>

#include "core/protocol_constants.h"
#include "client/qe_comm.h"
#include "core/qe_util.h"
#include "world/characters/world_path_finders.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"
#include "world/characters/qe_man_manager.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class ManRouteTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    MapView()->OriginX = 0;
    MapView()->OriginY = 0;
  }
  // Rows of 16-pixel cells; the map is as wide as the longest row (rounded up to whole 48-pixel
  // cells, the rest free).
  void LoadMap(const std::vector<std::string>& rows) {
    std::size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    TileMapBuilder map(static_cast<int>((width + 2) / 3), static_cast<int>((rows.size() + 2) / 3));
    for (std::size_t y = 0; y < rows.size(); ++y)
      for (std::size_t x = 0; x < rows[y].size(); ++x)
        if (rows[y][x] == '#') map.Block(static_cast<int>(x), static_cast<int>(y));
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
  }
  // The own man stands at the centre of cell (c, r).
  void StandAt(int c, int r) { Own().PlaceAt(c * 16 + 8, r * 16 + 8, 0); }
  // The targets of the walk messages sent since the last call.
  std::vector<std::pair<int, int>> WalkTargets() {
    std::vector<std::pair<int, int>> out;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue())
      if (!m.empty() && m[0] == '\x06') out.emplace_back(WordAt(m, 6), WordAt(m, 8));
    StageCtrl()->Commute().ClearSendQueues();
    return out;
  }
  // Time enough for the walk request throttle to let the next one through.
  void NextRequestDue() { FrameClock += 700; }
  Tqe_ManManager& Men() { return *ManManager(); }
  std::pair<int, int> Dest() { return {Own().DestX, Own().DestY}; }
};

const std::vector<std::string> kWall = {
    "..........",
    "..........",
    "....#.....",
    "....#.....",
    "....#.....",
    "....#.....",
    "..........",
};

TEST_F(ManRouteTest, ClicksThatNeedNoPlanning) {
  LoadMap(kWall);
  const struct {
    const char* what;
    int fromC, fromR, x, y;
    std::pair<int, int> dest;
  } cases[] = {
      {"inside the own cell", 1, 1, 20, 22, {20, 22}},
      {"free straight line", 1, 1, 120, 30, {120, 30}},
      {"blocked target: the last free cell of the line", 1, 3, 72, 56, {56, 56}},
  };
  for (const auto& c : cases) {
    StandAt(c.fromC, c.fromR);
    NextRequestDue();
    Men().WalkToOnTileMap(c.x, c.y);
    EXPECT_EQ(Dest(), c.dest) << c.what;
    EXPECT_EQ(Own().MotionState, kMotionWalking) << c.what;
    EXPECT_EQ(Men().RouteLeg, -1) << c.what;
    EXPECT_EQ(WalkTargets(), (std::vector<std::pair<int, int>>{c.dest})) << c.what;
  }
}

TEST_F(ManRouteTest, ABlockedTargetNextToTheOwnCellDoesNothing) {
  LoadMap(kWall);
  StandAt(3, 3);
  Men().WalkToOnTileMap(4 * 16 + 8, 3 * 16 + 8);
  EXPECT_EQ(Own().MotionState, kMotionStanding);
  EXPECT_TRUE(WalkTargets().empty());
}

TEST_F(ManRouteTest, ARouteAroundTheWallIsWalkedLegByLeg) {
  LoadMap(kWall);
  StandAt(2, 4);
  NextRequestDue();
  Men().WalkToOnTileMap(7 * 16 + 8, 4 * 16 + 8);
  ASSERT_EQ(Men().RouteLeg, 1);
  EXPECT_EQ(Men().RouteTargetX, 120);
  EXPECT_EQ(Men().RouteTargetY, 72);
  const auto legs = Men().RouteLegs;
  ASSERT_GE(legs.size(), 2u);
  EXPECT_EQ(Dest(), legs[1]);
  std::vector<std::pair<int, int>> walked{legs[1]};
  EXPECT_EQ(WalkTargets(), walked);
  // Each time he stands at a leg's end the next begins, the last one at the clicked point.
  for (int guard = 0; guard < 10 && Men().RouteLeg != -1; ++guard) {
    Own().PlaceAt(Own().DestX, Own().DestY, 0);
    NextRequestDue();
    Men().FrameUpdate();
    walked.push_back(Dest());
    EXPECT_EQ(WalkTargets(), (std::vector<std::pair<int, int>>{Dest()}));
  }
  EXPECT_EQ(Men().RouteLeg, -1);
  EXPECT_EQ(walked.back(), (std::pair<int, int>{120, 72}));
  EXPECT_GE(walked.size(), 3u);
  // Every leg runs along free cells: the wall's column is passed above or below it.
  for (const auto& [x, y] : walked) EXPECT_FALSE(TileMap()->IsBlocked16(x / 16, y / 16)) << x << "," << y;
}

TEST_F(ManRouteTest, AWalkRequestedTooSoonIsKeptAndSentByALaterTick) {
  LoadMap(kWall);
  StandAt(1, 1);
  NextRequestDue();
  Men().WalkToOnTileMap(120, 24);
  FrameClock += 300;
  Men().WalkToOnTileMap(24, 88);
  EXPECT_EQ(WalkTargets(), (std::vector<std::pair<int, int>>{{120, 24}}));
  EXPECT_EQ(Dest(), (std::pair<int, int>{24, 88}));  // the man himself turns at once
  FrameClock += 400;
  StageCtrl()->SendPendingWalk();
  EXPECT_EQ(WalkTargets(), (std::vector<std::pair<int, int>>{{24, 88}}));
}

TEST_F(ManRouteTest, TheRouteKeepsItsOwnCopyOfTheTurns) {
  LoadMap(kWall);
  StandAt(2, 4);
  Men().WalkToOnTileMap(7 * 16 + 8, 4 * 16 + 8);
  const auto legs = Men().RouteLegs;
  // Another walker plans on the shared finder meanwhile.
  Tqe_FindPath& shared = *PathFinder(WorldPathFinder::ManPathTile);
  shared.Find(0, 0, 9, 0);
  shared.MakeCorners();
  Own().PlaceAt(Own().DestX, Own().DestY, 0);
  NextRequestDue();
  Men().FrameUpdate();
  EXPECT_EQ(Dest(), (legs.size() > 2 ? legs[2] : std::pair<int, int>{120, 72}));
}

TEST_F(ManRouteTest, FollowOrdersPlanAroundBothPointsOrWalkStraightWhenFar) {
  LoadMap(kWall);
  StandAt(2, 4);
  NextRequestDue();
  Men().RouteToOnTileMap(7 * 16 + 8, 4 * 16 + 8);
  EXPECT_EQ(Men().RouteLeg, 1);
  EXPECT_EQ(Men().RouteOriginX, 2 - (51 - 5) / 2);
  EXPECT_EQ(Men().RouteOriginY, 4 - 39 / 2);
  Own().PlaceAt(100, 100, 0);
  NextRequestDue();
  Men().RouteToOnTileMap(100 + 60 * 16, 100);  // 60 cells away: beyond any window
  EXPECT_EQ(Men().RouteLeg, -1);
  EXPECT_EQ(Dest(), (std::pair<int, int>{1060, 100}));
}

// In a picture scene the own man asks the loaded scene about its 20-pixel cells: a click on
// its free ground walks (straight, or leg by leg around a wall), and a halt on a blocked cell
// moves him onto a free one.
TEST_F(ManRouteTest, APictureScenesFreeGroundIsWalkedAndItsBlockedCellsAreAvoided) {
  Scene().SceneKind = kScenePicture;
  const std::vector<std::string> yard = {
      "..........", "..........", "....#.....", "....#.....", "....#.....", "....#.....", "..........",
  };
  SceneMap()->LoadRecord(PictureSceneBuilder("yard", 200, 140, 7, 10).Cells(yard).Record(), "1305");
  ASSERT_TRUE(SceneMap()->Loaded());
  Own().PlaceAt(30, 30, 0);
  NextRequestDue();
  Men().WalkToOnScene(150, 30);
  EXPECT_EQ(Dest(), (std::pair<int, int>{150, 30}));
  EXPECT_EQ(WalkTargets(), (std::vector<std::pair<int, int>>{{150, 30}}));

  Own().PlaceAt(50, 90, 0);
  NextRequestDue();
  Men().WalkToOnScene(150, 90);
  ASSERT_EQ(Men().RouteLeg, 1);
  for (int guard = 0; guard < 10 && Men().RouteLeg != -1; ++guard) {
    EXPECT_FALSE(SceneMap()->IsBlockedCell(Own().DestY / 20, Own().DestX / 20)) << Own().DestX << "," << Own().DestY;
    Own().PlaceAt(Own().DestX, Own().DestY, 0);
    NextRequestDue();
    Men().FrameUpdate();
  }
  EXPECT_EQ(Dest(), (std::pair<int, int>{150, 90}));

  Own().PlaceAt(90, 70, 0);  // on the wall
  Own().Halt();
  EXPECT_FALSE(SceneMap()->IsBlockedCell(Own().GetY() / 20, Own().GetX() / 20)) << Own().GetX() << "," << Own().GetY();
}

TEST_F(ManRouteTest, TheRaceMapTakesClicksOnlyWhileTheRunIsOn) {
  LoadMap(kWall);
  StandAt(1, 1);
  Own().SetMapId(6457);
  Men().WalkToOnTileMap(120, 24);
  EXPECT_EQ(Own().MotionState, kMotionStanding);
  TheCharacterHooks().ownRaceRunning = [] { return true; };
  Men().WalkToOnTileMap(120, 24);
  EXPECT_EQ(Dest(), (std::pair<int, int>{120, 24}));
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// A hall map of 32-pixel square cells drawn as text, given to the planner through the map view's
// floor links; the view's origin puts the planning window's corner on cell (0, 0).
class GridMapRouteTest : public ManRouteTest {
 protected:
  void UseFloor(std::vector<std::string> rows) {
    floor_ = std::move(rows);
    MapViewLinks& links = MapViewLinkSet();
    links.floorCellOf = [](std::int32_t x, std::int32_t y) { return std::pair<std::int32_t, std::int32_t>{x / 32, y / 32}; };
    links.floorCellPoint = [](std::int32_t u, std::int32_t v) {
      return std::pair<std::int32_t, std::int32_t>{u * 32 + 16, v * 32 + 16};
    };
    links.floorCellBlocked = [this](std::int32_t u, std::int32_t v) { return Blocked(u, v); };
    links.floorPointBlocked = [this](std::int32_t x, std::int32_t y) { return Blocked(x / 32, y / 32); };
    MapView()->OriginY = 9 * 32;
    Scene().SceneKind = kSceneZoneMap;
  }
  bool Blocked(std::int32_t u, std::int32_t v) const {
    if (v < 0 || u < 0 || v >= static_cast<std::int32_t>(floor_.size())) return true;
    const std::string& row = floor_[static_cast<std::size_t>(v)];
    return u >= static_cast<std::int32_t>(row.size()) || row[static_cast<std::size_t>(u)] == '#';
  }

  std::vector<std::string> floor_;
};

TEST_F(GridMapRouteTest, StraightWalksAreOnePointAndRoutesAroundWallsAreSeveral) {
  UseFloor({
      "........",
      "...#....",
      "...#....",
      "...#....",
      "........",
  });
  Own().PlaceAt(16, 80, 0);  // cell (0, 2)
  NextRequestDue();
  Men().WalkToOnGridMap(48, 16);  // (1, 0): free line
  EXPECT_EQ(Men().RouteLeg, -1);
  EXPECT_EQ(Dest(), (std::pair<int, int>{48, 16}));
  EXPECT_EQ(WalkTargets(), (std::vector<std::pair<int, int>>{{48, 16}}));

  Own().PlaceAt(16, 80, 0);
  NextRequestDue();
  Men().WalkToOnGridMap(208, 80);  // (6, 2): behind the wall
  ASSERT_EQ(Men().RouteLeg, 1);
  const auto legs = Men().RouteLegs;
  ASSERT_GE(legs.size(), 2u);
  EXPECT_EQ(legs.back(), (std::pair<int, int>{208, 80}));
  EXPECT_EQ(Dest(), legs[0]);
  std::vector<std::pair<int, int>> walked{legs[0]};
  for (int guard = 0; guard < 10 && Men().RouteLeg != -1; ++guard) {
    Own().PlaceAt(Own().DestX, Own().DestY, 0);
    NextRequestDue();
    Men().FrameUpdate();
    if (Own().MotionState == kMotionWalking) walked.push_back(Dest());
  }
  EXPECT_EQ(walked, legs);
  // No straight step of the walk crosses the wall.
  std::pair<int, int> from{16, 80};
  for (const auto& to : walked) {
    for (int i = 0; i <= 32; ++i) {
      const int x = from.first + (to.first - from.first) * i / 32, y = from.second + (to.second - from.second) * i / 32;
      EXPECT_FALSE(Blocked(x / 32, y / 32)) << x << "," << y;
    }
    from = to;
  }
}

TEST_F(GridMapRouteTest, WithoutAPathTheManGoesAsFarAsTheLineIsFree) {
  UseFloor({
      "....#...",
      "....#...",
      "....#...",
  });
  Own().PlaceAt(16, 48, 0);  // cell (0, 1)
  NextRequestDue();
  Men().WalkToOnGridMap(208, 48);  // (6, 1): walled off
  EXPECT_EQ(Men().RouteLeg, -1);
  EXPECT_EQ(Own().DestY, 48);
  EXPECT_LT(Own().DestX, 128);
  EXPECT_GE(Own().DestX, 120);
}

}  // namespace
}  // namespace xv::test
