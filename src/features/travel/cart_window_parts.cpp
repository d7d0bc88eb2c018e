/*
 * Draws text in the line look the cart windows share, in small or large glyphs, and tests the
 * mouse against a window.
 */
#include "features/travel/cart_window_parts.h"

#include "screens/screen_drawing.h"
#include "ui/picture_names.h"

namespace xv {

void CartText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t wrap) {
  DrawSmallText(x, y, text, LineLook(ink, wrap));
}

void CartLargeText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t wrap) {
  DrawLargeText(x, y, text, LineLook(ink, wrap));
}

// The right and bottom edges lie outside: Left 100 with Width 50 covers 100 to 149.
void ClaimCartWindowHit(Tqe_GrBasic& window, PaintHandler& handler) {
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= window.Left && mx < window.Left + window.Width && my >= window.Top && my < window.Top + window.Height)
    handler.ClaimHit(&window);
}

}  // namespace xv
