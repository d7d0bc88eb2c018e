// Texts with inline colour commands ("[[[FontColor=Gold BackColor=Black]]]") as server-fed list
// rows carry them: drawn with the colours they set, or stripped for measuring; and the
// character cell of the three font size kinds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

struct MarkupColor {
  std::string_view name;
  std::uint16_t rgb565;
};
// The 23 colour names of the markup, in their order.
extern const std::array<MarkupColor, 23> MarkupColors;
// Letter case ignored; nothing for a word that names no colour.
std::optional<std::uint16_t> MarkupColorByName(std::string_view name);

// The text without any command group; a group without its "]]]" is no group.
Bytes StripMarkup(std::string_view text);

// Draws onto the game's back surface with the glyph renderer, transparent background, lines
// of the cell height wrapped at Width; a command with a value that names no colour ends the
// drawing there. Nothing happens without a renderer.
void DrawMarkupText(std::int32_t x, std::int32_t y, std::int32_t width, std::uint16_t fontColor,
                    std::uint16_t backColor, std::int32_t sizeKind, std::string_view text);

// Width and height of a single-byte character's cell for kinds 0..2; another kind leaves the
// outputs unchanged (and answers false).
bool FontCellSize(std::int32_t sizeKind, std::int32_t& width, std::int32_t& height);

}  // namespace xv
