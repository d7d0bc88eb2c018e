// Bodies of the mini-game message's campfire sub-codes (184/20..25), sub-code byte first.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct CampfireEntry {
  std::uint32_t id = 0;
  std::uint16_t x = 0, y = 0;
  std::uint8_t grill = 0;  // 0: nothing on the grill
  std::uint8_t size = 0;   // 0 big, 1 medium, 2 small, 255 unlit
};

// 184/20: 10-byte records.
Bytes CampfireListBody(const std::vector<CampfireEntry>& fires);
// 184/23: a fire's size changed.
Bytes CampfireSizeBody(std::uint32_t id, std::uint8_t size);
// 184/24: a grill item changed.
Bytes CampfireGrillBody(std::uint32_t id, std::uint8_t item);
// 184/25: a campfire gone.
Bytes CampfireRemovedBody(std::uint32_t id);

}  // namespace xv::fixture
