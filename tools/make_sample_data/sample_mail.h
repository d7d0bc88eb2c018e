// The mail windows' pictures of the sample data: the list and reading windows' backgrounds,
// their buttons and arrows, the memo's caret and the mail bird's unread frame.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> MailWindowPictures(FontFace& font);

}  // namespace xv::sample
