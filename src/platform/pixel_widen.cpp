/*
 * Turns a row of 16-bit pixels into 32-bit ones with a wide vector loop, a narrower one, and a
 * scalar loop for what is left; without x86 vectors the scalar loop does the whole row. Each
 * vector loop returns how many pixels it finished, and the next one starts there. The loops must
 * agree on the result for a pixel, so a changed factor or shift has to change in all three.
 */
#include "platform/pixel_widen.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define XV_WIDEN_X86 1
#endif

namespace xv::platform {

// The products are rounded down: 0xFFFF splits into 31, 63 and 31, which become 255, 254 and 255,
// giving 0xFFFFFEFF.
std::uint32_t WidenRgb565(std::uint16_t pixel) {
  const std::uint32_t r = (static_cast<std::uint32_t>(pixel >> 11) * 1053) >> 7;
  const std::uint32_t g = (static_cast<std::uint32_t>(pixel >> 5 & 0x3F) * 4139) >> 10;
  const std::uint32_t b = (static_cast<std::uint32_t>(pixel & 0x1F) * 1053) >> 7;
  return 0xFF000000u | r << 16 | g << 8 | b;
}

namespace {

#if defined(XV_WIDEN_X86)
// Each channel is moved to the top of its 16-bit lane and multiplied keeping the high half:
// (c << 11) * 1053 >> 18 is (c * 1053) >> 7 for red and blue, (c << 10) * 4139 >> 20 is
// (c * 4139) >> 10 for green. Then the lanes pair up as green-blue and alpha-red halves.
std::size_t WidenSse2(const std::uint16_t* from, std::uint32_t* to, std::size_t count) {
  const __m128i redMask = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i greenMask = _mm_set1_epi16(static_cast<short>(0xFC00));
  const __m128i redBlueScale = _mm_set1_epi16(1053), greenScale = _mm_set1_epi16(4139);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i r = _mm_srli_epi16(_mm_mulhi_epu16(_mm_and_si128(p, redMask), redBlueScale), 2);
    // Shifting left by 5 brings green to the top but leaves blue's bits below it, so the mask is
    // needed; blue's own shift by 11 pushes the other channels out and needs none.
    const __m128i g = _mm_srli_epi16(_mm_mulhi_epu16(_mm_and_si128(_mm_slli_epi16(p, 5), greenMask), greenScale), 4);
    const __m128i b = _mm_srli_epi16(_mm_mulhi_epu16(_mm_slli_epi16(p, 11), redBlueScale), 2);
    const __m128i greenBlue = _mm_or_si128(_mm_slli_epi16(g, 8), b);
    const __m128i alphaRed = _mm_or_si128(alpha, r);
    // Interleaving puts each green-blue half below its alpha-red half, which makes 0xAARRGGBB in a
    // little-endian 32-bit pixel.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_unpacklo_epi16(greenBlue, alphaRed));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4), _mm_unpackhi_epi16(greenBlue, alphaRed));
  }
  return i;
}

// The same in 256-bit lanes, for processors that have them (asked once at run time).
__attribute__((target("avx2"))) std::size_t WidenAvx2(const std::uint16_t* from, std::uint32_t* to,
                                                       std::size_t count) {
  const __m256i redMask = _mm256_set1_epi16(static_cast<short>(0xF800));
  const __m256i greenMask = _mm256_set1_epi16(static_cast<short>(0xFC00));
  const __m256i redBlueScale = _mm256_set1_epi16(1053), greenScale = _mm256_set1_epi16(4139);
  const __m256i alpha = _mm256_set1_epi16(static_cast<short>(0xFF00));
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
    const __m256i r = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_and_si256(p, redMask), redBlueScale), 2);
    const __m256i g =
        _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_and_si256(_mm256_slli_epi16(p, 5), greenMask), greenScale), 4);
    const __m256i b = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_slli_epi16(p, 11), redBlueScale), 2);
    const __m256i greenBlue = _mm256_or_si256(_mm256_slli_epi16(g, 8), b);
    const __m256i alphaRed = _mm256_or_si256(alpha, r);
    // The unpacks work within each 128-bit half: pixels 0-3 and 8-11 in `low`, 4-7 and 12-15 in
    // `high`.
    const __m256i low = _mm256_unpacklo_epi16(greenBlue, alphaRed);
    const __m256i high = _mm256_unpackhi_epi16(greenBlue, alphaRed);
    // 0x20 joins the two lower halves into pixels 0-7 and 0x31 the two upper ones into 8-15,
    // restoring the source order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 8), _mm256_permute2x128_si256(low, high, 0x31));
  }
  return i;
}

// WidenAvx2 may run only after this says yes, since other processors fault on its instructions.
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

void WidenRgb565Row(const std::uint16_t* from, std::uint32_t* to, std::size_t count) {
  std::size_t i = 0;
#if defined(XV_WIDEN_X86)
  // With AVX2 and 30 pixels, the first loop does 16, the second 8 and the scalar one the last 6.
  i = HasAvx2() ? WidenAvx2(from, to, count) : 0;
  i += WidenSse2(from + i, to + i, count - i);
#endif
  for (; i < count; ++i) to[i] = WidenRgb565(from[i]);
}

}  // namespace xv::platform
