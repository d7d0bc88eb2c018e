// The matchmaker's confession board in the shared list window: its four-choice menu, the ranking
// with the hovered letter beside it, the cheer list, and the cheer and deletion questions.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

// The menu's handler: 1 the ranking, 2 the confession editor, 3 the cheer list, 4 the deletion's
// question; each closes the list first.
void ConfessionMenuChosen(std::int32_t row);
// The ranking's hover: the letter of confession `index` in the pop-up; hidden outside 0..99.
void ShowConfessionLetter(std::int32_t index);
void CheerChosen(std::int32_t row);
void ConfirmCheer(bool ok, std::int32_t tag);
void ConfirmDeleteConfession(bool ok);

// A confession record's letter as the pop-up shows it, line by line.
std::vector<Bytes> ConfessionLetterLines(std::string_view record);
// A letter text cut into pieces of 25 bytes, 26 when a double-byte character starts at the 26th.
std::vector<Bytes> CutLetterText(std::string_view text);
// The board's two tables emptied before fresh lists are asked for.
void ClearConfessionBoard();
// A confession of `confessor` to `target` on the board that has a reply.
bool ConfessionAnswered(std::string_view confessor, std::string_view target);

}  // namespace xv
