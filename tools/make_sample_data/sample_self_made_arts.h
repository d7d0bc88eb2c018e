// The self-made arts' windows in the sample data: the builder's buttons and bars and the light
// stage panel's buttons and frames (the light stage's board and lights are in "pic\OdsGame4.mrg").
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> SelfMadeArtPictures(FontFace& font);

}  // namespace xv::sample
