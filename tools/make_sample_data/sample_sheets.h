// The sample pictures of the own character's windows: the character sheets' background, body
// figures, marker strips, arrow and add buttons, the faces of their portraits, and the system
// menu's button strips. Flat colours with an edge.
#pragma once

#include <vector>

#include "make_sample_data/font_face.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

// Each under the exact name it is looked up by.
std::vector<NamedPicture> CharacterSheetPictures(FontFace& font);

}  // namespace xv::sample
