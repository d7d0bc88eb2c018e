/*
 * Checks that ShownFrame reports, as bands of a first row and a row count, what differs between
 * the picture passed in and the copy it kept from the call before. Taking the changes also updates
 * that copy, so the order of calls matters: the tests take a first whole frame, touch pixels, take
 * again and compare.
 */
#include "platform/shown_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace xv::platform {
namespace {

constexpr int kWidth = 5, kHeight = 40, kPitch = 7;  // a pitch wider than the rows, as a sub-surface has

struct Frame {
  std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(kPitch * kHeight, 0x1234);
  // Flipping every bit is sure to alter the pixel, whatever earlier touches did to it.
  void Touch(int row, int column = 0) { pixels[static_cast<std::size_t>(row * kPitch + column)] ^= 0xFFFF; }
  std::vector<RowBand> TakeFrom(ShownFrame& shown) const {
    return shown.TakeChanges(pixels.data(), kWidth, kHeight, kPitch);
  }
};

TEST(ShownFrame, TheFirstFrameWholeThenOnlyTheRowsThatChanged) {
  ShownFrame shown;
  Frame frame;
  EXPECT_EQ(frame.TakeFrom(shown), (std::vector<RowBand>{{0, kHeight}}));
  EXPECT_TRUE(frame.TakeFrom(shown).empty()) << "the same picture is not shown again";

  struct Case {
    std::vector<int> rows;
    std::vector<RowBand> bands;
  };
  const Case cases[] = {
      {{3}, {{3, 1}}},
      {{0, 39}, {{0, 1}, {39, 1}}},
      {{10, 12, 17}, {{10, 8}}},           // gaps under the joining distance make one band
      {{10, 11 + ShownFrame::kJoinGap}, {{10, 1}, {11 + ShownFrame::kJoinGap, 1}}},  // that many rows between: two
  };
  for (const Case& c : cases) {
    // The last column inside the width is touched, so a comparison that stopped short of the row's
    // end would miss it.
    for (int row : c.rows) frame.Touch(row, kWidth - 1);
    EXPECT_EQ(frame.TakeFrom(shown), c.bands) << "first row " << c.rows.front();
    EXPECT_TRUE(frame.TakeFrom(shown).empty()) << "the shown copy took the change";
  }
}

TEST(ShownFrame, PixelsPastTheRowsWidthAreNotPartOfThePicture) {
  ShownFrame shown;
  Frame frame;
  frame.TakeFrom(shown);
  frame.pixels[static_cast<std::size_t>(2 * kPitch + kWidth)] ^= 1;  // in the pitch's padding
  EXPECT_TRUE(frame.TakeFrom(shown).empty());
}

TEST(ShownFrame, AForgottenWindowOrANewSizeShowsTheWholeFrame) {
  ShownFrame shown;
  Frame frame;
  frame.TakeFrom(shown);
  shown.Forget();
  EXPECT_EQ(frame.TakeFrom(shown), (std::vector<RowBand>{{0, kHeight}}));
  // The pixels are unchanged here; the new height alone makes all 20 rows count as changed.
  EXPECT_EQ(shown.TakeChanges(frame.pixels.data(), kWidth, kHeight / 2, kPitch), (std::vector<RowBand>{{0, kHeight / 2}}));
  EXPECT_TRUE(shown.TakeChanges(frame.pixels.data(), 0, kHeight, kPitch).empty()) << "an empty frame shows nothing";
}

}  // namespace
}  // namespace xv::platform
