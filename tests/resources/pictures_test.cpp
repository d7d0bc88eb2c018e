/*
 * Checks the 16-bit pictures: how they are drawn onto each other, hit-tested under the mouse,
 * loaded from MRG archives and shared as the two screen-sized pictures. The drawing tests fill
 * small sources with telling values, draw once and compare destination pixels. The loading tests
 * build an archive in a temporary directory, load entries from it and count the errors logged for
 * the bad ones. The screen pictures, the hover receiver and the script setting are state outside
 * the test objects, so tests that touch them set them up first, and most put them back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/xv_log.h"
#include "resources/bad_entry_log.h"
#include "resources/hover_pick.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/resource_root.h"
#include "resources/screen_pictures.h"
#include "resources/surface_view.h"
#include "resources/script_setting.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

// A picture whose pixel (x, y) is 1 + x + 100 y: every pixel tells where it came from.
void Numbered(Tqe_PlainPic& pic, int w, int h) {
  pic.SetSize(w, h);
  // Values are unique up to 100 columns and are never 0, so a copied pixel cannot be confused with
  // a cleared destination or with key colour 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.Pixel(x, y) = static_cast<std::uint16_t>(1 + x + 100 * y);
}

// Reads width * height pixels in one run, which relies on rows following each other without
// padding.
std::vector<std::uint16_t> PixelsOf(const Tqe_MemSur& pic) {
  return std::vector<std::uint16_t>(pic.Pixels(), pic.Pixels() + pic.Width() * pic.Height());
}

TEST(PlainPic, FromRgb24) {
  Tqe_PlainPic pic;
  pic.SetSize(2, 1);
  const std::vector<std::uint8_t> rgb = {255, 255, 255, 8, 4, 8};
  pic.FromRgb24(rgb);
  EXPECT_EQ(pic.Pixel(0, 0), 0xFFFF);
  EXPECT_EQ(pic.Pixel(1, 0), 0x0821);
  // Two pixels need six bytes; five must raise rather than leave the last pixel half read.
  EXPECT_THROW(pic.FromRgb24(std::span(rgb).first(5)), RangeError);
}

// A copy onto a surface, clipped to it, converted for a 5-5-5 surface when asked; keyed copies
// leave the source's key colour out either way.
TEST(PlainPic, CopiesOntoASurfaceIn565Or555) {
  Tqe_PlainPic source;
  source.SetSize(2, 1);
  source.Pixel(0, 0) = 0xFFFF;
  source.Pixel(1, 0) = 0x0821;
  source.SetKeyColour(0x0821);
  for (const bool to555 : {false, true}) {
    for (const bool keyed : {false, true}) {
      Tqe_PlainPic target;
      target.SetSize(3, 1);
      std::fill_n(target.Pixels(), 3, 0x1234);
      // The copy lands at column 1, so column 0 must keep 0x1234. The key 0x0821 is a 5-6-5 value
      // and has to be recognised as such even when the pixels are written as 5-5-5.
      DrawSurfaceRect(ViewOf(target), 1, 0, source, PixelRect{0, 0, 2, 1}, keyed, to555);
      SCOPED_TRACE(std::string(to555 ? "555" : "565") + (keyed ? " keyed" : ""));
      EXPECT_EQ(target.Pixel(0, 0), 0x1234);
      EXPECT_EQ(target.Pixel(1, 0), to555 ? To555(0xFFFF) : 0xFFFF);
      EXPECT_EQ(target.Pixel(2, 0), keyed ? 0x1234 : (to555 ? To555(0x0821) : 0x0821));
    }
  }
}

// Plain copies of every row width a glyph cell or an icon has and past it, clipped at either
// edge, and a copy of a picture onto itself, whose rows are each copied whole before the next.
TEST(PlainPic, PlainCopiesOfShortRows) {
  Tqe_PlainPic source;
  Numbered(source, 40, 6);
  for (std::int32_t width = 1; width <= 40; ++width)
    for (std::int32_t x : {-3, 0, 5, 37}) {
      Tqe_PlainPic target;
      target.SetSize(45, 8);
      std::fill_n(target.Pixels(), 45 * 8, 0x5A5A);
      DrawSurfaceRect(ViewOf(target), x, 1, source, PixelRect{0, 1, width, 5}, false);
      for (std::int32_t ty = 0; ty < 8; ++ty)
        for (std::int32_t tx = 0; tx < 45; ++tx) {
          // Maps a target pixel back to its source pixel. The rectangle's top row 1 is drawn at
          // target row 1, so rows map to themselves; with x = 5, target column 9 shows source
          // column 4.
          const std::int32_t sx = tx - x, sy = ty;
          // Clipping needs no case of its own: the loops only visit target pixels, so at x = 37
          // just the first 8 source columns are ever expected, and at x = -3 the widths 1 to 3
          // show nothing.
          const bool inside = sx >= 0 && sx < width && sy >= 1 && sy < 5;
          ASSERT_EQ(target.Pixel(tx, ty), inside ? source.Pixel(sx, sy) : 0x5A5A)
              << "width " << width << " at " << x << ": pixel " << tx << "," << ty;
        }
    }
  for (std::int32_t dx : {-2, -1, 1, 3})
    for (std::int32_t dy : {-1, 0, 1}) {
      Tqe_PlainPic pic, expected;
      Numbered(pic, 30, 6);
      Numbered(expected, 30, 6);
      const PixelRect r{4, 1, 16, 5};
      for (std::int32_t j = r.top; j < r.bottom; ++j) {
        // Buffering one row keeps a sideways overlap from corrupting it, but rows already written
        // are read again when copying downwards. With dx = 1 and dy = 1, pixel (5, 2) becomes 105
        // from (4, 1), and (6, 3) then receives that 105 instead of the 206 that (5, 2) held at
        // first.
        std::vector<std::uint16_t> row(&expected.Pixel(r.left, j), &expected.Pixel(r.right, j));
        std::copy(row.begin(), row.end(), &expected.Pixel(r.left + dx, j + dy));
      }
      DrawSurfaceRect(ViewOf(pic), r.left + dx, r.top + dy, pic, r, false);
      ASSERT_TRUE(std::equal(pic.Pixels(), pic.Pixels() + 30 * 6, expected.Pixels())) << dx << "," << dy;
    }
}

TEST(PlainPic, PlacementAndClipping) {
  Tqe_PlainPic src, dst;
  Numbered(src, 10, 10);
  dst.SetSize(20, 20);
  // Starting 5 pixels above and left of the origin, only source columns and rows 5 to 9 are
  // visible, and they cover destination 0 to 4.
  dst.DrawTo(-5, -5, src, 0);
  EXPECT_EQ(dst.Pixel(0, 0), src.Pixel(5, 5));
  EXPECT_EQ(dst.Pixel(4, 4), src.Pixel(9, 9));
  EXPECT_EQ(dst.Pixel(5, 5), 0);
  EXPECT_EQ(dst.Pixel(5, 0), 0);

  Tqe_PlainPic big;
  Numbered(big, 30, 30);
  Tqe_PlainPic d2;
  d2.SetSize(20, 20);
  d2.DrawClipped(0, 0, big, PixelRect{10, 10, 20, 20}, 0);
  EXPECT_EQ(d2.Pixel(0, 0), big.Pixel(10, 10));
  EXPECT_EQ(d2.Pixel(9, 9), big.Pixel(19, 19));
  EXPECT_EQ(d2.Pixel(10, 10), 0);
  // Past the destination's right and bottom edges, and a source rectangle reaching outside the
  // source: both are clipped.
  Tqe_PlainPic d3;
  d3.SetSize(20, 20);
  // The source ends at 30, which leaves 5x5 pixels of the rectangle; the destination has room for
  // 5 columns but only 3 rows from row 17. Its last pixel (19, 19) is therefore source (29, 27).
  d3.DrawClipped(15, 17, big, PixelRect{25, 25, 40, 40}, 0);
  EXPECT_EQ(d3.Pixel(15, 17), big.Pixel(25, 25));
  EXPECT_EQ(d3.Pixel(19, 19), big.Pixel(29, 27));
  // Placements wholly outside: starting right on the far edge, ending just above the top, and near
  // the limits of a 32-bit coordinate. The source has no pixel of value 0, so a 0 at the origin
  // proves nothing was drawn there.
  d3.DrawTo(20, 0, big, 0);
  d3.DrawTo(0, -30, big, 0);
  d3.DrawTo(2147483000, -2147483000, big, 0);
  EXPECT_EQ(d3.Pixel(0, 0), 0);
}

TEST(PlainPic, KeyedDrawsFollowFlagAndMask) {
  Tqe_PlainPic src, dst;
  src.SetSize(2, 1);
  src.Pixel(0, 0) = 0;
  src.Pixel(1, 0) = 0x1234;
  src.SetKeyMask(1);
  dst.SetSize(2, 1);
  dst.Pixel(0, 0) = dst.Pixel(1, 0) = 0x7777;
  // A draw is keyed when its flag and the source's key mask share a bit. Flag 1 against mask 1
  // leaves out the source's 0, which is the key colour until another is set.
  dst.DrawTo(0, 0, src, 1);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0x7777, 0x1234}));
  dst.DrawTo(0, 0, src, 0);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0, 0x1234}));
  // Flag bits that the mask lacks do not key.
  dst.Pixel(0, 0) = 0x7777;
  dst.DrawTo(0, 0, src, 2);
  EXPECT_EQ(dst.Pixel(0, 0), 0);
  // The key colour is the source's.
  src.SetKeyColour(0x1234);
  dst.Pixel(0, 0) = dst.Pixel(1, 0) = 0x7777;
  dst.DrawTo(0, 0, src, 1);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0, 0x7777}));
}

TEST(PlainPic, BlendsAndTints) {
  Tqe_PlainPic src, dst;
  src.SetSize(2, 1);
  src.Pixel(0, 0) = 0;
  src.Pixel(1, 0) = 0xFFFF;
  src.SetKeyMask(1);
  dst.SetSize(2, 1);
  // Each draw changes the destination, so the background is restored before the next one. 0x0841
  // differs from both source pixels, which tells a skipped pixel from a written one.
  auto reset = [&] { dst.Pixel(0, 0) = dst.Pixel(1, 0) = 0x0841; };
  reset();
  // An alpha of 300 must give the source colour exactly, with no channel running over; at 0 below,
  // the destination stays as it was.
  dst.DrawAlpha(0, 0, src, 300, 1);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0x0841, 0xFFFF}));
  reset();
  dst.DrawAlpha(0, 0, src, 0, 1);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0x0841, 0x0841}));
  // Unkeyed alpha still leaves black source pixels out.
  reset();
  dst.DrawAlpha(0, 0, src, 256, 0);
  EXPECT_EQ(dst.Pixel(0, 0), 0x0841);
  reset();
  // Level 32 halves the channels of 0xFFFF, 31 to 15 and 63 to 31, which packs to 0x7BEF. The
  // rectangle holds only source column 1 and is drawn at column 0, so destination column 1 is
  // untouched.
  dst.DrawScaledClipped(0, 0, src, 32, PixelRect{1, 0, 2, 1}, 0);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0x7BEF, 0x0841}));
  reset();
  // Adding has to stop at each channel's maximum: white over 0x0841 stays 0xFFFF, where a plain
  // sum would carry from one channel into the next.
  dst.DrawAdditive(0, 0, src, 0);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0x0841, 0xFFFF}));
  reset();
  src.Pixel(1, 0) = 0xF800;
  // The tint is added to the source channel by channel: red 31 + 1 stays at 31, while green and
  // blue go from 0 to 1, giving 0xF821. The black source pixel is left out and is not tinted.
  dst.DrawTinted(0, 0, src, 0x0821);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0x0841, 0xF821}));
  reset();
  // Shifted left by one, source column 1 lands on destination column 0, and destination column 1
  // receives nothing.
  dst.DrawTintedClipped(-1, 0, src, PixelRect{0, 0, 2, 1}, 0x0001);
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0xF801, 0x0841}));
}

TEST(PlainPic, CheckerPatternIsAnchoredToTheDestination) {
  Tqe_PlainPic src, dst;
  src.SetSize(3, 2);
  std::fill(src.Pixels(), src.Pixels() + 6, 0x1111);
  dst.SetSize(4, 2);
  dst.DrawChecker(1, 0, src);
  // Pixels are drawn where destination x + y is even: column 2 in row 0, columns 1 and 3 in row 1.
  // Counted from the source's own corner instead, row 0 would have shown columns 1 and 3.
  EXPECT_EQ(PixelsOf(dst), (std::vector<std::uint16_t>{0, 0, 0x1111, 0, 0, 0x1111, 0, 0x1111}));
  dst.DrawCheckerTinted(0, 0, src, 0x0001);
  EXPECT_EQ(dst.Pixel(0, 0), 0x1112);
  EXPECT_EQ(dst.Pixel(1, 0), 0);
}

TEST(PlainPic, CheckerTestsAndMask) {
  Tqe_PlainPic pic;
  pic.SetSize(4, 4);
  pic.Pixel(2, 3) = 5;
  pic.Pixel(2, 2) = 5;
  // Both tests answer true where a pixel counts as see-through. (2, 3) has an odd sum and holds 5,
  // not the colour asked about, so it is solid; (2, 2) holds 5 too, but its even sum is enough.
  // Outside the picture the answer is true whatever the colour.
  EXPECT_FALSE(pic.PixelIsChecker(2, 3, 0));
  EXPECT_TRUE(pic.PixelIsChecker(2, 2, 0));
  EXPECT_TRUE(pic.PixelIsChecker(-1, 0, 9));
  EXPECT_TRUE(pic.PixelIs(4, 0, 9));
  EXPECT_TRUE(pic.PixelIs(0, 0, 0));
  EXPECT_FALSE(pic.PixelIs(2, 3, 0));

  Tqe_PlainPic src, mask;
  src.SetSize(2, 2);
  std::fill(src.Pixels(), src.Pixels() + 4, 0x1234);
  mask.SetSize(2, 2);
  EXPECT_TRUE(Tqe_PlainPic::MakeCheckerMask(src, mask));
  // The mask gets 0x0841 where x + y is even and the source is not its key colour, and 0
  // elsewhere.
  EXPECT_EQ(PixelsOf(mask), (std::vector<std::uint16_t>{0x0841, 0, 0, 0x0841}));
  src.Pixel(0, 0) = 0;  // the key colour
  EXPECT_TRUE(Tqe_PlainPic::MakeCheckerMask(src, mask));
  EXPECT_EQ(mask.Pixel(0, 0), 0);
  Tqe_PlainPic small;
  small.SetSize(1, 3);
  // A mask whose size differs from the source's is refused.
  EXPECT_FALSE(Tqe_PlainPic::MakeCheckerMask(src, small));
}

TEST(PlainPic, DrawingIntoAnEmptyPictureRaises) {
  Tqe_PlainPic empty, src;
  src.SetSize(1, 1);
  // Caught by hand because EXPECT_THROW checks only the type, and the message text matters here
  // too.
  try {
    empty.DrawTo(0, 0, src, 0);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "memory not load");
  }
  EXPECT_THROW(empty.DrawChecker(0, 0, src), GameError);
  EXPECT_THROW(src.SetSize(-1, 2), RangeError);
  // Each side is a valid positive number, but the product, ten thousand million pixels, is not an
  // acceptable size.
  EXPECT_THROW(src.SetSize(100000, 100000), RangeError);
}

class HoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The receiver captures this fixture, so TearDown has to remove it; a later hover would
    // otherwise call into a destroyed object.
    SetHoverReceiver([this](void* t) { hovered_.push_back(t); });
    src_.SetSize(4, 2);
    std::fill(src_.Pixels(), src_.Pixels() + 8, 0x1234);
    src_.Pixel(1, 0) = 0;  // transparent with the key
    src_.SetKeyMask(1);
    dst_.SetSize(10, 10);
  }
  void TearDown() override { SetHoverReceiver(nullptr); }

  Tqe_PlainPic src_, dst_;
  std::vector<void*> hovered_;
  int widget_ = 0;
};

TEST_F(HoverTest, KeyedAndUnkeyedHits) {
  struct Case {
    int mouseX, mouseY;
    std::uint8_t flag;
    bool hit;
  };
  // Drawn at (2, 3): source (1, 0) is at destination (3, 3).
  const Case cases[] = {{2, 3, 1, true},  {3, 3, 1, false}, {3, 3, 0, true},
                        {6, 3, 1, false}, {2, 5, 0, false}, {1, 3, 0, false}};
  for (const Case& c : cases) {
    hovered_.clear();
    EXPECT_EQ(dst_.DrawWithHover(&widget_, c.mouseX, c.mouseY, 2, 3, src_, c.flag), c.hit)
        << c.mouseX << "," << c.mouseY << " flag " << int(c.flag);
    // The return value and the receiver have to agree: one call with the widget's address on a
    // hit, no call on a miss.
    EXPECT_EQ(hovered_.size(), c.hit ? 1u : 0u);
    if (c.hit) {
      EXPECT_EQ(hovered_[0], &widget_);
    }
  }
}

TEST_F(HoverTest, ClippedHoverOnlyOverTheDrawnRectangle) {
  // Frame 0 of a strip (two 2-pixel frames): the mouse right of it is over frame 1's pixels in
  // the source, but nothing was drawn there.
  EXPECT_TRUE(dst_.DrawClippedWithHover(&widget_, 0, 0, 0, 0, src_, PixelRect{0, 0, 2, 2}, 1));
  EXPECT_FALSE(dst_.DrawClippedWithHover(&widget_, 2, 0, 0, 0, src_, PixelRect{0, 0, 2, 2}, 1));
  // The mouse is translated through the rectangle's corner: (0, 1) over a rectangle starting at
  // column 2 tests source pixel (2, 1).
  EXPECT_TRUE(dst_.DrawClippedWithHover(&widget_, 0, 1, 0, 0, src_, PixelRect{2, 0, 4, 2}, 1));
  EXPECT_EQ(hovered_.size(), 2u);
}

TEST_F(HoverTest, CheckerHoverUsesTheCheckerTest) {
  EXPECT_FALSE(dst_.DrawCheckerWithHover(&widget_, 0, 0, 0, 0, src_));  // x + y even
  // An even x + y counts as see-through in PixelIsChecker, so only odd positions can be hit, and
  // then only where the source does not hold its key colour.
  EXPECT_TRUE(dst_.DrawCheckerWithHover(&widget_, 0, 1, 0, 0, src_));
  EXPECT_FALSE(dst_.DrawCheckerWithHover(&widget_, 1, 0, 0, 0, src_));  // pixel 0
  EXPECT_EQ(hovered_.size(), 1u);
}

class PictureEntryTest : public ::testing::Test {
 protected:
  // Writes p.mrg anew and reopens it in the same slot. The returned reference stands for archive_,
  // so after another call it refers to the new archive, and indices looked up earlier no longer
  // apply.
  Tqe_MrgFile& Archive(const std::vector<test::MrgEntrySpec>& entries) {
    scope_.dir().Write("p.mrg", test::BuildMrgArchive(entries));
    archive_.emplace("p.mrg");
    return *archive_;
  }

  test::ResourceScope scope_;
  const std::vector<std::string>& errors_ = scope_.errors();
  std::optional<Tqe_MrgFile> archive_;
};

TEST_F(PictureEntryTest, PlainPictures) {
  const std::vector<std::uint16_t> pixels = {1, 2, 3, 0xFFFF, 0x8000, 6};
  Bytes oversize = test::PlainPictureEntry(3, 2, pixels);
  Bytes huge = test::PlainPictureEntry(100000, 100000, {});
  // The product of the two sides is 6, just as many pixels as the entry carries, so only a check
  // of each side can refuse it.
  Bytes negative = test::PlainPictureEntry(-3, -2, pixels);
  // 0x40000000 * 4 is 2^32, which would wrap to 0 in 32 bits and pass for an empty picture.
  Bytes overflow = test::PlainPictureEntry(0x40000000, 4, pixels);
  Tqe_MrgFile& mrg = Archive({{"good", test::PlainPictureEntry(3, 2, pixels)},
                              {"short", test::PlainPictureEntry(3, 2, pixels).substr(0, 19)},
                              {"huge", huge},
                              {"negative", negative},
                              {"overflow", overflow},
                              {"header", "\x03\x00"},
                              {"empty", test::PlainPictureEntry(0, 0, {})}});
  Tqe_PlainPic pic;
  // Set before loading to show that a load replaces the size and the pixels but keeps the key
  // settings.
  pic.SetKeyMask(1);
  pic.SetKeyColour(7);
  ASSERT_TRUE(pic.LoadFromMrg(mrg, mrg.MrgIndexOf("good")));
  EXPECT_EQ(pic.Width(), 3);
  EXPECT_EQ(pic.Height(), 2);
  EXPECT_EQ(pic.Pitch(), 6);
  EXPECT_EQ(PixelsOf(pic), pixels);
  EXPECT_EQ(pic.KeyColour(), 7);
  // Loading again reuses the pixels of the same size.
  const std::uint16_t* before = pic.Pixels();
  ASSERT_TRUE(pic.LoadFromMrg(mrg, mrg.MrgIndexOf("good")));
  EXPECT_EQ(pic.Pixels(), before);

  for (const char* name : {"short", "huge", "negative", "overflow", "header"}) {
    // A failed load must also drop the good picture loaded before it, so that stale pixels are not
    // drawn under the new name.
    EXPECT_FALSE(pic.LoadFromMrg(mrg, mrg.MrgIndexOf(name))) << name;
    EXPECT_EQ(pic.Width(), 0) << name;
    EXPECT_FALSE(pic.Allocated()) << name;
  }
  EXPECT_FALSE(pic.LoadFromMrg(mrg, -1));
  // Five damaged entries and the index -1.
  EXPECT_EQ(errors_.size(), 6u);
  // Logged once per entry, however often it is drawn.
  EXPECT_FALSE(pic.LoadFromMrg(mrg, mrg.MrgIndexOf("short")));
  EXPECT_EQ(errors_.size(), 6u);
  // An empty picture is a valid result: it counts as allocated, which sets it apart from a failed
  // load that also has width 0.
  EXPECT_TRUE(pic.LoadFromMrg(mrg, mrg.MrgIndexOf("empty")));
  EXPECT_TRUE(pic.Allocated());
}

TEST_F(PictureEntryTest, PalettePictures) {
  test::PalettePicture doc;
  doc.width = 5;
  doc.height = 1;
  doc.kept1 = 11;
  doc.kept2 = -12;
  doc.palette.assign(8, 0);
  doc.palette[1] = 0x1111;
  doc.palette[2] = 0x2222;
  doc.palette[7] = 0x7777;
  // A count of 3 repeats index 7 three times; a count of 0 means that the rest of the row, here
  // indices 1 and 2, follows as single bytes. The length is passed because the data contains a
  // zero byte, which would end a plain C string.
  doc.packedRows = Bytes("\x03\x07\x00\x01\x02", 5);

  test::PalettePicture wide;
  wide.width = 300;
  wide.height = 3;
  wide.palette = {0, 0xF800, 0x07E0, 0x001F};
  std::vector<std::uint8_t> indices(900);
  // Row 0 is 300 equal pixels, more than a one-byte count can cover in one run. The value changes
  // at index 400, in the middle of row 1, which makes a slip in the row arithmetic visible.
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>(i < 400 ? 1 : (i % 7 == 0 ? 3 : 2));
  wide.packedRows = test::PackPaletteRows(indices, 300, 3);

  // Copies the good document, changes one thing and packs it again, so each refusal below can be
  // put down to that single change.
  auto damaged = [&](auto change) {
    test::PalettePicture p = doc;
    change(p);
    return test::PalettePictureEntry(p);
  };
  Tqe_MrgFile& mrg = Archive({
      {"doc", test::PalettePictureEntry(doc)},
      {"wide", test::PalettePictureEntry(wide)},
      {"run past row", damaged([](auto& p) { p.packedRows = Bytes("\x06\x07", 2); })},
      {"rows short", damaged([](auto& p) { p.packedRows = Bytes("\x03\x07\x00\x01", 4); })},
      {"long palette", damaged([](auto& p) { p.palette.assign(257, 1); })},
      {"too many pixels", damaged([](auto& p) { p.width = 10000; p.height = 10000; })},
      {"cut", test::PalettePictureEntry(doc).substr(0, 30)},
  });
  Tqe_Mem8bit pic;
  const std::int32_t entry = mrg.MrgIndexOf("doc");
  mrg.MrgSeek(entry, 0);
  ASSERT_TRUE(pic.LoadFromMrg(mrg, entry));
  EXPECT_EQ(PixelsOf(pic), (std::vector<std::uint16_t>{0x7777, 0x7777, 0x7777, 0x1111, 0x2222}));
  EXPECT_EQ(pic.KeptValue1(), 11);
  EXPECT_EQ(pic.KeptValue2(), -12);

  const std::int32_t w = mrg.MrgIndexOf("wide");
  mrg.MrgSeek(w, 0);
  ASSERT_TRUE(pic.LoadFromMrg(mrg, w));
  EXPECT_EQ(pic.Pixel(0, 0), 0xF800);
  // Index 300 + 99 = 399 is the last pixel of the first colour; the next, 400, is not a multiple
  // of 7 and takes palette entry 2.
  EXPECT_EQ(pic.Pixel(99, 1), 0xF800);
  EXPECT_EQ(pic.Pixel(100, 1), 0x07E0);
  EXPECT_EQ(pic.Pixel(9, 2), 0x001F);  // index 609 = 7 x 87

  for (const char* name : {"run past row", "rows short", "long palette", "too many pixels", "cut"}) {
    const std::int32_t e = mrg.MrgIndexOf(name);
    mrg.MrgSeek(e, 0);
    EXPECT_FALSE(pic.LoadFromMrg(mrg, e)) << name;
    EXPECT_EQ(pic.Width(), 0) << name;
  }
  // One for each damaged entry; the two good loads logged nothing.
  EXPECT_EQ(errors_.size(), 5u);
}

// Header sizes from outside, at the edges of what a 32-bit side can hold: every kind of picture
// checks the sides before it multiplies them, and refuses what it does not make.
TEST_F(PictureEntryTest, HeaderSizesAreCheckedBeforeTheyAreMultiplied) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t width, height;
    std::optional<std::int64_t> bytes;
  };
  // Two negative sides can look valid once multiplied: -1 x -1 gives 1, and kMin x kMin is 2^62
  // pixels, or 2^63 bytes, one more than a signed 64-bit value holds. The cases built on
  // kMaxPictureSide separate the limit on a side from the limit on the area, with 2048 rows
  // landing exactly on the latter.
  const Case cases[] = {
      {kMin, kMin, std::nullopt},  // the product overflows even in 64 bits
      {kMin, 1, std::nullopt},
      {1, kMin, std::nullopt},
      {kMax, kMax, std::nullopt},
      {kMax, 2, std::nullopt},
      {-1, -1, std::nullopt},
      {kMaxPictureSide + 1, 1, std::nullopt},
      {kMaxPictureSide, kMaxPictureSide, std::nullopt},
      {kMaxPictureSide, 2048, 2 * kMaxPicturePixels},
      {3, 2, 12},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(PictureBytes(c.width, c.height), c.bytes);
    if (c.bytes && *c.bytes > 12) continue;  // the loads below only see small pictures through
    test::PalettePicture palette;
    palette.width = c.width;
    palette.height = c.height;
    palette.palette = {0, 1};
    palette.packedRows = Bytes("\x03\x01\x00\x01\x01\x01", 6);
    // The pixel data is the same for every case and fits 3x2. The 0x0 case therefore has bytes
    // left over, which must not make it fail.
    Tqe_MrgFile& mrg = Archive({{"plain", test::PlainPictureEntry(c.width, c.height, std::vector<std::uint16_t>(6, 5))},
                                {"palette", test::PalettePictureEntry(palette)}});
    Tqe_PlainPic plain;
    EXPECT_EQ(plain.LoadFromMrg(mrg, mrg.MrgIndexOf("plain")), c.bytes.has_value());
    // A refused picture must have size 0, which matches the fallback of 0. The 2LL makes the
    // product 64 bits wide from the start.
    EXPECT_EQ(2LL * plain.Width() * plain.Height(), c.bytes.value_or(0));
    Tqe_Mem8bit indexed;
    EXPECT_EQ(indexed.LoadFromMrg(mrg, mrg.MrgIndexOf("palette")), c.bytes.has_value());
    EXPECT_EQ(indexed.Allocated(), c.bytes.has_value());
  }
}

TEST(Mem8bit, UnpackRows) {
  std::vector<std::uint8_t> out(6, 0xEE);
  // Row 0 is a run of two 9s, then a 0 that takes the rest of the row, one pixel, as it stands.
  // Row 1 is a run of one 5 and a run of two 6s. Runs start afresh on each row.
  const std::vector<std::uint8_t> two = {2, 9, 0, 4, 1, 5, 2, 6};
  EXPECT_TRUE(Tqe_Mem8bit::UnpackRows(two, 3, 2, out));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 9, 4, 5, 6, 6}));
  EXPECT_FALSE(Tqe_Mem8bit::UnpackRows(two, 3, 3, out));  // the output is too small
  const std::vector<std::uint8_t> literalShort = {0, 1, 2};
  // After the 0, a row of width 3 needs three single bytes and only two are left.
  EXPECT_FALSE(Tqe_Mem8bit::UnpackRows(literalShort, 3, 1, out));
}

// New pixels start at 0 however the storage came: a fresh block (taken zeroed, not cleared), a
// size grown again within the room a smaller size left, or a larger block.
struct ZeroedPixelsSurface : Tqe_MemSur {
  using Tqe_MemSur::Allocate;
  using Tqe_MemSur::Reshape;
  using Tqe_MemSur::ReservePixels;
  bool AllZero() const { return std::all_of(Pixels(), Pixels() + Width() * Height(), [](std::uint16_t p) { return p == 0; }); }
};

TEST(MemSur, NewPixelsStartAtZero) {
  ZeroedPixelsSurface surface;
  surface.Allocate(300, 300);
  EXPECT_TRUE(surface.AllZero());
  std::fill(surface.Pixels(), surface.Pixels() + 300 * 300, std::uint16_t{0xF81F});
  // Allocating the same size again must clear what was written, unlike Reshape below, which keeps
  // it.
  surface.Allocate(300, 300);
  EXPECT_TRUE(surface.AllZero());

  ZeroedPixelsSurface frames;
  frames.ReservePixels(400 * 400);
  frames.Reshape(400, 400);
  EXPECT_TRUE(frames.AllZero());
  std::fill(frames.Pixels(), frames.Pixels() + 400 * 400, std::uint16_t{7});
  frames.Reshape(10, 10);  // a smaller frame keeps its pixels
  // Pixels are kept by their place in storage, not by coordinates: the 10x10 frame is the first
  // 100 pixels, and (9, 9) is number 99.
  EXPECT_EQ(frames.Pixel(9, 9), 7);
  frames.Reshape(400, 400);  // grown within the room: the pixels past the small frame are new
  EXPECT_EQ(frames.Pixel(0, 0), 7);
  EXPECT_EQ(frames.Pixel(399, 399), 0);
  // Number 100 is the first pixel past the small frame. It held 7 before the shrink, so growing
  // has to clear it even though the storage is the same.
  EXPECT_EQ(frames.Pixels()[100], 0);
  frames.Reshape(1000, 1000);  // past the room: a larger block, the kept pixels copied
  EXPECT_EQ(frames.Pixel(0, 0), 7);
  EXPECT_EQ(frames.Pixels()[999 * 1000 + 999], 0);
}

TEST(ScreenPictures, LiveBetweenCreateAndDestroy) {
  // The pictures are shared by the whole process, so the test first drops any that exist already.
  DestroyScreenPictures();
  EXPECT_FALSE(ScreenPicturesExist());
  EXPECT_THROW(ScreenPic(), GameError);
  CreateScreenPictures();
  EXPECT_EQ(ScreenPic().Width(), 800);
  EXPECT_EQ(ScreenPic2().Height(), 600);
  DestroyScreenPictures();
  EXPECT_THROW(ScreenPic2(), GameError);
}

// The frame's owed clear is paid by whoever takes the world picture first; the ground, which
// covers the top rows, pays only for the rows below them; a second take pays nothing.
TEST(ScreenPictures, TheOwedClearIsPaidOnceByTheFirstTake) {
  CreateScreenPictures();
  struct Case {
    std::int32_t covered;
    std::int32_t firstCleared;
  };
  for (const Case& c : {Case{0, 0}, Case{577, 577}, Case{624, 600}, Case{-5, 0}}) {
    std::fill_n(ScreenPic().Pixels(), 800 * 600, std::uint16_t{0x1234});
    // Owed only after the marker fill, because taking the picture through ScreenPic() for that
    // fill would itself pay a clear.
    OweScreenClear();
    Tqe_PlainPic& screen = ScreenPicUnder(c.covered);
    // Rows 576 and 577 lie on either side of the boundary for 577 covered rows. The case 624 is
    // cut to the height of 600, so nothing is cleared, and -5 counts as 0.
    for (std::int32_t y : {0, 300, 576, 577, 599}) {
      const std::uint16_t expected = y < c.firstCleared ? 0x1234 : 0;
      EXPECT_EQ(screen.Pixel(0, y), expected) << c.covered << " row " << y;
      EXPECT_EQ(screen.Pixel(799, y), expected) << c.covered << " row " << y;
    }
    screen.Pixel(5, 599) = 0x0F0F;
    EXPECT_EQ(ScreenPic().Pixel(5, 599), 0x0F0F);  // paid already
  }
  // A clear owed before the pictures were made again is not paid over the new ones.
  OweScreenClear();
  DestroyScreenPictures();
  CreateScreenPictures();
  ScreenPic().Pixel(0, 0) = 7;
  EXPECT_EQ(ScreenPic().Pixel(0, 0), 7);
  DestroyScreenPictures();
}

// The light picture keeps a fill only while nothing took it for writing: each case's step
// before the same fill again must leave the picture holding that fill.
TEST(ScreenPictures, AKeptLightFillGivesWayToWritersAndOtherFills) {
  CreateScreenPictures();
  const LightFill plain{40, false};
  // Draws the fill into a fresh picture and compares it with the light picture as a whole. It
  // reads through LightPicture(), since taking ScreenPic2() counts as writing and would itself end
  // the kept fill.
  const auto holds = [](LightFill fill) {
    Tqe_PlainPic expected;
    expected.SetSize(800, 600);
    FillLight(expected, fill);
    return std::equal(expected.Pixels(), expected.Pixels() + 800 * 600, LightPicture().Pixels());
  };
  struct Case {
    const char* step;
    LightFill next;
    void (*between)();
  };
  for (const Case& c : {
           Case{"nothing", plain, [] {}},
           Case{"a lamp merged through ScreenPic2", plain, [] { ScreenPic2().Pixel(400, 300) = 90; }},
           Case{"another level", LightFill{72, false}, [] {}},
           Case{"the dithered form", LightFill{40, true}, [] {}},
           Case{"the pictures made again", plain,
                [] {
                  // New pictures do not hold the old fill, so the memory of it has to go with the
                  // old ones; otherwise the next identical fill would be skipped.
                  DestroyScreenPictures();
                  CreateScreenPictures();
                }},
       }) {
    FillLightPicture(plain);
    ASSERT_TRUE(holds(plain)) << c.step;
    c.between();
    // This fill may be skipped only in the "nothing" case. In the others a wrongly kept fill would
    // show as a stray lamp pixel, the old level, the undithered form or unfilled pixels.
    FillLightPicture(c.next);
    EXPECT_TRUE(holds(c.next)) << c.step;
  }
  Tqe_PlainPic small;
  small.SetSize(800, 599);
  // One row short of 800x600 is already refused.
  EXPECT_THROW(FillLight(small, plain), GameError);
  DestroyScreenPictures();
}

TEST(ScriptSetting, SimplifiedMode) {
  // With false as argument the stored type decides, 0 meaning simplified. With true the locale
  // decides, as zh_TW below gives false while the type is still 0.
  SetChineseType(1);
  EXPECT_FALSE(IsSimplifiedMode(false));
  SetChineseType(0);
  EXPECT_TRUE(IsSimplifiedMode(false));
  const char* saved = std::getenv("LC_ALL");
  // Copied because the pointer from getenv may no longer be valid after setenv.
  const std::string keep = saved ? saved : "";
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_TRUE(IsSimplifiedMode(true));
  setenv("LC_ALL", "zh_TW.UTF-8", 1);
  EXPECT_FALSE(IsSimplifiedMode(true));
  setenv("LC_ALL", "C.UTF-8", 1);  // typed text arrives as GBK here too
  EXPECT_TRUE(IsSimplifiedMode(true));
  // An unset variable is not the same as an empty one, so it is removed again if it was not there
  // before.
  if (saved) setenv("LC_ALL", keep.c_str(), 1); else unsetenv("LC_ALL");
}

}  // namespace
}  // namespace xv
