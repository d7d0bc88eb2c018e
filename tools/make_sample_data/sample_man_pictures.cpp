#include "make_sample_data/sample_man_pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/game_archives.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// The key colour, then four steps of one hue from dark to full.
std::vector<std::uint16_t> HueRamp(std::uint16_t hue) {
  std::vector<std::uint16_t> palette = {0};
  for (int k = 1; k <= 4; ++k) {
    const std::uint16_t r = static_cast<std::uint16_t>(((hue >> 11) & 31) * k / 4);
    const std::uint16_t g = static_cast<std::uint16_t>(((hue >> 5) & 63) * k / 4);
    const std::uint16_t b = static_cast<std::uint16_t>((hue & 31) * k / 4);
    palette.push_back(static_cast<std::uint16_t>((r << 11) | (g << 5) | b));
  }
  return palette;
}

// A round glow of `size` pixels in one hue, brighter toward its centre, on the key colour.
Bytes GlowPicture(std::int32_t size, std::uint16_t hue) {
  const std::vector<std::uint16_t> palette = HueRamp(hue);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(size * size), 0);
  const std::int32_t c = size / 2;
  for (std::int32_t y = 0; y < size; ++y)
    for (std::int32_t x = 0; x < size; ++x) {
      const std::int32_t d2 = (x - c) * (x - c) + (y - c) * (y - c);
      const std::int32_t r2 = c * c;
      if (d2 < r2) indices[static_cast<std::size_t>(y * size + x)] = static_cast<std::uint8_t>(4 - 4 * d2 / r2 > 0 ? 4 - 4 * d2 / r2 : 1);
    }
  return test::PalettePictureEntry({size, size, 0, 0, palette, test::PackPaletteRows(indices, size, size)});
}

// A movement show's strip: `frames` frames of `side` pixels stacked downward, each a ring of
// light in one hue whose radius grows with the frame.
Bytes ShowStrip(std::int32_t side, std::int32_t frames, std::uint16_t hue) {
  const std::vector<std::uint16_t> palette = HueRamp(hue);
  const std::int32_t height = side * frames, c = side / 2;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(side * height), 0);
  for (std::int32_t f = 0; f < frames; ++f) {
    const std::int32_t radius = 8 + (c - 12) * (f + 1) / frames;
    for (std::int32_t y = 0; y < side; ++y)
      for (std::int32_t x = 0; x < side; ++x) {
        const std::int32_t d2 = (x - c) * (x - c) + (y - c) * (y - c);
        const std::int32_t inner = (radius - 6) * (radius - 6), outer = radius * radius;
        if (d2 >= inner && d2 < outer)
          indices[static_cast<std::size_t>((f * side + y) * side + x)] = static_cast<std::uint8_t>(d2 < (inner + outer) / 2 ? 4 : 2);
      }
  }
  return test::PalettePictureEntry({side, height, 0, 0, palette, test::PackPaletteRows(indices, side, height)});
}

// A title's frames side by side, each `side` pixels wide: a band of 40 rows holding a glow in
// the middle of the frame that swells and shrinks with the frame.
Bytes TitleStrip(std::int32_t side, std::int32_t frames, std::uint16_t hue) {
  constexpr std::int32_t kRows = 40;
  const std::vector<std::uint16_t> palette = HueRamp(hue);
  const std::int32_t width = side * frames;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * kRows), 0);
  for (std::int32_t f = 0; f < frames; ++f) {
    const std::int32_t cx = f * side + side / 2, cy = kRows / 2, radius = 12 + 6 * (f % 4);
    for (std::int32_t y = 0; y < kRows; ++y)
      for (std::int32_t x = cx - radius; x < cx + radius; ++x) {
        const std::int32_t d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy), r2 = radius * radius;
        if (d2 < r2) indices[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(4 - 3 * d2 / r2);
      }
  }
  return test::PalettePictureEntry({width, kRows, 0, 0, palette, test::PackPaletteRows(indices, width, kRows)});
}

void WriteGlows(const std::filesystem::path& file, const std::vector<std::string>& names, std::int32_t size,
                std::uint16_t hue) {
  std::vector<test::MrgEntrySpec> entries;
  for (const std::string& name : names) entries.push_back({name, GlowPicture(size, hue)});
  WriteDataFile(file, test::BuildMrgArchive(entries));
}

// A campfire strip of `frames` frames of `width` x `height` side by side: logs below a flame that
// sways with the frame (palette: logs, red, orange, yellow).
Bytes FireStrip(std::int32_t width, std::int32_t height, std::int32_t frames) {
  const std::vector<std::uint16_t> palette = {0, 0x6180, 0xF800, 0xFC00, 0xFFE0};
  const std::int32_t stripWidth = width * frames;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(stripWidth * height), 0);
  const std::int32_t logs = height / 6;
  for (std::int32_t f = 0; f < frames; ++f)
    for (std::int32_t y = 0; y < height; ++y)
      for (std::int32_t x = 0; x < width; ++x) {
        std::uint8_t index = 0;
        const std::int32_t c = width / 2 + (f % 2 == 0 ? -2 : 2);
        if (y >= height - logs) {
          index = x >= width / 6 && x < width - width / 6 ? 1 : 0;
        } else {
          const std::int32_t half = (width / 3) * (y + 1) / (height - logs);  // wider toward the logs
          const std::int32_t d = x > c ? x - c : c - x;
          if (d < half) index = d < half / 3 ? 4 : (d < 2 * half / 3 ? 3 : 2);
        }
        indices[static_cast<std::size_t>(y * stripWidth + f * width + x)] = index;
      }
  return test::PalettePictureEntry({stripWidth, height, 0, 0, palette, test::PackPaletteRows(indices, stripWidth, height)});
}

// A grill strip: six frames of 144 x 144, a grey spit across with a food blob of one hue that
// turns with the frame.
Bytes GrillStrip(std::uint16_t hue) {
  constexpr std::int32_t kSide = 144, kFrames = 6;
  const std::vector<std::uint16_t> palette = {0, 0x8410, hue};
  const std::int32_t width = kSide * kFrames;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * kSide), 0);
  for (std::int32_t f = 0; f < kFrames; ++f)
    for (std::int32_t y = 0; y < kSide; ++y)
      for (std::int32_t x = 0; x < kSide; ++x) {
        std::uint8_t index = 0;
        if (y >= 96 && y < 100 && x >= 20 && x < 124) index = 1;
        const std::int32_t cx = 72 + (f - 3) * 2, cy = 98;
        if ((x - cx) * (x - cx) / 4 + (y - cy) * (y - cy) < 100) index = 2;
        indices[static_cast<std::size_t>(y * width + f * kSide + x)] = index;
      }
  return test::PalettePictureEntry({width, kSide, 0, 0, palette, test::PackPaletteRows(indices, width, kSide)});
}

// A placed-object picture: `frames` frames of `width` x `height`, one under the other when
// `stacked`, else side by side. Each frame holds one shape in a hue with a dark rim: 0 a round
// blob that moves with the frame, 1 a tree (a green cone over a trunk), 2 a block with a roof
// (castles, stalls). Palette: transparent, rim, hue, trunk.
Bytes ShapeStrip(std::int32_t width, std::int32_t height, std::int32_t frames, bool stacked, std::uint16_t hue,
                 int shape) {
  const std::vector<std::uint16_t> palette = {0, 0x2104, hue, 0x6180};
  const std::int32_t stripWidth = stacked ? width : width * frames, stripHeight = stacked ? height * frames : height;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(stripWidth * stripHeight), 0);
  for (std::int32_t f = 0; f < frames; ++f)
    for (std::int32_t y = 0; y < height; ++y)
      for (std::int32_t x = 0; x < width; ++x) {
        std::uint8_t index = 0;
        if (shape == 0) {
          const std::int32_t cx = width / 2 + (f % 3 - 1) * width / 8, cy = height / 2;
          const std::int32_t rx = width / 3, ry = height / 3;
          const std::int64_t d = std::int64_t{(x - cx) * (x - cx)} * ry * ry + std::int64_t{(y - cy) * (y - cy)} * rx * rx;
          const std::int64_t r = std::int64_t{rx} * rx * ry * ry;
          if (d < r) index = d * 10 > r * 7 ? 1 : 2;
        } else if (shape == 1) {
          const std::int32_t trunk = height * 4 / 5, half = (width / 2) * y / std::max(trunk, 1);
          const std::int32_t d = x > width / 2 ? x - width / 2 : width / 2 - x;
          if (y < trunk && d < half) index = d + 3 >= half ? 1 : 2;
          if (y >= trunk && d < width / 12) index = 3;
        } else {
          const std::int32_t roof = height / 3, d = x > width / 2 ? x - width / 2 : width / 2 - x;
          if (y < roof && d < (width / 2) * (y + 1) / roof) index = 1;
          if (y >= roof && x >= width / 10 && x < width - width / 10) index = x < width / 10 + 3 || y >= height - 3 ? 1 : 2;
        }
        const std::int32_t px = stacked ? x : f * width + x, py = stacked ? f * height + y : y;
        indices[static_cast<std::size_t>(py * stripWidth + px)] = index;
      }
  return test::PalettePictureEntry(
      {stripWidth, stripHeight, 0, 0, palette, test::PackPaletteRows(indices, stripWidth, stripHeight)});
}

// The eight night-glow masks (kinds 1..4, two frames each): round light values, 64 (full light)
// at the centre falling to 0 at the rim.
void WriteLightMasks(const std::filesystem::path& file) {
  std::vector<test::MrgEntrySpec> entries;
  for (int kind = 1; kind <= 4; ++kind)
    for (int frame = 0; frame < 2; ++frame) {
      const std::int32_t side = 80 + 40 * kind, c = side / 2, r = c - 4 * frame;
      std::vector<std::uint16_t> pixels(static_cast<std::size_t>(side * side), 0);
      for (std::int32_t y = 0; y < side; ++y)
        for (std::int32_t x = 0; x < side; ++x) {
          const std::int32_t d2 = (x - c) * (x - c) + (y - c) * (y - c);
          if (d2 < r * r) pixels[static_cast<std::size_t>(y * side + x)] = static_cast<std::uint16_t>(64 - 64 * d2 / (r * r));
        }
      entries.push_back({"mask" + std::to_string(2 * (kind - 1) + frame), test::PlainPictureEntry(side, side, pixels)});
    }
  WriteDataFile(file, test::BuildMrgArchive(entries));
}

std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int k = first; k <= last; ++k) names.push_back(prefix + std::to_string(k));
  return names;
}

}  // namespace

void WriteManPictures(const std::filesystem::path& root) {
  const std::filesystem::path pic = root / "pic";
  WriteGlows(pic / "king.mrg", {"king", "kings"}, 24, 0xFFE0);
  std::vector<test::MrgEntrySpec> tenth;
  for (const std::string& name : Numbered("", 1, 6)) tenth.push_back({name, GlowPicture(24, 0xFD20)});
  for (test::MrgEntrySpec& sheet : HallEffectSheets()) tenth.push_back(std::move(sheet));
  WriteDataFile(pic / "Tenth.mrg", test::BuildMrgArchive(tenth));
  WriteGlows(pic / "EP15.mrg", Numbered("God_bmp", 1, 6), 24, 0xFFFF);
  WriteGlows(pic / "FlashPic01.mrg", Numbered("", 610, 623), 16, 0x07FF);
  WriteGlows(pic / "FlashPic02.mrg", Numbered("", 610, 623), 16, 0x07FF);
  // The movement shows' pictures beside the glows: the start flash "179" (15 frames of 150), the
  // skill pictures "242" (16 of 180) and "002" (12 of 150).
  std::vector<test::MrgEntrySpec> kongFu, kongFu3;
  for (const char* name : {"029", "076", "086", "117"}) kongFu.push_back({name, GlowPicture(32, 0xF81F)});
  kongFu.push_back({"002", ShowStrip(150, 12, 0x07E0)});
  for (const char* name : {"169", "176", "184", "185", "187", "195", "199", "207", "217", "218", "238"})
    kongFu3.push_back({name, GlowPicture(32, 0x041F)});
  kongFu3.push_back({"179", ShowStrip(150, 15, 0xFFE0)});
  WriteDataFile(pic / "KongFu.mrg", test::BuildMrgArchive(kongFu, {.order = test::NameBlockOrder::Sorted}));
  WriteDataFile(pic / "KongFu3.mrg", test::BuildMrgArchive(kongFu3, {.order = test::NameBlockOrder::Sorted}));
  WriteDataFile(pic / "KongFu4.mrg", test::BuildMrgArchive({{"242", ShowStrip(180, 16, 0x07FF)}}));
  // The catching game's falling things of game 52.
  WriteDataFile(pic / "KongFu9.mrg", test::BuildMrgArchive({{"951", ShapeStrip(30, 30, 1, false, 0xF81F, 0)},
                                                            {"952", ShapeStrip(30, 30, 1, false, 0xFFE0, 0)},
                                                            {"953", ShapeStrip(30, 30, 1, false, 0xA145, 1)}}));
  WriteGlows(pic / "GenFlash01.mrg", Numbered("Flash0", 1, 7), 32, 0xFFE0);
  WriteGlows(pic / "ManFlight.mrg", {"flight", "shadow"}, 32, 0x8410);
  // The titles 4..10 in their frames (7 is 210 wide, the others 200), each its own hue; the
  // union leader's glow.
  std::vector<test::MrgEntrySpec> titles;
  const std::int32_t titleFrames[] = {15, 17, 18, 14, 28, 17, 16};
  const std::uint16_t titleHues[] = {0xFEA0, 0xF81F, 0x07FF, 0xFFE0, 0x07E0, 0xFC00, 0x841F};
  for (int k = 0; k < 7; ++k)
    titles.push_back({"title" + std::to_string(k + 4), TitleStrip(k == 3 ? 210 : 200, titleFrames[k], titleHues[k])});
  titles.push_back({"leader", GlowPicture(32, 0xFEA0)});
  WriteDataFile(pic / "ManTitle.mrg", test::BuildMrgArchive(titles));
  // The placed objects' archive: the man pictures' glows and the campfires' fires and grills.
  std::vector<test::MrgEntrySpec> itemNpc;
  for (const char* name : {"year9201", "year9202", "mLheart1", "mLheart2"}) itemNpc.push_back({name, GlowPicture(32, 0xF800)});
  itemNpc.push_back({"bfire", FireStrip(96, 96, 4)});
  itemNpc.push_back({"mfire", FireStrip(96, 48, 4)});
  itemNpc.push_back({"sfire", FireStrip(96, 48, 4)});
  const std::uint16_t grillHues[] = {0x4208, 0xA145, 0x041F, 0xFEA0, 0xFB56};
  const char* grills[] = {"gempty", "gother", "gfish", "gchick", "gpig"};
  for (int k = 0; k < 5; ++k) itemNpc.push_back({grills[k], GrillStrip(grillHues[k])});
  // The wish tree, its lights and snowmen; the work areas' trees, fish and ores.
  itemNpc.push_back({"XMasTree", ShapeStrip(220, 320, 1, false, 0x0400, 1)});
  for (int light = 1; light <= 39; ++light) {
    char name[8];
    std::snprintf(name, sizeof name, "TL%02d", light);
    itemNpc.push_back({name, ShapeStrip(10, 10, 1, false, light % 2 == 0 ? 0xFFE0 : 0xF81F, 0)});
  }
  for (int man = 1; man <= 5; ++man) itemNpc.push_back({"snowpm" + std::to_string(man), ShapeStrip(60, 80, 1, false, 0xFFFF, 0)});
  const std::pair<const char*, std::uint16_t> trees[] = {{"rTree1", 0xC800}, {"rTree2", 0xA000}, {"yTree1", 0xCE40},
                                                         {"yTree2", 0xAD00}, {"bTree1", 0x0418}, {"bTree2", 0x0312}};
  for (const auto& [name, hue] : trees) itemNpc.push_back({name, ShapeStrip(192, 240, 1, false, hue, 1)});
  for (const auto& [name, hue] : {std::pair{"yfish", 0xFFE0}, std::pair{"rfish", 0xF800}, std::pair{"bfish", 0x001F}})
    itemNpc.push_back({name, ShapeStrip(48, 96, 5, true, hue, 0)});
  for (const auto& [name, hue] : {std::pair{"sun", 0xFD20}, std::pair{"moon", 0xC618}, std::pair{"star", 0x07FF}})
    itemNpc.push_back({name, ShapeStrip(96, 48, 5, true, hue, 0)});
  // The catching game's falling things of games 47 and 48: falling, caught, broken on the ground.
  itemNpc.push_back({"sdown", ShapeStrip(30, 30, 1, false, 0x07FF, 0)});
  itemNpc.push_back({"sbubble", ShapeStrip(30, 30, 1, false, 0xFFFF, 0)});
  itemNpc.push_back({"sbroken1", ShapeStrip(30, 30, 1, false, 0x7BEF, 2)});
  WriteDataFile(pic / "ItemNpc1.mrg", test::BuildMrgArchive(itemNpc));
  // Sand castles (three variants, six stages), field seeds, stall bodies and the sign board.
  std::vector<test::MrgEntrySpec> itemNpc2;
  itemNpc2.push_back({"ksand00", ShapeStrip(130, 150, 1, false, 0xE6A0, 2)});
  const std::uint16_t sandHues[] = {0xE6A0, 0xD5C0, 0xC4E0};
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 6; ++column)
      itemNpc2.push_back({"ksand" + std::to_string(row) + std::to_string(column),
                          ShapeStrip(100 + 5 * column, 120 + 5 * column, 1, false, sandHues[row - 1], 2)});
  for (const auto& [name, hue] : {std::pair{"rSeed", 0xF800}, std::pair{"ySeed", 0xFFE0}, std::pair{"bSeed", 0x001F}})
    itemNpc2.push_back({name, ShapeStrip(50, 40, 1, false, hue, 0)});
  for (int k = 1; k <= 10; ++k) {
    char name[12];
    std::snprintf(name, sizeof name, "Vendor%02d", k);
    itemNpc2.push_back({name, ShapeStrip(280, 140, 1, false, static_cast<std::uint16_t>(0x8000 + 0x0C63 * k), 2)});
  }
  for (int k = 11; k <= 20; ++k) itemNpc2.push_back({"goods" + std::to_string(k), ShapeStrip(20, 20, 1, false, 0x07E0, 0)});
  itemNpc2.push_back({"Vendor22", ShapeStrip(40, 40, 1, false, 0xFEA0, 2)});
  // The children's whirl: nine frames of 120 x 120 stacked.
  itemNpc2.push_back({"wind", ShapeStrip(120, 120, 9, true, 0x07FF, 0)});
  // The catching game's falling things (game 60).
  for (test::MrgEntrySpec& thing : test::CatchThingEntries()) itemNpc2.push_back(std::move(thing));
  WriteDataFile(pic / "ItemNpc2.mrg", test::BuildMrgArchive(itemNpc2));
  // The refining furnace's fire (ten frames of 120 x 92) and smoke (fourteen of 320 x 240), stacked.
  WriteDataFile(pic / "ItemNpc5.mrg", test::BuildMrgArchive({{"DanFire", ShapeStrip(120, 92, 10, true, 0xFB00, 0)},
                                                            {"DanSmoke", ShapeStrip(320, 240, 14, true, 0xC618, 0)}}));
  WriteLightMasks(pic / "mask.mrg");
}

}  // namespace xv::sample
