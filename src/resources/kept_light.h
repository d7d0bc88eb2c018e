// What the light picture is known to hold, for a present that can then leave it unread.
#pragma once

#include <optional>

#include "resources/screen_pictures.h"

namespace xv {

// The fill FillLightPicture left in ScreenPic2 while nothing took it for writing since; none
// otherwise (or without the pictures).
std::optional<LightFill> KeptLightFill();

}  // namespace xv
