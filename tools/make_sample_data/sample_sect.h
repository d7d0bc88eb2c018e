// The sect windows' pictures of the sample data: the sect window's panel, command buttons and
// tab strip, the rules window's panel, tabs, tick boxes and frames, the punishment pop-up and the
// item grid's panel.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> SectWindowPictures(FontFace& font);

}  // namespace xv::sample
