// The look the drop-down lists of the cart windows and the self-made art windows share: rows
// drawn green on red under the mouse and blue otherwise, and the scroll parts re-skinned with the
// "cwugon21".."cwugon24" pictures.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_pop_form.h"

namespace xv {

inline constexpr std::uint16_t kPopRowInk = 0x001F, kPopHoverInk = 0x07E0, kPopHoverBack = 0xF800;

// Row text at (x, y) with the small glyphs, line height 15, wrap width 128; hovered when the
// mouse lies within hoverLeft..hoverRight and the row's 16 pixels.
void DrawPopListRow(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t mx, std::int32_t my,
                    std::int32_t hoverLeft, std::int32_t hoverRight);
// The row (0 first) under a press in rows `pitch` apart from top + 10, 16 high; -1 when none.
int PopListRowAt(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t right, std::int32_t top,
                 std::int32_t pitch, int rows);
// The scrolling list's parts re-skinned and its track drawn in two pieces.
void ReskinPopListScroll(TOds_PopForm& list);
void DrawPopListTrack(const TOds_PopForm& list);

}  // namespace xv
