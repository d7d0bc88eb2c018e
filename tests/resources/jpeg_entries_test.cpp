/*
 * Checks how JPEG entries of an MRG archive are opened and how rectangles of them are decoded into
 * blue, green, red rows padded to four bytes. The fixture writes one archive of good and damaged
 * entries; OpenEntry finds an entry by name and hands it to the single decoder jpg_, and Decode
 * reads from whichever entry was opened last. Decode prefills its buffer with 0xEE, so a byte
 * still holding that value shows what the decoder left alone. Failed opens are counted through the
 * log lines that the resource scope collects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/xv_log.h"
#include "resources/bad_entry_log.h"
#include "resources/ijl_jpg_to_bmp.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

using test::JpegKind;

// Returns red, green, blue and a fourth component of 0. Nothing wraps within 64x48: red ends at 63
// * 4 = 252, green at 47 * 5 = 235, and blue stays between 81 and 191.
std::array<std::uint8_t, 4> Gradient(int x, int y) {
  return {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
          static_cast<std::uint8_t>(128 + x - y), 0};
}

class JpegEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept in a variable because the "cut" entry is the first half of these same bytes.
    const Bytes colour = test::MakeJpeg(64, 48, JpegKind::Colour, Gradient, 100);
    scope_.dir().Write("pic/j.mrg",
               test::BuildMrgArchive({
                   {"colour", colour},
                   {"narrow", test::MakeJpeg(10, 3, JpegKind::Colour, Gradient)},
                   {"grey", test::MakeJpeg(16, 8, JpegKind::Grey, [](int x, int) {
                      return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 16), 0, 0, 0};
                    })},
                   {"cmyk", test::MakeJpeg(16, 16, JpegKind::Cmyk, Gradient)},
                   {"garbage", Bytes("not a jpeg at all")},
                   {"cut", colour.substr(0, colour.size() / 2)},
               }));
    // The archive can only be opened once its file is written, hence the optional. The name is
    // given with a backslash although the file was written with a slash.
    mrg_.emplace("pic\\j.mrg");
  }
  void OpenEntry(const char* name) { jpg_.IjlOpenEntry(mrg_->MrgIndexOf(name), *mrg_); }
  std::vector<std::uint8_t> Decode(int left, int top, int right, int bottom, std::uint8_t fill = 0xEE) {
    std::vector<std::uint8_t> out(TIJL_JpgToBmp::RowStride(right - left) * (bottom - top), fill);
    jpg_.IjlDecodeRect(out, left, top, right, bottom);
    return out;
  }

  test::ResourceScope scope_;
  // Refers into scope_, so scope_ has to stay declared before it. Being first, scope_ is also
  // destroyed last, after the decoder and the archive.
  const std::vector<std::string>& errors_ = scope_.errors();
  std::optional<Tqe_MrgFile> mrg_;
  TIJL_JpgToBmp jpg_;
};

TEST_F(JpegEntryTest, ColourPictureAndItsRectangles) {
  OpenEntry("colour");
  ASSERT_TRUE(jpg_.Open());
  EXPECT_EQ(jpg_.Width(), 64);
  EXPECT_EQ(jpg_.Height(), 48);
  EXPECT_EQ(jpg_.Channels(), 3);
  const auto full = Decode(0, 0, 64, 48);
  ASSERT_EQ(full.size(), 192u * 48);  // 64 rows... of 192 bytes without padding
  // Close to the source (blue, green, red order).
  int worst = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const auto want = Gradient(x, y);
      const std::uint8_t* got = &full[static_cast<std::size_t>(y) * 192 + 3 * x];
      worst = std::max({worst, std::abs(got[0] - want[2]), std::abs(got[1] - want[1]),
                        std::abs(got[2] - want[0])});
    }
  // JPEG is lossy, so the largest difference found in any channel is bounded instead of asking for
  // equal bytes.
  EXPECT_LE(worst, 6);
  // Rectangles are the same pixels as the whole picture's.
  for (const auto& r : std::vector<std::array<int, 4>>{{0, 0, 64, 48}, {16, 8, 48, 40}, {5, 3, 37, 20}, {60, 47, 64, 48}}) {
    // Each part has its own stride and origin. For {5, 3, 37, 20} the stride is 32 * 3 = 96, and
    // part[0] must equal full[3 * 192 + 3 * 5] = full[591]. That rectangle starts inside an 8x8
    // JPEG block, while {16, 8, 48, 40} starts on a block edge.
    const auto part = Decode(r[0], r[1], r[2], r[3]);
    const std::size_t stride = TIJL_JpgToBmp::RowStride(r[2] - r[0]);
    for (int y = r[1]; y < r[3]; ++y)
      for (int x = r[0]; x < r[2]; ++x)
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(part[(y - r[1]) * stride + 3 * (x - r[0]) + c], full[y * 192 + 3 * x + c])
              << "rect " << r[0] << "," << r[1] << " pixel " << x << "," << y;
  }
  EXPECT_TRUE(jpg_.Open());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(JpegEntryTest, RowsArePaddedToFourBytes) {
  EXPECT_EQ(TIJL_JpgToBmp::RowStride(64), 192u);
  EXPECT_EQ(TIJL_JpgToBmp::RowStride(10), 32u);
  OpenEntry("narrow");
  const auto out = Decode(0, 0, 10, 3);
  ASSERT_EQ(out.size(), 96u);
  for (int row = 0; row < 3; ++row) {
    // Ten pixels take 30 bytes of the 32-byte row, so bytes 30 and 31 are padding and must not be
    // written. Byte 29 is the red of column 9, about 36, which cannot be mistaken for the fill.
    EXPECT_EQ(out[row * 32 + 30], 0xEE);
    EXPECT_EQ(out[row * 32 + 31], 0xEE);
    EXPECT_NE(out[row * 32 + 29], 0xEE);
  }
  // A rectangle reaching past the picture: what lies outside stays as it was.
  const auto past = Decode(8, 1, 12, 5);
  // The rectangle is 4 columns by 4 rows with a stride of 12, but the 10x3 picture only covers
  // columns 8 and 9 of rows 1 and 2.
  EXPECT_NE(past[0], 0xEE);
  EXPECT_EQ(past[6], 0xEE);       // column 10
  EXPECT_EQ(past[2 * 12], 0xEE);  // row 3
}

TEST_F(JpegEntryTest, GreyPicturesComeAsBgr) {
  OpenEntry("grey");
  ASSERT_TRUE(jpg_.Open());
  // Channels() reports what the entry stores, while the decoded rows hold three bytes per pixel
  // regardless, with the grey value repeated in each.
  EXPECT_EQ(jpg_.Channels(), 1);
  const auto out = Decode(0, 0, 16, 8);
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(out[3 * x], out[3 * x + 1]);
    EXPECT_EQ(out[3 * x], out[3 * x + 2]);
    EXPECT_NEAR(out[3 * x], x * 16, 4);
  }
}

TEST_F(JpegEntryTest, RefusedAndDamagedEntries) {
  for (const char* name : {"cmyk", "garbage"}) {
    OpenEntry(name);
    EXPECT_FALSE(jpg_.Open()) << name;
    const auto out = Decode(0, 0, 16, 16);
    // Decoding after a failed open must leave the whole buffer alone.
    EXPECT_EQ(out, std::vector<std::uint8_t>(out.size(), 0xEE)) << name;
  }
  // The text belongs to the last failed open, which is "garbage", the second name in the loop.
  EXPECT_NE(jpg_.ErrorText().find("(-2)"), std::string::npos);
  jpg_.IjlOpenEntry(-1, *mrg_);
  EXPECT_FALSE(jpg_.Open());
  // One error each for "cmyk", "garbage" and the index -1.
  EXPECT_EQ(errors_.size(), 3u);
  // A stream cut in half: the header opens, the pixels give what there is without a crash.
  OpenEntry("cut");
  ASSERT_TRUE(jpg_.Open());
  Decode(0, 0, 64, 48);
  // Once per entry in the log however often it fails.
  OpenEntry("cmyk");
  OpenEntry("cmyk");
  // Still three: the repeated "cmyk" adds nothing, and neither did opening and decoding "cut".
  EXPECT_EQ(errors_.size(), 3u);
}

TEST_F(JpegEntryTest, ReopeningAndTooSmallBuffers) {
  OpenEntry("narrow");
  // Opens over an entry that is still open; the size must come from the new one.
  OpenEntry("colour");
  EXPECT_EQ(jpg_.Width(), 64);
  OpenEntry("colour");
  EXPECT_TRUE(jpg_.Open());
  std::vector<std::uint8_t> small(100, 0xEE);
  // This rectangle needs 192 * 64 = 12288 bytes. With only 100 the call must write nothing at all,
  // not even the rows that would fit, and the entry stays open.
  jpg_.IjlDecodeRect(small, 0, 0, 64, 64);
  EXPECT_EQ(small, std::vector<std::uint8_t>(100, 0xEE));
  EXPECT_TRUE(jpg_.Open());
}

TEST_F(JpegEntryTest, TypicalUseIntoAPicture) {
  OpenEntry("colour");
  std::vector<std::uint8_t> rgb(64 * 48 * 3);
  // A 64-pixel row is 192 bytes with no padding, so the decoded buffer can go straight to
  // FromRgb24. With a width such as 10 the padding would shift every row after the first.
  jpg_.IjlDecodeRect(rgb, 0, 0, 64, 48);
  Tqe_PlainPic pic;
  pic.SetSize(64, 48);
  pic.FromRgb24(rgb);
  EXPECT_EQ(pic.Pixel(10, 10), Rgb565FromBgr(rgb[(10 * 64 + 10) * 3], rgb[(10 * 64 + 10) * 3 + 1],
                                             rgb[(10 * 64 + 10) * 3 + 2]));
}

TEST(JpegText, ErrorTextAndBitmaps) {
  const std::string text = TIJL_JpgToBmp::IjlErrorText(-5);
  EXPECT_EQ(text.substr(text.size() - 4), "(-5)");
  const std::vector<std::uint8_t> bitmap = {255, 255, 255, 8, 4, 8, 0, 0,  // row 0 + padding
                                            0, 0, 248, 0, 252, 0, 9, 9};
  std::vector<std::uint16_t> out(4);
  ASSERT_TRUE(TIJL_JpgToBmp::BitmapToRgb565(bitmap, 2, 2, 8, out));
  // Channels are cut to 5, 6 and 5 bits: blue 8, green 4, red 8 become 1, 1, 1, which is 0x0821.
  // The two padding bytes that end each row must not turn into pixels.
  EXPECT_EQ(out, (std::vector<std::uint16_t>{0xFFFF, 0x0821, 0xF800, 0x07E0}));
  std::vector<std::uint16_t> small(3, 7);
  EXPECT_FALSE(TIJL_JpgToBmp::BitmapToRgb565(bitmap, 2, 2, 8, small));
  // The second row's pixels end at byte 8 + 6 = 14, so 13 bytes lack the red of the last pixel.
  EXPECT_FALSE(TIJL_JpgToBmp::BitmapToRgb565(std::span(bitmap).first(13), 2, 2, 8, out));
  EXPECT_EQ(small, std::vector<std::uint16_t>(3, 7));
}

}  // namespace
}  // namespace xv
