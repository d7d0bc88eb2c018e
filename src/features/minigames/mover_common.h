// What the mover games (poison jars, eagle flight, dodging arrows, light-foot jumping, grabbing
// birds, paper cutting) share besides the game area's kit: the mouse in game-area points, the
// speed steps cut to whole pixels, sprites clipped to the area, the background's border redrawn
// over the sprites, their texts, and the event games' result request.
#pragma once

#include <cstdint>
#include <string_view>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"

namespace xv {

inline constexpr std::string_view kOdsBackgroundArchive = "pic\\OdsGB.mrg";
// A finished game shows its end this long before it ends itself.
inline constexpr std::uint32_t kMoverEndShownMs = 3000;
inline constexpr std::uint32_t kMoverSecondMs = 1000;
// Pixels per millisecond and unit of speed.
inline constexpr double kMoverStepFactor = 0.007;

// The window manager's last mouse position as a game-area point (0 without a window manager).
std::int32_t AreaMouseX();
std::int32_t AreaMouseY();

// elapsed x speed x factor rounded to single precision, then cut toward zero to whole pixels.
// Values beyond the 32-bit range (a clock left running for weeks) stop at its ends.
float SingleStep(std::uint32_t elapsedMs, double speed, double factor);
std::int32_t TruncPixels(double value);
// Half-open: left and top inside, right and bottom outside.
inline bool PointInRect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}
// The walk of a step d along (dx, dy) of length l from `start`: the share of |dx x d| / l,
// toward the sign of dx (nothing for 0).
std::int32_t WalkAxis(std::int32_t start, std::int32_t delta, double d, double length);

// The part of a sheet at screen (x, y), clipped to the game area, black transparent. An empty
// sheet (a missing entry) draws nothing.
void DrawAreaSprite(const Tqe_Mem8bit& sheet, const PixelRect& part, std::int32_t x, std::int32_t y);
// The part of a sheet at screen (x, y), black transparent, clipped to the screen only.
void DrawSheetPart(const Tqe_Mem8bit& sheet, const PixelRect& part, std::int32_t x, std::int32_t y);
// A picture's part at screen (x, y), unkeyed, not clipped to the area.
void DrawPicturePart(const Tqe_PlainPic& picture, const PixelRect& part, std::int32_t x, std::int32_t y);
// The 11-pixel border of a 640 x 480 background redrawn over the sprites.
void DrawBackgroundBorder(const Tqe_PlainPic& background);
// A text with the large or the small glyphs into the frame's picture, the back colour keyed out.
void DrawAreaText(bool large, std::int32_t x, std::int32_t y, std::int32_t colour, std::int32_t back,
                  std::int32_t wrapWidth, std::string_view text);

class Tqe_MsgSender;
// The stage's message builder, none before the stage.
Tqe_MsgSender* GameSender();

// The event games' result (0x31 0x7C with the control bar's three event values), sent only
// while the bar's event kind is 3, i.e. the game was started by the event.
void SendEventGameResultWhenEvent(bool lost);

}  // namespace xv
