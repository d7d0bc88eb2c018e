#include "make_sample_data/sample_maps.h"

#include <string>

#include "make_sample_data/sample_tables.h"
#include "support/resources/picture_writer.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"

namespace xv::sample {
namespace {

// Ground codes of the sample: grass, with a patch of a second ground and water.
constexpr std::uint8_t kGrass = 1;
constexpr std::uint8_t kDirt = 2;
constexpr std::uint8_t kWater = 3;

// A palette picture of `frames` frames stacked vertically, each a filled block with a darker
// frame-numbered band, so that the animation shows.
Bytes BlockPicture(int width, int height, int frames, std::uint16_t fill, std::uint16_t band) {
  test::PalettePicture p;
  p.width = width;
  p.height = height * frames;
  p.palette = {0, fill, band};
  std::vector<std::uint8_t> indices;
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        const bool inBand = y >= height / 4 + f * 2 && y < height / 4 + f * 2 + 3;
        indices.push_back(static_cast<std::uint8_t>(edge ? 0 : (inBand ? 2 : 1)));
      }
  p.packedRows = test::PackPaletteRows(indices, p.width, p.height);
  return test::PalettePictureEntry(p);
}

test::PictureSceneElement SceneElement(std::string name, std::uint16_t x, std::uint16_t y, std::uint16_t w,
                                       std::uint16_t h, std::int16_t depthRow) {
  test::PictureSceneElement e;
  e.name = std::move(name);
  e.x = x;
  e.y = y;
  e.frameWidth = w;
  e.frameHeight = h;
  e.depthRow = depthRow;
  return e;
}

void WriteSamplePictureScene(const std::filesystem::path& root) {
  test::PictureSceneBuilder scene(std::to_string(kSamplePictureSceneId), kSamplePictureSceneCols * 20,
                                  kSamplePictureSceneRows * 20, kSamplePictureSceneRows, kSamplePictureSceneCols);
  for (int c = 0; c < kSamplePictureSceneCols; ++c) scene.Block(0, c).Block(kSamplePictureSceneRows - 1, c);
  for (int r = 0; r < kSamplePictureSceneRows; ++r) scene.Block(r, 0).Block(r, kSamplePictureSceneCols - 1);
  // Ground decoration, four posts among the characters, a lamp that flickers, a banner on top.
  scene.Element(2, SceneElement("yard", 100, 80, 600, 440, 0));
  for (int i = 0; i < 4; ++i) {
    const auto x = static_cast<std::uint16_t>(160 + i * 140);
    scene.Element(3, SceneElement("post", x, 180, 40, 80, 12));
    scene.Block(12, x / 20).Block(12, x / 20 + 1);
  }
  test::PictureSceneElement lamp = SceneElement("lamp", 560, 360, 32, 48, 20);
  lamp.kind = 1;
  lamp.frameCount = 3;
  lamp.interval = 300;
  scene.Element(3, lamp);
  scene.Element(5, SceneElement("banner", 300, 20, 200, 40, 0));
  WriteDataFile(root / "dat" / "WSG.dat",
                test::BuildMrgArchive({{std::to_string(kSamplePictureSceneId), scene.Record()}}));
  WriteDataFile(root / "pic" / "ScenePic.mrg",
                test::BuildMrgArchive({{"banner", BlockPicture(200, 40, 1, 0xA145, 0xF7BE)},
                                       {"lamp", BlockPicture(32, 48, 3, 0xFE60, 0xF800)},
                                       {"post", BlockPicture(40, 80, 1, 0x8A22, 0x5140)},
                                       {"yard", BlockPicture(600, 440, 1, 0x7BCF, 0x6B4D)}}));
}

}  // namespace

void WriteSampleMaps(const std::filesystem::path& root) {
  test::TileMapBuilder map(kSampleMapWidth, kSampleMapHeight);
  for (int x = 0; x < kSampleMapWidth; ++x) {
    for (int y = 0; y < kSampleMapHeight; ++y) {
      std::uint8_t ground = kGrass;
      if (x >= 8 && x < 14 && y >= 6 && y < 10) ground = kWater;
      if (x >= 28 && x < 34 && y >= 20 && y < 25) ground = kDirt;
      map.Cell(x, y, {ground, 0, 0, 0, 0});
    }
  }
  // The border of sub-cells, the pond and the hut are blocked.
  for (int sx = 0; sx < 3 * kSampleMapWidth; ++sx) map.Block(sx, 0).Block(sx, 3 * kSampleMapHeight - 1);
  for (int sy = 0; sy < 3 * kSampleMapHeight; ++sy) map.Block(0, sy).Block(3 * kSampleMapWidth - 1, sy);
  for (int sx = 3 * 8; sx < 3 * 14; ++sx)
    for (int sy = 3 * 6; sy < 3 * 10; ++sy) map.Block(sx, sy);
  for (int sx = 3 * 30; sx < 3 * 32; ++sx)
    for (int sy = 3 * 21; sy < 3 * 23; ++sy) map.Block(sx, sy);
  map.LayerEntry(1, 1, 30, 22);
  WriteDataFile(root / "pic" / "MapMrg5.mrg",
                test::BuildMrgArchive({{std::to_string(kSampleMapId), map.Packed()}}));
  WriteSamplePictureScene(root);
}

}  // namespace xv::sample
