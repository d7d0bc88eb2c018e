// The confession board's records as the game server sends them in message 189 sub-code 63: the
// confessions (563 bytes) and the cheers (28 bytes), texts as a length byte and GBK bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct Confession {
  std::int32_t popularity = 0;
  std::int32_t present = 1;
  Bytes confessor, content, target, reply, title;
};
struct Cheer {
  std::int32_t id = 0;
  Bytes confessor, target;
  std::uint16_t popularity = 0;
};

Bytes ConfessionRecord(const Confession& c);
Bytes CheerRecord(const Cheer& c);
// 189/63 part 1 (the confessions) and part 2 (the cheers, in the server's order).
Bytes ConfessionListBody(const std::vector<Confession>& confessions);
Bytes CheerListBody(const std::vector<Cheer>& cheers);

}  // namespace xv::fixture
