#include "make_sample_data/sample_battle.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_pictures.h"
#include "fixture_writers/battle_records.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// A framed panel of one colour.
Bytes BattlePanelPicture(std::int32_t w, std::int32_t h, std::uint16_t colour) {
  test::PalettePicture p;
  p.width = w;
  p.height = h;
  p.palette = {0, colour, 0xFFFF};
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h), 1);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) indices[static_cast<std::size_t>(y * w + x)] = 2;
  p.packedRows = test::PackPaletteRows(indices, w, h);
  return test::PalettePictureEntry(p);
}

// The gauge strips: rows 11..13 the readiness bar, 15..17 the hit-point bar, read from x 799.
Bytes BattleGaugePicture() {
  constexpr std::int32_t w = 840, h = 20;
  test::PalettePicture p;
  p.width = w;
  p.height = h;
  p.palette = {0, 0xFFE0, 0xF800, 0x2104};
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h), 3);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      if (y >= 11 && y <= 13) indices[static_cast<std::size_t>(y * w + x)] = 1;
      else if (y >= 15 && y <= 17) indices[static_cast<std::size_t>(y * w + x)] = 2;
  p.packedRows = test::PackPaletteRows(indices, w, h);
  return test::PalettePictureEntry(p);
}

// The shared default command bar: commands 1..14 in a row under the top line, the others in a
// second row below it; the buff buttons (22..26) are left to their built-in row.
Bytes BattleButtonLayout() {
  std::array<std::pair<std::int32_t, std::int32_t>, 35> at{};
  for (int k = 1; k <= 14; ++k) at[static_cast<std::size_t>(k)] = {60 + 52 * (k - 1), 30};
  int column = 0;
  for (int k : {15, 16, 17, 18, 19, 20, 21, 27, 28, 29, 30, 31, 32, 33, 34})
    at[static_cast<std::size_t>(k)] = {60 + 52 * column++, 82};
  Bytes out;
  for (const auto& [x, y] : at)
    for (const std::int32_t v : {x, y})
      for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((static_cast<std::uint32_t>(v) >> shift) & 0xFF);
  return out;
}

}  // namespace

void WriteBattleFiles(const std::filesystem::path& root) {
  std::vector<test::MrgEntrySpec> pictures;
  int k = 0;
  for (const std::string_view name : TGUBattlePictures::BattlePictureNames()) {
    const auto colour = static_cast<std::uint16_t>(0x2104 * (1 + k++ % 7));
    pictures.push_back({std::string(name), name == "Chip2" ? BattleGaugePicture() : BattlePanelPicture(48, 32, colour)});
  }
  WriteDataFile(root / "FightPic" / "FightPic.mrg", test::BuildMrgArchive(pictures));
  std::vector<test::MrgEntrySpec> giants;
  for (const std::string_view name : TGUBattlePictures::GiantMonsterNames())
    giants.push_back({std::string(name), BattlePanelPicture(64, 64, 0x7BEF)});
  WriteDataFile(root / "FightPic" / "FightM.mrg", test::BuildMrgArchive(giants));
  // The archives searched before them hold nothing of their own in the sample. The "Pic\" ones
  // go into the one "pic" folder: a second folder differing only in case would hide the first.
  for (const char* empty : {"FightPic/FightP2.mrg", "FightPic/Chip2g.mrg", "FightPic/Fight3t.mrg", "FightPic/FightP3.mrg",
                            "pic/FightN.mrg", "pic/Twelve.mrg", "pic/FightO.mrg", "pic/Thirteen.mrg"})
    WriteDataFile(root / empty, test::BuildMrgArchive({}));
  WriteDataFile(root / "FightDat" / "BtDefine.dat", BattleButtonLayout());
  // The battle the sample NPC's fight asks for on the sample tile map (background 10002) is
  // fought on the sample picture scene's battle grid 0.
  WriteDataFile(root / "rol" / "Sce.mrg",
                test::BuildMrgArchive({{std::to_string(kSampleBattleBackground),
                                        fixture::BattleFilesWriter::SceneEntry(std::to_string(kSamplePictureSceneId), 0)}}));
  // Its limits: the fall of the NPC kind wins (the kill rule of record 0); nothing else is set.
  fixture::LimitRecordBytes win{};
  win[2] = static_cast<std::uint8_t>(kSampleBattleWinKind & 0xFF);
  win[3] = static_cast<std::uint8_t>(kSampleBattleWinKind >> 8);
  WriteDataFile(root / "rol" / "Lim.mrg",
                test::BuildMrgArchive({{std::to_string(kSampleBattleBackground), fixture::LimitEntry(win, {})}}));
}

}  // namespace xv::sample
