// The reference pixel routines: one pixel at a time, channel by channel, exactly as the rules
// read. They define the results; the vectorised kernels must match them bit for bit.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "resources/pixel_kernels.h"

namespace xv {
namespace {

// Red has the top five bits, green the middle six and blue the low five, so 0xFFFF splits into 31,
// 63 and 31.
int Red(std::uint16_t p) { return p >> 11; }
int Green(std::uint16_t p) { return (p >> 5) & 63; }
int Blue(std::uint16_t p) { return p & 31; }
// Does not mask: a channel beyond its range would spill into its neighbour, so callers clamp or
// mask first.
std::uint16_t PackReference(int r, int g, int b) { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }

// The pitch counts bytes, so the step is made on a char pointer before going back to words.
const std::uint16_t* SourceRow(const std::uint16_t* base, std::int32_t pitch, std::int32_t y) {
  return reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const char*>(base) +
                                                static_cast<std::ptrdiff_t>(y) * pitch);
}
std::uint16_t* DestRow(std::uint16_t* base, std::int32_t pitch, std::int32_t y) {
  return reinterpret_cast<std::uint16_t*>(reinterpret_cast<char*>(base) +
                                          static_cast<std::ptrdiff_t>(y) * pitch);
}

// Calls f(i, j, s, d) for every pixel of the rectangle; d is the destination word.
template <class F>
void EachPixel(const std::uint16_t* src, std::int32_t srcPitch, std::uint16_t* dst,
               std::int32_t dstPitch, const PixelRect& r, std::int32_t dx0, std::int32_t dy0, F f) {
  // The rectangle is in source coordinates and (dx0, dy0) is where its top-left pixel lands.
  // Nothing is clipped here, so the rectangle must already fit both pictures.
  const std::int32_t w = r.right - r.left;
  const std::int32_t n = r.bottom - r.top;
  if (w <= 0 || n <= 0) return;
  for (std::int32_t j = 0; j < n; ++j) {
    const std::uint16_t* s = SourceRow(src, srcPitch, r.top + j) + r.left;
    std::uint16_t* d = DestRow(dst, dstPitch, dy0 + j) + dx0;
    // The destination word goes in by reference: blends read its old value, and a callback that
    // returns early leaves it unchanged.
    for (std::int32_t i = 0; i < w; ++i) f(i, j, s[i], d[i]);
  }
}

// Adds channel by channel and stops at each channel's maximum, so red 20 + 15 gives 31 and carries
// nothing into a neighbour. The second colour is a fixed tint or, for the additive blend, the
// destination pixel.
std::uint16_t Tinted(std::uint16_t s, std::uint16_t t) {
  return PackReference(std::min(31, Red(s) + Red(t)), std::min(63, Green(s) + Green(t)),
              std::min(31, Blue(s) + Blue(t)));
}

// One channel of the alpha rule, in 16-bit unsigned words as the rule states.
int AlphaChannel(int cs, int cd, int a) {
  // The 64 keeps the difference positive even for green 0 over 63, and the largest product, 127 *
  // 256 = 32512, still fits the word. Subtracting a >> 2 at the end takes the weighted 64 out
  // again. For source 31 over 0 at weight 128: 95 * 128 >> 8 = 47, less 32, gives 15.
  std::uint16_t v = static_cast<std::uint16_t>(cs - cd + 64);
  v = static_cast<std::uint16_t>(v * a);
  v = static_cast<std::uint16_t>(v >> 8);
  return static_cast<std::uint16_t>(cd + v - (a >> 2));
}

// For the alpha blend 0 leaves the destination and 256 gives the source; for the scaled copy 64
// leaves the colour as it is and 256 makes it four times as bright before the cap.
int ClampWeight(std::int32_t v) { return std::clamp<std::int32_t>(v, 0, 256); }

void RefCopyKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst, std::int32_t dp,
                  const PixelRect& r, std::int32_t dx0, std::int32_t dy0, std::uint16_t key) {
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    if (s != key) d = s;
  });
}

void RefCopyKeyed555(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                     std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                     std::uint16_t key) {
  // The key is converted as well, and the comparison is between converted words: every source
  // colour that converts to the same 5-5-5 word as the key is left out.
  const std::uint16_t k = To555(key);
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    if (To555(s) != k) d = To555(s);
  });
}

void RefCopyTintedKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                        std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                        std::uint16_t tint, std::uint16_t key) {
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    // The key is compared with the untinted source, so a tinted result that happens to equal the
    // key is still written.
    if (s != key) d = Tinted(s, tint);
  });
}

void RefBlendAddKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                      std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                      std::uint16_t key) {
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    if (s != key) d = Tinted(s, d);
  });
}

void RefBlendKeyedAlpha(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                        std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                        std::uint16_t key, std::int32_t alpha) {
  const int a = ClampWeight(alpha);
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    if (s == key) return;
    d = PackReference(AlphaChannel(Red(s), Red(d), a) & 31, AlphaChannel(Green(s), Green(d), a) & 63,
             AlphaChannel(Blue(s), Blue(d), a) & 31);
  });
}

void RefCopyScaledKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                        std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                        std::uint16_t key, std::int32_t scale) {
  // A scale of 32 turns red 31 into 31 * 32 >> 6 = 15; a scale of 128 turns red 20 into 40, which
  // is capped at 31.
  const int k = ClampWeight(scale);
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    if (s == key) return;
    d = PackReference(std::min(31, (Red(s) * k) >> 6), std::min(63, (Green(s) * k) >> 6),
             std::min(31, (Blue(s) * k) >> 6));
  });
}

void RefCopyCheckerKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                         std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                         std::uint16_t key, std::int32_t parity) {
  // i and j count from the rectangle's corner, not the surface's. Parity 0 draws (0, 0) and (1,
  // 1), parity 1 draws (1, 0) and (0, 1), so a caller whose corner moves by one pixel must flip
  // the parity to keep the pattern in place on the surface.
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int i, int j, std::uint16_t s, std::uint16_t& d) {
    if (((parity + i + j) & 1) == 0 && s != key) d = s;
  });
}

void RefCopyCheckerTintedKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                               std::int32_t dp, const PixelRect& r, std::int32_t dx0,
                               std::int32_t dy0, std::uint16_t tint, std::uint16_t key,
                               std::int32_t parity) {
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int i, int j, std::uint16_t s, std::uint16_t& d) {
    if (((parity + i + j) & 1) == 0 && s != key) d = Tinted(s, tint);
  });
}

void RefBlendMax(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst, std::int32_t dp,
                 const PixelRect& r, std::int32_t dx0, std::int32_t dy0) {
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    // Whole words are compared as signed numbers, not channel by channel: 0x8000 counts as -32768
    // and loses to 0.
    const auto a = static_cast<std::int16_t>(s);
    const auto b = static_cast<std::int16_t>(d);
    d = static_cast<std::uint16_t>(a > b ? a : b);
  });
}

void RefBlendMaxDoubled(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                        std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0) {
  EachPixel(src, sp, dst, dp, r, dx0, dy0, [&](int, int, std::uint16_t s, std::uint16_t& d) {
    // The doubling is cut to 16 bits before the signed comparison: 0x3FFF becomes 0x7FFE, close to
    // the largest value, while 0x4000 becomes 0x8000 and counts as negative.
    const auto a = static_cast<std::int16_t>(static_cast<std::uint16_t>(s * 2));
    const auto b = static_cast<std::int16_t>(d);
    d = static_cast<std::uint16_t>(a > b ? a : b);
  });
}

void RefFillRows800(std::uint16_t* buffer, std::uint16_t colour, std::int32_t rows) {
  // Rows are 800 words each and back to back, with no pitch; zero or fewer rows write nothing.
  for (std::int32_t i = 0; i < rows * 800; ++i) buffer[i] = colour;
}

void RefFillRowsDither800(std::uint16_t* buffer, std::int32_t level, std::int32_t rows) {
  // Each pattern row is the one above moved right by one pixel. Level 100 gives 100, 50, 50, 0 and
  // then 0, 100, 50, 50, so each group of four averages half the level.
  const auto full = static_cast<std::uint16_t>(level);
  const auto half = static_cast<std::uint16_t>(level / 2);
  const std::uint16_t patterns[4][4] = {
      {full, half, half, 0}, {0, full, half, half}, {half, 0, full, half}, {half, half, 0, full}};
  for (std::int32_t j = 0; j < rows; ++j)
    for (int x = 0; x < 800; ++x) buffer[j * 800 + x] = patterns[j % 4][x % 4];
}

// (c x m) modulo 65536, shifted, cut to a byte, plus the tint, at most `max`.
int LitChannel(int c, std::uint16_t m, int shift, int tint, int max) {
  // With shift 6 a factor of 64 keeps the channel: 20 * 64 >> 6 = 20. The cut to a byte comes
  // before the cap, so large factors wrap round: 31 * 520 >> 6 = 251 is capped to 31, but 31 * 529
  // >> 6 = 256 is cut to 0. A faster version has to reproduce this as well.
  const auto product = static_cast<std::uint16_t>(c * m);
  return std::min(max, ((product >> shift) & 255) + tint);
}

// 5-6-5 output, or 5-5-5 with green shifted one place further and the tint's green halved.
void RefPresent(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp,
                const std::uint16_t* light, std::int32_t rows, std::uint16_t tint, bool to555) {
  // Source and light are packed rows of 800 words; only the destination has a pitch.
  for (std::int32_t j = 0; j < rows; ++j) {
    std::uint16_t* d = DestRow(dst, dp, j);
    for (int x = 0; x < 800; ++x) {
      const std::uint16_t s = src[j * 800 + x];
      const std::uint16_t m = light[j * 800 + x];
      const int red = LitChannel(Red(s), m, 6, Red(tint), 31);
      const int blue = LitChannel(Blue(s), m, 6, Blue(tint), 31);
      // In 5-5-5 the extra shift brings green down to five bits: 63 * 64 >> 7 = 31. The tint's
      // green is halved to match, and red moves down to bit 10.
      d[x] = to555 ? static_cast<std::uint16_t>(
                         red << 10 | LitChannel(Green(s), m, 7, Green(tint) >> 1, 31) << 5 | blue)
                   : PackReference(red, LitChannel(Green(s), m, 6, Green(tint), 63), blue);
    }
  }
}

void RefPresentLit(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp,
                   const std::uint16_t* light, std::int32_t rows, std::uint16_t tint) {
  RefPresent(src, dst, dp, light, rows, tint, false);
}

void RefPresentLit555(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp,
                      const std::uint16_t* light, std::int32_t rows, std::uint16_t tint) {
  RefPresent(src, dst, dp, light, rows, tint, true);
}

// The lit present itself, row by row under a light row of the one factor.
void RefPresentAtLevel(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp, std::uint16_t level,
                       std::int32_t rows, std::uint16_t tint, bool to555) {
  // One row of equal factors serves every row, so the result equals the lit present under a light
  // picture filled with this level.
  const std::vector<std::uint16_t> light(800, level);
  // Rows go in one at a time because the light holds just 800 words; a call for more rows would
  // read past its end.
  for (std::int32_t j = 0; j < rows; ++j)
    RefPresent(src + static_cast<std::ptrdiff_t>(j) * 800, DestRow(dst, dp, j), dp, light.data(), 1, tint, to555);
}

void RefPresentLevel(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp, std::uint16_t level,
                     std::int32_t rows, std::uint16_t tint) {
  RefPresentAtLevel(src, dst, dp, level, rows, tint, false);
}

void RefPresentLevel555(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp, std::uint16_t level,
                        std::int32_t rows, std::uint16_t tint) {
  RefPresentAtLevel(src, dst, dp, level, rows, tint, true);
}

}  // namespace

// The table is filled by position, so its order must follow the fields of PixelKernels. Several
// entries share a signature, such as the 5-6-5 and 5-5-5 presents, and swapping those would still
// compile.
const PixelKernels& ReferencePixelKernels() {
  static const PixelKernels kernels{
      "reference",        RefCopyKeyed,        RefCopyKeyed555,    RefCopyTintedKeyed,
      RefBlendAddKeyed,   RefBlendKeyedAlpha,  RefCopyScaledKeyed, RefCopyCheckerKeyed,
      RefCopyCheckerTintedKeyed, RefBlendMax,  RefBlendMaxDoubled, RefFillRows800,
      RefFillRowsDither800, RefPresentLit,     RefPresentLit555,   RefPresentLevel,
      RefPresentLevel555};
  return kernels;
}

}  // namespace xv
