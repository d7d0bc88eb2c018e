// The child windows' sample items: the storage bag that the child windows scene gives the own
// character.
#pragma once

#include <vector>

#include "core/item_table.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleStorageBag = 58276;

void AddSampleChildItems(std::vector<ItemData>& items);

}  // namespace xv::sample
