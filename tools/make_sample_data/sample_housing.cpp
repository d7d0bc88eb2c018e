#include "make_sample_data/sample_housing.h"

#include <string>
#include <vector>

#include "fixture_writers/housing_records.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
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

}  // namespace

void WriteSampleHousing(const std::filesystem::path& root) {
  WriteDataFile(root / "dat" / "WSG7.dat",
                test::BuildMrgArchive(
                    {{std::to_string(kSampleVillageId), OpenScene("village", kSampleVillageWidth, kSampleVillageHeight)},
                     {std::to_string(kSampleHouseFloor),
                      OpenScene("interior", kSampleInteriorWidth, kSampleInteriorHeight)}}));
  WritePartFiles(root, "Rov_Kbjs.pkb", "Rov_Kcbs.pkb", kSampleHomeParts, 100);
  WritePartFiles(root, "Vex_Kbjs.pkb", "vex_Kcbs.pkb", kSampleHallParts, 1000);
}

}  // namespace xv::sample
