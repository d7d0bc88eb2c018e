// The teleport destinations of the sample data: our file "dat\TeleportPlaces.txt", 75 names of
// towns, villages, harbours, valleys and markets, one GBK name a line.
#pragma once

#include <filesystem>

namespace xv::sample {

void WriteTeleportPlaces(const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
