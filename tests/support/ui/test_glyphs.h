// Glyph files for toolkit tests and benchmarks: every printable ASCII character gets a small
// pattern of its own (so text is visible and each letter differs), written under a root.
// Header-only so that the benchmark programs can use it too.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/resources/glyph_file_writer.h"

namespace xv::test {

// Rows 2..12 of an 8 x 15 cell: a frame with the character's code as bars inside.
inline std::vector<std::string> PatternGlyph(int code) {
  std::vector<std::string> rows(15, "........");
  for (int r = 2; r <= 12; ++r) {
    for (int c = 0; c < 7; ++c) {
      const bool edge = r == 2 || r == 12 || c == 0 || c == 6;
      const bool bar = ((code >> (r % 7)) & 1) != 0 && c == 1 + (r + code) % 5;
      if (edge || bar) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '#';
    }
  }
  return rows;
}

inline void WritePatternGlyphs(const std::filesystem::path& root) {
  GlyphFileWriter writer;
  for (int code = 0x21; code <= 0x7E; ++code) {
    writer.PlantSmallHalf(static_cast<std::uint8_t>(code), PatternGlyph(code));
    writer.PlantLargeHalf(static_cast<std::uint8_t>(code), PatternGlyph(code));
  }
  writer.WriteTo(root, ".jpc");
}

}  // namespace xv::test
