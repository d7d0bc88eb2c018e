// Whether the own character may read a martial-art manual, and how far: the manuals, the art
// manuals and the special-art manuals of the inventory.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv {

// Level 0 asks only whether the art is held.
bool KnowsArtAtLevel(std::uint16_t artId, std::uint16_t level);
// Refuses only when all 50 entries hold an art.
Bytes ArtListFullText();
// Empty when the art may be learnt, else why not.
Bytes ArtLearnConditionText(std::int32_t artId);
Bytes ManualUseConditionText(std::uint16_t itemId);
// 200, 180, 150 or 1 when the manual may be read at that level, 0 when it may not.
std::uint16_t GetManualLearnLevel(std::uint16_t itemId);
// Tier 1 (level 200) and tier 3 (level 150) only.
bool SpecialArtPrerequisites(std::uint16_t specialArt, std::uint8_t tier);

}  // namespace xv
