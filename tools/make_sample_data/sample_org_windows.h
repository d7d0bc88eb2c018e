// The organisation windows' pictures of the sample data: the rank window's and the invitation's
// panels and buttons, the rules window's buttons, the member input window's two panels and drop
// button, the members-on-line panel and its page buttons.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> OrgWindowPictures(FontFace& font);

}  // namespace xv::sample
