// The naval combat of the sample data: the blast strips of "pic\OdsShip.mrg" (a growing and
// fading ring per frame, in the frame sizes the blasts cut them by) and the throw table
// "dat\snowlen.dat" (every heading: 100 pixels for 15 degrees, 20 more for each degree above);
// the sea zone 9857, a small tile map in "pic\MapMrg6.mrg" (open water with the sample sea's
// shore, where the facilities stand) and its sea mask "dat\9857.sbk".
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

inline constexpr std::uint16_t kSampleSeaZoneMap = 9857;
// Large enough for the headquarters editor's view (from (6900, 3700)) and both water gates'
// blocks of the ship mask (down to row 127), so their shapes take effect.
inline constexpr int kSampleSeaZoneWidth = 170, kSampleSeaZoneHeight = 125;  // cells of 48 pixels
// The first sea zone's corner, as the fort scene knows it: open water and, from the sample
// sea's shore column east, the grass shore its facilities stand on.
inline constexpr int kSampleFortCornerWidth = 40, kSampleFortCornerHeight = 30;
// The island in the headquarters editor's view, where a battery stands (world 6912..7151 x
// 4128..4415); the sea east of it takes the mines.
inline constexpr int kSampleIslandLeft = 144, kSampleIslandRight = 148, kSampleIslandTop = 86, kSampleIslandBottom = 91;

// After WriteSampleSea, whose empty "pic\OdsShip.mrg" it replaces.
void WriteSampleFort(const std::filesystem::path& root);

}  // namespace xv::sample
