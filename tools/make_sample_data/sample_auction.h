// The auction's sample pictures: the full-screen auction window with its four channel columns,
// the bid and sell buttons, the position pop-up and the batch selection window.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> AuctionWindowPictures(FontFace& font);

}  // namespace xv::sample
