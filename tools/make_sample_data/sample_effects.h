// The sample art's skill effect: its definition in the first effect archive and its picture, a
// strip of growing rings, in the second skill-picture archive.
#pragma once

#include <filesystem>

namespace xv::sample {

// The effect of the first form of the sample art 1027, a flight of 64-pixel rings.
inline constexpr int kSampleEffectId = 102701;
void WriteSampleEffects(const std::filesystem::path& root);

}  // namespace xv::sample
