#include "make_sample_data/sample_fort.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fixture_writers/fort_records.h"
#include "make_sample_data/sample_sea.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/tile_map_builder.h"

namespace xv::sample {
namespace {

struct Strip {
  const char* name;
  int width, height, frames;
  std::uint16_t colour;
};

// Frame n: a ring whose radius grows with n, on the key colour 0.
Bytes RingStrip(const Strip& s) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(s.width) * s.height * s.frames, 0);
  for (int f = 0; f < s.frames; ++f) {
    const int cx = s.width / 2, cy = s.height / 2;
    const int outer = std::max(3, (std::min(s.width, s.height) / 2 - 1) * (f + 2) / (s.frames + 1));
    const int inner = outer * 2 / 3;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d2 <= outer * outer) indices[static_cast<std::size_t>((f * s.height + y) * s.width + x)] = d2 >= inner * inner ? 1 : 2;
      }
  }
  test::PalettePicture p;
  p.width = s.width;
  p.height = s.height * s.frames;
  p.palette = {0, s.colour, static_cast<std::uint16_t>(s.colour & 0x7BEF)};
  p.packedRows = test::PackPaletteRows(indices, p.width, p.height);
  return test::PalettePictureEntry(p);
}

// In the corner, open water with the sample sea's grass shore to the east, so that the fort
// scene's facilities stand on the shore as on the sample tile map; the shore is closed to ships.
// The rest is the open sea of the headquarters, blocked to walkers like all water, with one
// grass island in the editor's first view for the facilities built on land; the border is
// blocked too.
void WriteSeaZoneMap(const std::filesystem::path& root) {
  constexpr std::uint8_t kGrass = 44, kWater = 80;
  constexpr int kSubCells = 3;
  test::TileMapBuilder map(kSampleSeaZoneWidth, kSampleSeaZoneHeight);
  std::vector<std::pair<int, int>> shore;
  for (int x = 0; x < kSampleSeaZoneWidth; ++x)
    for (int y = 0; y < kSampleSeaZoneHeight; ++y) {
      const bool corner = x < kSampleFortCornerWidth && y < kSampleFortCornerHeight;
      const bool island = x >= kSampleIslandLeft && x <= kSampleIslandRight && y >= kSampleIslandTop && y <= kSampleIslandBottom;
      const bool land = (corner && x >= kSampleShoreColumn) || island;
      map.Cell(x, y, {land ? kGrass : kWater, 0, 0, 0, 0});
      if (land) shore.emplace_back(x, y);
      if (corner || island) continue;
      for (int sx = 0; sx < kSubCells; ++sx)
        for (int sy = 0; sy < kSubCells; ++sy) map.Block(kSubCells * x + sx, kSubCells * y + sy);
    }
  for (int sx = 0; sx < kSubCells * kSampleSeaZoneWidth; ++sx) map.Block(sx, 0).Block(sx, kSubCells * kSampleSeaZoneHeight - 1);
  for (int sy = 0; sy < kSubCells * kSampleSeaZoneHeight; ++sy) map.Block(0, sy).Block(kSubCells * kSampleSeaZoneWidth - 1, sy);
  WriteDataFile(root / "pic" / "MapMrg6.mrg", test::BuildMrgArchive({{std::to_string(kSampleSeaZoneMap), map.Packed()}}));
  WriteDataFile(root / "dat" / (std::to_string(kSampleSeaZoneMap) + ".sbk"), test::SeaMaskEntry(shore));
}

}  // namespace

void WriteSampleFort(const std::filesystem::path& root) {
  const std::vector<Strip> strips{{"Ammu01", 70, 50, 9, 0xFD20},   {"Ammu02", 230, 210, 15, 0xFBE0},
                                  {"Ammu03", 250, 210, 18, 0xFBE0}, {"BigW", 78, 105, 6, 0x9EFF},
                                  {"SmlW", 23, 48, 6, 0x9EFF},      {"torpedo2", 96, 96, 10, 0xFFE0},
                                  {"torpedo3", 144, 144, 10, 0xF800}};
  std::vector<test::MrgEntrySpec> entries;
  for (const Strip& s : strips) entries.push_back({s.name, RingStrip(s)});
  WriteDataFile(root / "pic" / "OdsShip.mrg", test::BuildMrgArchive(entries));
  WriteDataFile(root / "dat" / "snowlen.dat", fixture::fort_body::ThrowTableFile(360, 100, 20));
  WriteSeaZoneMap(root);
}

}  // namespace xv::sample
