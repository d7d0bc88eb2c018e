// The key byte that scrambles the forbidden-word list "Dat\DirtyWord.Dat" (every byte of every
// word XORed with it). Ours to choose; the constants file may replace it as "word_list.key".
#pragma once

#include <cstdint>

namespace xv {

// The default lies below 0x20 so that the line-end and end-of-file bytes (LF, CR, 0x1A) only
// stand for control bytes, which no word contains; any key of 1..255 works otherwise.
inline constexpr std::uint8_t kDefaultWordListKey = 0x13;

// The configured key; a configured value outside 0..255 keeps the default.
std::uint8_t WordListKey();

}  // namespace xv
