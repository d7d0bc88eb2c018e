// The secure trade window's sample pictures: its background, its buttons and number boxes, both
// script variants of each.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> TradeWindowPictures(FontFace& font);

}  // namespace xv::sample
