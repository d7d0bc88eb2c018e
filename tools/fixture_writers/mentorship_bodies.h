// Bodies of message 185's master-and-apprentice sub-codes 12..28, each with its sub-code first,
// as the server writes them.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct ArtLevel {
  std::uint16_t art = 0;
  std::uint16_t level = 0;
};

// 12: (art id, level) records.
Bytes TeachableArts(const std::vector<ArtLevel>& arts);
// 13, 14, 18, 20, 21: one byte.
Bytes MentorResult(std::uint8_t subCode, std::uint8_t result);
// 15: the text to the end (GBK).
Bytes TeachingText(std::string_view gbk);
// 16, 17: a player id.
Bytes MentorPlayer(std::uint8_t subCode, std::uint32_t id);
// 19, 22, 23: no body.
Bytes MentorNotice(std::uint8_t subCode);
// 24: an art id, then (limit index, value) records.
Bytes LearningLimits(std::uint16_t art, const std::vector<std::pair<std::uint8_t, std::int32_t>>& limits);
// 25: the master's id and name (GBK) to the end.
Bytes MasterInfo(std::int32_t id, std::string_view gbk);
// 26: (id, name length, name) records.
Bytes ApprenticeList(const std::vector<std::pair<std::int32_t, Bytes>>& apprentices);
// 27: (art id, level byte) records.
Bytes SectArts(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& arts);
// 28: the raw feature bytes (each the feature + 100).
Bytes SectFeatureBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace xv::fixture
