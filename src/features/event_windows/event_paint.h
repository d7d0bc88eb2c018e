// Drawing steps the quiz, clan battle, role-play and holy-beast windows share: texts on the back
// surface in the three glyph sizes' small and large, menu pictures whole or in part, and the
// numbered option lines of the small pop-ups (line i at Top + 45 + 25 i).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "ui/qe_gr_basic.h"

namespace xv {
class Tqe_Button;
class Tqe_Form;
}  // namespace xv

namespace xv::event_paint {

inline constexpr std::uint16_t kBlue = 31, kGreen = 2016, kBlack = 2113, kRed = 0xF800, kYellow = 0xFFE0,
                               kWhite = 0xFFFF, kOrange = 0xFC00, kLightOrange = 64853;

struct TextLook {
  std::int32_t lineHeight = 12;
  std::int32_t wrap = 200;
  std::uint16_t font = kWhite;
  std::uint16_t back = 0;  // 0 draws no back
  bool large = false;
  std::uint8_t style = 0;  // 1 bold
};
void Text(std::int32_t x, std::int32_t y, std::string_view text, const TextLook& look);
// A menu picture at (x, y); only its part (left, top)-(right, bottom) with Part.
void Picture(std::int32_t number, std::int32_t x, std::int32_t y);
void Part(std::int32_t number, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
          std::int32_t x, std::int32_t y);
// The small pop-up's frame: 254 x 240 at (left, top), border 8, "ash002", and its close button
// "cls002" at (223, 5) running `close`.
Tqe_Button* SetUpSmallPop(Tqe_Form& form, std::int32_t left, std::int32_t top, std::function<void()> close);
// "ash002" cut to the small pop-up's height: its rows 0 .. height - 141 and its last ten rows
// 100 pixels lower.
void SmallPopBackground(const Tqe_GrBasic& window);

// The option lines: hover box (Left + 18, y)-(Left + 12 n, y + 16), the click box starting three
// pixels higher.
void OptionLines(const Tqe_GrBasic& window, std::span<const std::string_view> lines, std::int32_t mouseX,
                 std::int32_t mouseY);
// The 0-based line whose click box holds the point; -1 for none.
std::int32_t OptionLineAt(const Tqe_GrBasic& window, std::span<const std::string_view> lines, std::int32_t x,
                          std::int32_t y);

// A notice line, colour code 0 or 2.
void Note(std::string_view text, int colour = 0);
// A raw request queued through the list sender.
void SendRaw(std::string_view bytes);

}  // namespace xv::event_paint

namespace xv::event_paint {

// A figure straight onto the screen (no clip, no mount): part and direction as the caller's
// fixed drawing values, the frame of its animation.
void Figure(std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t frame, std::int32_t part,
            std::int32_t direction);

}  // namespace xv::event_paint

namespace xv::event_paint {

// The modal state released when the window holds it.
void ReleaseModal(Tqe_GrBasic& window);

}  // namespace xv::event_paint
