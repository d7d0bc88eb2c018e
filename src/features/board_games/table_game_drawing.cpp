/*
 * Forwards the drawing calls of the small games to the shared frame picture, the glyph drawer and
 * the menu picture cache. Each call first checks that the objects it needs exist, so games can
 * draw in any state without testing for them.
 */
#include "features/board_games/table_game_drawing.h"

#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"

namespace xv {

void DrawGameSprite(const Tqe_Mem8bit& pic, std::int32_t x, std::int32_t y) {
  if (pic.Width() > 0 && ScreenPicturesExist()) ScreenPic().DrawTo(x, y, pic, 1);
}

void DrawGameSpritePart(const Tqe_Mem8bit& pic, std::int32_t x, std::int32_t y, const PixelRect& part) {
  if (pic.Width() > 0 && ScreenPicturesExist()) ScreenPic().DrawClipped(x, y, pic, part, 1);
}

void DrawGamePicture(const Tqe_PlainPic& pic, std::int32_t x, std::int32_t y) {
  if (pic.Width() > 0 && pic.Pixels() != nullptr && ScreenPicturesExist()) ScreenPic().DrawTo(x, y, pic, 0);
}

// Large text is laid out with a height of 20 and small text with 16. Empty text is dropped before
// the glyph drawer is reached.
void DrawGameText(std::int32_t x, std::int32_t y, std::uint16_t colour, std::string_view text, bool large,
                  std::int32_t wrap) {
  if (!ScreenPicturesExist() || !ChineseExists() || text.empty()) return;
  if (large)
    Chinese().DrawStringLargeToPic(x, y, 0, colour, 0, wrap, 20, text, ScreenPic(), 1);
  else
    Chinese().DrawStringToPic(x, y, 0, colour, 0, wrap, 16, text, ScreenPic(), 1);
}

void DrawGameMenuPicture(std::int32_t number, std::int32_t x, std::int32_t y) {
  if (number >= 0 && CachePicDBExists() && ScreenPicturesExist()) CachePicDB().DrawToPlainPic(number, ScreenPic(), x, y, true);
}

void DrawGameMenuPicturePart(std::int32_t number, std::int32_t x, std::int32_t y, const PixelRect& part) {
  if (number >= 0 && CachePicDBExists() && ScreenPicturesExist())
    CachePicDB().DrawToPlainPicClipped(number, ScreenPic(), part, x, y, true);
}

// The -1 given without a cache is a number the menu drawing functions ignore, so the result can be
// passed on unchecked.
std::int32_t GameMenuPicture(std::string_view name) { return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1; }

}  // namespace xv
