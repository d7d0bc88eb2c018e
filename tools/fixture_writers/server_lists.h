// Bodies of the server's list messages, as the shared service list reads them: the bounty list
// (115) and the name lists of game masters (121) and mentors (144).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct BountyEntry {
  std::string_view name;  // UTF-8, sent as GBK
  std::int32_t amount = 0;
};

// Per entry a short name (length byte and text) and the signed 32-bit amount.
Bytes BountyListBody(const std::vector<BountyEntry>& entries);
// One short name per entry (UTF-8 in, GBK out).
Bytes NameListBody(const std::vector<std::string_view>& names);

}  // namespace xv::fixture
