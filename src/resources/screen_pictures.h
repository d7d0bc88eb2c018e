// The two 800x600 pictures that live from start to end: ScreenPic, in which every frame is
// composed, and ScreenPic2, one light factor per pixel (64 = unchanged) applied when presenting.
#pragma once

#include <cstdint>

#include "resources/qe_plain_pic.h"

namespace xv {

inline constexpr std::int32_t kScreenPicWidth = 800;
inline constexpr std::int32_t kScreenPicHeight = 600;

// Made at start, before the main window; again after DestroyScreenPictures (tests).
void CreateScreenPictures();
void DestroyScreenPictures();
bool ScreenPicturesExist();
// Raise GameError when the pictures have not been created.
// Pays a clear the frame owes (below) first.
Tqe_PlainPic& ScreenPic();
// The start of a drawn frame owes ScreenPic its clear to black, paid when the picture is first
// taken: the tile map's ground, which covers the top rows of the picture, takes it through
// ScreenPicUnder and pays only for the rows below them (an idle world would otherwise clear
// the whole picture fifty times a second only to cover it at once).
void OweScreenClear();
// ScreenPic for a drawing that covers its rows [0, coveredRows) over the whole width, which the
// owed clear leaves out.
Tqe_PlainPic& ScreenPicUnder(std::int32_t coveredRows);
// For writing: the light picture's kept fill (below) no longer counts as there.
Tqe_PlainPic& ScreenPic2();
// For reading, which leaves the kept fill standing.
const Tqe_PlainPic& LightPicture();

// A whole light picture of one factor, or of its dithered pattern.
struct LightFill {
  std::uint16_t value = 0;
  bool dithered = false;
  bool operator==(const LightFill&) const = default;
};
// The fill over a picture of 800 x 600 (GameError for another size or none).
void FillLight(Tqe_PlainPic& picture, LightFill fill);
// The fill over ScreenPic2, left out while the picture still holds this very fill: an idle
// world asks for the same light fifty times a second, and a lamp or an overlay that writes
// into the picture takes it through ScreenPic2(), which forgets the fill.
void FillLightPicture(LightFill fill);

}  // namespace xv
