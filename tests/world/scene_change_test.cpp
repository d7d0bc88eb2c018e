// Entering a tile map: its record loaded, a blocked arrival moved to its region's safe point and
// reported, the view sized and centred, the map's name handed to the control bar; and the clock
// telling the NPCs of a new double-hour and a new unit of it.
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "support/resources/resource_scope.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"
#include "core/gbk_text.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "ui/game_clock.h"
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

// The ship's scene is entered by number: the own man, heading for a blocked cell, walks on to the
// nearest free one, and the view takes the scene's size around it; a free destination stays.
TEST_F(SceneChangeTest, TheShipsSceneMovesABlockedDestinationToAFreeCell) {
  scope.dir().Write("dat/WSG.dat",
                    BuildMrgArchive({{"9902", PictureSceneBuilder("deck", 1000, 800, 40, 50).Block(10, 10).Record()}}));
  Build();
  Own().PlaceAt(100, 100, 4);
  Own().WalkTo(100, 100, 210, 210);
  Scene().ChangeScene(9902);
  EXPECT_EQ(Own().DestX, 190);
  EXPECT_EQ(Own().DestY, 210);
  EXPECT_EQ(Own().GetX(), 100);
  EXPECT_EQ(MapView()->MapWidth, 1000);
  EXPECT_EQ(MapView()->MapHeight, 800);
  Own().WalkTo(100, 100, 300, 300);
  Scene().ChangeScene(9902);
  EXPECT_EQ(Own().DestX, 300);
  EXPECT_EQ(Own().DestY, 300);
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

// Halls (kind 6) and house interiors (kind 8) through their renderers' hooks: an arrival on a
// blocked floor cell moves to its nearest free neighbour and is reported; the house's category
// picks its object set; a house interior gets no weather.
TEST_F(SceneChangeTest, HallsAndHousesEnterThroughTheirRenderersAndLeaveABlockedCell) {
  Build();
  std::vector<std::string> calls;
  SceneHooks& hooks = SceneHookSet();
  hooks.setupFloorScene = [&](std::uint8_t kind, std::uint16_t m) {
    calls.push_back("setup " + std::to_string(kind) + " " + std::to_string(m));
  };
  hooks.floorSceneBlocked = [](std::uint8_t, std::int32_t x, std::int32_t) { return x < 100; };
  hooks.floorSceneSize = [](std::uint8_t kind) { return std::pair<std::int32_t, std::int32_t>{kind * 200, 1000}; };
  hooks.selectHouseOfScene = [&] {
    calls.push_back("select house");
    return std::uint8_t{3};
  };
  hooks.placeFloorFurniture = [&](std::int32_t floor) { calls.push_back("furniture " + std::to_string(floor)); };
  hooks.finishHouseInterior = [&](std::uint8_t state) { calls.push_back("finish " + std::to_string(state)); };
  hooks.updateSceneWeather = [&](std::uint16_t m) { calls.push_back("weather " + std::to_string(m)); };
  // Floor cells of 50 pixels, blocked left of x = 100.
  MapViewLinks& links = MapViewLinkSet();
  links.floorCellOf = [](std::int32_t x, std::int32_t y) { return std::pair<std::int32_t, std::int32_t>{x / 50, y / 50}; };
  links.floorCellPoint = [](std::int32_t u, std::int32_t v) { return std::pair<std::int32_t, std::int32_t>{u * 50 + 25, v * 50 + 25}; };
  links.floorCellBlocked = [](std::int32_t u, std::int32_t) { return u < 2; };

  Own().PlaceAt(60, 430, 2);
  StageCtrl()->Commute().ClearSendQueues();
  Scene().ChangeScene(9650);
  EXPECT_EQ(Scene().SceneKind, kSceneZoneMap);
  EXPECT_EQ(calls, (std::vector<std::string>{"setup 6 9650", "weather 9650"}));
  EXPECT_EQ(Own().GetX(), 125);  // (2, 8): 65 + 5 beats (2, 9) and (2, 7) at 65 + 45
  EXPECT_EQ(Own().GetY(), 425);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("12 03"), FromHex("07 01 7d 00 a9 01 02")}));
  EXPECT_EQ(MapView()->MapWidth, 1200);

  calls.clear();
  Scene().ChangeScene(23105);
  EXPECT_EQ(Scene().SceneKind, kSceneHouse);
  EXPECT_EQ(Scene().InMultiFloorHome, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"select house", "furniture 10", "setup 8 23105", "finish 4"}));
  EXPECT_EQ(MapView()->MapWidth, 1600);
}

TEST_F(SceneChangeTest, AHousesObjectSetFollowsItsCategoryAndTheMapsParity) {
  struct Case {
    std::uint8_t category;
    std::uint16_t map;
    std::uint8_t state;
    std::int32_t set;
  };
  const Case cases[] = {
      {1, 23105, 1, 23001},  {3, 23105, 4, 23004},  {1, 23104, 1, 23002},  {8, 23101, 1, 23037},
      {9, 23101, 4, 23006},  {10, 23100, 4, 23038}, {12, 24105, 5, 24001}, {14, 24105, 7, 24003},
      {13, 24104, 5, 24002}, {18, 24101, 5, 24025}, {19, 24101, 7, 24007}, {20, 24100, 7, 24026},
      {2, 24105, 1, 23001},  {12, 23105, 5, 24001}, {0, 23105, 0, 0},      {21, 23104, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HouseStateOfCategory(c.category), c.state) << int{c.category};
    EXPECT_EQ(HouseObjectSet(c.category, c.map), c.set) << int{c.category} << " on " << c.map;
  }
  EXPECT_EQ(HouseFloorIndex(23105), 10);
  EXPECT_EQ(HouseFloorIndex(24105), 11);
  EXPECT_EQ(HouseFloorIndex(23000), 0);
}

// The per-map flags of every change: the home lot, the event flag of four maps, the race flags
// of the race map (its pictures asked for), the disguise shown again on the new map.
TEST_F(SceneChangeTest, EveryChangeSetsTheHomeLotEventAndRaceFlagsAndTheDisguise) {
  Build();
  std::vector<std::string> calls;
  SceneHooks& hooks = SceneHookSet();
  hooks.setHomeLot = [&](bool in) { calls.push_back(in ? "in lot" : "off lot"); };
  hooks.loadRacePictures = [&] { calls.push_back("race pictures"); };
  hooks.disguiseLook = [] { return 4711; };
  Tqe_Role& role = OwnRole();
  role.EventMapFlag = 1;
  role.Race.running = 1;
  role.Race.Sprint = 1;
  Scene().ChangeScene(2800);
  EXPECT_EQ(role.EventMapFlag, 1) << "kept on its own maps";
  EXPECT_EQ(role.Race.running, 0);
  Scene().ChangeScene(6457);
  EXPECT_EQ(role.EventMapFlag, 0);
  EXPECT_EQ(role.Race.InRace, 1);
  EXPECT_EQ(role.Race.Sprint, 0);
  role.Race.running = 1;
  Scene().ChangeScene(21003);
  EXPECT_EQ(Scene().InHomeLot, 1);
  EXPECT_EQ(role.Race.InRace, 0);
  EXPECT_EQ(role.Race.running, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"off lot", "off lot", "race pictures", "in lot"}));
  EXPECT_EQ(Own().Disguised, 1);
  EXPECT_EQ(Own().DisguiseLook, 4711);
}

// An unanswered scene-change request goes again: to the region when the target lies in the own
// man's region, else to the server; the party the own man leads follows it.
TEST_F(SceneChangeTest, AnUnansweredRequestGoesAgainToTheRegionOrTheServerWithTheParty) {
  Build();
  std::vector<std::string> party;
  SceneHookSet().partySceneChange = [&](bool near, std::uint16_t map, std::uint16_t, std::uint16_t, std::uint8_t) {
    party.push_back((near ? "near " : "far ") + std::to_string(map));
  };
  struct Case {
    std::uint16_t ownMap, changeMap;
    bool leads;
    bool near;
  };
  const Case cases[] = {{9701, 9606, false, true}, {9613, 9612, true, false}, {9701, 9606, true, true}};
  for (const Case& c : cases) {
    Own().SetMapId(c.ownMap);
    Own().GroupId = c.leads ? 5 : 0;
    Own().IsGroupLeader = c.leads ? 1 : 0;
    Scene().ChangeMap = c.changeMap;
    Scene().ChangeX = 0x0102;
    Scene().ChangeY = 0x0304;
    Scene().ChangeDir = 6;
    Scene().SendChangeScene = 1;
    party.clear();
    StageCtrl()->Commute().ClearSendQueues();
    FrameClock = 777000;
    Scene().RechangeScene();
    const std::vector<Bytes> sent = Sent();
    // The retry notice, the own man's halt (reported when it moved him), then the request again.
    ASSERT_GE(sent.size(), 2u) << c.changeMap;
    ASSERT_LE(sent.size(), 3u) << c.changeMap;
    EXPECT_EQ(sent[0], FromHex("24 05 02"));
    const Bytes fields = Bytes{static_cast<char>(c.changeMap & 0xFF), static_cast<char>(c.changeMap >> 8)} +
                         FromHex("02 01 04 03 06");
    // The region's request carries the fields right after its code, the server's after the serial.
    EXPECT_EQ(sent.back().find(fields), c.near ? 1u : 5u) << c.changeMap;
    EXPECT_EQ(Scene().ChangeTime, 777000u);
    EXPECT_EQ(Scene().SendChangeScene, 1) << "kept until the answer moves the character";
    EXPECT_EQ(party, c.leads ? std::vector<std::string>{(c.near ? "near " : "far ") + std::to_string(c.changeMap)}
                             : std::vector<std::string>{});
  }
}

// A tile map entered aboard a ship brings the ship along, and a crew member's view goes to the
// ship; without a ship, and on the rebuild after a battle, nothing of it.
TEST_F(SceneChangeTest, ATileMapEnteredAboardAShipBringsItAndACrewMemberLooksAtIt) {
  scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"9810", TileMapBuilder(270, 200).Packed()}}));
  Build();
  std::vector<bool> crews;
  SceneHookSet().arriveAboard = [&](bool crew, std::int32_t& x, std::int32_t& y) {
    crews.push_back(crew);
    if (crew) {
      x = 5000;
      y = 4000;
    }
  };
  Own().PlaceAt(1000, 900, 4);
  const struct {
    std::uint32_t ship;
    std::vector<bool> crews;
    std::int32_t originX, originY;
  } cases[] = {{0, {}, 600, 600}, {kOwnId, {false}, 600, 600}, {500, {true}, 4600, 3700}};
  for (const auto& c : cases) {
    crews.clear();
    OwnRole().ShipId = c.ship;
    Scene().ChangeScene(9810);
    EXPECT_EQ(crews, c.crews) << c.ship;
    EXPECT_EQ(MapView()->OriginX, c.originX) << c.ship;
    EXPECT_EQ(MapView()->OriginY, c.originY) << c.ship;
  }
  crews.clear();
  Scene().LeaveBattle();
  EXPECT_TRUE(crews.empty());
}

// Both waits run out in one frame: the unanswered request goes again before the go-ahead that
// never came is taken, so the retry's messages come first on the wire.
TEST_F(SceneChangeTest, TheTickRetriesTheRequestBeforeItEndsTheMissingGoAhead) {
  Build();
  std::size_t queuedAtGoAhead = 99;
  RegisterServerMessageHandler(49, [&](Tqe_StageCtrl&, std::string_view) {
    queuedAtGoAhead = Sent().size();
    SceneCtrl()->SceChanging = 0;
  });
  Scene().ChangeScene(1305);
  Scene().ChangeMap = 1306;
  Scene().SendChangeScene = 1;
  Scene().ChangeTime = FrameClock;
  StageCtrl()->Commute().ClearSendQueues();
  FrameClock += 20001;
  Scene().Tick();
  EXPECT_EQ(queuedAtGoAhead, Sent().size());
  EXPECT_GE(queuedAtGoAhead, 2u);
  EXPECT_EQ(Sent().front(), FromHex("24 05 02"));
}

}  // namespace
}  // namespace xv::test
