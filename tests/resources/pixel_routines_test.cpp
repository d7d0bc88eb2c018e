/*
 * Checks the 16-bit pixel routines in two ways. The first tests call them on a few pixels and
 * compare with literal values, which also pin down rounding, saturation and key handling. The
 * parameterized suite then gives a reference table of functions and a fast one equal copies of a
 * destination and compares the whole buffers afterwards. Random pictures come from generators with
 * fixed seeds, so a failing case returns on the next run. FastKernels chooses the tables that take
 * part, and a test built only with row checks confirms that overruns still end in a sanitizer
 * report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "resources/pixel_kernels.h"
#include "resources/pixel_routines.h"

namespace xv {
namespace {

// Right and bottom are exclusive, so this covers just pixel (0, 0). Pitches are in bytes, which is
// why the one-pixel calls below pass 2.
const PixelRect kOne{0, 0, 1, 1};

TEST(PixelRoutines, DocumentedPixelValues) {
  // The routines run while the table of cases is being initialised; the loop at the end only
  // compares, and the text tells which entry failed.
  struct Case {
    const char* what;
    std::uint16_t got, want;
  };
  // Parameters are taken by value, so the routine writes into a private d that is then returned.
  // The three zeros are the destination x, the destination y and the key.
  auto add = [](std::uint16_t s, std::uint16_t d) {
    BlendAddKeyed(&s, 2, &d, 2, kOne, 0, 0, 0);
    return d;
  };
  // Weight 256 means source only, and larger weights act like 256. Each channel rounds down: red
  // 31 at 128 is 15.5, stored as 15, giving 0x7800. The same holds when the source is darker: from
  // 0xFFFF halfway to 0x0001, red 15.5 becomes 15, green 31.5 becomes 31 and blue is 16, giving
  // 0x7BF0.
  auto alpha = [](std::uint16_t s, std::uint16_t d, int a) {
    BlendKeyedAlpha(&s, 2, &d, 2, kOne, 0, 0, 0, a);
    return d;
  };
  // Factor 64 leaves a pixel unchanged. White at 32 gives 15, 31, 15 after rounding down; 0x8410
  // holds 16, 32, 16 and at 256 would reach 64, 128, 64, so it is limited to white. No case
  // expects the starting 0x1234, so a missing write shows.
  auto scaled = [](std::uint16_t s, int k) {
    std::uint16_t d = 0x1234;
    CopyScaledKeyed(&s, 2, &d, 2, kOne, 0, 0, 0, k);
    return d;
  };
  // The tint is added channel by channel with a limit. A plain word sum of 0x07E0 and 0x0020 would
  // be 0x0800, green carried into red; the expected result stays 0x07E0.
  auto tinted = [](std::uint16_t s, std::uint16_t t) {
    std::uint16_t d = 0;
    CopyTintedKeyed(&s, 2, &d, 2, kOne, 0, 0, t, 0);
    return d;
  };
  // Green loses its lowest bit on the way to 5-5-5, so 63 becomes 31 and 0x07E0 becomes 0x03E0.
  // The key test ignores that bit too: 0x0020 counts as key 0 and the destination keeps 0xABCD.
  auto c555 = [](std::uint16_t s, std::uint16_t key) {
    std::uint16_t d = 0xABCD;
    CopyKeyed555(&s, 2, &d, 2, kOne, 0, 0, key);
    return d;
  };
  // The maximum is taken over the whole word as a signed number, not per channel: 0x8000 is -32768
  // and loses to 1.
  auto max = [](std::uint16_t s, std::uint16_t d) {
    BlendMax(&s, 2, &d, 2, kOne, 0, 0);
    return d;
  };
  // The source is doubled within 16 bits before the signed comparison, and the doubled value is
  // what gets stored. 0x0030 becomes 0x0060 and beats 0x0040, while 0x4000 becomes 0x8000, which
  // is negative and loses to 1.
  auto maxDoubled = [](std::uint16_t s, std::uint16_t d) {
    BlendMaxDoubled(&s, 2, &d, 2, kOne, 0, 0);
    return d;
  };
  const Case cases[] = {
      {"add saturates red", add(0xF800, 0xF800), 0xF800},
      {"add dark text twice", add(0x0841, 0x0841), 0x1082},
      {"add saturates each channel", add(0xFFFF, 0x0821), 0xFFFF},
      {"alpha half red", alpha(0xF800, 0x0000, 128), 0x7800},
      {"alpha quarter white", alpha(0xFFFF, 0x0000, 64), 0x39E7},
      {"alpha full", alpha(0xFFFF, 0x0000, 256), 0xFFFF},
      {"alpha above full", alpha(0xFFFF, 0x0000, 300), 0xFFFF},
      {"alpha none", alpha(0xFFFF, 0x0000, 0), 0x0000},
      {"alpha none keeps destination", alpha(0xFFFF, 0x1234, 0), 0x1234},
      {"alpha darker source", alpha(0x0001, 0xFFFF, 128), 0x7BF0},
      {"scaled doubles", scaled(0x0841, 128), 0x1082},
      {"scaled halves white", scaled(0xFFFF, 32), static_cast<std::uint16_t>(15 << 11 | 31 << 5 | 15)},
      {"scaled saturates", scaled(0x8410, 256), 0xFFFF},
      {"scaled unchanged", scaled(0x8410, 64), 0x8410},
      {"tint", tinted(0xF800, 0x0821), 0xF821},
      {"tint saturates green", tinted(0x07E0, 0x0020), 0x07E0},
      {"555 white", c555(0xFFFF, 0), 0x7FFF},
      {"555 green", c555(0x07E0, 0), 0x03E0},
      {"555 skips lowest green bit of key", c555(0x0020, 0), 0xABCD},
      {"max signed", max(0x8000, 0x0001), 0x0001},
      {"max plain", max(0x0040, 0x0020), 0x0040},
      {"max doubled", maxDoubled(0x0030, 0x0040), 0x0060},
      {"max doubled wraps negative", maxDoubled(0x4000, 0x0001), 0x0001},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(PixelRoutines, KeyedCopiesLeaveKeyPixels) {
  const std::uint16_t src[4] = {0, 0x1234, 0, 0xFFFF};
  // The 7s mark places that must not be written: source pixels 0 and 2 equal the key.
  std::uint16_t dst[4] = {7, 7, 7, 7};
  CopyKeyed(src, 8, dst, 8, PixelRect{0, 0, 4, 1}, 0, 0, 0);
  EXPECT_EQ(std::vector<std::uint16_t>(dst, dst + 4), (std::vector<std::uint16_t>{7, 0x1234, 7, 0xFFFF}));
  // A black source pixel is skipped by the alpha and scaled blends even with key 0 unmatched.
  std::uint16_t d2[4] = {7, 7, 7, 7};
  BlendKeyedAlpha(src, 8, d2, 8, PixelRect{0, 0, 4, 1}, 0, 0, 0, 256);
  EXPECT_EQ(d2[0], 7);
  EXPECT_EQ(d2[1], 0x1234);
}

TEST(PixelRoutines, CheckerWritesEvenDestinationPixelsOnly) {
  std::vector<std::uint16_t> src(3 * 3, 0x1111);
  std::vector<std::uint16_t> dst(3 * 3, 0);
  // With parity 0 a pixel is written where x + y is even, so in a 3 by 3 picture the even indices
  // are filled and each row starts opposite to the one above.
  CopyCheckerKeyed(src.data(), 6, dst.data(), 6, PixelRect{0, 0, 3, 3}, 0, 0, 0, 0);
  EXPECT_EQ(dst, (std::vector<std::uint16_t>{0x1111, 0, 0x1111, 0, 0x1111, 0, 0x1111, 0, 0x1111}));
  // The earlier call left 0x1111 in the even places, and the checks for 0 below would fail without
  // this reset.
  std::fill(dst.begin(), dst.end(), 0);
  // Odd parity: the first pixel of the first row is skipped.
  CopyCheckerTintedKeyed(src.data(), 6, dst.data(), 6, PixelRect{0, 0, 3, 1}, 0, 0, 0x0001, 0, 1);
  EXPECT_EQ(dst[0], 0);
  EXPECT_EQ(dst[1], 0x1112);
  EXPECT_EQ(dst[2], 0);
}

TEST(PixelRoutines, FillsAndDither) {
  std::vector<std::uint16_t> buf(800 * 4, 1);
  // At level 64 a row repeats 64, 32, 32, 0, and each row starts one pixel further right than the
  // row above. Row 3 therefore has its 64 at x = 3.
  FillRowsDither800(buf.data(), 64, 4);
  EXPECT_EQ(std::vector<std::uint16_t>(buf.begin(), buf.begin() + 5),
            (std::vector<std::uint16_t>{64, 32, 32, 0, 64}));
  EXPECT_EQ(std::vector<std::uint16_t>(buf.begin() + 800, buf.begin() + 805),
            (std::vector<std::uint16_t>{0, 64, 32, 32, 0}));
  EXPECT_EQ(buf[3 * 800 + 3], 64);
  FillRows800(buf.data(), 0x1234, 2);
  EXPECT_EQ(buf[1599], 0x1234);
  EXPECT_EQ(buf[1600], 32);  // row 2 untouched
}

TEST(PixelRoutines, PresentLitDocumentedValues) {
  std::vector<std::uint16_t> src(800, 0xFFFF), light(800, 64), dst(800, 0);
  // Light uses the same scale as the scaled copy, with 64 as unchanged. Source and light are read
  // as rows of 800 without a pitch argument; the 1600 bytes belong to the destination.
  PresentLit(src.data(), dst.data(), 1600, light.data(), 1, 0);
  EXPECT_EQ(dst[0], 0xFFFF);
  std::fill(light.begin(), light.end(), 32);
  PresentLit(src.data(), dst.data(), 1600, light.data(), 1, 0);
  EXPECT_EQ(dst[5], static_cast<std::uint16_t>(15 << 11 | 31 << 5 | 15));
  std::fill(src.begin(), src.end(), 0x8410);
  std::fill(light.begin(), light.end(), 64);
  // The tint is added after the light: 0x8410 is 16, 32, 16 and 0x0821 is 1, 1, 1, giving 17, 33,
  // 17.
  PresentLit(src.data(), dst.data(), 1600, light.data(), 1, 0x0821);
  EXPECT_EQ(dst[799], static_cast<std::uint16_t>(17 << 11 | 33 << 5 | 17));
  PresentLit555(src.data(), dst.data(), 1600, light.data(), 1, 0);
  EXPECT_EQ(dst[0], static_cast<std::uint16_t>(16 << 10 | 16 << 5 | 16));
}

TEST(PixelRoutines, EmptyRectanglesTouchNothing) {
  std::uint16_t s = 0x1234, d = 0x5678;
  // No width, no height, and neither. The source is not the key, so in the keyed calls it is the
  // rectangle alone that prevents a write.
  for (const PixelRect& r : {PixelRect{0, 0, 0, 1}, PixelRect{0, 0, 1, 0}, PixelRect{1, 1, 0, 0}}) {
    CopyKeyed(&s, 2, &d, 2, r, 0, 0, 0);
    BlendAddKeyed(&s, 2, &d, 2, r, 0, 0, 0);
    BlendMax(&s, 2, &d, 2, r, 0, 0);
    EXPECT_EQ(d, 0x5678);
  }
}

TEST(PixelRoutines, HasMmx) { EXPECT_TRUE(HasMmx()); }

// Every faster build against the reference, on random pictures with about 30% key pixels, odd
// widths, offsets and pitches with slack, and extreme parameters. The whole destination is
// compared, so a write outside the rectangle shows too.
class KernelsMatchReference : public ::testing::TestWithParam<const PixelKernels*> {};

// The sizes are tied to the rectangles and offsets of RectangleRoutines: 70 columns placed at x =
// 5 end at 75, and 9 rows placed at y = 3 end at 12. A larger rectangle or offset needs a larger
// scene, or the routines would run out of the vectors.
struct Scene {
  static constexpr int kSrcW = 70, kSrcH = 9, kSrcPitch = (kSrcW + 3) * 2;
  static constexpr int kDstW = 75, kDstH = 12, kDstPitch = (kDstW + 1) * 2;
  std::vector<std::uint16_t> src, dst;
  Scene(std::mt19937& rng, std::uint16_t key) {
    src.resize(kSrcPitch / 2 * kSrcH);
    dst.resize(kDstPitch / 2 * kDstH);
    const std::uint16_t specials[] = {0, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8000, 0x7FFF, 0x0020, 0x0841};
    for (auto& p : src) {
      const unsigned roll = rng() % 10;
      // Out of ten rolls, three give the key, two a special value and five a random word. Specials
      // sit at channel and sign limits, which plain random words would rarely hit.
      p = roll < 3 ? key : roll < 5 ? specials[rng() % 9] : static_cast<std::uint16_t>(rng());
    }
    for (auto& p : dst) p = roll16(rng, specials);
  }
  // The array size in the parameter makes a list of another length fail to compile here, but the
  // modulus 9, here and in the constructor, has to be changed along with it.
  static std::uint16_t roll16(std::mt19937& rng, const std::uint16_t (&specials)[9]) {
    return rng() % 4 == 0 ? specials[rng() % 9] : static_cast<std::uint16_t>(rng());
  }
};

TEST_P(KernelsMatchReference, RectangleRoutines) {
  const PixelKernels& fast = *GetParam();
  const PixelKernels& ref = ReferencePixelKernels();
  std::mt19937 rng(7);
  const std::uint16_t keys[] = {0, 0xFFFF, 0x0821};
  // -5 and 70000 lie outside the range 0 to 256, and 70000 does not fit in 16 bits, so narrowing
  // the weight too early can show up.
  const std::int32_t weights[] = {-5, 0, 1, 3, 63, 64, 127, 128, 200, 255, 256, 300, 70000};
  // Widths around the vector steps too (8, 16 and their neighbours, 24, 33): rows that end in
  // a part of a vector.
  const PixelRect rects[] = {{0, 0, 70, 9}, {1, 0, 2, 1},  {3, 2, 10, 8}, {5, 1, 66, 9}, {0, 0, 1, 9},
                             {2, 3, 35, 4}, {7, 7, 7, 9},  {0, 0, 17, 5}, {0, 0, 8, 9}, {1, 2, 10, 5},
                             {0, 0, 15, 3}, {3, 0, 19, 9}, {2, 1, 26, 4}, {0, 6, 31, 9}, {4, 4, 37, 6}};
  // These are destination positions of the rectangle's top-left corner, not shifts from where it
  // lies in the source.
  const std::int32_t offsets[][2] = {{0, 0}, {1, 2}, {4, 3}, {5, 0}};
  int cases = 0;
  for (std::uint16_t key : keys)
    for (const PixelRect& r : rects)
      for (const auto& off : offsets)
        for (int variant = 0; variant < 12; ++variant) {
          Scene scene(rng, key);
          // Both copies start from the same destination, since the blends read it as well as write
          // it.
          auto a = scene.dst, b = scene.dst;
          const std::uint16_t tint = static_cast<std::uint16_t>(rng());
          const std::int32_t weight = weights[rng() % std::size(weights)];
          const std::int32_t parity = static_cast<std::int32_t>(rng() % 2);
          // One lambda serves both tables, so their arguments cannot drift apart. Variants 10 and
          // 11 repeat the two weighted routines at 128, which the random draw picks only about
          // once in 13.
          auto run = [&](const PixelKernels& k, std::vector<std::uint16_t>& d) {
            const std::uint16_t* s = scene.src.data();
            const int sp = Scene::kSrcPitch, dp = Scene::kDstPitch;
            switch (variant) {
              case 0: k.copyKeyed(s, sp, d.data(), dp, r, off[0], off[1], key); break;
              case 1: k.copyKeyed555(s, sp, d.data(), dp, r, off[0], off[1], key); break;
              case 2: k.copyTintedKeyed(s, sp, d.data(), dp, r, off[0], off[1], tint, key); break;
              case 3: k.blendAddKeyed(s, sp, d.data(), dp, r, off[0], off[1], key); break;
              case 4: k.blendKeyedAlpha(s, sp, d.data(), dp, r, off[0], off[1], key, weight); break;
              case 5: k.copyScaledKeyed(s, sp, d.data(), dp, r, off[0], off[1], key, weight); break;
              case 6: k.copyCheckerKeyed(s, sp, d.data(), dp, r, off[0], off[1], key, parity); break;
              case 7:
                k.copyCheckerTintedKeyed(s, sp, d.data(), dp, r, off[0], off[1], tint, key, parity);
                break;
              case 8: k.blendMax(s, sp, d.data(), dp, r, off[0], off[1]); break;
              case 9: k.blendMaxDoubled(s, sp, d.data(), dp, r, off[0], off[1]); break;
              case 10: k.blendKeyedAlpha(s, sp, d.data(), dp, r, off[0], off[1], key, 128); break;
              default: k.copyScaledKeyed(s, sp, d.data(), dp, r, off[0], off[1], key, 128); break;
            }
          };
          run(ref, a);
          run(fast, b);
          // ASSERT ends the test at the first difference, as 3 keys, 15 rectangles, 4 offsets and
          // 12 variants make 2160 cases.
          ASSERT_EQ(a, b) << fast.name << " variant " << variant << " rect " << r.left << ","
                          << r.top << "," << r.right << "," << r.bottom << " key " << key
                          << " weight " << weight << " tint " << tint;
          ++cases;
        }
  EXPECT_GT(cases, 0);
}

// A keyed copy within one picture, onto rows it also reads: the order of the plain routine, pixel
// by pixel, decides what is read after it was written.
TEST_P(KernelsMatchReference, KeyedCopyOntoItsOwnRows) {
  const PixelKernels& fast = *GetParam();
  const PixelKernels& ref = ReferencePixelKernels();
  constexpr int kW = 40, kH = 8, kPitch = kW * 2;
  std::mt19937 rng(5);
  std::vector<std::uint16_t> picture(kW * kH);
  for (auto& p : picture) p = rng() % 3 == 0 ? 0 : static_cast<std::uint16_t>(rng());
  const PixelRect r{4, 2, 23, 6};  // 19 wide: a vector and a part of one
  // The shifts keep the target inside the picture: columns run from 4 - 3 = 1 to 23 + 16 = 39 of
  // 40, rows from 0 to 8. With dx 1 and dy 0 a written pixel is the source of its right neighbour,
  // so reading a whole vector ahead can differ from copying pixel by pixel.
  for (int dy : {-2, -1, 0, 1, 2})
    for (int dx : {-3, -1, 0, 1, 5, 16}) {
      auto a = picture, b = picture;
      ref.copyKeyed(a.data(), kPitch, a.data(), kPitch, r, r.left + dx, r.top + dy, 0);
      fast.copyKeyed(b.data(), kPitch, b.data(), kPitch, r, r.left + dx, r.top + dy, 0);
      ASSERT_EQ(a, b) << fast.name << " shift " << dx << "," << dy;
    }
}

TEST_P(KernelsMatchReference, FillsAndPresentation) {
  const PixelKernels& fast = *GetParam();
  const PixelKernels& ref = ReferencePixelKernels();
  std::mt19937 rng(11);
  constexpr int kRows = 6, kPitch = 804 * 2;
  std::vector<std::uint16_t> src(800 * kRows), light(800 * kRows);
  for (auto& p : src) p = static_cast<std::uint16_t>(rng());
  // About a third of the factors use the full 16 bits, the others stay below 300.
  for (auto& m : light) m = rng() % 3 == 0 ? static_cast<std::uint16_t>(rng()) : rng() % 300;
  for (std::uint16_t tint : {0x0000, 0x0821, 0xFFFF, 0x8410}) {
    std::vector<std::uint16_t> a(kPitch / 2 * kRows, 0x5555), b = a;
    ref.presentLit(src.data(), a.data(), kPitch, light.data(), kRows, tint);
    fast.presentLit(src.data(), b.data(), kPitch, light.data(), kRows, tint);
    ASSERT_EQ(a, b) << fast.name << " PresentLit tint " << tint;
    ref.presentLit555(src.data(), a.data(), kPitch, light.data(), kRows, tint);
    fast.presentLit555(src.data(), b.data(), kPitch, light.data(), kRows, tint);
    ASSERT_EQ(a, b) << fast.name << " PresentLit555 tint " << tint;
    // Over a wider destination, whose padding between rows stays as it was.
    std::vector<std::uint16_t> level(light.size(), 97);
    for (bool to555 : {false, true}) {
      std::vector<std::uint16_t> lit(kPitch / 2 * kRows, 0x5555), onlyLevel = lit;
      (to555 ? ref.presentLit555 : ref.presentLit)(src.data(), lit.data(), kPitch, level.data(), kRows, tint);
      (to555 ? fast.presentLevel555 : fast.presentLevel)(src.data(), onlyLevel.data(), kPitch, 97, kRows, tint);
      ASSERT_EQ(lit, onlyLevel) << fast.name << " level, tint " << tint << " 555 " << to555;
    }
  }
  for (std::int32_t level : {0, 1, 64, 255, 32767, -7}) {
    // Only 5 of the 6 rows are dithered, so the last row and the 3 extra pixels must keep their 9
    // and reveal a write too far.
    std::vector<std::uint16_t> a(800 * kRows + 3, 9), b = a;
    ref.fillRowsDither800(a.data(), level, kRows - 1);
    fast.fillRowsDither800(b.data(), level, kRows - 1);
    ASSERT_EQ(a, b) << fast.name << " dither level " << level;
    ref.fillRows800(a.data(), static_cast<std::uint16_t>(level), 2);
    fast.fillRows800(b.data(), static_cast<std::uint16_t>(level), 2);
    ASSERT_EQ(a, b) << fast.name << " fill " << level;
  }
}

// The light is a 16-bit product cut to a byte: every source word under the light factors where
// that cut, the channel limits and the tint's saturation turn over, in 5-6-5 and 5-5-5.
TEST_P(KernelsMatchReference, PresentLitEverySourceWordAtTheEdges) {
  const PixelKernels& fast = *GetParam();
  const PixelKernels& ref = ReferencePixelKernels();
  constexpr int kRows = 82;  // 65,600 pixels: every word once, then a few more
  std::vector<std::uint16_t> src(800 * kRows), light(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint16_t>(i);
  // The pairs straddle such limits: 32 times 2047 is 65504 and fits in 16 bits, 32 times 2048 is
  // 65536 and does not.
  const std::uint16_t lights[] = {0, 1, 2, 31, 32, 63, 64, 65, 127, 128, 255, 256, 257, 1023, 1024,
                                  2047, 2048, 2049, 4095, 4096, 8191, 32767, 32768, 65535};
  for (std::uint16_t m : lights) {
    std::fill(light.begin(), light.end(), m);
    for (std::uint16_t tint : {0x0000, 0x0821, 0x07E0, 0xF81F, 0x8410, 0xFFFF}) {
      std::vector<std::uint16_t> a(src.size(), 0x5555), b = a;
      ref.presentLit(src.data(), a.data(), 1600, light.data(), kRows, tint);
      fast.presentLit(src.data(), b.data(), 1600, light.data(), kRows, tint);
      ASSERT_EQ(a, b) << fast.name << " PresentLit light " << m << " tint " << tint;
      ref.presentLit555(src.data(), a.data(), 1600, light.data(), kRows, tint);
      fast.presentLit555(src.data(), b.data(), 1600, light.data(), kRows, tint);
      ASSERT_EQ(a, b) << fast.name << " PresentLit555 light " << m << " tint " << tint;
      // The one-factor present gives what the lit present gives under a picture of that factor.
      for (bool to555 : {false, true}) {
        std::vector<std::uint16_t> lit(src.size(), 0x5555), plainLevel = lit, fastLevel = lit;
        (to555 ? ref.presentLit555 : ref.presentLit)(src.data(), lit.data(), 1600, light.data(), kRows, tint);
        (to555 ? ref.presentLevel555 : ref.presentLevel)(src.data(), plainLevel.data(), 1600, m, kRows, tint);
        (to555 ? fast.presentLevel555 : fast.presentLevel)(src.data(), fastLevel.data(), 1600, m, kRows, tint);
        ASSERT_EQ(lit, plainLevel) << "reference level " << m << " tint " << tint << " 555 " << to555;
        ASSERT_EQ(lit, fastLevel) << fast.name << " level " << m << " tint " << tint << " 555 " << to555;
      }
    }
  }
}

#if XV_PIXEL_ROW_CHECKS
// The fast loops are not checked pixel by pixel under the sanitizer; a rectangle that runs past
// its picture must still be reported, for a read, a write and a presented frame. Both builds
// share the loops' source, so the active one stands for both.
TEST(PixelRoutines, RowsPastTheirBlockAreStillReported) {
  const PixelKernels& fast = ActivePixelKernels();
  const auto overrun = [&](int which) {
    std::vector<std::uint16_t> small(40 * 4), big(800 * 4);
    switch (which) {
      // The rectangle has five rows and the source four, so the fifth row is read past the end.
      case 0: fast.copyKeyed(small.data(), 80, big.data(), 1600, PixelRect{0, 0, 40, 5}, 0, 0, 0); break;
      // Row 3 matters: in an earlier row the 41st pixel would land in the next row, still inside
      // the block, and nothing would be reported.
      case 1: fast.copyKeyed(big.data(), 1600, small.data(), 80, PixelRect{0, 0, 41, 1}, 0, 3, 0); break;
      case 2: fast.fillRows800(big.data(), 7, 5); break;
      // Here the light picture is too short, with 160 factors where one row reads 800.
      case 3: fast.presentLit(big.data(), big.data(), 1600, small.data(), 1, 0); break;
      default: fast.presentLevel(small.data(), big.data(), 1600, 64, 1, 0); break;
    }
  };
  // EXPECT_DEATH runs the statement in a child process, so one overrun does not end the whole run.
  // The pattern is AddressSanitizer's wording for heap memory, so the buffers have to be vectors
  // rather than local arrays.
  for (int which = 0; which < 5; ++which) EXPECT_DEATH(overrun(which), "heap-buffer-overflow") << which;
}
#endif

// A null AVX2 table is left out, and the suite then covers the baseline alone without failing.
std::vector<const PixelKernels*> FastKernels() {
  // The active build is one of these two.
  std::vector<const PixelKernels*> all{&BaselinePixelKernels()};
  if (const PixelKernels* avx2 = Avx2PixelKernels()) all.push_back(avx2);
  return all;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique.
// The index provides uniqueness; a table's name must keep to those characters.
INSTANTIATE_TEST_SUITE_P(AllBuilds, KernelsMatchReference, ::testing::ValuesIn(FastKernels()),
                         [](const auto& info) {
                           return std::string(info.param->name) + std::to_string(info.index);
                         });

}  // namespace
}  // namespace xv
