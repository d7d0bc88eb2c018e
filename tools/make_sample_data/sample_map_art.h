// The pictures of the sample tile map, all generated: ground textures ("pic\Vex_J5.mrg" and the
// fallback in "pic\Vex_J.mrg"), the transition masks, the coast and mountain overlays, the map
// objects and their catalogue ("pic\Comt2.Pos" with "Pic\S02.pak").
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/byte_string.h"

namespace xv::sample {

// Object kinds of the sample catalogue.
inline constexpr std::int32_t kSampleTree = 1;
inline constexpr std::int32_t kSampleMill = 2;
inline constexpr std::int32_t kSampleFlowers = 10;
// A ring of light flat on the ground, over each portal cell: the trigger itself draws nothing.
inline constexpr std::int32_t kSamplePortalRing = 11;
inline constexpr std::int32_t kSampleCloud = 1000;
inline constexpr std::int32_t kSampleBird = 2000;
// A rock of ore among the characters: the id is one of the ore objects a mining tool works at.
inline constexpr std::int32_t kSampleOre = 3555;

void WriteSampleMapArt(const std::filesystem::path& root);
// The ring as a palette picture of the given size (the picture scene's portal has one too).
Bytes PortalRingPicture(int width, int height);

}  // namespace xv::sample
