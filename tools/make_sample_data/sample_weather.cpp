/*
 * Builds the weather and film archives in memory and writes each to its own file in the pic folder
 * under the given root. Two come from the shared test writers; only the confetti archive is put
 * together here, piece by piece.
 */
#include "make_sample_data/sample_weather.h"

#include "make_sample_data/sample_tables.h"
#include <string>
#include <vector>

#include "support/resources/game_archives.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// The zodiac draw's burst (weather kind 10): seven colours of confetti, each in six frames that
// shrink as the piece falls.
Bytes ZodiacBurstArchive() {
  constexpr std::uint16_t kHues[] = {0xF800, 0xFFE0, 0x07E0, 0x07FF, 0x001F, 0xF81F, 0xFD20};
  std::vector<test::MrgEntrySpec> entries;
  for (int r = 0; r < 7; ++r)
    for (int f = 0; f < 6; ++f) {
      // From 8 pixels a side in frame 0 down to 3 in frame 5.
      const int side = 8 - f;
      std::vector<std::uint8_t> indices(static_cast<std::size_t>(side * side), 1);
      // Names run from Piece0100 to Piece0705, the colour counted from 1 and the frame from 0.
      entries.push_back({"Piece0" + std::to_string(r + 1) + "0" + std::to_string(f),
                         test::PalettePictureEntry({side, side, 0, 0, {0, kHues[r]}, test::PackPaletteRows(indices, side, side)})});
    }
  return test::BuildMrgArchive(entries);
}

}  // namespace

void WriteWeatherAndFilmArchives(const std::filesystem::path& resourceRoot) {
  constexpr int kFirstFilmFrames = 157;
  WriteDataFile(resourceRoot / "pic" / "ItemNpc3.mrg", test::WeatherPictureArchive());
  WriteDataFile(resourceRoot / "pic" / "ItemNpc6.mrg", ZodiacBurstArchive());
  WriteDataFile(resourceRoot / "pic" / "smlanti.mrg", test::FilmArchive(kFirstFilmFrames));
}

}  // namespace xv::sample
