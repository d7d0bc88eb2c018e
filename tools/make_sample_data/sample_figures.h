// The sample figures: a body of every figure kind the new-character screen offers (walking,
// standing and the poses of the battle and the screen's preview, each with its shadow), one
// equipment set worn over kind 1, an NPC figure, the ground shadow under NPCs and a mount, all
// plain generated shapes, in the role archives and palette files the client reads them from.
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

// The sample item that dresses kind-1 figures in the sample equipment set.
inline constexpr std::uint16_t kSampleClothItem = 10002;
inline constexpr char kSampleClothCode[] = "SA0102";  // set SA01, palette 2
inline constexpr std::int32_t kSampleNpcCode = 10100;

struct FigureCounts {
  int sets = 0;
  int paletteRecords = 0;
};

FigureCounts WriteFigures(const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
