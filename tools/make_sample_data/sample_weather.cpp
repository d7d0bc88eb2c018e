#include "make_sample_data/sample_weather.h"

#include "make_sample_data/sample_tables.h"
#include "support/resources/game_archives.h"

namespace xv::sample {

void WriteWeatherAndFilmArchives(const std::filesystem::path& resourceRoot) {
  constexpr int kFirstFilmFrames = 157;
  WriteDataFile(resourceRoot / "pic" / "ItemNpc3.mrg", test::WeatherPictureArchive());
  WriteDataFile(resourceRoot / "pic" / "smlanti.mrg", test::FilmArchive(kFirstFilmFrames));
}

}  // namespace xv::sample
