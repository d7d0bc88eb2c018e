// What the ticket office, the destination window and the timetable share: their texts and the
// window's hit claim; their drop-down lists look as screens/pop_list_look draws them.
#pragma once

#include <cstdint>
#include <string_view>

#include "screens/pop_list_look.h"

namespace xv {

// Text with the small glyphs at (x, y), line height 20.
void CartText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t wrap);
void CartLargeText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t wrap);
// The window becomes the hit widget when the mouse lies inside it.
void ClaimCartWindowHit(Tqe_GrBasic& window, PaintHandler& handler);

}  // namespace xv
