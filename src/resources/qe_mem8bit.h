// Palette pictures: stored run-length packed in an archive entry with their own palette of up to
// 256 5-6-5 colours, expanded to 16-bit pixels when loaded.
#pragma once

#include <cstdint>
#include <span>

#include "resources/qe_mem_sur.h"

namespace xv {

class Tqe_MrgFile;

inline constexpr std::int32_t kMaxPaletteBytes = 512;

class Tqe_Mem8bit : public Tqe_MemSur {
 public:
  Tqe_Mem8bit() = default;

  // Reads the entry from its cursor (callers seek it to the start first): width, height, two
  // kept values, palette length and palette, packed length and packed rows. Every length is
  // checked against what the entry holds before anything is sized; a bad entry leaves the
  // picture empty, is logged once and gives false. The key settings are left to the caller.
  bool LoadFromMrg(Tqe_MrgFile& archive, std::int32_t entry);
  // Fresh pixels of the current size.
  void AllocPixels() { Allocate(Width(), Height()); }

  // The third and fourth header fields, kept as read.
  std::int32_t KeptValue1() const { return kept1_; }
  std::int32_t KeptValue2() const { return kept2_; }

  // Unpacks `height` rows of `width` indices each into `out` (width x height bytes): per row,
  // runs of (count > 0, index) and a 0 that takes the rest of the row literally. False when the
  // packed data ends early or a run passes the row's end; nothing is written past `out`.
  static bool UnpackRows(std::span<const std::uint8_t> packed, std::int32_t width,
                         std::int32_t height, std::span<std::uint8_t> out);

 private:
  std::int32_t kept1_ = 0;
  std::int32_t kept2_ = 0;
};

}  // namespace xv
