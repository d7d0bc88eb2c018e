// The weather's and the film window's archives of the sample data: the rain's drops and
// splashes ("pic\ItemNpc3.mrg") and the first film's 157 frames ("pic\smlanti.mrg").
#pragma once

#include <filesystem>

namespace xv::sample {

void WriteWeatherAndFilmArchives(const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
