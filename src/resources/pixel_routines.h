// Per-pixel routines on 5-6-5 buffers: keyed, tinted, additive, alpha and scaled copies, the
// light-map blends and fills, and the presentation of the composed frame through its light map.
#pragma once

#include <cstdint>

namespace xv {

// A rectangle in source coordinates, right and bottom exclusive, already clipped by the caller.
struct PixelRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

// Rectangle routines: source pixel (left + i, top + j) meets destination pixel (dx0 + i, dy0 + j).
// Pitches are in bytes. "Keyed" routines leave the destination alone where the source pixel is
// the key. An empty rectangle (or a negative one) touches nothing. Only the pixels of the
// rectangle are read or written, never past a row's end.
void CopyKeyed(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
               std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
               std::uint16_t key);
// Writes the source converted to 5-5-5; skipped where the converted source equals the converted key.
void CopyKeyed555(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                  std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                  std::uint16_t key);
// Per channel min(channel maximum, source + tint).
void CopyTintedKeyed(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                     std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                     std::uint16_t tint, std::uint16_t key);
// Per channel min(channel maximum, source + destination).
void BlendAddKeyed(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                   std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                   std::uint16_t key);
// Weight 0..256 (clamped): 256 gives the source, 0 the destination.
void BlendKeyedAlpha(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                     std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                     std::uint16_t key, std::int32_t alpha);
// Scale 0..256 (clamped), 64 = unchanged; channels saturate.
void CopyScaledKeyed(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                     std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                     std::uint16_t key, std::int32_t scale);
// As CopyKeyed, on every other pixel: pixel i of row j is written when parity + i + j is even
// (callers pass the parity of dx0 + dy0, so the pattern is anchored to the destination).
void CopyCheckerKeyed(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                      std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                      std::uint16_t key, std::int32_t parity);
void CopyCheckerTintedKeyed(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                            std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0,
                            std::int32_t dy0, std::uint16_t tint, std::uint16_t key,
                            std::int32_t parity);
// Light-map blends: max of the two words taken as signed 16-bit numbers (the doubled one
// doubles the source modulo 65536 first).
void BlendMax(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
              std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0);
void BlendMaxDoubled(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
                     std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0);

// Rows of 800 consecutive words.
void FillRows800(std::uint16_t* buffer, std::uint16_t colour, std::int32_t rows);
// Row j repeats four words: (L, h, h, 0) rotated right by j mod 4, with h = L / 2.
void FillRowsDither800(std::uint16_t* buffer, std::int32_t level, std::int32_t rows);
// The composed frame (rows x 800 words) times its light factors (64 = unchanged) plus the tint,
// written to the destination rows (pitch in bytes) as 5-6-5 or 5-5-5.
void PresentLit(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dstPitch,
                const std::uint16_t* light, std::int32_t rows, std::uint16_t tint);
void PresentLit555(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dstPitch,
                   const std::uint16_t* light, std::int32_t rows, std::uint16_t tint);
// The same under a light picture that holds one factor everywhere, which is then never read.
void PresentLevel(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dstPitch,
                  std::uint16_t level, std::int32_t rows, std::uint16_t tint);
void PresentLevel555(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dstPitch,
                     std::uint16_t level, std::int32_t rows, std::uint16_t tint);

// The processor test the main window makes at start (always true on x86-64).
bool HasMmx();

// The conversion that CopyKeyed555 applies to every pixel.
constexpr std::uint16_t To555(std::uint16_t p) {
  return static_cast<std::uint16_t>((p & 31) | ((p >> 6) << 5));
}

// A 24-bit pixel (blue, green, red bytes) as 5-6-5.
constexpr std::uint16_t Rgb565FromBgr(std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
  return static_cast<std::uint16_t>((blue >> 3) | ((green >> 2) << 5) | ((red >> 3) << 11));
}

}  // namespace xv
