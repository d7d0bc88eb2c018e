// What the scene controller knows of a map id: its scene kind, its region group and its music
// kind.
#include <array>

#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

struct RegionRow {
  std::int32_t first;
  std::int32_t last;
  std::int32_t group;  // 0: the group is groupBase + m mod 100
  std::int32_t groupBase;
};

// Maps whose group is not the default.
constexpr std::array<RegionRow, 47> kRegionRows = {{
    {1, 1, 101, 0},       {3, 3, 101, 0},       {8, 8, 28, 0},        {15, 15, 102, 0},
    {16, 16, 103, 0},     {17, 17, 104, 0},     {18, 18, 105, 0},     {64, 64, 108, 0},
    {1234, 1235, 107, 0}, {9001, 9005, 201, 0}, {9006, 9010, 202, 0}, {9011, 9015, 203, 0},
    {9016, 9020, 204, 0}, {9101, 9101, 211, 0}, {9102, 9102, 212, 0}, {9103, 9103, 213, 0},
    {9104, 9104, 214, 0}, {9105, 9105, 215, 0}, {9106, 9106, 216, 0}, {9111, 9113, 251, 0},
    {9114, 9114, 252, 0}, {9151, 9160, 0, 300}, {9201, 9210, 217, 0}, {9211, 9211, 218, 0},
    {9212, 9219, 219, 0}, {9501, 9517, 0, 220}, {9601, 9601, 121, 0}, {9606, 9606, 121, 0},
    {9701, 9701, 121, 0}, {9602, 9602, 122, 0}, {9607, 9607, 122, 0}, {9702, 9702, 122, 0},
    {9603, 9603, 123, 0}, {9608, 9608, 123, 0}, {9612, 9612, 123, 0}, {9703, 9703, 123, 0},
    {9712, 9712, 123, 0}, {9604, 9604, 124, 0}, {9609, 9609, 124, 0}, {9613, 9613, 124, 0},
    {9704, 9704, 124, 0}, {9713, 9713, 124, 0}, {9605, 9605, 125, 0}, {9610, 9611, 125, 0},
    {9705, 9705, 125, 0}, {9711, 9711, 125, 0}, {9851, 9860, 0, 400},
}};

// The five inn-and-road groups of the small map ids.
constexpr std::array<std::array<std::int32_t, 7>, 5> kRoadGroups = {{
    {20, 25, 26, 36, 37, 46, 47},
    {21, 27, 28, 38, 39, 48, 49},
    {22, 29, 30, 40, 41, 50, 51},
    {23, 31, 32, 42, 43, 52, 53},
    {24, 33, 34, 44, 45, 54, 55},
}};
constexpr std::int32_t kFirstRoadGroup = 111;

}  // namespace

namespace {

// The one kind rule; after a battle the ship's scenes are plain tile maps and the race map and
// map 109 are rebuilt as picture scenes.
std::uint8_t KindOfMap(std::uint16_t m, bool afterBattle) {
  if (m / 100 == 96 || m / 100 == 97) return kSceneZoneMap;
  if (!afterBattle && (m == 9902 || m == 9903)) return kSceneTileMap;
  if (m / 1000 == 23 || m / 1000 == 24) return kSceneHouse;
  if (m == 1000 || m == 2000 || m == 3000 || m == 4000) return kSceneTileMap;
  if (m / 1000 == 9 && (m < 9360 || m > 9363)) return kSceneTileMap;
  constexpr std::array<std::uint16_t, 8> kTileMaps = {7000, 8000, 8201, 15046, 5000, 6000, 7, 61};
  for (std::uint16_t t : kTileMaps)
    if (m == t) return kSceneTileMap;
  if (!afterBattle && (m == 6457 || m == 109)) return kSceneTileMap;
  return kScenePicture;
}

}  // namespace

std::uint8_t Tqe_SceneCtrl::SceneKindOfMap(std::uint16_t m) { return KindOfMap(m, false); }
std::uint8_t Tqe_SceneCtrl::SceneKindAfterBattle(std::uint16_t m) { return KindOfMap(m, true); }

std::int32_t Tqe_SceneCtrl::RegionGroup(std::int32_t m) {
  if (m >= 4311 && m <= 4399) return 46;
  for (std::size_t g = 0; g < kRoadGroups.size(); ++g)
    for (std::int32_t id : kRoadGroups[g])
      if (m == id) return kFirstRoadGroup + static_cast<std::int32_t>(g);
  for (const RegionRow& row : kRegionRows)
    if (m >= row.first && m <= row.last) return row.group != 0 ? row.group : row.groupBase + m % 100;
  return m > 100 ? m / 100 : 106;
}

std::int32_t Tqe_SceneCtrl::MusicKind() const {
  const Tqe_ManManager* men = ManManager();
  const std::int32_t m = men && men->OwnMan ? men->OwnMan->MapId : 0;
  const std::int32_t hundreds = m / 100;
  if (hundreds == 13 || hundreds == 28 || hundreds == 33 || hundreds == 81 ||
      (m >= 20 && m <= 24) || (m >= 56 && m <= 60))
    return 2;
  if (m >= 9801 && m <= 9899) return 3;
  // Either of the two general tunes, as the frame tick falls.
  return FrameClock % 2 == 1 ? 1 : 4;
}

}  // namespace xv
