// The economy windows' sample pictures: the secure trade window (both script variants of each
// picture), the item mall and the inlay window.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> TradeWindowPictures(FontFace& font);
std::vector<NamedPicture> MallWindowPictures(FontFace& font);
// The pet shark's window: its panel, six buttons and the four kinds' pictures.
std::vector<NamedPicture> SharkWindowPictures(FontFace& font);

}  // namespace xv::sample
