// The key byte that scrambles the scene event texts ("Text2" and "Text" of the text archives).
// Ours to choose; the constants file may replace it as "event_text.key".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xv {

inline constexpr std::uint8_t kDefaultEventTextKey = 0x5A;

// The configured key; a configured value outside 0..255 keeps the default.
std::uint8_t EventTextKey();

// The text scrambler: positions reversed among the odd ones (odd length) or the odd ones of the
// first half swapped with their mirror (even length), each moved byte XORed with the key. It is
// its own inverse, so the reader and the archive writer share it.
std::string ScrambleEventText(std::string_view text, std::uint8_t key);

}  // namespace xv
