// Drawing for the screens' windows onto the game's back surface: menu pictures by name (the "s"
// variant in simplified mode), pictures and strips, the opacity test, and small glyph text.
#pragma once

#include <cstdint>
#include <string_view>

#include "resources/pixel_routines.h"
#include "ui/picture_names.h"

namespace xv {

// The picture of a name with lettering: `simplified` (by default the name with "s" appended)
// while the display shows simplified characters.
std::int32_t LetteredPicture(std::string_view name, std::string_view simplified = {});

// Nothing is drawn before the picture cache and the frame's picture exist.
void DrawMenuPicture(std::int32_t number, std::int32_t x, std::int32_t y, bool transparent);
void DrawMenuPictureClipped(std::int32_t number, const PixelRect& source, std::int32_t x,
                            std::int32_t y, bool transparent);
bool MenuPictureOpaqueAt(std::int32_t number, std::int32_t x, std::int32_t y);

struct TextLook {
  std::uint16_t font = 0x0841;
  std::uint16_t back = 0;
  std::int32_t width = 160;
  std::int32_t lineHeight = 15;
  bool transparent = true;
  std::uint8_t style = 0;
};
// A look of one line height: transparent exactly when there is no back colour.
inline TextLook LineLook(std::uint16_t font, std::int32_t width, std::uint16_t back = 0, std::int32_t lineHeight = 20) {
  return {font, back, width, lineHeight, back == 0, 0};
}
// With the small glyphs; nothing before the glyph renderer exists.
void DrawSmallText(std::int32_t x, std::int32_t y, std::string_view text, const TextLook& look);
void DrawLargeText(std::int32_t x, std::int32_t y, std::string_view text, const TextLook& look);

}  // namespace xv
