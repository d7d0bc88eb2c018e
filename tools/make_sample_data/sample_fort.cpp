#include "make_sample_data/sample_fort.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fixture_writers/fort_records.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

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
}

}  // namespace xv::sample
