// The single-player games' archives of the sample data: the jigsaw's pictures "1Y1".."3Y5" and
// their previews, the shared sheets (digits, number board, frame bars) with the mover games'
// sprites, the mover games' backgrounds, the eagle flight's valley and sheets, the dice
// tables' backgrounds and sheets (their buttons lettered), and the clock games'
// pictures (catching, fishing, fruit, bees, fire toad).
#pragma once

#include <filesystem>
#include <vector>

#include "make_sample_data/font_face.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

void WriteMiniGameArchives(const std::filesystem::path& resourceRoot, FontFace& font);
// The odd-or-even game's two choices, each plain and chosen ("gbl001".."gbl004").
std::vector<NamedPicture> TableGameMenuPictures(FontFace& font);

}  // namespace xv::sample
