/*
 * Adds the ship window's pictures to the menu entries and writes the sea's data files under the
 * resource folder. The pictures go through the caller's list, which the caller still has to write
 * out, while WriteSampleSea writes its archives itself. Both archive kinds are built from named
 * entries. The cursors are copies of one that must already be in the folder.
 */
#include "make_sample_data/sample_sea.h"

#include <string>
#include <utility>

#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_tables.h"
#include "support/world/tile_map_builder.h"

namespace xv::sample {
namespace {

// These are ready 16-bit colour words, handed to the picture without ToRgb565.
constexpr std::uint16_t kPanel = 0x2104, kButton = 0x8C51, kEdge = 0xFFE0;

Picture Button(int side) {
  Picture p(side, side, kButton);
  p.Bevel(0, 0, side, side, true);
  // The mark fills the middle third: 12 pixels from x = 12 on a 36-pixel button. Division drops
  // the remainder, so on a 25-pixel button it is 8 pixels from x = 8, with 9 left beyond it.
  p.FillRect(side / 3, side / 3, side / 3, side / 3, kEdge);
  return p;
}

}  // namespace

void AddSeaWindowPictures(std::vector<test::MrgEntrySpec>& menuEntries) {
  std::vector<std::pair<std::string, Picture>> pictures;
  // The height of 158 is a 30-pixel strip of colour 0 above a raised panel of 128.
  Picture panel(800, 158, kPanel);
  panel.FillRect(0, 0, 800, 30, 0);
  panel.Bevel(0, 30, 800, 128, true);
  pictures.emplace_back("seaf37", std::move(panel));
  for (const char* name : {"seaf57", "seaf58", "seaf59", "seaf60", "seaf61", "seaf62"}) pictures.emplace_back(name, Button(36));
  for (const char* name : {"seaf70", "seaf73"}) pictures.emplace_back(name, Button(25));
  for (auto& [name, picture] : pictures) menuEntries.push_back({name, MenuPictureEntry(picture)});
}

// A light picture entry of the boat manager's archive: int32 width, int32 height, the words.
Bytes LightEntry(int width, int height, std::uint16_t colour) {
  // Numbers are written byte by byte, lowest first, so the result does not depend on the machine's
  // byte order: a width of 16 becomes 10 00 00 00 in hex. The entry is 8 bytes of header and 2 per
  // pixel, so 16 x 8 takes 264 bytes.
  Bytes entry;
  for (const std::int32_t v : {width, height})
    for (int i = 0; i < 4; ++i) entry += static_cast<char>((v >> (8 * i)) & 0xFF);
  for (int i = 0; i < width * height; ++i) {
    entry += static_cast<char>(colour & 0xFF);
    entry += static_cast<char>(colour >> 8);
  }
  return entry;
}

// "cur43_01.ani" must be in the cursor folder before this runs, or the copy throws. Existing
// copies are overwritten, so the function can run again on the same folder.
void WriteSampleSea(const std::filesystem::path& root) {
  std::vector<test::MrgEntrySpec> lights;
  for (const char* set : {"AFire", "BFire", "CFire"})
    for (int n = 1; n <= 2; ++n) lights.push_back({std::string(set) + std::to_string(n), LightEntry(16, 8, 0x39E7)});
  for (int n = 1; n <= 5; ++n) lights.push_back({"DFire" + std::to_string(n), LightEntry(8, 8, 0xFA00)});
  WriteDataFile(root / "pic" / "BWFire.mrg", test::BuildMrgArchive(lights));
  // Both ship archives are written with no entries, so the files exist but hold no pictures.
  for (const char* archive : {"OdsShip.mrg", "OdsShip01.mrg"}) WriteDataFile(root / "pic" / archive, test::BuildMrgArchive({}));
  // The aiming, landing and going-to-sea cursors take the shape of the sample's targeting cursor.
  for (const char* cursor : {"cur52_02.ani", "cur54_02.ani", "cur55_02.ani"})
    std::filesystem::copy_file(root / "cursor" / "cur43_01.ani", root / "cursor" / cursor,
                               std::filesystem::copy_options::overwrite_existing);
  // Lists each shore cell as column and row, from column 27 to the map's last column over its full
  // height. The mask is then stored under the map's id as a decimal name, so it belongs to that
  // one map.
  std::vector<std::pair<int, int>> shore;
  for (int x = kSampleShoreColumn; x < kSampleMapWidth; ++x)
    for (int y = 0; y < kSampleMapHeight; ++y) shore.emplace_back(x, y);
  WriteDataFile(root / "dat" / "SeaBK.mrg",
                test::BuildMrgArchive({{std::to_string(kSampleMapId), test::SeaMaskEntry(shore)}}));
}

}  // namespace xv::sample
