#include "resources/ground_handle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/jpeg_decoder.h"
#include "resources/ijl_jpg_to_bmp.h"

#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

class GroundHandleTest : public ::testing::Test {
 protected:
  GroundHandleTest() {
    scope.dir().Write("Pic/SceneBG.mrg", test::BuildMrgArchive({{"field", test::SceneBackgroundJpeg(1000, 700)},
                                                                {"small", test::SceneBackgroundJpeg(200, 130, 40)}}));
    scope.dir().Write("Pic/SceneBG3.mrg", test::BuildMrgArchive({{"both", test::SceneBackgroundJpeg(128, 128, 20)}}));
    scope.dir().Write("Pic/SceneBG12.mrg", test::BuildMrgArchive({{"both", test::SceneBackgroundJpeg(128, 128, 220)},
                                                                  {"broken", Bytes("not a jpeg")}}));
    screen.SetSize(800, 600);
  }
  // The screen pixel is close to the tile's colour (JPEG is lossy; the tiles are flat).
  ::testing::AssertionResult Shows(std::int32_t x, std::int32_t y, int column, int row, std::uint8_t blue = 128) {
    const std::uint16_t p = screen.Pixel(x, y);
    const auto c = test::TileColour(column, row, blue);
    const int r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
    if (std::abs(r - c[0]) <= 12 && std::abs(g - c[1]) <= 12 && std::abs(b - c[2]) <= 12)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << r << "," << g << "," << b
                                         << ", not tile " << column << "," << row;
  }
  void Clear() {
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x) screen.Pixel(x, y) = 0;
  }

  test::ResourceScope scope;
  Tqe_PlainPic screen;
};

TEST_F(GroundHandleTest, TheTileGridOfAPictureAroundTheCamera) {
  TGroundHandle ground;
  ASSERT_TRUE(ground.FindScenePicture("FIELD"));
  EXPECT_EQ(ground.TileColumns(), 16);
  EXPECT_EQ(ground.TileRows(), 11);
  EXPECT_EQ(ground.ExtentColumns(), 14);
  EXPECT_EQ(ground.ExtentRows(), 10);
  EXPECT_EQ(ground.DrawnColumns(), 14);
  EXPECT_EQ(ground.DrawnRows(), 10);

  ground.DrawGround(100, 70, &screen);
  EXPECT_EQ(ground.CameraColumn(), 1);
  EXPECT_EQ(ground.CameraRow(), 1);
  EXPECT_EQ(ground.TilesDecoded(), 140);
  // Map tile (1, 1) is drawn at (-36, -6); (2, 1) at (28, -6); the last drawn tile is (14, 10).
  EXPECT_TRUE(Shows(0, 0, 1, 1));
  EXPECT_TRUE(Shows(27, 57, 1, 1));
  EXPECT_TRUE(Shows(28, 0, 2, 1));
  EXPECT_TRUE(Shows(29, 58, 2, 2));
  EXPECT_TRUE(Shows(14 * 64 - 100 + 2, 10 * 64 - 70 + 20, 14, 10));
}

TEST_F(GroundHandleTest, OnlyTilesComingIntoViewAreDecoded) {
  TGroundHandle ground;
  ASSERT_TRUE(ground.FindScenePicture("field"));
  ground.DrawGround(0, 0, &screen);
  EXPECT_EQ(ground.TilesDecoded(), 140);
  EXPECT_EQ(ground.DecodePasses(), 1);  // a fresh view is read in one pass
  ground.DrawGround(63, 40, &screen);  // the same cell
  EXPECT_EQ(ground.TilesDecoded(), 140);
  ground.DrawGround(64, 40, &screen);  // one column on: its 10 tiles, in one pass
  EXPECT_EQ(ground.TilesDecoded(), 150);
  EXPECT_EQ(ground.DecodePasses(), 2);
  EXPECT_TRUE(Shows(0, 10, 1, 0));
  ground.DrawGround(0, 40, &screen);  // back: the column that left is still in the cache
  EXPECT_EQ(ground.TilesDecoded(), 150);
  EXPECT_TRUE(Shows(0, 10, 0, 0));
  ground.DrawGround(0, 64, &screen);  // one row down: its 14 tiles
  EXPECT_EQ(ground.TilesDecoded(), 164);
  EXPECT_EQ(ground.DecodePasses(), 3);
  EXPECT_TRUE(Shows(0, 10, 0, 1));
  ground.SetMapSize(1000, 700);  // a new size forgets every tile
  ground.DrawGround(0, 64, &screen);
  EXPECT_EQ(ground.TilesDecoded(), 304);
}

// Tiles decoded together in one pass are the pixels of the whole picture decoded at once, for a
// fresh view, a diagonal step (a row and a column in two passes) and a jump back.
TEST_F(GroundHandleTest, TilesDecodedTogetherAreThePicturesOwnPixels) {
  constexpr int kWidth = 1100, kHeight = 760;
  const Bytes jpeg = test::MakeJpeg(kWidth, kHeight, test::JpegKind::Colour, [](int x, int y) {
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 7 ^ y * 3), static_cast<std::uint8_t>(x + 2 * y),
                                       static_cast<std::uint8_t>((x * y) >> 4), 0};
  });
  scope.dir().Write("Pic/SceneBG2.mrg", test::BuildMrgArchive({{"noise", jpeg}}));
  const std::size_t stride = TIJL_JpgToBmp::RowStride(kWidth);
  std::vector<std::uint8_t> bgr(stride * kHeight);
  std::string detail;
  ASSERT_EQ(platform::DecodeJpegRect({reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()}, 0, 0, kWidth, kHeight, bgr, stride, detail), platform::kJpegOk);
  std::vector<std::uint16_t> whole(static_cast<std::size_t>(kWidth * kHeight));
  ASSERT_TRUE(TIJL_JpgToBmp::BitmapToRgb565(bgr, kWidth, kHeight, stride, whole));

  TGroundHandle ground;
  ASSERT_TRUE(ground.FindScenePicture("noise"));
  for (const auto& [x, y] : {std::pair{30, 20}, std::pair{100, 90}, std::pair{250, 150}, std::pair{0, 0}}) {
    Clear();
    const std::int64_t passes = ground.DecodePasses();
    ground.DrawGround(x, y, &screen);
    EXPECT_LE(ground.DecodePasses() - passes, 2);  // the new rows in one pass, the new columns in another
    int wrong = 0;
    for (int sy = 0; sy < screen.Height(); ++sy)
      for (int sx = 0; sx < screen.Width(); ++sx)
        if (sx + x < kWidth && sy + y < kHeight &&
            screen.Pixel(sx, sy) != whole[static_cast<std::size_t>((sy + y) * kWidth + sx + x)])
          ++wrong;
    EXPECT_EQ(wrong, 0) << "camera " << x << "," << y;
  }
}

TEST_F(GroundHandleTest, TilesOutsideThePictureAreBlack) {
  TGroundHandle ground;
  ASSERT_TRUE(ground.FindScenePicture("small"));  // 200 x 130: 4 x 3 tiles
  EXPECT_EQ(ground.ExtentColumns(), 4);
  EXPECT_EQ(ground.ExtentRows(), 3);
  ground.DrawGround(0, 0, &screen);
  EXPECT_TRUE(Shows(10, 10, 0, 0, 40));
  EXPECT_TRUE(Shows(199, 129, 3, 2, 40));
  EXPECT_EQ(screen.Pixel(200, 10), 0);  // the rest of tile 3 lies outside the picture
  EXPECT_EQ(screen.Pixel(10, 130), 0);
  EXPECT_EQ(screen.Pixel(600, 500), 0);  // tiles 0..9 beyond the picture are black too
}

TEST_F(GroundHandleTest, NewestArchiveFirstAndAnUnknownNameKeepsThePicture) {
  TGroundHandle ground;
  ASSERT_TRUE(ground.FindScenePicture("both"));
  ground.DrawGround(0, 0, &screen);
  EXPECT_TRUE(Shows(10, 10, 0, 0, 220));
  EXPECT_FALSE(ground.FindScenePicture("nowhere"));
  EXPECT_EQ(ground.MapWidth(), 128);
  Clear();
  ground.DrawGround(0, 0, &screen);
  EXPECT_TRUE(Shows(10, 10, 0, 0, 220));
  // A damaged picture opens nothing: its tiles are black, nothing breaks.
  EXPECT_TRUE(ground.FindScenePicture("broken"));
  Clear();
  ground.DrawGround(0, 0, &screen);
  EXPECT_EQ(screen.Pixel(10, 10), 0);
}

}  // namespace
}  // namespace xv
