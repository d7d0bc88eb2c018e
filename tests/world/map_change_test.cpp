// Entering picture scenes through the scene change and the own map change (message 8): the scene
// loaded, a blocked arrival moved onto a free cell and reported, the view sized; the old map's
// own entry given up and made anew on the new map; short bodies refused.
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/errors.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"
#include "world/characters/qe_horse.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/world_services.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class MapChangeTest : public WorldTest {
 protected:
  MapChangeTest() { buildWorld = false; }
  void SetUp() override {
    WorldTest::SetUp();
    RegisterWorldServices();
    Tqe_StageCtrl::RegisterWorldEntryHandlers();
    // Scene 1305: 40 x 30 cells, the left half blocked.
    PictureSceneBuilder scene("1305", 800, 600, 30, 40);
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 20; ++c) scene.Block(r, c);
    scope.dir().Write("dat/WSG.dat", BuildMrgArchive({{"1305", scene.Record()}}));
    scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", TileMapBuilder(270, 200).Packed()}}));
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    CreateSceneCtrl().CreateWorld(kOwnId);
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return {queue.begin(), queue.end()};
  }

  ResourceScope scope;
};

TEST_F(MapChangeTest, APictureSceneIsLoadedAndABlockedArrivalMovedOntoAFreeCell) {
  Own().PlaceAt(390, 300, 2);  // cell (15, 19): blocked; (15, 20) is the first free one probed
  StageCtrl()->Commute().ClearSendQueues();
  Scene().ChangeScene(1305);
  EXPECT_EQ(Scene().SceneKind, kScenePicture);
  EXPECT_EQ(SceneMap()->CurrentName(), "1305");
  EXPECT_EQ(Own().GetX(), 410);  // (x + 20, y - 20)
  EXPECT_EQ(Own().GetY(), 280);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("12 03"), FromHex("07 01 9a 01 18 01 02")}));
  EXPECT_EQ(MapView()->MapWidth, 800);
  EXPECT_EQ(MapView()->MapHeight, 600);
}

TEST_F(MapChangeTest, MessageEightMovesTheOwnCharacterToTheNewMap) {
  Scene().ChangeScene(1000);
  Scene().SceChanging = 0;
  Own().Speed = 7;
  StageCtrl()->Commute().ClearSendQueues();
  // Map 1305 at (500, 320) facing 5: a free cell, nothing to report.
  StageCtrl()->DispatchServerMessage(8, FromHex("19 05 f4 01 40 01 05"));
  ASSERT_NE(ManManager()->OwnMan, nullptr);
  EXPECT_EQ(Own().MapId, 1305);
  EXPECT_EQ(Own().GetX(), 500);
  EXPECT_EQ(Own().GetY(), 320);
  EXPECT_EQ(Own().Direction, 5);
  EXPECT_EQ(Own().Speed, 7) << "the own entry keeps its values across the change";
  EXPECT_EQ(ManManager()->SelectedIndex, -1);
  EXPECT_EQ(Scene().MapId, 1305);
  EXPECT_EQ(Scene().SceneKind, kScenePicture);
  EXPECT_EQ(Scene().SceChanging, 1);
  EXPECT_TRUE(StageCtrl()->PartyRegroupPending);
  EXPECT_TRUE(Sent().empty());

  // And back to the tile map.
  StageCtrl()->DispatchServerMessage(8, FromHex("e8 03 b0 04 84 03 01"));
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(Own().MapId, 1000);
  EXPECT_EQ(MapView()->MapWidth, 270 * 48);
}

// The own horse comes along a change out of the escort house (8119), ridden as before; out of
// another map the new own entry has none.
TEST_F(MapChangeTest, TheOwnHorseIsCarriedOutOfTheEscortHouse) {
  for (const std::uint16_t from : {std::uint16_t{8119}, std::uint16_t{1000}}) {
    Scene().ChangeScene(1000);
    Scene().MapId = from;
    Own().AttachHorse(3);
    Own().Horse->Name = "Swift";
    Own().Riding = 1;
    StageCtrl()->DispatchServerMessage(8, FromHex("19 05 f4 01 40 01 05"));
    ASSERT_NE(ManManager()->OwnMan, nullptr);
    EXPECT_EQ(Own().MapId, 1305);
    if (from != 8119) {
      EXPECT_EQ(Own().Horse, nullptr);
      continue;
    }
    ASSERT_NE(Own().Horse, nullptr);
    EXPECT_EQ(Own().Horse->Name, "Swift");
    EXPECT_EQ(Own().Horse->State, Tqe_Horse::kRidden);
    EXPECT_EQ(ManManager()->HorseCarried, 0);
  }
}

TEST_F(MapChangeTest, AShortMapChangeMovesNothing) {
  Scene().ChangeScene(1000);
  Own().PlaceAt(100, 100, 1);
  EXPECT_THROW(StageCtrl()->HandleOwnMapChange(FromHex("19 05 f4 01 40 01")), RangeError);
  EXPECT_EQ(Own().MapId, 1000);
  EXPECT_EQ(Own().GetX(), 100);
  EXPECT_EQ(Scene().MapId, 1000);
}

}  // namespace
}  // namespace xv::test
