// The cursor files of the sample data: an arrow of our own, in a colour of its own for each file,
// as a static ".cur" or an animated ".ani" under every name the cursor loads from "cursor\".
#pragma once

#include <filesystem>

namespace xv::sample {

// Writes the files under `resourceRoot`/cursor; returns how many.
int WriteCursorFiles(const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
