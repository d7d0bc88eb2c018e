#include "make_sample_data/sample_map_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "make_sample_data/picture.h"
#include "make_sample_data/sample_tables.h"
#include "support/world/tile_map_art.h"

namespace xv::sample {
namespace {

using Samples = std::array<std::uint8_t, 4>;

// A repeatable speckle in 0..255 for a pixel and a seed.
int Noise(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

std::uint8_t Clamp(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// A ground colour with speckles of `spread` around it; the pattern repeats with the texture.
test::JpegPixelFn Speckled(int r, int g, int b, int spread, int seed) {
  return [=](int x, int y) {
    const int n = (Noise(x / 2, y / 2, seed) - 128) * spread / 128;
    return Samples{Clamp(r + n), Clamp(g + n), Clamp(b + n / 2), 0};
  };
}

// Water: blue with wave stripes shifted by the phase.
test::JpegPixelFn Waves(int phase) {
  return [=](int x, int y) {
    const double wave = std::sin((x + 16 * phase) * 0.13 + std::sin(y * 0.09) * 2.0) * std::sin(y * 0.21 + phase);
    const int light = static_cast<int>(wave * 28);
    return Samples{Clamp(30 + light / 2), Clamp(90 + light), Clamp(170 + light), 0};
  };
}

// Palette pictures: index 0 is the key colour.
const std::vector<std::uint16_t> kMaskPalette = {0x0000, 0xFFFF};

// The transition masks: two styles of eight directions; white where the neighbour's ground
// shows, growing from the side or corner that faces the neighbour, with a ragged edge.
Bytes TransitionMasks() {
  constexpr int kStyles = 2;
  return test::PaletteOverlayEntry(48 * kStyles, 48 * 8, kMaskPalette, [](int x, int y) -> std::uint8_t {
    const int style = x / 48, direction = y / 48;
    const int px = x % 48, py = y % 48;
    const int reach = (style == 0 ? 14 : 22) + (Noise(px / 3, py / 3, direction) % 7) - 3;
    // Distance into the tile from the neighbour's side (direction 0 lies lower right).
    static constexpr int kSide[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    const int sx = kSide[direction][0], sy = kSide[direction][1];
    const int dx = sx > 0 ? 47 - px : px;
    const int dy = sy > 0 ? 47 - py : py;
    int d = 0;
    if (sx != 0 && sy != 0)
      d = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    else
      d = sx != 0 ? dx : dy;
    return d < reach ? 1 : 0;
  });
}

// The coast picture: sandy shores of coast codes 4 (a bay reaching right and down) and 7 (one
// reaching left), the rest of the picture empty.
Bytes CoastPicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({222, 200, 140}), ToRgb565({190, 160, 100}),
                                              ToRgb565({240, 240, 230})};
  return test::PaletteOverlayEntry(432, 288, palette, [](int x, int y) -> std::uint8_t {
    if (x >= 144) return 0;
    const int py = y % 144;
    // A shore curve from the piece's top-left: sand beyond radius 90, foam on its inner rim.
    const int cx = y < 144 ? 0 : 144;
    const double r = std::hypot(x - cx, py);
    if (r < 84 || r > 150) return 0;
    if (r < 90) return 3;
    return Noise(x, y, 7) < 60 ? 2 : 1;
  });
}

// The mountain picture: one tall peak (code 4, 144 x 240) with a snowy top.
Bytes MountainPicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({120, 104, 90}), ToRgb565({90, 78, 66}),
                                              ToRgb565({245, 245, 250}), ToRgb565({150, 134, 118})};
  return test::PaletteOverlayEntry(144, 240, palette, [](int x, int y) -> std::uint8_t {
    const int half = (y * 72) / 230;  // half width of the peak at this height
    if (y > 230 || x < 72 - half || x > 72 + half) return 0;
    if (y < 60) return 3;
    if (x < 72) return Noise(x / 4, y / 4, 3) < 90 ? 4 : 1;
    return 2;
  });
}

Bytes TreePicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({40, 110, 45}), ToRgb565({25, 80, 30}),
                                              ToRgb565({100, 70, 40})};
  return test::PaletteOverlayEntry(96, 144, palette, [](int x, int y) -> std::uint8_t {
    if (y >= 100 && x >= 42 && x < 54) return 3;  // trunk
    const double r = std::hypot(x - 48, y - 56);
    if (r > 44) return 0;
    return Noise(x / 3, y / 3, 11) < 80 ? 2 : 1;
  });
}

// A grey rock with veins of ore.
Bytes OrePicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({120, 116, 110}), ToRgb565({80, 76, 72}),
                                              ToRgb565({200, 150, 60})};
  return test::PaletteOverlayEntry(48, 48, palette, [](int x, int y) -> std::uint8_t {
    const double r = std::hypot((x - 24) / 1.2, y - 30);
    if (r > 18) return 0;
    if ((x + 2 * y) % 11 == 0) return 3;
    return Noise(x / 3, y / 3, 17) < 90 ? 2 : 1;
  });
}

// A windmill of three frames stacked top to bottom, its sails turned in each.
Bytes MillPicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({200, 190, 170}), ToRgb565({150, 60, 40}),
                                              ToRgb565({240, 240, 240})};
  return test::PaletteOverlayEntry(96, 288, palette, [](int x, int y) -> std::uint8_t {
    const int frame = y / 96, py = y % 96;
    if (x >= 36 && x < 60 && py >= 48) return 1;           // tower
    if (x >= 34 && x < 62 && py >= 40 && py < 48) return 2;  // roof
    const double angle = std::atan2(py - 40, x - 48) + frame * 0.52;
    const double r = std::hypot(x - 48, py - 40);
    if (r < 40 && std::fabs(std::sin(2 * angle)) < 0.18) return 3;
    return 0;
  });
}

Bytes FlowersPicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({230, 80, 90}), ToRgb565({250, 220, 60})};
  return test::PaletteOverlayEntry(48, 48, palette, [](int x, int y) -> std::uint8_t {
    const int n = Noise(x / 4, y / 4, 5);
    return n < 40 ? 1 : n > 235 ? 2 : 0;
  });
}

Bytes CloudPicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({235, 235, 240})};
  return test::PaletteOverlayEntry(144, 48, palette, [](int x, int y) -> std::uint8_t {
    const bool inside = std::hypot((x - 72) / 2.0, y - 28) < 22 || std::hypot(x - 50, y - 20) < 14;
    return inside && (x + y) % 2 == 0 ? 1 : 0;
  });
}

Bytes BirdPicture() {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({30, 30, 30})};
  return test::PaletteOverlayEntry(48, 24, palette, [](int x, int y) -> std::uint8_t {
    const int wing = std::abs(x - 24) / 2;
    return y >= 6 + wing / 2 && y < 9 + wing / 2 && x > 4 && x < 44 ? 1 : 0;
  });
}

}  // namespace

Bytes PortalRingPicture(int width, int height) {
  const std::vector<std::uint16_t> palette = {0x0000, ToRgb565({255, 244, 170}), ToRgb565({240, 196, 80}),
                                              ToRgb565({170, 220, 255})};
  return test::PaletteOverlayEntry(width, height, palette, [=](int x, int y) -> std::uint8_t {
    // Distance from the centre in radii of the ellipse that fills the picture.
    const double u = (x + 0.5 - width / 2.0) / (width / 2.0), v = (y + 0.5 - height / 2.0) / (height / 2.0);
    const double r = std::sqrt(u * u + v * v);
    if (r > 1.0) return 0;
    if (r > 0.84) return 2;
    if (r > 0.70) return 1;
    if (r > 0.40 && r < 0.48) return 3;
    return 0;
  });
}

void WriteSampleMapArt(const std::filesystem::path& root) {
  const auto pic = root / "pic";
  WriteDataFile(pic / "Vex_J5.mrg",
                test::BuildMrgArchive({{"Grass1", test::GroundTextureEntry(Speckled(70, 140, 60, 28, 1))},
                                       {"Road1", test::GroundTextureEntry(Speckled(150, 120, 80, 24, 2))},
                                       {"Snow1", test::GroundTextureEntry(Speckled(228, 232, 240, 12, 3))},
                                       {"Water1", test::GroundTextureEntry(Waves(0))},
                                       {"Water2", test::GroundTextureEntry(Waves(1))},
                                       {"Water3", test::GroundTextureEntry(Waves(2))},
                                       // The same waves under the names the sea maps (98..) give them.
                                       {"water7", test::GroundTextureEntry(Waves(0))},
                                       {"water8", test::GroundTextureEntry(Waves(1))},
                                       {"water9", test::GroundTextureEntry(Waves(2))}}));
  WriteDataFile(pic / "Vex_J.mrg",
                test::BuildMrgArchive({{"Dirt1", test::GroundTextureEntry(Speckled(110, 85, 60, 20, 4))}}));
  WriteDataFile(pic / "Vex_Com5.mrg", test::BuildMrgArchive({{"Mask3", TransitionMasks()}}));
  WriteDataFile(pic / "Vex_Com.mrg", test::BuildMrgArchive({{"Coast", CoastPicture()},
                                                            {"Mt1", MountainPicture()},
                                                            {"Tree", TreePicture()},
                                                            {"Mill", MillPicture()},
                                                            {"Flowers", FlowersPicture()},
                                                            {"Ring", PortalRingPicture(48, 48)},
                                                            {"Cloud", CloudPicture()},
                                                            {"Bird", BirdPicture()},
                                                            {"Ore", OrePicture()}}));
  test::CatalogueBuilder catalogue;
  catalogue.Add({kSampleTree, "Tree.bmp", 96, 144, 24, 96})
      .Add({kSampleMill, "Mill.bmp", 96, 96, 24, 48, 3, 4})
      .Add({kSampleFlowers, "Flowers.bmp", 48, 48, 0, 0})
      .Add({kSamplePortalRing, "Ring.bmp", 48, 48, 0, 0})
      .Add({kSampleCloud, "Cloud.bmp", 144, 48, 48, 0})
      .Add({kSampleBird, "Bird.bmp", 48, 24, 0, 0})
      .Add({kSampleOre, "Ore.bmp", 48, 48, 0, 0});
  WriteDataFile(pic / "Comt2.Pos", catalogue.Index());
  WriteDataFile(pic / "S02.pak", catalogue.Records());
}

}  // namespace xv::sample
