// The single-player games' archives of the sample data: the jigsaw's pictures "1Y1".."3Y5" and
// their previews, the shared sheets (digits, number board, frame bars) with the mover games'
// sprites, the mover games' backgrounds, the eagle flight's valley and sheets, the dice
// tables' backgrounds and sheets, and the clock games' pictures (catching, fishing, fruit, bees,
// fire toad).
#pragma once

#include <filesystem>

namespace xv::sample {

void WriteMiniGameArchives(const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
