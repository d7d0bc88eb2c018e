/*
 * Checks which sprite frame a figure shows and where its pixels land, first through the rule
 * functions alone and then through whole draws. The drawing tests write a small role archive,
 * create the role object and draw into a blank picture, then compare the pixels left there. Most
 * sets are tagged: a pixel's high byte names the set and its low byte the direction and frame, so
 * one colour proves which entry was used. The animated codes advance a phase that outlives a
 * single call, so it has to be reset wherever a test counts draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_fixture.h"
#include "resources/effect_tables.h"
#include "resources/figure_rules.h"
#include "resources/qe_mainrole.h"

namespace xv {
namespace {

using test::Drawn;
using test::DrawnPixel;
using test::TaggedColour;
using test::TaggedSet;

class FigureDrawingTest : public test::FigureFixture {
 protected:
  // Reset on both sides: a phase left by an earlier test would shift the picture sequences here,
  // and one left by these tests would leak into later ones.
  FigureDrawingTest() { ResetFigurePhase(); }
  ~FigureDrawingTest() override { ResetFigurePhase(); }
  Tqe_PlainPic picture;
};

// One counter can give a different frame for each part: at counter 13, code 44093 shows frame 5 in
// part 1, 3 in part 2 and 1 in part 3. Code 10415 reaches frame 19 at counter 39, as 39 mod 20
// gives, so cycles are not all eight frames long.
TEST(FigureRulesTest, CounterToFrameByCodeAndPart) {
  struct Case {
    std::int32_t code, part, counter, frame;
  };
  const Case cases[] = {
      {10001, 3, 45, 5},  {10000, 3, 45, 5},  {10415, 3, 39, 19}, {10674, 3, 25, 3},  {10675, 3, 25, 12},
      {10677, 3, 25, 11}, {20714, 3, 40, 6},  {41051, 3, 13, 3},  {44091, 3, 13, 3},  {44092, 3, 40, 2},
      {44093, 3, 13, 1},  {44096, 3, 16, 1},  {20712, 1, 13, 1},  {44092, 1, 13, 3},  {44093, 1, 13, 5},
      {44093, 2, 13, 3},  {44094, 2, 13, 5},  {10001, 1, 45, 5},  {30000, 6, 9, 1},
  };
  // The call takes the counter first, while the table rows start with the code.
  for (const Case& c : cases)
    EXPECT_EQ(CycleFrame(c.counter, c.code, c.part), c.frame) << c.code << " part " << c.part;
}

// FigureAdjust changes its arguments in place and returns whether the figure goes without a
// shadow. Where an offset scales, the result is cut to a whole number: 10 becomes 7 (from 7.5) and
// 67 becomes 50 (from 50.25). The last row, 10000, is the control that must come back unchanged.
TEST(FigureRulesTest, OverridesAndOffsetsByCode) {
  struct Case {
    std::int32_t code, part, direction, frame;
    bool full;
    std::int32_t x, y, partAfter, directionAfter, frameAfter;
    bool shadowless;
  };
  const Case cases[] = {
      {41391, 1, 5, 3, true, -165, -240, 3, 0, 9, true},
      {41391, 3, 5, 3, true, -105, -220, 3, 0, 3, true},
      {41051, 2, 1, 4, false, 2, -10, 3, 0, 9, true},  // not scaled
      {41001, 1, 6, 4, false, 7, 7, 4, 0, 0, true},    // scaled to three quarters
      {41001, 1, 6, 4, true, 10, 10, 4, 0, 0, true},
      {20506, 1, 3, 4, true, 0, 67, 1, 3, 4, false},
      {20506, 1, 3, 4, false, 0, 50, 1, 3, 4, false},
      {20603, 2, 3, 7, true, 0, 0, 2, 3, 3, false},
      {41076, 1, 3, 25, true, 0, 0, 3, 0, 5, false},
      {41193, 1, 3, 4, true, 0, 51, 3, 0, 4, false},
      {41380, 1, 3, 4, true, 0, 0, 2, 0, 0, false},
      {42005, 3, 3, 7, true, 0, 0, 1, 0, 1, false},
      {66003, 1, 3, 7, true, 0, 0, 4, 0, 0, false},
      {10000, 1, 3, 7, true, 0, 0, 1, 3, 7, false},
  };
  for (const Case& c : cases) {
    // Fresh copies for each row, since the call writes to them; x and y start at 0 so that they
    // end up holding the bare offsets.
    std::int32_t x = 0, y = 0, code = c.code, frame = c.frame, direction = c.direction, part = c.part;
    EXPECT_EQ(FigureAdjust(x, y, code, c.full, frame, direction, part), c.shadowless) << c.code;
    // The code is compared with its input too: none of these rows may rewrite it, unlike the
    // animated codes in the next test.
    EXPECT_EQ((std::vector<std::int32_t>{x, y, part, direction, frame, code}),
              (std::vector<std::int32_t>{c.x, c.y, c.partAfter, c.directionAfter, c.frameAfter, c.code}))
        << c.code << " part " << c.part;
  }
}

// Draw n shows picture (n / 4) mod count + 1, so the first picture gets only three draws at the
// start. With three pictures, draw 12 gives 12 / 4 = 3, which wraps to picture 1; with four, the
// wrap comes at draw 16.
TEST(FigureRulesTest, TheAnimatedCodesShareOnePhase) {
  ResetFigurePhase();
  std::vector<std::int32_t> shown;
  for (int draw = 1; draw <= 13; ++draw) {
    // The code is set again for each draw because the call replaces it with the picture's own
    // code, 42001 becoming 420011 to 420013.
    std::int32_t x = 0, y = 0, code = 42001, frame = 0, direction = 0, part = 1;
    FigureAdjust(x, y, code, true, frame, direction, part);
    shown.push_back(code - 420010);
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1}));
  // The reset names no code; without it the second sequence would not start from draw 1.
  ResetFigurePhase();
  shown.clear();
  for (int draw = 1; draw <= 16; ++draw) {
    std::int32_t x = 0, y = 0, code = 42012, frame = 0, direction = 0, part = 1;
    FigureAdjust(x, y, code, true, frame, direction, part);
    shown.push_back(code - 420120);
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1}));
  ResetFigurePhase();
}

TEST_F(FigureDrawingTest, FramesByCounterAndThePartFallbacks) {
  Archive("role/npc11.mrg", {{"role\\10000w.cp", TaggedSet(1, 8)},
                             {"role\\10000s.cp", TaggedSet(2, 8)},
                             {"role\\10000a.cp", TaggedSet(3, 8)},
                             {"role\\10001w.cp", TaggedSet(4, 8)},
                             {"role\\10002s.cp", TaggedSet(5, 8)},
                             {"role\\10014a.cp", TaggedSet(6, 8)}});
  Tmainrole& role = Make();
  struct Case {
    const char* what;
    std::int32_t code, part, counter;
    std::uint16_t colour;
  };
  const Case cases[] = {
      {"part 3, counter 45", 10000, 3, 45, TaggedColour(3, 8, 2, 5)},
      {"part 2 halves the frame", 10000, 2, 13, TaggedColour(2, 8, 2, 2)},
      {"part 3 missing: part 1, frame mod 8", 10001, 3, 13, TaggedColour(4, 8, 2, 5)},
      {"parts 3 and 1 missing: part 2", 10002, 3, 13, TaggedColour(5, 8, 2, 5)},
  };
  for (const Case& c : cases) {
    // The shadow switch is off, so the one pixel left is the figure's, 52 above the anchor: 200 -
    // 52 = 148. For part 2, counter 13 fits 13 mod 8 = 5, halved to frame 2.
    role.DrawFigure({100, 200, nullptr, c.code, c.part, 2, c.counter}, test::Blank(picture), 1, false, 0, 0);
    EXPECT_EQ(Drawn(picture), (std::vector<DrawnPixel>{{100, 148, c.colour}})) << c.what;
  }
  // 10000 has sets for parts 1 to 3, yet these part numbers must not fall back to any of them.
  for (std::int32_t part : {0, 4, 5, 7}) {
    role.DrawFigure({100, 200, nullptr, 10000, part, 2, 0}, test::Blank(picture), 1, true, 0, 0);
    EXPECT_TRUE(Drawn(picture).empty()) << part;
  }
  // No set of any part exists for 10003, so the fallbacks run out and nothing is drawn.
  role.DrawFigure({100, 200, nullptr, 10003, 1, 2, 0}, test::Blank(picture), 1, false, 0, 0);
  EXPECT_TRUE(Drawn(picture).empty());
  // A twenty-frame code whose set has eight: frames 8 and on draw nothing.
  role.DrawFigure({100, 200, nullptr, 10014, 3, 2, 9}, test::Blank(picture), 1, false, 0, 0);
  EXPECT_TRUE(Drawn(picture).empty());
  // Frame 7 is the last one the set holds, the other side of the limit tested just above.
  role.DrawFigure({100, 200, nullptr, 10014, 3, 2, 7}, test::Blank(picture), 1, false, 0, 0);
  EXPECT_EQ(Drawn(picture), (std::vector<DrawnPixel>{{100, 148, TaggedColour(6, 8, 2, 7)}}));
}

TEST_F(FigureDrawingTest, ShadowsMountsAndOverridesOfDrawFigure) {
  Archive("role/npc11.mrg", {{"role\\10000w.cp", TaggedSet(1, 8)},
                             {"role\\30000w.cp", TaggedSet(2, 8)},
                             {"role\\10664s.cp", TaggedSet(3, 8)},
                             {"role\\41391a.cp", TaggedSet(4, 10)},
                             {"role\\65005.cp", TaggedSet(5, 1)},
                             {"role\\66003.cp", TaggedSet(6, 1)},
                             {"role\\41378s.cp", TaggedSet(7, 1)},
                             {"role\\41380s.cp", TaggedSet(8, 1)},
                             {"role\\20484w.cp", TaggedSet(9, 1)},
                             {"role\\65007.cp", TaggedSet(10, 1, 2, 1)},
                             {"role\\20501s.cp", TaggedSet(11, 1)},
                             {"role\\20501s-s.cp", TaggedSet(12, 1, 3, 1)}});
  Tmainrole& role = Make();
  // Expected places follow from the anchor (200, 301). A figure normally stands at 301 - 52 = 249
  // and the ground shadow at (200 - 4, 301 - 68). For 41391 the offsets -165 and -240 are added:
  // 200 - 165 = 35 and 249 - 240 = 9. The seated 20501 lands at 249 + 56 = 305.
  struct Case {
    const char* what;
    std::int32_t code, part, direction;
    std::uint8_t mount, drop;
    std::vector<DrawnPixel> drawn;
  };
  // Anchor (200, 301): x + y odd, so a dithered 1 x 1 shadow keeps its pixel.
  const Case cases[] = {
      {"ground shadow under 10000", 10000, 1, 0, 0, 0,
       {{196, 233, TaggedColour(5, 1, 0, 0)}, {200, 249, TaggedColour(1, 8, 0, 0)}}},
      {"the drop lowers the ground shadow", 10000, 1, 0, 0, 2,
       {{200, 249, TaggedColour(1, 8, 0, 0)}, {196, 235, TaggedColour(5, 1, 0, 0)}}},
      {"no shadow for 30000, the figure 68 up", 30000, 1, 0, 0, 0, {{200, 233, TaggedColour(2, 8, 0, 0)}}},
      {"mount mode 2 under the figure", 10000, 1, 0, 2, 0,
       {{200, 249, TaggedColour(1, 8, 0, 0)}, {200, 320, TaggedColour(6, 1, 0, 0)}}},
      {"10664 direction 5, part 1: part 2, direction 2", 10664, 1, 5, 0, 0,
       {{196, 233, TaggedColour(5, 1, 0, 0)}, {200, 249, TaggedColour(3, 8, 2, 0)}}},
      {"41391 part 1: part 3, direction 0, frame 9, no shadow", 41391, 1, 5, 0, 0,
       {{35, 9, TaggedColour(4, 10, 0, 9)}}},
      {"41380 over its underlay 41378", 41380, 1, 3, 0, 0, {{200, 233, TaggedColour(8, 1, 0, 0)}}},
      {"20484's shadow of direction 1, dithered", 20484, 1, 1, 0, 0,
       {{187, 242, TaggedColour(10, 1, 0, 0)}, {200, 229, TaggedColour(9, 1, 1, 0)}}},
      {"20501 seated 56 lower over its own s-s set", 20501, 2, 3, 0, 0,
       {{200, 305, TaggedColour(11, 1, 3, 0)}, {202, 305, TaggedColour(12, 1, 3, 0)}}},
  };
  for (const Case& c : cases) {
    role.DrawFigure({200, 301, nullptr, c.code, c.part, c.direction, 0}, test::Blank(picture), 1, true, c.mount,
                    c.drop);
    std::vector<DrawnPixel> drawn = Drawn(picture);
    std::vector<DrawnPixel> expected = c.drawn;
    // Drawn lists pixels row by row, so the expected ones are sorted the same way and a table row
    // may name them in any order.
    const auto byPlace = [](const DrawnPixel& a, const DrawnPixel& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    std::sort(expected.begin(), expected.end(), byPlace);
    EXPECT_EQ(drawn, expected) << c.what;
  }
  // Only the underlay shows when the figure switch is off.
  role.DrawFigure({200, 301, nullptr, 41380, 1, 3, 0}, test::Blank(picture), 0, true, 0, 0);
  // Figure and underlay land on the same pixel, so the underlay can be seen only with the figure
  // left out.
  EXPECT_EQ(Drawn(picture), (std::vector<DrawnPixel>{{200, 233, TaggedColour(7, 1, 0, 0)}}));
  // With the shadow switch off the figure stays at 52 up.
  role.DrawFigure({200, 301, nullptr, 30000, 1, 9, 0}, test::Blank(picture), 1, false, 0, 0);
  // Direction 9 is drawn as direction 4, giving palette index 1 + 4 * 8 + 0 = 33.
  EXPECT_EQ(Drawn(picture), (std::vector<DrawnPixel>{{200, 249, TaggedColour(2, 8, 4, 0)}}));
}

TEST_F(FigureDrawingTest, TheAnimatedCodesShowTheirStaticPicturesInTurn) {
  Archive("role/npc11.mrg", {{"role\\420011.cp", TaggedSet(1, 1)},
                             {"role\\420012.cp", TaggedSet(2, 1)},
                             {"role\\420013.cp", TaggedSet(3, 1)}});
  Tmainrole& role = Make();
  std::vector<std::uint16_t> tags;
  for (int draw = 0; draw < 5; ++draw) {
    role.DrawFigure({100, 100, nullptr, 42001, 1, 0, 0}, test::Blank(picture), 1, true, 0, 0);
    const auto drawn = Drawn(picture);
    // This must stop the test on failure, since the next line reads the first pixel.
    ASSERT_EQ(drawn.size(), 1u);
    tags.push_back(drawn[0].colour >> 8);
  }
  // The same opening as in the rule test shows that one DrawFigure call moves the phase on by
  // exactly one step.
  EXPECT_EQ(tags, (std::vector<std::uint16_t>{1, 1, 1, 2, 2}));
}

TEST_F(FigureDrawingTest, ThreeQuarterSizeAndTheDitheredVariant) {
  Archive("role/npc11.mrg", {{"role\\10000w.cp", TaggedSet(1, 8, 8, 8, 8, -16)},
                             {"role\\30000w.cp", TaggedSet(2, 8, 8, 8)},
                             {"role\\65005.cp", TaggedSet(5, 1, 4, 4)}});
  Tmainrole& role = Make();
  // 8 x 8 frames become 6 x 6; offsets shrink to three quarters (8 -> 6, -16 -> -12).
  role.DrawNpcFrameSmall({100, 200, nullptr, 10000, 1, 0, 0}, test::Blank(picture));
  std::vector<DrawnPixel> drawn = Drawn(picture);
  ASSERT_EQ(drawn.size(), 36u);
  // x is 100 + 6; y is 200 - 39 - 12 = 149, from the small draw's own rise and the scaled offset.
  EXPECT_EQ(drawn.front(), (DrawnPixel{106, 149, TaggedColour(1, 8, 0, 0)}));
  EXPECT_EQ(drawn.back(), (DrawnPixel{111, 154, TaggedColour(1, 8, 0, 0)}));

  // DrawFigureSmall: ground shadow at y - 20, the figure at y - 12, both through the small frame
  // draw (39 higher).
  role.DrawFigureSmall({100, 200, nullptr, 10000, 1, 0, 0}, test::Blank(picture), 1, true, 0, 0);
  drawn = Drawn(picture);
  // The lambda refers to the current contents of drawn, so both lists are taken before the next
  // draw replaces them.
  const auto tagged = [&drawn](std::uint16_t tag) {
    std::vector<DrawnPixel> of;
    for (const DrawnPixel& p : drawn)
      if ((p.colour >> 8) == tag) of.push_back(p);
    return of;
  };
  const std::vector<DrawnPixel> shadow = tagged(5);
  const std::vector<DrawnPixel> figure = tagged(1);
  // A checkerboard over 3 x 3 keeps five of nine pixels when the corners are kept. All five being
  // present also shows that the figure covers none of them.
  ASSERT_EQ(shadow.size(), 5u);  // 4 x 4 -> 3 x 3, dithered
  ASSERT_EQ(figure.size(), 36u);
  EXPECT_EQ(shadow.front().y, 200 - 20 - 39);
  EXPECT_EQ(figure.front(), (DrawnPixel{106, 200 - 12 - 39 - 12, TaggedColour(1, 8, 0, 0)}));

  // Always dithered: half the pixels.
  role.DrawFigureSmallDithered({100, 200, nullptr, 30000, 1, 0, 0}, test::Blank(picture), 1, true);
  drawn = Drawn(picture);
  EXPECT_EQ(drawn.size(), 18u);
  // 30000 is raised by 20 here, not by the 12 used for 10000 above.
  EXPECT_EQ(drawn.front().y, 200 - 20 - 39);
  role.DrawFigureSmallDithered({100, 200, nullptr, 30000, 4, 0, 0}, test::Blank(picture), 1, true);
  EXPECT_TRUE(Drawn(picture).empty());
}

TEST_F(FigureDrawingTest, PreviewLaysOnlyTheFramesPixelsOverTheScreenInsideTheClip) {
  std::string ring(16, '\x01');
  // These are the middle two columns of rows 1 and 2; index 0 is the transparent one.
  ring[5] = ring[6] = ring[9] = ring[10] = 0;  // a 4 x 4 ring
  test::TestFrame frame{0, 0, 4, 4, ring, false};
  Archive("role/npc11.mrg",
          {{"role\\30000w.cp", test::SpriteSetEntry(test::PaletteOf({0xF800}), std::vector<test::TestFrame>(8, frame))}});
  Tmainrole& role = Make();
  Tqe_PlainPic screen;
  screen.SetSize(20, 80);
  // A background other than 0 reveals a hole that was painted black instead of skipped.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 20; ++x) screen.Pixel(x, y) = 0x0841;
  // The clip's right edge, 6, is exclusive, and the top row is 60 - 52 = 8.
  role.DrawFigurePreview({4, 60, nullptr, 30000, 1, 0, 0}, ViewOf(screen), PixelRect{0, 0, 6, 80});
  // The frame's top-left lands at (4, 8); the clip keeps columns 4 and 5.
  EXPECT_EQ(screen.Pixel(4, 8), 0xF800);
  EXPECT_EQ(screen.Pixel(5, 8), 0xF800);
  EXPECT_EQ(screen.Pixel(5, 9), 0x0841);  // the ring's hole keeps the screen
  EXPECT_EQ(screen.Pixel(6, 8), 0x0841);  // outside the clip
  EXPECT_EQ(screen.Pixel(4, 11), 0xF800);
  // An empty rectangle means no clipping. The screen is not cleared in between, so the checks use
  // columns 6 and 7, which the first draw could not reach.
  role.DrawFigurePreview({4, 60, nullptr, 30000, 1, 0, 0}, ViewOf(screen), PixelRect{});
  EXPECT_EQ(screen.Pixel(7, 8), 0xF800);
  EXPECT_EQ(screen.Pixel(6, 9), 0x0841);
}

}  // namespace
}  // namespace xv
