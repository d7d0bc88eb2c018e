// The sample tile map 1000 in "pic\MapMrg5.mrg": a small field with a walled border, ponds, a
// road, a snow field, a peak and a few objects, whose start point (where the play mode puts the
// sample account) is free; and its pictures. The sample picture scene 1305 in "dat\WSG.dat": a
// walled yard with generated posts, a lamp and a banner whose pictures are in "pic\ScenePic.mrg".
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

inline constexpr std::uint16_t kSampleMapId = 1000;
inline constexpr int kSampleMapWidth = 40;   // cells of 48 pixels
inline constexpr int kSampleMapHeight = 30;

inline constexpr std::uint16_t kSamplePictureSceneId = 1305;
inline constexpr int kSamplePictureSceneRows = 30;  // cells of 20 pixels
inline constexpr int kSamplePictureSceneCols = 40;
// The battle background of the own character's start on the sample tile map, and the side of
// the sample picture scene's battle grid.
inline constexpr int kSampleBattleBackground = 10002;
inline constexpr int kSampleBattleGridCells = 36;
// The NPC kind whose fall wins that battle (its first limit record's kill rule): the kind of the
// NPC the test server's battle puts on side 2.
inline constexpr std::uint16_t kSampleBattleWinKind = 123;
// Where the play mode's map change puts the sample character in the picture scene (a free cell).
inline constexpr std::uint16_t kSamplePictureSceneX = 400;
inline constexpr std::uint16_t kSamplePictureSceneY = 300;

void WriteSampleMaps(const std::filesystem::path& root);

}  // namespace xv::sample
