// The wish lanterns' sample pictures: the two lantern strips of five frames, the reading
// window's paper, the writing window with its OK button and title.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> WishWindowPictures(FontFace& font);

}  // namespace xv::sample
