/*
 * Draws and hit-tests the rows of drop-down lists and re-skins their scroll parts. The functions
 * keep no state; callers pass positions in screen coordinates, and DrawPopListTrack uses the
 * TrackPicture that ReskinPopListScroll sets, so the re-skinning comes first.
 */
#include "screens/pop_list_look.h"

#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_scroll_button.h"

namespace xv {

void DrawPopListRow(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t mx, std::int32_t my,
                    std::int32_t hoverLeft, std::int32_t hoverRight) {
  const bool hover = mx >= hoverLeft && mx <= hoverRight && my >= y && my <= y + 16;
  DrawSmallText(x, y, text, LineLook(hover ? kPopHoverInk : kPopRowInk, 128, hover ? kPopHoverBack : 0, 15));
}

// Both ends of a row's band count: with top 100 and pitch 18, row 0 takes y 110 to 126, row 1
// takes 128 to 144, and 127 gives -1. Where bands touch, the lower row wins.
int PopListRowAt(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t right, std::int32_t top,
                 std::int32_t pitch, int rows) {
  if (x < left || x > right) return -1;
  for (int i = 0; i < rows; ++i)
    if (y >= top + 10 + pitch * i && y <= top + 26 + pitch * i) return i;
  return -1;
}

void ReskinPopListScroll(TOds_PopForm& list) {
  constexpr std::int32_t kPart = 15;
  list.TrackPicture = MenuPicture("cwugon21");
  list.UpButton->SetBounds(list.Width - 16, 2, kPart, kPart);
  list.UpButton->Picture = MenuPicture("cwugon22");
  list.DownButton->SetBounds(list.Width - 16, list.Height - 17, kPart, kPart);
  list.DownButton->Picture = MenuPicture("cwugon23");
  list.Thumb->SetBounds(list.Width - 15, 20, 13, 13);
  list.Thumb->Picture = MenuPicture("cwugon24");
}

void DrawPopListTrack(const TOds_PopForm& list) {
  const std::int32_t x = list.Left + list.Width - 16;
  DrawMenuPictureClipped(list.TrackPicture, {0, 0, 15, list.Height - 49}, x, list.Top + 20, false);
  // This piece starts where the first one ends, since 20 + (Height - 49) equals Height - 29.
  DrawMenuPictureClipped(list.TrackPicture, {0, 190, 15, 200}, x, list.Top + list.Height - 29, false);
}

}  // namespace xv
