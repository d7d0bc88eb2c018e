/*
 * Stateless helpers that look up the mouse, stage, control bar and screen picture afresh on each
 * call and draw or send nothing while one they need is missing. Movement runs from SingleStep,
 * which turns elapsed time into a distance, to TruncPixels and WalkAxis, which make whole pixels
 * of it.
 */
#include "features/minigames/mover_common.h"

#include <cmath>
#include <limits>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "features/minigames/game_area.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "screens/qe_control_form.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/mini_game_host.h"

namespace xv {

namespace {
constexpr std::uint8_t kEventGameKind = 3;
}  // namespace

// Without a window manager, screen coordinate 0 is still converted, so the result is the area's
// value for 0.
std::int32_t AreaMouseX() {
  const Tqe_MenuHandler* m = MenuHandler();
  return GameAreaX(m != nullptr ? m->MouseX : 0);
}

std::int32_t AreaMouseY() {
  const Tqe_MenuHandler* m = MenuHandler();
  return GameAreaY(m != nullptr ? m->MouseY : 0);
}

// 16 ms at speed 10 with factor 0.007 give 1.12, which TruncPixels cuts to 1 pixel.
float SingleStep(std::uint32_t elapsedMs, double speed, double factor) {
  return static_cast<float>(static_cast<double>(elapsedMs) * speed * factor);
}

// The range is tested before the cast because converting an out-of-range double or a NaN to an
// integer is undefined. 2.9 becomes 2 and -2.9 becomes -2.
std::int32_t TruncPixels(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (value <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The direction comes from delta alone, as fabs drops the sign of d. For delta -30, d 5 and length
// 50 the step is 150 / 50 = 3, so the result is start - 3. The length test also prevents a
// division by zero.
std::int32_t WalkAxis(std::int32_t start, std::int32_t delta, double d, double length) {
  if (delta == 0 || length <= 0) return start;
  const std::int32_t step = TruncPixels(std::fabs(static_cast<double>(delta) * d) / length);
  return delta > 0 ? start + step : start - step;
}

void DrawAreaSprite(const Tqe_Mem8bit& sheet, const PixelRect& part, std::int32_t x, std::int32_t y) {
  if (sheet.Pixels() == nullptr || !ScreenPicturesExist()) return;
  const PixelRect clipped = ClipToGameArea(x, y, part);
  if (clipped.right <= clipped.left || clipped.bottom <= clipped.top) return;
  ScreenPic().DrawClipped(x, y, sheet, clipped, 1);
}

void DrawSheetPart(const Tqe_Mem8bit& sheet, const PixelRect& part, std::int32_t x, std::int32_t y) {
  if (sheet.Pixels() == nullptr || !ScreenPicturesExist()) return;
  ScreenPic().DrawClipped(x, y, sheet, part, 1);
}

void DrawPicturePart(const Tqe_PlainPic& picture, const PixelRect& part, std::int32_t x, std::int32_t y) {
  if (picture.Pixels() == nullptr || !ScreenPicturesExist()) return;
  if (part.right <= part.left || part.bottom <= part.top) return;
  ScreenPic().DrawClipped(x, y, picture, part, 0);
}

// The background's origin is (74, 4), so each strip lands at that point plus its source offset: 74
// + 629 = 703 and 4 + 469 = 473. The side strips own the corners, and the top and bottom ones run
// only between them.
void DrawBackgroundBorder(const Tqe_PlainPic& background) {
  DrawPicturePart(background, PixelRect{0, 0, 11, 480}, 74, 4);
  DrawPicturePart(background, PixelRect{11, 0, 629, 11}, 85, 4);
  DrawPicturePart(background, PixelRect{629, 0, 640, 480}, 703, 4);
  DrawPicturePart(background, PixelRect{11, 469, 629, 480}, 85, 473);
}

void DrawAreaText(bool large, std::int32_t x, std::int32_t y, std::int32_t colour, std::int32_t back,
                  std::int32_t wrapWidth, std::string_view text) {
  if (!ScreenPicturesExist() || !ChineseExists()) return;
  constexpr std::int32_t kLineStep = 20;
  if (large)
    Chinese().DrawStringLargeToPic(x, y, 0, colour, back, wrapWidth, kLineStep, text, ScreenPic(), 1);
  else
    Chinese().DrawStringToPic(x, y, 0, colour, back, wrapWidth, kLineStep, text, ScreenPic(), 1);
}

Tqe_MsgSender* GameSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// The event values the control bar holds go back unchanged with the outcome.
void SendEventGameResultWhenEvent(bool lost) {
  const Tqe_ControlForm* bar = ControlForm();
  if (bar == nullptr || bar->EventKind != kEventGameKind) return;
  if (Tqe_MsgSender* sender = GameSender())
    sender->SendEventGameResult(bar->EventState.MiniGameValues, lost);
}

}  // namespace xv
