// The sample tile map 1000 in "pic\MapMrg5.mrg": a small field with a walled border, ponds, a
// road, a snow field, a peak and a few objects, whose start point (where the play mode puts the
// sample account) is free; and its pictures. The sample picture scene 1305 in "dat\WSG.dat": a
// walled yard with generated posts, a lamp and a banner whose pictures are in "pic\ScenePic.mrg".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace xv::sample {

inline constexpr std::uint16_t kSampleMapId = 1000;
inline constexpr int kSampleMapWidth = 40;   // cells of 48 pixels
inline constexpr int kSampleMapHeight = 30;

inline constexpr std::uint16_t kSamplePictureSceneId = 1305;
inline constexpr int kSamplePictureSceneRows = 30;  // cells of 20 pixels
inline constexpr int kSamplePictureSceneCols = 40;
// The open field (a picture scene record of the yard's size) the sample tile map's battles are
// fought on.
inline constexpr int kSampleBattleFieldSceneId = 9990;
// The battle background of the own character's start on the sample tile map, and the side of
// the sample picture scene's battle grid.
inline constexpr int kSampleBattleBackground = 10002;
inline constexpr int kSampleBattleGridCells = 36;
// The NPC kind whose fall wins that battle (the kill rule of its second limit record, the
// winning side's: the first record's rules decide a loss): the kind of the NPC the test server's
// battle puts on side 2.
inline constexpr std::uint16_t kSampleBattleWinKind = 123;
// Every battle background the sample tile map can name: the base 10000 or 11000 (by the own
// character's facing), the relief 0, 100 or 200 (mountain and water near) and the dominant ground
// 0..4. Each leads to the battle field's grid: a scripted battle (kind 3) through its scene entry
// and limits, a field battle (kind 4) through the field's record under its "g" name.
std::vector<int> SampleBattleBackgrounds();
// The "g" scene name a field battle on background `background` loads.
std::string FieldBattleSceneName(int background);
// The start areas of the yard's battle grid (battle cells: row = the scene grid's column, column =
// its row; two by two each), side 1 left of the
// middle and side 2 right of it, low enough that a fighter's name and bars stand clear of the
// command bar, the yard's banner and the top line.
inline constexpr int kSampleSide1FirstRow = 19, kSampleSide1FirstColumn = 17;
inline constexpr int kSampleSide2FirstRow = 20, kSampleSide2FirstColumn = 22;
// Where the play mode's map change puts the sample character in the picture scene (a free cell).
inline constexpr std::uint16_t kSamplePictureSceneX = 400;
inline constexpr std::uint16_t kSamplePictureSceneY = 300;

// The picture scene of the wish lanterns' map: a plain square larger than the screen.
inline constexpr std::uint16_t kSampleLanternGateId = 2808;
inline constexpr int kSampleLanternGateRows = 50;  // cells of 20 pixels
inline constexpr int kSampleLanternGateCols = 80;

void WriteSampleMaps(const std::filesystem::path& root);

}  // namespace xv::sample
