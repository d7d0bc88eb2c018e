// The martial-arts window's pictures in the sample data: flat colours with an edge for the
// groups' backgrounds and tabs, the chosen row's marker, the arrows and the picture of a
// character without arts.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

// Each under the exact name the window asks for (the tabs and the empty window also under
// their simplified-mode names).
std::vector<NamedPicture> MartialArtsWindowPictures();

}  // namespace xv::sample
