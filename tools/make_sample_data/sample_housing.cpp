#include "make_sample_data/sample_housing.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fixture_writers/housing_records.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/picture_scene_builder.h"

namespace xv::sample {
namespace {

constexpr int kSceneCell = 20;

Bytes OpenScene(const std::string& ground, int width, int height) {
  return test::PictureSceneBuilder(ground, width, height, height / kSceneCell, width / kSceneCell).Record();
}

// Every part one piece of its own picture; beds, tables and the like two cells wide, floor
// coverings (home parts 69..74) of kind 7.
void WritePartFiles(const std::filesystem::path& root, const char* pictures, const char* components, int parts,
                    std::uint16_t firstPicture) {
  std::vector<fixture::PictureRow> rows;
  std::vector<fixture::ComponentRow> records;
  for (int part = 0; part < parts; ++part) {
    const auto picture = static_cast<std::uint16_t>(firstPicture + part);
    rows.push_back({picture, 0, 1, 0});
    fixture::ComponentRow r;
    r.kind = static_cast<std::uint8_t>(part >= 69 && part <= 74 ? 7 : 1);
    r.width = static_cast<std::uint8_t>(part % 2 == 0 ? 2 : 1);
    r.depth = 1;
    if (part != 0) r.pieces.push_back({picture, 0, 0, 0});
    records.push_back(r);
  }
  WriteDataFile(root / "pic" / pictures, fixture::PictureTableFile(rows));
  WriteDataFile(root / "pic" / components, fixture::ComponentFile(records));
}

// A hall component: a diamond of its cell in `colour` with a white rim, and a post of `height`
// pixels standing on it (none for ground pieces); key index 0.
Bytes HallComponentPicture(std::uint16_t colour, int height) {
  constexpr int kWidth = 96, kCellHeight = 32;
  const int h = kCellHeight + height;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(kWidth * h), 0);
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double d = std::abs(x + 0.5 - 48.0) / 48.0 + std::abs(y + 0.5 - 16.0) / 16.0;
      if (d <= 1.0) indices[static_cast<std::size_t>((height + y) * kWidth + x)] = d > 0.9 ? 2 : 1;
    }
  for (int y = 0; y < height + 16; ++y)
    for (int x = 36; x < 60; ++x)
      indices[static_cast<std::size_t>(y * kWidth + x)] = (x == 36 || x == 59 || y == 0) ? 2 : 3;
  test::PalettePicture p;
  p.width = kWidth;
  p.height = h;
  p.palette = {0, colour, 0xFFFF, static_cast<std::uint16_t>((colour >> 1) & 0x7BEF)};
  p.packedRows = test::PackPaletteRows(indices, kWidth, h);
  return test::PalettePictureEntry(p);
}

// The hall's component pictures: the wall pieces 1..17 (stone grey, wooden brown) and one
// picture per part (1000 + part), tall for standing parts.
void WriteHallComponents(const std::filesystem::path& root) {
  std::vector<test::MrgEntrySpec> entries;
  for (int c = 1; c <= 17; ++c) {
    const bool stone = c <= 3 || (c >= 7 && c <= 10);
    entries.push_back({HallPictureName(c), HallComponentPicture(stone ? 0x8410 : 0x8A22, 40)});
  }
  for (int part = 1; part < kSampleHallParts; ++part) {
    const auto colour = static_cast<std::uint16_t>(0x2104 + part * 0x0841 % 0xC618);
    entries.push_back({HallPictureName(1000 + part), HallComponentPicture(colour, part >= 93 && part <= 97 ? 64 : 24)});
  }
  WriteDataFile(root / "pic" / "KComMrg.mrg", test::BuildMrgArchive(entries));
}

}  // namespace

std::string HallPictureName(int component) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05d", component);
  return name;
}

void WriteSampleHousing(const std::filesystem::path& root) {
  WriteDataFile(root / "dat" / "WSG7.dat",
                test::BuildMrgArchive(
                    {{std::to_string(kSampleVillageId), OpenScene("village", kSampleVillageWidth, kSampleVillageHeight)},
                     {std::to_string(kSampleHouseFloor),
                      OpenScene("interior", kSampleInteriorWidth, kSampleInteriorHeight)},
                     {std::string(kSampleHallScene), OpenScene("hall", kSampleHallWidth, kSampleHallHeight)}}));
  WritePartFiles(root, "Rov_Kbjs.pkb", "Rov_Kcbs.pkb", kSampleHomeParts, 100);
  WritePartFiles(root, "Vex_Kbjs.pkb", "vex_Kcbs.pkb", kSampleHallParts, 1000);
  WriteHallComponents(root);
}

}  // namespace xv::sample
