// Glyph files for tests and benchmarks: the small and large tables, all glyphs blank except the
// ones a test plants from rows of '#' (set) and '.' (clear), scrambled as the loader expects.
// Header-only so that the benchmark programs can use it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "resources/format_constants.h"
#include "resources/glyph_tables.h"

namespace xv::test {

class GlyphFileWriter {
 public:
  GlyphFileWriter() : small_(kSmallGlyphTableBytes, 0), large_(kLargeGlyphTableBytes, 0) {}

  // Rows top to bottom; columns left to right, at most the glyph's stored width.
  void PlantSmallHalf(std::uint8_t code, const std::vector<std::string>& rows) {
    Plant(small_, code * kSmallHalfGlyphBytes, 1, 15, rows);
  }
  void PlantSmallFull(std::uint16_t index, const std::vector<std::string>& rows) {
    Plant(small_, kSmallFullGlyphStart + index * kSmallFullGlyphBytes, 2, 15, rows);
  }
  void PlantLargeHalf(std::uint8_t code, const std::vector<std::string>& rows) {
    Plant(large_, code * kLargeHalfGlyphBytes, 2, 24, rows);
  }
  void PlantLargeFull(std::uint16_t index, const std::vector<std::string>& rows) {
    Plant(large_, kLargeFullGlyphStart + index * kLargeFullGlyphBytes, 3, 24, rows);
  }

  Bytes SmallFile() const { return Scrambled(small_); }
  Bytes LargeFile() const { return Scrambled(large_); }

  // font/tatpc1<ext> and font/tatpc2<ext> under `root` (".jpc" or ".twn").
  void WriteTo(const std::filesystem::path& root, std::string_view ext = ".jpc") const {
    std::filesystem::create_directories(root / "font");
    WriteFile(root / "font" / ("tatpc1" + std::string(ext)), SmallFile());
    WriteFile(root / "font" / ("tatpc2" + std::string(ext)), LargeFile());
  }

 private:
  static void Plant(std::vector<std::uint8_t>& table, std::size_t offset, std::size_t bytesPerRow,
                    std::size_t height, const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size() && r < height; ++r)
      for (std::size_t c = 0; c < rows[r].size() && c < 8 * bytesPerRow; ++c)
        if (rows[r][c] == '#') table[offset + r * bytesPerRow + c / 8] |= static_cast<std::uint8_t>(0x80 >> (c % 8));
  }
  static Bytes Scrambled(const std::vector<std::uint8_t>& table) {
    Bytes out(reinterpret_cast<const char*>(table.data()), table.size());
    ToggleGlyphFileScrambling({reinterpret_cast<std::uint8_t*>(out.data()), out.size()});
    return out;
  }
  static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::vector<std::uint8_t> small_;
  std::vector<std::uint8_t> large_;
};

}  // namespace xv::test
