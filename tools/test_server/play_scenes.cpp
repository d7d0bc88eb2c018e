#include "test_server/play_scenes.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"

namespace xv::test_server {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;
using fixture::ManFields;

Bytes ManEntry(std::uint32_t id, std::uint16_t map, const Bytes& record) {
  return BodyWriter().U32(id).U16(map).Raw(record).Body();
}

Bytes Walk(std::uint32_t id, std::uint16_t x, std::uint16_t y, std::uint16_t toX, std::uint16_t toY) {
  return BodyWriter().U32(id).U16(x).U16(y).U16(toX).U16(toY).Body();
}

ServerScene PlayersScene(std::uint32_t ownId) {
  using namespace players_scene;
  ManFields first;
  first.x = 1100;
  first.y = 900;
  first.direction = 2;
  first.name = Gbk("路人甲");
  first.nickname = Gbk("过客");
  ManFields second;
  second.x = 1300;
  second.y = 950;
  second.direction = 6;
  second.name = Gbk("路人乙");
  second.follower1 = 47115;
  ManFields refreshed = first;
  refreshed.statusKind = 2;
  const std::uint16_t map = play::kStartMap;

  ServerScene scene{"players", {}};
  scene.steps.push_back({200, 2, ManEntry(kFirstId, map, fixture::ManRecordFull(first)),
                         "players: 20001 comes onto the map"});
  scene.steps.push_back({300, 48, ManEntry(kSecondId, map, fixture::ManRecordFull(second)),
                         "players: 20002 comes onto the map"});
  scene.steps.push_back({400, 97, ManEntry(kFirstId, map, fixture::ManRecordShort(refreshed)),
                         "players: 20001's record refreshed"});
  scene.steps.push_back({500, 6,
                         Walk(kFirstId, 1100, 900, 1160, 900) + Walk(kSecondId, 1300, 950, 1300, 1010) +
                             Walk(ownId, 1200, 900, 1000, 1000),
                         "players: 20001 and 20002 walk"});
  scene.steps.push_back({700, 98, BodyWriter().U32(kSecondId).Body(), "players: 20002 leaves"});
  return scene;
}

Bytes MapChange(std::uint16_t map, std::uint16_t x, std::uint16_t y, std::uint8_t direction) {
  return BodyWriter().U16(map).U16(x).U16(y).U8(direction).Body();
}

// Each map change is followed by the server's go-ahead (49), as the game server gives it.
ServerScene PictureScene() {
  using namespace map_change_scenes;
  return {"picture",
          {{kIntoPictureMs, play::kOwnMapChange,
            MapChange(sample::kSamplePictureSceneId, sample::kSamplePictureSceneX, sample::kSamplePictureSceneY, 4),
            "picture: the own character goes into the picture scene 1305"},
           {kIntoPictureMs + kReadyAfterMs, play::kSceneReady, {}, "picture: scene ready"}}};
}

ServerScene BackScene() {
  using namespace map_change_scenes;
  return {"back",
          {{kBackMs, play::kOwnMapChange, MapChange(play::kStartMap, play::kStartX, play::kStartY, 4),
            "back: the own character goes back to the tile map 1000"},
           {kBackMs + kReadyAfterMs, play::kSceneReady, {}, "back: scene ready"}}};
}

}  // namespace

std::vector<ServerScene> PlayScenes(std::uint32_t ownId) { return {PlayersScene(ownId), PictureScene(), BackScene()}; }

}  // namespace xv::test_server
