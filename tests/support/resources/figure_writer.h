// Figure fixtures: ".cp" sprite-set entries (palette, frame records, LZSS blocks), ".pal"
// palette files, the role archives that hold them and generated frames to put in them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "support/common/temp_dir.h"

namespace xv::test {

using TestPalette = std::array<std::uint16_t, 256>;

struct TestFrame {
  std::int16_t dx = 0;
  std::int16_t dy = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::string indices;        // width x height palette indices, row by row
  bool sizeHeader = false;    // the block starts with the LZSS size header
};

// N = frames.size(), the palette, the frame records with rising end offsets, the packed blocks.
Bytes SpriteSetEntry(const TestPalette& palette, const std::vector<TestFrame>& frames);
// Where frame record i lies in an entry (for damaging one field).
inline constexpr std::size_t FrameRecordOffset(std::size_t i) { return 516 + 12 * i; }

// A frame of one index everywhere (0 is transparent).
TestFrame SolidFrame(std::uint16_t width, std::uint16_t height, std::uint8_t index,
                     std::int16_t dx = 0, std::int16_t dy = 0);
// Frames of a whole set, eight directions of `perDirection` frames each; frame i is solid with
// index 1 + i % 255 so that every frame can be told from the others.
std::vector<TestFrame> NumberedFrames(std::int32_t perDirection, std::uint16_t width,
                                      std::uint16_t height, std::int16_t dx = 0, std::int16_t dy = 0);
// Index i is colour `colours[i - 1]` for the given colours, 0 for the rest.
TestPalette PaletteOf(const std::vector<std::uint16_t>& colours);
// Index i is colour i (handy for telling indices apart after expansion).
TestPalette IdentityPalette();

struct TestPaletteRecord {
  std::string name;  // stored as given (up to 6 characters)
  std::array<TestPalette, 6> palettes{};
};
Bytes PaletteFile(const std::vector<TestPaletteRecord>& records);

// The three palette files a figure owner cannot start without ("role\girl.pal",
// "role\boy01.pal", "role\boy02.pal"), each one record, under the folder.
void WriteRequiredPalettes(const TempDir& dir);

}  // namespace xv::test
