// What the ticket office, the destination window and the timetable share: the rows of their
// drop-down lists (the row under the mouse green on red, the others blue) and the re-skinned
// scroll parts of the scrolling lists.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_pop_form.h"

namespace xv {

inline constexpr std::uint16_t kCartRowInk = 0x001F, kCartHoverInk = 0x07E0, kCartHoverBack = 0xF800;

// Row text at (x, y) with the small glyphs, line height 15, wrap width 128; hovered when the
// mouse lies within hoverLeft..hoverRight and the row's 16 pixels.
void DrawCartListRow(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t mx, std::int32_t my,
                     std::int32_t hoverLeft, std::int32_t hoverRight);
// The row (0 first) under a press in rows `pitch` apart from top + 10, 16 high; -1 when none.
int CartListRowAt(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t right, std::int32_t top,
                  std::int32_t pitch, int rows);
// The scrolling list's parts re-skinned ("cwugon21".."cwugon24") and its track drawn.
void ReskinCartListScroll(TOds_PopForm& list);
void DrawCartListTrack(const TOds_PopForm& list);
// Text with the small glyphs at (x, y), line height 20.
void CartText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t wrap);
void CartLargeText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t wrap);
// The window becomes the hit widget when the mouse lies inside it.
void ClaimCartWindowHit(Tqe_GrBasic& window, PaintHandler& handler);

}  // namespace xv
