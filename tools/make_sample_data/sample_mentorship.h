// The mentorship windows' sample pictures: the teaching window's background, lists, frames and
// tabs, its save and undo buttons, the condition fields and the conditions list's title.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> MentorshipPictures(FontFace& font);

}  // namespace xv::sample
