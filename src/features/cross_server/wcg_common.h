// What the three cross-server battle windows share: their requests, notices, the own
// character's id, pictures by display mode and the text drawing with the game's arguments.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv::wcg {

inline constexpr std::uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kBlue = 0x001F;

// A request of message 0x31 (the sub-code and its bytes after the code byte).
void Send(std::string_view bytes);
Bytes SeatRequest(std::uint8_t subCode, std::uint8_t seat);
void Notice(std::string_view text);
std::int32_t OwnId();
bool Simplified();
// The simplified picture in simplified mode, else the other.
std::int32_t ModePicture(std::string_view simplified, std::string_view other);
// Text with (line height, wrap width, back colour, text colour, mode); large glyphs on request.
void Text(std::int32_t x, std::int32_t y, std::int32_t lineHeight, std::int32_t wrap, std::uint16_t back,
          std::uint16_t font, std::uint8_t mode, std::string_view text, bool large = false);
// A number's text right-aligned to end at `right` (8 pixels a byte).
void RightAligned(std::int32_t right, std::int32_t y, std::int32_t lineHeight, std::int32_t wrap, std::uint16_t back,
                  std::uint16_t font, std::int64_t number);
void CancelCursorAction();
Bytes TrimSpaces(std::string_view text);

}  // namespace xv::wcg
