/*
 * Turns a palette picture in an archive entry into 16-bit pixels. LoadFromMrg moves the entry's
 * cursor through header, palette and packed rows, UnpackRows expands the rows into a temporary
 * buffer of palette indices, and only then are the pixels allocated and filled through the colour
 * table. The order of the reads matters, since each one starts where the last stopped.
 */
#include "resources/qe_mem8bit.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "resources/bad_entry_log.h"
#include "resources/qe_mrg_file.h"

namespace xv {

bool Tqe_Mem8bit::UnpackRows(std::span<const std::uint8_t> packed, std::int32_t width,
                             std::int32_t height, std::span<std::uint8_t> out) {
  if (width < 0 || height < 0 ||
      out.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return false;
  // `at` is row * width at the start of each row, because a row ends only when exactly `width`
  // indices are written. With width 5 the bytes 3 7 0 1 2 give 7 7 7 1 2. Packed bytes left after
  // the last row are ignored.
  std::size_t in = 0, at = 0;
  for (std::int32_t row = 0; row < height; ++row) {
    std::int32_t x = 0;
    while (x < width) {
      if (in >= packed.size()) return false;
      const std::uint8_t n = packed[in++];
      if (n == 0) {
        const std::size_t rest = static_cast<std::size_t>(width - x);
        // `in` cannot be past packed.size() here, so the subtraction does not wrap.
        if (packed.size() - in < rest) return false;
        std::copy_n(packed.begin() + static_cast<std::ptrdiff_t>(in), rest, out.begin() + static_cast<std::ptrdiff_t>(at));
        in += rest;
        at += rest;
        break;
      }
      if (n > width - x || in >= packed.size()) return false;
      std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(at), n, packed[in++]);
      at += n;
      x += n;
    }
  }
  return true;
}

bool Tqe_Mem8bit::LoadFromMrg(Tqe_MrgFile& archive, std::int32_t entry) {
  // Gives false so that each check can end in `return bad(...)`. Release also drops the pixels of
  // an earlier load.
  auto bad = [&](const std::string& what) {
    Release();
    LogBadEntryOnce(archive, entry, what);
    return false;
  };
  std::int32_t width = 0, height = 0, kept1 = 0, kept2 = 0, paletteBytes = 0, packedBytes = 0;
  if (!archive.ReadNextValue(entry, width) || !archive.ReadNextValue(entry, height) ||
      !archive.ReadNextValue(entry, kept1) || !archive.ReadNextValue(entry, kept2) ||
      !archive.ReadNextValue(entry, paletteBytes))
    return bad("palette picture header missing");
  if (!IsPictureSize(width, height))
    return bad("palette picture of " + std::to_string(width) + "x" + std::to_string(height));
  if (paletteBytes < 0 || paletteBytes > kMaxPaletteBytes)
    return bad("palette of " + std::to_string(paletteBytes) + " bytes");
  std::array<std::uint8_t, kMaxPaletteBytes> palette{};
  if (archive.MrgReadNext(entry, std::as_writable_bytes(std::span(palette).first(
                                     static_cast<std::size_t>(paletteBytes)))) != paletteBytes ||
      !archive.ReadNextValue(entry, packedBytes))
    return bad("palette cut short");
  // Taken after the length field has been read, so it counts just the bytes from the packed rows
  // on.
  const std::int64_t left =
      static_cast<std::int64_t>(archive.MrgEntrySize(entry)) - archive.MrgCursorOffset(entry);
  // A run of two bytes gives at most 255 pixels, so the packed length bounds the picture.
  const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
  if (packedBytes < 0 || packedBytes > left || pixels > 128LL * packedBytes)
    return bad("packed rows of " + std::to_string(packedBytes) + " bytes for " +
               std::to_string(width) + "x" + std::to_string(height));
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(packedBytes));
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(pixels));
  if (archive.MrgReadNext(entry, std::as_writable_bytes(std::span(packed))) != packedBytes ||
      !UnpackRows(packed, width, height, indices))
    return bad("packed rows damaged");
  // Indices past the palette's colours show black.
  std::array<std::uint16_t, 256> colours{};
  // Low byte first: 0x1F 0x00 gives 0x001F. An odd last byte makes no colour.
  for (std::int32_t i = 0; i + 1 < paletteBytes; i += 2)
    colours[static_cast<std::size_t>(i / 2)] = static_cast<std::uint16_t>(palette[i] | palette[i + 1] << 8);
  // Raises no RangeError here, as the size has already passed IsPictureSize.
  Allocate(width, height);
  kept1_ = kept1;
  kept2_ = kept2;
  std::uint16_t* out = Pixels();
  for (std::size_t i = 0; i < indices.size(); ++i) out[i] = colours[indices[i]];
  return true;
}

}  // namespace xv
