// Free helpers of the characters: integers packed in message texts, small classifiers, item links in chat texts, facing directions, the eight points
// around a place and a free spot among them, the family of a scene number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "core/small_utils.h"

namespace xv {

// Two bytes, low first.
Bytes WordToBytes(std::uint16_t value);
// The 32-bit little-endian value at 1-based position p; bytes outside the text raise RangeError.
std::uint32_t DWordAt(std::string_view text, int position);

bool IsAsterisk(std::uint8_t b);
bool IsOne(std::uint8_t b);
// Mood code of a pet's mood value: below 25 angry (3), 25..49 4, 50..75 0, 76..100 happy (2),
// above 100 0.
int PetMoodOf(std::int32_t value);

// Every item link (a zero byte and five bytes) shown as "【name】"; with `onlyRegistered` a link
// the message log does not hold disappears. A marker without its five bytes ends the expansion:
// the text expanded so far is the result. An item the table does not know shows an empty name.
Bytes ExpandItemLinks(std::string_view text, bool onlyRegistered);

// The facing direction 0..7 from (x1, y1) toward (x2, y2); the same point gives 4.
std::uint8_t DirectionOfVector(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// The eight points at radius r around (x, y), in direction order 0..7.
std::array<ScreenPoint, 8> RingPoints8(std::int32_t x, std::int32_t y, std::int32_t r);
// The first usable ring point in the trial order of `direction`, none when no point is usable.
std::optional<ScreenPoint> FindFreeSpotAround(std::int32_t x, std::int32_t y, std::int32_t r,
                                              std::uint8_t direction);
// The family of a scene number: 13, 28, 33, 81, 107 by hundreds, n div 1000 for whole
// thousands, 98 for 9852, 7 for 9804, else -1.
int SceneFamilyOf(std::uint16_t sceneNumber);

}  // namespace xv
