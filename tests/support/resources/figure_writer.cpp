/*
 * Builds sprite-set entries and palette files byte by byte, together with the frames and palettes
 * that go into them. Words go out low byte first through AppendWord, and palettes are runs of such
 * words. SpriteSetEntry fills the frame records and the packed blocks in one pass but in two
 * strings, because a record holds an offset known only once its block is packed; the strings are
 * joined at the end.
 */
#include "support/resources/figure_writer.h"

#include <stdexcept>

#include "support/core/lzss_writer.h"
#include "support/resources/mrg_writer.h"

namespace xv::test {
namespace {

void AppendWord(Bytes& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void AppendPalette(Bytes& out, const TestPalette& palette) {
  for (std::uint16_t colour : palette) AppendWord(out, colour);
}

}  // namespace

Bytes SpriteSetEntry(const TestPalette& palette, const std::vector<TestFrame>& frames) {
  Bytes out;
  AppendInt32(out, static_cast<std::int32_t>(frames.size()));
  AppendPalette(out, palette);
  Bytes blocks;
  Bytes records;
  for (const TestFrame& f : frames) {
    blocks += f.sizeHeader ? LzssEncodeWithHeader(f.indices) : LzssEncode(f.indices);
    AppendWord(records, static_cast<std::uint16_t>(f.dx));
    AppendWord(records, static_cast<std::uint16_t>(f.dy));
    AppendWord(records, f.width);
    AppendWord(records, f.height);
    // Taken after the block was appended, so it is the block's end counted from the start of the
    // block area: blocks of 10 and 7 bytes give 10 and 17.
    AppendInt32(records, static_cast<std::int32_t>(blocks.size()));
  }
  return out + records + blocks;
}

TestFrame SolidFrame(std::uint16_t width, std::uint16_t height, std::uint8_t index, std::int16_t dx,
                     std::int16_t dy) {
  return {dx, dy, width, height, std::string(static_cast<std::size_t>(width) * height, static_cast<char>(index)),
          false};
}

std::vector<TestFrame> NumberedFrames(std::int32_t perDirection, std::uint16_t width, std::uint16_t height,
                                      std::int16_t dx, std::int16_t dy) {
  std::vector<TestFrame> frames;
  // Indices run 1..255 and never reach the transparent 0; frame 255 starts again at 1.
  for (std::int32_t i = 0; i < 8 * perDirection; ++i)
    frames.push_back(SolidFrame(width, height, static_cast<std::uint8_t>(1 + i % 255), dx, dy));
  return frames;
}

TestPalette PaletteOf(const std::vector<std::uint16_t>& colours) {
  TestPalette palette{};
  // Index 0 stays 0 and at most 255 colours fit; further ones are ignored.
  for (std::size_t i = 0; i < colours.size() && i + 1 < palette.size(); ++i) palette[i + 1] = colours[i];
  return palette;
}

TestPalette IdentityPalette() {
  TestPalette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint16_t>(i);
  return palette;
}

Bytes PaletteFile(const std::vector<TestPaletteRecord>& records) {
  Bytes out;
  for (const TestPaletteRecord& r : records) {
    if (r.name.size() > 6) throw std::invalid_argument("palette record names hold 6 characters");
    out += static_cast<char>(r.name.size());
    out += r.name;
    // Padding keeps the name field at 7 bytes with its length, so a record is 7 + 6 * 512 = 3079
    // bytes.
    out.append(6 - r.name.size(), '\0');
    for (const TestPalette& p : r.palettes) AppendPalette(out, p);
  }
  return out;
}

void WriteRequiredPalettes(const TempDir& dir) {
  for (const char* path : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"})
    dir.Write(path, PaletteFile({TestPaletteRecord{"REQ", {}}}));
}

}  // namespace xv::test
