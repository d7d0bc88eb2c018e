// The shared pictures of the characters on the map: crowns, ranked players' sets, flashes, the
// effect and flight pictures, each a small generated glow.
#pragma once

#include <filesystem>

namespace xv::sample {

void WriteManPictures(const std::filesystem::path& root);

}  // namespace xv::sample
