#include "make_sample_data/sample_man_pictures.h"

#include <cstdint>
#include <string>
#include <vector>

#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// A round glow of `size` pixels in one hue, brighter toward its centre, on the key colour.
Bytes GlowPicture(std::int32_t size, std::uint16_t hue) {
  std::vector<std::uint16_t> palette = {0};
  for (int k = 1; k <= 4; ++k) {
    const std::uint16_t r = static_cast<std::uint16_t>(((hue >> 11) & 31) * k / 4);
    const std::uint16_t g = static_cast<std::uint16_t>(((hue >> 5) & 63) * k / 4);
    const std::uint16_t b = static_cast<std::uint16_t>((hue & 31) * k / 4);
    palette.push_back(static_cast<std::uint16_t>((r << 11) | (g << 5) | b));
  }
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
  std::vector<std::uint16_t> palette = {0};
  for (int k = 1; k <= 4; ++k) {
    const std::uint16_t r = static_cast<std::uint16_t>(((hue >> 11) & 31) * k / 4);
    const std::uint16_t g = static_cast<std::uint16_t>(((hue >> 5) & 63) * k / 4);
    const std::uint16_t b = static_cast<std::uint16_t>((hue & 31) * k / 4);
    palette.push_back(static_cast<std::uint16_t>((r << 11) | (g << 5) | b));
  }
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

void WriteGlows(const std::filesystem::path& file, const std::vector<std::string>& names, std::int32_t size,
                std::uint16_t hue) {
  std::vector<test::MrgEntrySpec> entries;
  for (const std::string& name : names) entries.push_back({name, GlowPicture(size, hue)});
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
  WriteGlows(pic / "Tenth.mrg", Numbered("", 1, 6), 24, 0xFD20);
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
  WriteGlows(pic / "GenFlash01.mrg", Numbered("Flash0", 1, 7), 32, 0xFFE0);
  WriteGlows(pic / "ManFlight.mrg", {"flight", "shadow"}, 32, 0x8410);
  std::vector<std::string> titles = Numbered("title", 4, 10);
  titles.push_back("leader");
  WriteGlows(pic / "ManTitle.mrg", titles, 32, 0xFEA0);
  WriteGlows(pic / "ItemNpc1.mrg", {"year9201", "year9202", "mLheart1", "mLheart2"}, 32, 0xF800);
}

}  // namespace xv::sample
