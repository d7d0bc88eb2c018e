// The offline study item of the sample data: its use opens the offline study window.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleOfflineStudyItem = 37368;

// Appended to the first item file, carried in the third list.
void AddSampleOfflineStudyItems(std::vector<ItemData>& items);

}  // namespace xv::sample
