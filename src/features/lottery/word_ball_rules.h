// The word-ball lottery's words and prizes: the 22 word kinds (14 verse characters, then the
// eight single-kind words), the 19 prizes with their names, tooltips and exchange codes, the
// prize rules checked on the balls set aside, and the balls an exchange takes, in order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::size_t kWordKinds = 22;
inline constexpr int kVerseKinds = 14;
inline constexpr int kWordPrizes = 19;
inline constexpr int kGoldenToolPrize = 3;
// The exchange question's tags of the golden tool kit's six tools.
inline constexpr int kFirstToolTag = 100, kGoldenTools = 6;

using WordCounts = std::array<std::uint16_t, kWordKinds>;

struct WordTake {
  std::uint8_t kind = 0;  // 0..21
  std::uint16_t count = 0;
  bool operator==(const WordTake&) const = default;
};

// Texts in GBK; an index outside its table gives the empty text.
std::string_view WordText(int kind);
std::string_view WordPrizeName(int prize);
std::string_view WordPrizeTip(int prize);
std::string_view GoldenToolName(int tool);
// The exchange code of a question tag (0..18, or 100..105 for the tools); 0 for another tag.
std::uint8_t WordExchangeCode(int tag);
// The balls the prize of a tag takes from the allocation, in the order they are sent; empty when
// its rule fails (the tools take prize 2's balls).
std::vector<WordTake> WordPrizeBalls(int tag, const WordCounts& allocated);
inline bool WordPrizePasses(int prize, const WordCounts& allocated) { return !WordPrizeBalls(prize, allocated).empty(); }
// The exchange body: the code, then kind + 1 and a 16-bit count per take.
Bytes WordExchangeBody(int tag, const std::vector<WordTake>& takes);

}  // namespace xv
