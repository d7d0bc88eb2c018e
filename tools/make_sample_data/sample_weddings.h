// The weddings' sample pictures: the booking, gift and proposal windows with their tabs, the
// sprite strips of the map fireworks, the rocket and spark sheets, the character firework's dot
// sheets and the cash gifts.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> WeddingPictures(FontFace& font);

}  // namespace xv::sample
