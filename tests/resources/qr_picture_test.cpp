// The QR picture stream: its header, the margin and module size, and the dark modules where the
// symbol has them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "resources/qr_picture.h"

namespace xv {
namespace {

std::uint32_t U32At(const Bytes& b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
         static_cast<std::uint8_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t PixelAt(const Bytes& b, std::uint32_t side, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = 12 + 2 * (static_cast<std::size_t>(y) * side + x);
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

TEST(QrPicture, TwentyOneModulesWithMargin2AndModule4Make100By100) {
  std::vector<std::uint8_t> modules(21 * 21, 0);
  modules[0] = 1;             // top-left module dark
  modules[20 * 21 + 20] = 3;  // bottom-right, other bits ignored
  modules[1] = 2;             // bit 0 clear: light
  const Bytes picture = QrModulesToPicture(modules.data(), 21, {2, 4});
  EXPECT_EQ(U32At(picture, 0), 100u);
  EXPECT_EQ(U32At(picture, 4), 100u);
  EXPECT_EQ(U32At(picture, 8), 20000u);
  ASSERT_EQ(picture.size(), 12u + 20000u);
  EXPECT_EQ(PixelAt(picture, 100, 7, 7), 0xFFFF);  // the margin
  EXPECT_EQ(PixelAt(picture, 100, 8, 8), 0);       // module (0, 0): pixels 8..11
  EXPECT_EQ(PixelAt(picture, 100, 11, 11), 0);
  EXPECT_EQ(PixelAt(picture, 100, 12, 8), 0xFFFF);  // module (1, 0)
  EXPECT_EQ(PixelAt(picture, 100, 91, 91), 0);      // module (20, 20): pixels 88..91
  EXPECT_EQ(PixelAt(picture, 100, 92, 92), 0xFFFF);
}

TEST(QrPicture, AnAddressIsEncodedAndAnEmptyOneIsNot) {
  EXPECT_FALSE(EncodeQrPicture("").has_value());
  const auto picture = EncodeQrPicture("https://qr.example.invalid/Pay/index/index/gsid/1/user/a");
  ASSERT_TRUE(picture.has_value());
  const std::uint32_t side = U32At(*picture, 0);
  // A whole number of 4-pixel modules, the symbol's finder pattern dark in the corner.
  EXPECT_EQ(side % 4, 0u);
  EXPECT_GE(side, 100u);
  EXPECT_EQ(PixelAt(*picture, side, 8, 8), 0);
  EXPECT_EQ(PixelAt(*picture, side, 0, 0), 0xFFFF);
}

}  // namespace
}  // namespace xv
