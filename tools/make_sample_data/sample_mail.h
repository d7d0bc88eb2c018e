// The mail windows' pictures of the sample data: the list, reading and writing windows'
// backgrounds, their buttons and arrows, the carets and the mail bird's unread frame; the escort
// agency's receiving window.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> MailWindowPictures(FontFace& font);

}  // namespace xv::sample
