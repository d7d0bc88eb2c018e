// The world stage's scene kinds, one set of names for every layer: the input dispatch tells them
// apart by the names of what their input does, the scene controller by what they show, and a
// kind's two names are the same number. Kept in one place so that a file may include both
// headers (and a unity batch may hold files that include either).
#pragma once

namespace xv {

inline constexpr int kSceneTileMap = 0;
inline constexpr int kScenePicture = 1;
inline constexpr int kSceneBattle = 2;
inline constexpr int kSceneMiniGame = 3;
inline constexpr int kSceneDice = 4;
inline constexpr int kSceneOwnMouse = kSceneDice;
inline constexpr int kSceneShipInterior = 5;
inline constexpr int kSceneZoneMap = 6;
inline constexpr int kSceneHallMap = kSceneZoneMap;
inline constexpr int kSceneZoneEditor = 7;
inline constexpr int kSceneHallEditor = kSceneZoneEditor;
inline constexpr int kSceneHouse = 8;
inline constexpr int kSceneHome = kSceneHouse;
inline constexpr int kSceneHomeEditor = 9;
inline constexpr int kSceneLightStage = 10;
inline constexpr int kSceneArtDemo = kSceneLightStage;
inline constexpr int kSceneLightBuilder = 11;
inline constexpr int kSceneSeaZoneEditor = 12;

}  // namespace xv
