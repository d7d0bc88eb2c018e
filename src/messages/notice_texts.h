// The numbered server notices: the fixed texts the server names by number (0..312), and the five
// parameter slots that the latest numbered notice filled.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "core/text_tables.h"

namespace xv {

// 313 texts; empty entries (0, 15, 101, 312 among them) mean "nothing to show". The texts hold
// no placeholders: a handler that adds a parameter builds the line itself.
extern const TextTable<0, 312> NoticeTexts;

// The text of a notice number; empty above 312 or for an empty entry.
std::string_view GetNoticeText(std::uint16_t number);

struct TNetSimpleMessage {
  std::int32_t Number = 0;
  Bytes Text;
};

// Slots 1..5 of the latest numbered notice, at indices 0..4; NoticeParam(i) checks the slot.
extern std::array<TNetSimpleMessage, 5> NoticeParams;
TNetSimpleMessage& NoticeParam(int slot);
void ClearNoticeParams();

}  // namespace xv
