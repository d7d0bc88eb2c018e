// Writers of the martial-arts table files and the self-made art records, byte by byte as the
// files lie on disk (a u16 count, then fixed records).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::test {

struct KFNameRow {
  std::int32_t art = 0;
  std::string name;  // GBK; its length byte is written as given (up to 255)
  int lengthByte = -1;  // -1: the name's length
};

struct KFLearnRow {
  std::uint16_t art = 0;
  std::uint16_t sect = 0;
  std::uint8_t gender = 4;
  std::int16_t lowestMorality = -32768;
  std::int16_t highestMorality = 32767;
  std::uint8_t forbiddenSkill = 0;
  std::array<std::uint8_t, 3> lifeCodes{};
  std::array<std::uint8_t, 3> lifeLevels{};
  std::array<std::uint8_t, 2> basicCodes{};
  std::array<std::uint16_t, 2> basicLevels{};
  std::array<std::uint16_t, 3> prerequisites{};
  std::array<std::uint16_t, 3> prerequisiteLevels{};
  std::array<std::uint8_t, 8> attributeCodes{};
  std::array<std::int32_t, 8> attributeValues{};
  std::int32_t lowestItem = 0;
  std::int32_t highestItem = 0;
};

struct KFAttrRow {
  std::int32_t art = 0;
  std::array<std::uint8_t, 3> categories{};
  float a = 0, b = 0, c = 0;
  std::uint8_t subKind = 0, artClass = 0, kind = 0;
};

// `count` overrides the count word (-1: the number of rows).
Bytes KFNameFileBytes(const std::vector<KFNameRow>& rows, int count = -1);
Bytes KFLearnFileBytes(const std::vector<KFLearnRow>& rows, int count = -1);
Bytes KFAttrFileBytes(const std::vector<KFAttrRow>& rows, int count = -1);
// One 24-byte self-made art record.
Bytes SelfMadeArtBytes(std::uint16_t art, std::uint8_t group, std::array<std::uint8_t, 4> strengths,
                       std::string_view name, int lengthByte = -1);

// Our move-timing data file with its telling rows (move id, frames, rate, late frames).
std::string SkillMoveTimingText();

}  // namespace xv::test
