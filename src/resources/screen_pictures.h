// The two 800x600 pictures that live from start to end: ScreenPic, in which every frame is
// composed, and ScreenPic2, one light factor per pixel (64 = unchanged) applied when presenting.
#pragma once

#include "resources/qe_plain_pic.h"

namespace xv {

inline constexpr std::int32_t kScreenPicWidth = 800;
inline constexpr std::int32_t kScreenPicHeight = 600;

// Made at start, before the main window; again after DestroyScreenPictures (tests).
void CreateScreenPictures();
void DestroyScreenPictures();
bool ScreenPicturesExist();
// Raise GameError when the pictures have not been created.
Tqe_PlainPic& ScreenPic();
Tqe_PlainPic& ScreenPic2();

}  // namespace xv
