// The figure benchmarks' files: one figure set (code 30000) of 8 frames a direction, each a
// 64 x 96 ellipse of varied palette indices, with the palettes and item table its owner reads.
// Shared by bench_figures and bench_world_frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/resources/figure_writer.h"

namespace xv::bench {

constexpr std::uint16_t kFrameWidth = 64;
constexpr std::uint16_t kFrameHeight = 96;
constexpr std::int32_t kFigureCode = 30000;

// A frame's palette indices, row by row; 0 is transparent.
std::string FigureIndices();
test::TestPalette FigurePalette();
// A file with its folders made.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// Writes the files under `root`, a resource root.
void WriteFigureFiles(const std::filesystem::path& root);

}  // namespace xv::bench
