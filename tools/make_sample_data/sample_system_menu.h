// The sample pictures of the system menu and the system buttons: flat colours with an edge and a
// small English label, so a player sees what each button does.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

// The menu's background and its ten buttons under the names of both modes, the five big system
// buttons (nine frames: normal, hover, pressed and the hover animation), the slide button and
// the plate behind it.
std::vector<NamedPicture> SystemMenuPictures(FontFace& font);

}  // namespace xv::sample
