/*
 * Draws dressed figures from small archives written by each test and compares drawn pixels with
 * places and colours worked out by hand. The test sets carry tags in their colours, so a pixel
 * tells which set, direction or equipment palette it came from. Archives, items and palette files
 * are written first, then comes Make, and after it MainRole draws. Covered are the part chosen by
 * kind, the layer order of equipment, shadows and mounts, the three-quarter size and the clipped
 * preview.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_fixture.h"
#include "resources/qe_mainrole.h"

namespace xv {
namespace {

using test::Drawn;
using test::DrawnPixel;
using test::TaggedColour;
using test::TaggedSet;

// Frames of dressed sets are drawn 56 above the anchor (plus the kind's lift).
constexpr std::int32_t kX = 200;
constexpr std::int32_t kY = 301;
// Rows count downwards, so a smaller y is higher: the usual top row is 301 - 56 = 245.
constexpr std::int32_t kTop = kY - 56;

class DressedFigureTest : public test::FigureFixture {
 protected:
  // Equipment palette records: "M<kind><code>" with palette p holding colour 0xE000 | tag << 4 | p
  // at index 1 (tags keep items apart).
  static test::TestPaletteRecord Record(const std::string& name, std::uint16_t tag) {
    test::TestPaletteRecord record{name, {}};
    for (std::size_t p = 0; p < record.palettes.size(); ++p)
      record.palettes[p] = test::PaletteOf({static_cast<std::uint16_t>(0xE000 | tag << 4 | p)});
    return record;
  }
  static Bytes Solid(std::int32_t perDirection) {
    // Eight directions of one-pixel frames: with all layers on the same spot, the one drawn last
    // is what remains.
    return test::SpriteSetEntry(test::TestPalette{}, std::vector<test::TestFrame>(8 * perDirection, test::SolidFrame(1, 1, 1)));
  }
  // The items come in by value, so what the draw writes back is lost here; the test that checks it
  // calls MainRole itself.
  std::vector<DrawnPixel> Draw(std::int32_t kind, std::int32_t part, std::int32_t direction, AppearanceItems items,
                               std::uint8_t shadowSwitch = 0, std::uint8_t mode = 0, std::uint8_t drop = 0,
                               std::int32_t effect = 0) {
    picture.SetSize(400, 400);
    MainRole().DrawDressedFigure({kX, kY, nullptr, kind, part, direction, 0, effect}, items, picture, false,
                                 shadowSwitch, true, mode, drop);
    return Drawn(picture);
  }
  Tqe_PlainPic picture;
};

TEST_F(DressedFigureTest, ThePartDrawnByKind) {
  std::vector<test::MrgEntrySpec> boy01, boy07, boy11;
  for (int part = 1; part <= 6; ++part) {
    // The tag is the part's number and ends up in the colour's high byte, so the pixel names the
    // part used: kind 21 asked for part 3 draws from cp4.
    boy01.push_back({"role\\m10000.cp" + std::to_string(part), TaggedSet(static_cast<std::uint8_t>(part), 1)});
    boy07.push_back({"role\\m70000.cp" + std::to_string(part), TaggedSet(static_cast<std::uint8_t>(part), 1)});
    boy11.push_back({"role\\b20000.cp" + std::to_string(part), TaggedSet(static_cast<std::uint8_t>(part), 1)});
  }
  Archive("role/boy01.mrg", boy01);
  Archive("role/boy07.mrg", boy07);
  Archive("role/boy11.mrg", boy11);
  Make();
  struct Case {
    std::int32_t kind, part, drawnPart;
  };
  for (const Case c : {Case{21, 3, 4}, Case{21, 2, 4}, Case{21, 6, 4}, Case{7, 3, 2}, Case{7, 5, 4}, Case{1, 6, 6},
                       Case{1, 3, 3}, Case{21, 1, 1}}) {
    const auto drawn = Draw(c.kind, c.part, 0, {0, 0, 0});
    ASSERT_EQ(drawn.size(), 1u) << c.kind << " part " << c.part;
    EXPECT_EQ(drawn[0].colour >> 8, c.drawnPart) << c.kind << " part " << c.part;
  }
}

TEST_F(DressedFigureTest, LayersInTheKindsOrderWithTheirPaletteRecords) {
  scope.dir().Write("role/boy02.pal", test::PaletteFile({Record("M5AA01", 1), Record("M5BB01", 2), Record("M1AA01", 3),
                                                          Record("M1BB01", 4), Record("M1MA01", 5)}));
  // The code's first four characters name the record and the last two the palette: item 100 in
  // kind 5 takes M5AA01, tag 1, palette 2, hence 0xE012.
  Item(1, 100, "", "AA0102");
  Item(2, 101, "", "BB0104");
  Item(3, 102, "", "BB0107");  // palette 7 of 6
  Archive("role/boy05.mrg", {{"role\\m5AA01.cp1", Solid(1)}, {"role\\m5BB01.cp1", Solid(1)}});
  Archive("role/boy01.mrg", {{"role\\m1AA01.cp1", Solid(1)}, {"role\\m1BB01.cp1", Solid(1)},
                             {"role\\m1MA01.cp1", Solid(1)}});
  Make();
  // Kind 5 draws item 2 before item 1, kind 1 item 1 before item 2: the last one shows.
  EXPECT_EQ(Draw(5, 1, 0, {100, 101, 0}), (std::vector<DrawnPixel>{{kX, kTop, 0xE012}}));
  // Item 101 covers item 100 here: record M1BB01 with tag 4 and palette 4 gives 0xE044.
  EXPECT_EQ(Draw(1, 1, 0, {100, 101, 0}), (std::vector<DrawnPixel>{{kX, kTop, 0xE044}}));
  EXPECT_EQ(Draw(1, 1, 0, {100, 0, 102}), (std::vector<DrawnPixel>{{kX, kTop, 0xE032}}));  // palette 7: nothing

  // Item 1 = 0 is drawn as item 65535 (MA01, palette 1) and written back; 65534 becomes 0.
  AppearanceItems items = {0, 0, 0};
  picture.SetSize(400, 400);
  MainRole().DrawDressedFigure({kX, kY, nullptr, 1, 1, 0, 0}, items, picture, false, 0, true, 0, 0);
  EXPECT_EQ(Drawn(picture), (std::vector<DrawnPixel>{{kX, kTop, 0xE051}}));
  EXPECT_EQ(items[0], 65535);
  items = {65534, 0, 0};
  MainRole().DrawDressedFigure({kX, kY, nullptr, 1, 1, 0, 0}, items, test::Blank(picture), false, 0, true, 0, 0);
  // No equipment set is drawn for 65534, and this archive has no bare body m10000 to show instead.
  EXPECT_TRUE(Drawn(picture).empty());
  EXPECT_EQ(items[0], 0);
  // Without the equipment switch only the body would show (there is none here).
  items = {100, 101, 0};
  MainRole().DrawDressedFigure({kX, kY, nullptr, 1, 1, 0, 0}, items, test::Blank(picture), false, 0, false, 0, 0);
  EXPECT_TRUE(Drawn(picture).empty());
}

TEST_F(DressedFigureTest, ShadowsMountsLiftsAndDirections) {
  // The body's frames are offset by -9, so its pixel lands on row 236 and cannot hide the shadow
  // on row 245.
  Archive("role/boy01.mrg", {{"role\\m10000.cp1", TaggedSet(1, 2, 1, 1, 0, -9)}, {"role\\b10s.cp1", TaggedSet(2, 2)}});
  Archive("role/boy04.mrg", {{"role\\m40000.cp1", TaggedSet(3, 2)}});
  Archive("role/npc11.mrg", {{"role\\66002.cp", TaggedSet(4, 1)}, {"role\\66003.cp", TaggedSet(5, 1)},
                             {"role\\10599w.cp", TaggedSet(6, 1)}, {"role\\65005.cp", TaggedSet(7, 1)}});
  Make();
  const std::uint16_t body = TaggedColour(1, 2, 4, 0);
  struct Case {
    const char* what;
    std::int32_t kind, direction;
    std::uint8_t shadow, mode, drop;
    std::vector<DrawnPixel> drawn;
  };
  // Direction 9 is drawn as 4 throughout; (kX + kTop) is odd, so a dithered pixel shows.
  const Case cases[] = {
      {"no shadow", 1, 9, 0, 0, 0, {{kX, kTop - 9, body}}},
      {"shadow set, dithered", 1, 9, 1, 0, 0, {{kX, kTop - 9, body}, {kX, kTop, TaggedColour(2, 2, 4, 0)}}},
      {"shadow lowered by the drop", 1, 9, 1, 5, 10,
       {{kX, kTop - 9, body}, {kX, kTop + 10, TaggedColour(2, 2, 4, 0)}}},
      {"mount mode 1 under the body's own frame", 1, 4, 1, 1, 0,
       {{kX, kTop - 9, body}, {kX, kTop - 9 + 15, TaggedColour(4, 1, 0, 0)}}},
      {"mount mode 2", 1, 4, 1, 2, 0, {{kX, kTop - 9, body}, {kX, kTop - 9 + 15, TaggedColour(5, 1, 0, 0)}}},
      {"mount mode 4", 1, 4, 1, 4, 0, {{kX, kTop - 9, body}, {kX, kTop + 51, TaggedColour(4, 1, 0, 0)}}},
      {"kind 4 is lifted by 9", 4, 4, 0, 0, 0, {{kX, kTop + 9, TaggedColour(3, 2, 4, 0)}}},
  };
  // The drop of 10 moves the shadow to row 255 and keeps the sum odd, 200 + 255 = 455, so its
  // dithered pixel still shows. In modes 1, 2 and 4 a mount appears in place of the shadow
  // although the shadow switch is on.
  for (const Case& c : cases) {
    std::vector<DrawnPixel> drawn = Draw(c.kind, 1, c.direction, {65534, 0, 0}, c.shadow, c.mode, c.drop);
    std::vector<DrawnPixel> expected = c.drawn;
    const auto byPlace = [](const DrawnPixel& a, const DrawnPixel& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    // Drawn lists pixels row by row, while the cases put the body first.
    std::sort(expected.begin(), expected.end(), byPlace);
    EXPECT_EQ(drawn, expected) << c.what;
  }
  // Kind 12 is figure 10599 drawn through DrawFigure, with effect 0 whatever was asked.
  const auto special = Draw(12, 1, 2, {0, 0, 0}, 1, 0, 0, 7);
  ASSERT_FALSE(special.empty());
  // This frame is placed 52 above the anchor, not 56, and back() takes the last pixel in row
  // order.
  EXPECT_EQ(special.back(), (DrawnPixel{kX, kY - 52, TaggedColour(6, 1, 2, 0)}));
}

TEST_F(DressedFigureTest, ThreeQuarterSizeAndTheClippedPreview) {
  Archive("role/boy01.mrg", {{"role\\m10000.cp1", TaggedSet(1, 1, 8, 8, 8, -16)}});
  Make();
  AppearanceItems items = {65534, 0, 0};
  picture.SetSize(400, 400);
  MainRole().DrawDressedFigureSmall({kX, kY, nullptr, 1, 1, 0, 0}, items, picture, false, 0, true, 0, 0);
  const auto drawn = Drawn(picture);
  // Six of the 8 rows and columns are kept, 36 pixels. Lift and offsets shrink alike: 56 becomes
  // 42, 8 becomes 6 and -16 becomes -12, so the first pixel is at (206, 247).
  ASSERT_EQ(drawn.size(), 36u);
  EXPECT_EQ(drawn.front(), (DrawnPixel{kX + 6, kY - 42 - 12, TaggedColour(1, 1, 0, 0)}));

  Tqe_PlainPic screen;
  screen.SetSize(400, 400);
  items = {65534, 0, 0};
  // The clip covers the frame's left half: exactly those 4 x 8 pixels change.
  MainRole().DrawDressedPreview({kX, kY, nullptr, 1, 1, 0, 0}, items, ViewOf(screen),
                                PixelRect{0, 0, kX + 8 + 4, 400}, false);
  const auto shown = Drawn(screen);
  // The frame starts at x = 208 and the clip ends before 212, so 4 of its 8 columns show, over all
  // 8 rows from 229 to 236.
  ASSERT_EQ(shown.size(), 32u);
  EXPECT_EQ(shown.front(), (DrawnPixel{kX + 8, kTop - 16, TaggedColour(1, 1, 0, 0)}));
  EXPECT_EQ(shown.back(), (DrawnPixel{kX + 11, kTop - 9, TaggedColour(1, 1, 0, 0)}));
}

}  // namespace
}  // namespace xv
