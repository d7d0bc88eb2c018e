// The 16-bit picture that other pictures are drawn into: clipped plain, keyed, tinted, additive,
// alpha, scaled and checkerboard draws, draws that also pick the widget under the mouse, and
// loading from an archive entry.
#pragma once

#include <cstdint>
#include <span>

#include "resources/pixel_routines.h"
#include "resources/qe_mem_sur.h"

namespace xv {

class Tqe_MrgFile;

class Tqe_PlainPic : public Tqe_MemSur {
 public:
  Tqe_PlainPic() = default;

  // New pixels (contents zero); raises RangeError for a negative or oversized size.
  void SetSize(std::int32_t width, std::int32_t height);
  // The whole picture from rows of 3 x width bytes (blue, green, red), no row padding.
  // Raises RangeError when `rgb` is shorter than the picture needs.
  void FromRgb24(std::span<const std::uint8_t> rgb);
  // A picture entry: int32 width, int32 height, then the 5-6-5 words row by row. The header is
  // checked against the entry's size before anything is sized; a bad entry leaves the picture
  // empty, is logged once and gives false. The key settings are not touched.
  bool LoadFromMrg(Tqe_MrgFile& archive, std::int32_t entry);

  // Drawing into this picture. x, y place the source's top-left corner (or that of the source
  // rectangle S); everything is clipped to both pictures. The draw is keyed when
  // flag AND the source's key mask is not 0. Drawing into a picture without pixels raises
  // GameError("memory not load").
  void DrawTo(std::int32_t x, std::int32_t y, const Tqe_MemSur& source, std::uint8_t flag);
  void DrawClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source, const PixelRect& s,
                   std::uint8_t flag);
  // Always keyed with the source's key colour.
  void DrawTinted(std::int32_t x, std::int32_t y, const Tqe_MemSur& source, std::uint16_t tint);
  void DrawTintedClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                         const PixelRect& s, std::uint16_t tint);
  void DrawAdditive(std::int32_t x, std::int32_t y, const Tqe_MemSur& source, std::uint8_t flag);
  void DrawAdditiveClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                           const PixelRect& s, std::uint8_t flag);
  // Alpha 0..256 (more counts as 256); black source pixels are always left out.
  void DrawAlpha(std::int32_t x, std::int32_t y, const Tqe_MemSur& source, std::int32_t alpha,
                 std::uint8_t flag);
  void DrawAlphaClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                        std::int32_t alpha, const PixelRect& s, std::uint8_t flag);
  // Scale 0..256, 64 = unchanged; black source pixels are always left out.
  void DrawScaled(std::int32_t x, std::int32_t y, const Tqe_MemSur& source, std::int32_t scale,
                  std::uint8_t flag);
  void DrawScaledClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                         std::int32_t scale, const PixelRect& s, std::uint8_t flag);
  // Every other destination pixel (x + y even), source black left out.
  void DrawChecker(std::int32_t x, std::int32_t y, const Tqe_MemSur& source);
  void DrawCheckerTinted(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                         std::uint16_t tint);

  // As DrawTo / DrawClipped / DrawChecker; then, when the mouse (destination coordinates) is
  // over a drawn pixel that is not transparent, `target` is reported as the widget under the
  // mouse (ReportHover) and true returned. A miss changes nothing.
  bool DrawWithHover(void* target, std::int32_t mouseX, std::int32_t mouseY, std::int32_t x,
                     std::int32_t y, const Tqe_MemSur& source, std::uint8_t flag);
  bool DrawClippedWithHover(void* target, std::int32_t mouseX, std::int32_t mouseY,
                            std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                            const PixelRect& s, std::uint8_t flag);
  bool DrawCheckerWithHover(void* target, std::int32_t mouseX, std::int32_t mouseY,
                            std::int32_t x, std::int32_t y, const Tqe_MemSur& source);

  // One word per source pixel into `destination` (both taken as rows of the source's width):
  // 0 on key-coloured pixels, elsewhere 0x0841 where x + y is even and 0 otherwise. False when
  // the destination cannot hold them (nothing written then).
  static bool MakeCheckerMask(const Tqe_MemSur& source, Tqe_MemSur& destination);
};

}  // namespace xv
