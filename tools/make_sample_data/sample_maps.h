// The sample tile map 1000 in "pic\MapMrg5.mrg": a small field with a walled border, a pond and
// a hut, whose start point (where the play mode puts the sample account) is free.
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

inline constexpr std::uint16_t kSampleMapId = 1000;
inline constexpr int kSampleMapWidth = 40;   // cells of 48 pixels
inline constexpr int kSampleMapHeight = 30;

void WriteSampleMaps(const std::filesystem::path& root);

}  // namespace xv::sample
