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
inline constexpr int kSampleSeaZoneWidth = 40, kSampleSeaZoneHeight = 30;  // cells of 48 pixels

// After WriteSampleSea, whose empty "pic\OdsShip.mrg" it replaces.
void WriteSampleFort(const std::filesystem::path& root);

}  // namespace xv::sample
