// The assistant's sample medicine: the first item of its hit-point list, in the third item list.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleHitPointMedicine = 31011;

// Appended to the first item file.
void AddSampleAssistantItems(std::vector<ItemData>& items);

}  // namespace xv::sample
