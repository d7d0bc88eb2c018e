// The tournament prize window's sample pictures: its frame with the cell places, the OK and
// cancel buttons and the grid's arrows.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> PrizeWindowPictures(FontFace& font);

}  // namespace xv::sample
