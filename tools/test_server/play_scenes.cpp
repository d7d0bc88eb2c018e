#include "test_server/play_scenes.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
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

}  // namespace

std::vector<ServerScene> PlayScenes(std::uint32_t ownId) { return {PlayersScene(ownId)}; }

}  // namespace xv::test_server
