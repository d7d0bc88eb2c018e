// The naval combat of the sample data: the blast strips of "pic\OdsShip.mrg" (a growing and
// fading ring per frame, in the frame sizes the blasts cut them by) and the throw table
// "dat\snowlen.dat" (every heading: 100 pixels for 15 degrees, 20 more for each degree above).
#pragma once

#include <filesystem>

namespace xv::sample {

// After WriteSampleSea, whose empty "pic\OdsShip.mrg" it replaces.
void WriteSampleFort(const std::filesystem::path& root);

}  // namespace xv::sample
