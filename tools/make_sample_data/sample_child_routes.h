// The children's route tables of the sample data: "dat\ChildLine.dat" with the three routes that
// leave the sample region (4000: codes 421, 342, 371) and "dat\CityChild.dat" with one town walk
// (list 0, into map 10701 and on to 10702).
#pragma once

#include <filesystem>

namespace xv::sample {

void WriteChildRoutes(const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
