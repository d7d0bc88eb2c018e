// Entering a tile map: its record loaded, a blocked arrival moved to its region's safe point and
// reported, the view sized and centred, the map's name handed to the control bar; and the clock
// telling the NPCs of a new double-hour and a new unit of it.
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "support/resources/resource_scope.h"
#include "support/world/tile_map_builder.h"
#include "core/gbk_text.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class SceneChangeTest : public WorldTest {
 protected:
  SceneChangeTest() { buildWorld = false; }
  // The world is built over the archives written so far.
  void Build() {
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    CreateSceneCtrl().CreateWorld(kOwnId);
    SceneHookSet().setMapName = [this](std::string_view name) { names.emplace_back(name); };
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return {queue.begin(), queue.end()};
  }

  ResourceScope scope;
  std::vector<Bytes> names;
};

TEST_F(SceneChangeTest, ABlockedArrivalOnMap1000MovesToItsSafePointAndIsReported) {
  TileMapBuilder map(270, 200);
  map.Block(1000 / 16, 900 / 16);
  scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", map.Packed()}}));
  Build();
  Own().PlaceAt(1000, 900, 4);
  StageCtrl()->Commute().ClearSendQueues();

  Scene().ChangeScene(1000);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(TileMap()->MapWidth, 270);
  EXPECT_EQ(Own().GetX(), 25 * 48);
  EXPECT_EQ(Own().GetY(), 21 * 48);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("12 03"), FromHex("07 01 b0 04 f0 03 04")}));
  EXPECT_EQ(MapView()->MapWidth, 270 * 48);
  EXPECT_EQ(MapView()->MapHeight, 200 * 48);
  EXPECT_EQ(MapView()->OriginX, 800);  // 1200 - 400
  EXPECT_EQ(MapView()->OriginY, 708);  // 1008 - 300
  EXPECT_EQ(names, (std::vector<Bytes>{Bytes("野外"_gbk)}));
}

TEST_F(SceneChangeTest, AFreeArrivalStaysAndNothingIsSent) {
  TileMapBuilder map(270, 200);
  map.Block(1000 / 16 + 1, 900 / 16);
  scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", map.Packed()}, {"9105", TileMapBuilder(10, 8).BlockAll().Packed()}}));
  Build();
  Own().PlaceAt(1000, 900, 4);
  StageCtrl()->Commute().ClearSendQueues();
  Scene().ChangeScene(1000);
  EXPECT_EQ(Own().GetX(), 1000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(MapView()->OriginX, 600);
  EXPECT_EQ(MapView()->OriginY, 600);

  // A blocked arrival on a map without safe points stays where it is; a small map is centred.
  Own().PlaceAt(100, 50, 4);
  Scene().ChangeScene(9105);
  EXPECT_EQ(Own().GetX(), 100);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(MapView()->OriginX, -(800 - 480) / 2);
  EXPECT_EQ(MapView()->OriginY, -(600 - 384) / 2);
  EXPECT_EQ(Scene().LastTileMapId, 9105u);
}

TEST_F(SceneChangeTest, AMapNoArchiveHoldsIsEnteredEmptyAndBlocked) {
  scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", TileMapBuilder(270, 200).Packed()}}));
  Build();
  Own().PlaceAt(1000, 900, 4);
  Scene().ChangeScene(1000);
  ASSERT_EQ(MapView()->MapWidth, 270 * 48);
  Scene().ChangeScene(7000);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(TileMap()->MapWidth, 0);
  EXPECT_TRUE(TileMap()->IsBlocked16(1000 / 16, 900 / 16));
  // Never sized from the map before.
  EXPECT_EQ(MapView()->MapWidth, 0);
  EXPECT_EQ(MapView()->OriginX, -400);
  EXPECT_EQ(MapView()->OriginY, -300);
  EXPECT_EQ(names.back(), Bytes("野外"_gbk));
}

TEST_F(SceneChangeTest, PictureScenesAndUnnamedMapsLeaveTheTileMapAlone) {
  scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", TileMapBuilder(270, 200).Packed()},
                                                        {"9902", TileMapBuilder(30, 30).Packed()}}));
  Build();
  Scene().ChangeScene(1000);
  Scene().ChangeScene(1305);
  EXPECT_EQ(Scene().SceneKind, kScenePicture);
  EXPECT_EQ(TileMap()->MapWidth, 270) << "a picture scene does not touch the tile map";
  Scene().ChangeScene(9902);  // the ship's scene: kind 0, but built as a picture scene
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(TileMap()->MapWidth, 270);
  Scene().ChangeScene(7);
  EXPECT_EQ(names, (std::vector<Bytes>{Bytes("野外"_gbk), Bytes("西夏市街"_gbk), Bytes(), Bytes()}));
}

TEST_F(SceneChangeTest, TheClockTellsTheNpcsOfEachNewDoubleHourAndUnit) {
  Build();
  Tqe_NPCManager& npcs = *NpcManager();
  Scene().MapId = 3313;
  Scene().SetClock(8 * 3 + 6 * 1);  // double-hour 3, step 6 (base 28 + 2 quarters)
  EXPECT_EQ(npcs.ShownDoubleHour, 3);
  EXPECT_EQ(npcs.ShownStep, 6);
  npcs.ShownDoubleHour = 0xFF;
  Scene().SetClock(8 * 3 + 7);  // 6 -> 7: only the unit
  EXPECT_EQ(npcs.ShownDoubleHour, 0xFF);
  EXPECT_EQ(npcs.ShownStep, 7);
  Scene().SetClock(8 * 4);  // 7 -> 0 of the next double-hour: both
  EXPECT_EQ(npcs.ShownDoubleHour, 4);
  EXPECT_EQ(npcs.ShownStep, 0);
  npcs.ShownDoubleHour = npcs.ShownStep = 0xFF;
  Scene().UpdateClock();  // nothing changed: nobody told
  EXPECT_EQ(npcs.ShownDoubleHour, 0xFF);
  EXPECT_EQ(npcs.ShownStep, 0xFF);

  // Only four maps have NPCs that follow the units.
  Scene().MapId = 3314;
  Scene().SetClock(8 * 4 + 1);
  EXPECT_EQ(npcs.ShownStep, 0xFF);
  Scene().MapId = 9113;
  Scene().SetClock(8 * 4 + 2);
  EXPECT_EQ(npcs.ShownStep, 2);
}

}  // namespace
}  // namespace xv::test
