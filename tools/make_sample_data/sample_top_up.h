// The pictures of the top-up windows: the choice's three buttons (game card, Alipay, WeChat),
// the QR page's refresh button and the top-up window's refresh and two payment picture buttons.
#pragma once

#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> TopUpWindowPictures(FontFace& font);

}  // namespace xv::sample
