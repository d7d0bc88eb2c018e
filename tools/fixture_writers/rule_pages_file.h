// The writer of the rule explanation pages file ("dat\Simulate.dat"): the page count, then
// 1,799-byte pages (text, five choices, their targets, the example).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct RulePageSpec {
  std::string text;                                        // UTF-8
  std::vector<std::pair<std::string, std::uint8_t>> choices;  // text (UTF-8; empty: none), target
  std::string example;                                     // UTF-8, parts joined by "@"
};
Bytes RulePageRecord(const RulePageSpec& page);
// The count (by default the pages given) and the pages.
Bytes RulePagesFile(const std::vector<RulePageSpec>& pages, std::int32_t count = -1);

}  // namespace xv::fixture
