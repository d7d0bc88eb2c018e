/*
 * Wraps the shared picture cache and glyph renderer so that screens can draw on the back surface
 * without checking for either. Until those exist, the draw calls do nothing and the opacity test
 * answers false.
 */
#include "screens/screen_drawing.h"

#include <string>

#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/game_surfaces.h"
#include "resources/script_setting.h"

namespace xv {

std::int32_t LetteredPicture(std::string_view name, std::string_view simplified) {
  if (!IsSimplifiedMode(false)) return MenuPicture(name);
  // A given simplified name wins; without one, yes001 becomes yes001s.
  if (!simplified.empty()) return MenuPicture(simplified);
  return MenuPicture(std::string(name) + "s");
}

void DrawMenuPicture(std::int32_t number, std::int32_t x, std::int32_t y, bool transparent) {
  if (!CachePicDBExists()) return;
  CachePicDB().DrawPicture(number, GameBackSurface(), x, y, transparent);
}

void DrawMenuPictureClipped(std::int32_t number, const PixelRect& source, std::int32_t x,
                            std::int32_t y, bool transparent) {
  if (!CachePicDBExists()) return;
  CachePicDB().DrawPictureClipped(number, GameBackSurface(), source, x, y, transparent);
}

bool MenuPictureOpaqueAt(std::int32_t number, std::int32_t x, std::int32_t y) {
  // The existence test has to come first, as && then skips the cache access; a button that asks
  // before the cache exists gets false and claims no hit.
  return CachePicDBExists() && CachePicDB().IsOpaqueAt(number, x, y);
}

void DrawSmallText(std::int32_t x, std::int32_t y, std::string_view text, const TextLook& look) {
  // Empty text is dropped here, before the renderer is touched.
  if (text.empty() || !ChineseExists()) return;
  Chinese().DrawString(x, y, look.style, look.font, look.back, look.width, look.lineHeight, text,
                       GameBackSurface(), look.transparent ? 1 : 0);
}

void DrawLargeText(std::int32_t x, std::int32_t y, std::string_view text, const TextLook& look) {
  if (text.empty() || !ChineseExists()) return;
  Chinese().DrawStringLarge(x, y, look.style, look.font, look.back, look.width, look.lineHeight,
                            text, GameBackSurface(), look.transparent ? 1 : 0);
}

}  // namespace xv
