/*
 * Checks how a buffer turns frames of palette indices into 16-bit pixels, at full or three-quarter
 * size, with colour effects and a checker dither, and how it then draws or copies them. The
 * fixture builds the effect tables and sizes the buffer before any frame is expanded. Each
 * expansion replaces the held frame, and a refused one leaves a width of 0. A held pixel of 0
 * means left out: DrawTo skips it and reports no hover over it.
 */
#include "resources/fenmem8bit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "resources/effect_tables.h"
#include "resources/hover_pick.h"
#include "resources/qe_plain_pic.h"
#include "support/resources/figure_writer.h"

namespace xv {
namespace {

// Palette indices held in a byte string.
std::span<const std::uint8_t> Indices(const std::string& bytes) {
  // The span only borrows the string's bytes, so a temporary string may be passed here just within
  // the call that uses the result.
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

class PaletteBufferTest : public ::testing::Test {
 protected:
  PaletteBufferTest() {
    BuildEffectTables();
    buffer.SetSize(kFigureBufferSide, kFigureBufferSide);
  }
  // The held frame's pixels, row by row.
  std::vector<std::uint16_t> Held() const {
    const Tqe_MemSur& f = buffer.Frame();
    return {f.Pixels(), f.Pixels() + static_cast<std::size_t>(f.Width()) * f.Height()};
  }
  void ExpandOne(std::uint16_t colour, std::int32_t effect, std::int32_t x = 0, std::int32_t y = 0,
                 std::int32_t dither = 0) {
    palette[1] = colour;
    buffer.Expand(x, y, effect, palette, Indices(frame), 2, 2, dither);
  }

  Tfenmem8bit buffer;
  test::TestPalette palette{};
  const std::string frame = std::string(4, '\x01');
};

TEST(EffectTablesTest, ColoursThroughTheEffects) {
  BuildEffectTables();
  struct Case {
    std::int32_t effect;
    std::uint16_t in;
    std::uint16_t out;
  };
  // In 565 colour, white through effect 1 keeps just red, 0xF800, through effect 2 green, 0x07E0,
  // and through effect 28 green and blue, 0x07FF.
  const Case cases[] = {
      {1, 0xFFFF, 0xF800}, {7, 0xFFFF, 0xFFFF}, {21, 0xFFFF, 0xFB7A}, {3, 0x8410, 0x02D0},
      {2, 0xFFFF, 0x07E0}, {9, 0xFFFF, 0xFD40}, {28, 0xFFFF, 0x07FF}, {26, 0xFFFF, 0xA800},
      {10, 0xFFFF, 0x0000}, {29, 0xFFFF, 0x0000}, {40, 0x1234, 0x0000}, {5, 0x0000, 0x0000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EffectTable(c.effect)[c.in], c.out) << "effect " << c.effect;
    EXPECT_EQ(EffectColour(c.effect, c.in), c.out) << "effect " << c.effect;
  }
  // The tables hold the direct computation for every colour.
  for (std::int32_t e : {4, 8, 22, 23, 24, 25, 27})
    for (std::uint32_t c = 0; c < 65536; c += 97)
      ASSERT_EQ(EffectTable(e)[c], EffectColour(e, static_cast<std::uint16_t>(c))) << e << " " << c;
}

TEST_F(PaletteBufferTest, EffectsAndTheCheckerDitherAsTheFigureRoutinesPassThem) {
  struct Case {
    std::int32_t effect;
    std::int32_t dither;
    std::int32_t sameAs;   // the plain effect whose colour appears
    bool checker;
  };
  // Effects 13, 33 and 39 show the colour of the effect ten below with a checker, while 10 and 20
  // dither the plain colour. The numbers -1 and 41 leave the colour as it is.
  const Case cases[] = {
      {0, 0, 0, false},  {3, 0, 3, false},  {13, 0, 3, true},  {10, 0, 0, true},   {20, 0, 0, true},
      {23, 0, 23, false}, {33, 0, 23, true}, {3, 1, 3, true},   {41, 0, 0, false},  {-1, 0, 0, false},
      {39, 0, 29, true},
  };
  for (const Case& c : cases) {
    ExpandOne(0x8410, c.effect, 0, 0, c.dither);
    const std::uint16_t colour = c.sameAs == 0 ? 0x8410 : EffectColour(c.sameAs, 0x8410);
    const std::vector<std::uint16_t> expected =
        c.checker ? std::vector<std::uint16_t>{0, colour, colour, 0} : std::vector<std::uint16_t>(4, colour);
    EXPECT_EQ(Held(), expected) << "effect " << c.effect << " dither " << c.dither;
  }
}

TEST_F(PaletteBufferTest, TheCheckerFollowsTheParityOfXPlusY) {
  const std::pair<std::int32_t, std::int32_t> places[] = {{0, 0}, {3, 5}, {-2, 4}, {1, 0}, {4, -7}, {-3, 0}};
  for (auto [x, y] : places) {
    ExpandOne(0xFFFF, 0, x, y, 1);
    // For a negative odd sum the remainder is -1, not 1, so the test is against 0: 4 - 7 = -3
    // counts as odd.
    const bool even = (x + y) % 2 == 0;
    EXPECT_EQ(Held(), even ? (std::vector<std::uint16_t>{0, 0xFFFF, 0xFFFF, 0})
                           : (std::vector<std::uint16_t>{0xFFFF, 0, 0, 0xFFFF}))
        << x << "," << y;
  }
  ExpandOne(0xFFFF, 0, 0, 0, 2);  // neither 0 nor 1: nothing
  EXPECT_EQ(buffer.Width(), 0);
}

TEST_F(PaletteBufferTest, ThreeQuarterSizeDropsEveryFourthRowAndColumn) {
  // Index = 10 x row + column, so every kept pixel tells where it came from.
  std::string indices;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) indices += static_cast<char>(10 * r + c);
  buffer.ExpandSmall(0, 0, 0, test::IdentityPalette(), Indices(indices), 5, 5, 0);
  ASSERT_EQ(buffer.Width(), 3);
  ASSERT_EQ(buffer.Height(), 3);
  // Rows and columns 0 and 4 are dropped: the dropping starts with the first, so of 5 only 1, 2
  // and 3 remain.
  EXPECT_EQ(Held(), (std::vector<std::uint16_t>{11, 12, 13, 21, 22, 23, 31, 32, 33}));

  struct Size {
    std::uint16_t in;
    std::int32_t out;
  };
  for (Size s : {Size{8, 6}, Size{9, 6}, Size{4, 3}, Size{1, 0}, Size{2, 1}}) {
    buffer.ExpandSmall(0, 0, 0, test::IdentityPalette(), Indices(std::string(s.in * 8u, '\x01')), s.in, 8, 0);
    // A width of 9 loses columns 0, 4 and 8 and leaves 6; a width of 1 loses its only column, yet
    // the height is still 8 - 2 = 6.
    EXPECT_EQ(buffer.Width(), s.out) << s.in;
    EXPECT_EQ(buffer.Height(), 6);
  }

  // Dithered: the palette colour on the kept grid's odd places, no effect.
  buffer.ExpandSmall(1, 0, 7, test::PaletteOf({0x8410}), Indices(std::string(16, '\x01')), 4, 4, 1);
  // The start 1 + 0 is odd, so the corner is coloured, and 0x8410 comes through unaltered although
  // effect 7 is given.
  EXPECT_EQ(Held(), (std::vector<std::uint16_t>{0x8410, 0, 0x8410, 0, 0x8410, 0, 0x8410, 0, 0x8410}));
  // Effect 10 dithers too; other effects recolour.
  buffer.ExpandSmall(0, 0, 10, test::PaletteOf({0x8410}), Indices(std::string(4, '\x01')), 2, 2, 0);
  EXPECT_EQ(Held(), (std::vector<std::uint16_t>{0}));
  buffer.ExpandSmall(0, 0, 3, test::PaletteOf({0x8410}), Indices(std::string(4, '\x01')), 2, 2, 0);
  EXPECT_EQ(Held(), (std::vector<std::uint16_t>{0x02D0}));
}

TEST_F(PaletteBufferTest, SizingTwiceKeepsTheMemoryAndFramesOverTheCapacityAreRefused) {
  ExpandOne(0x1234, 0);
  const std::uint16_t* before = buffer.Frame().Pixels();
  buffer.SetSize(kFigureBufferSide, kFigureBufferSide);
  EXPECT_EQ(buffer.AllocatedBytes(), 700 * 700 * 2 + 8);
  EXPECT_EQ(buffer.Frame().Pixels(), before);
  EXPECT_EQ(Held(), std::vector<std::uint16_t>(4, 0x1234));

  // 700 x 700 fits; one more row does not, nor a frame shorter than its size.
  const std::string big(700u * 701u, '\x01');
  buffer.Expand(0, 0, 0, palette, Indices(big), 700, 700, 0);
  EXPECT_EQ(buffer.Width(), 700);
  EXPECT_EQ(buffer.Frame().Pixels(), before);  // within the room: no new memory
  buffer.Expand(0, 0, 0, palette, Indices(big), 700, 701, 0);
  EXPECT_EQ(buffer.Width(), 0);
  // The limit applies to the source size: 701 x 700 would shrink to 525 x 525, which fits, and is
  // still refused.
  buffer.ExpandSmall(0, 0, 0, palette, Indices(big), 701, 700, 0);
  EXPECT_EQ(buffer.Width(), 0);
  buffer.Expand(0, 0, 0, palette, Indices(std::string(3, '\x01')), 2, 2, 0);
  EXPECT_EQ(buffer.Width(), 0);
}

TEST_F(PaletteBufferTest, DrawIsKeyedAndCopyToBitmapKeepsWhatTheFrameLeavesOut) {
  palette[1] = 0xF800;
  // The length 4 is needed because the literal holds zero bytes, at the first of which the string
  // would otherwise end.
  buffer.Expand(0, 0, 0, palette, Indices(std::string("\x01\x00\x00\x01", 4)), 2, 2, 0);
  Tqe_PlainPic picture;
  picture.SetSize(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.Pixel(x, y) = 0x0841;
  int hoverTarget = 0;
  void* hovered = nullptr;
  SetHoverReceiver([&hovered](void* target) { hovered = target; });
  FigureMouseX = 2;  // over a pixel the frame leaves out
  FigureMouseY = 1;
  // Drawn at (1, 1), the frame's empty place (1, 0) falls on (2, 1), right under the mouse, so no
  // hover is reported.
  buffer.DrawTo(1, 1, picture, 1, &hoverTarget);
  EXPECT_EQ(picture.Pixel(1, 1), 0xF800);
  EXPECT_EQ(picture.Pixel(2, 1), 0x0841);
  EXPECT_EQ(picture.Pixel(2, 2), 0xF800);
  EXPECT_EQ(hovered, nullptr);
  FigureMouseX = 2;
  FigureMouseY = 2;
  buffer.DrawTo(1, 1, picture, 1, &hoverTarget);
  EXPECT_EQ(hovered, &hoverTarget);
  // The receiver and the mouse place outlive the test, and the receiver refers to a local
  // variable, so both are reset.
  SetHoverReceiver(nullptr);
  FigureMouseX = FigureMouseY = 0;

  Tqe_PlainPic bitmap;
  bitmap.SetSize(3, 2);
  bitmap.Pixel(1, 0) = 0x07E0;
  buffer.CopyToBitmap(ViewOf(bitmap), true);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0xF800);
  EXPECT_EQ(bitmap.Pixel(1, 0), 0x07E0);
  EXPECT_EQ(bitmap.Pixel(0, 1), 0);
  // With false the left-out places are copied as 0 and wipe what the bitmap held there.
  buffer.CopyToBitmap(ViewOf(bitmap), false);
  EXPECT_EQ(bitmap.Pixel(1, 0), 0);
  Tqe_PlainPic tooSmall;
  tooSmall.SetSize(1, 2);
  buffer.CopyToBitmap(ViewOf(tooSmall), false);
  // The frame is 2 wide and the bitmap 1: nothing is copied, not even the 0xF800 that would fit.
  EXPECT_EQ(tooSmall.Pixel(0, 0), 0);
}

}  // namespace
}  // namespace xv
