#include "make_sample_data/sample_maps.h"

#include <string>

#include "make_sample_data/sample_tables.h"
#include "support/world/tile_map_builder.h"

namespace xv::sample {
namespace {

// Ground codes of the sample: grass, with a patch of a second ground and water.
constexpr std::uint8_t kGrass = 1;
constexpr std::uint8_t kDirt = 2;
constexpr std::uint8_t kWater = 3;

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
}

}  // namespace xv::sample
