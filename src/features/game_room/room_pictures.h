// The game-room windows' picture drawing: a picture the archive lacks draws nothing.
#pragma once

#include <cstdint>

#include "resources/pixel_routines.h"
#include "screens/screen_drawing.h"

namespace xv {

inline void DrawRoomPicture(std::int32_t number, std::int32_t x, std::int32_t y, bool transparent) {
  if (number >= 0) DrawMenuPicture(number, x, y, transparent);
}
inline void DrawRoomPictureClipped(std::int32_t number, const PixelRect& source, std::int32_t x, std::int32_t y,
                                   bool transparent) {
  if (number >= 0) DrawMenuPictureClipped(number, source, x, y, transparent);
}

}  // namespace xv
