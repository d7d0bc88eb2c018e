// The drawing order of the depth list, apart from its drawing so it can be measured and checked.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/gu_fight.h"

namespace xv {

// The entry numbers 0..entries.size()-1 by ascending y; equal y keep their list order. `order`
// and `scratch` are reused between frames.
void DepthOrder(std::span<const DrawListEntry> entries, std::vector<std::int32_t>& order,
                std::vector<std::int32_t>& scratch);

}  // namespace xv
