// The child windows' sample items and effect: the storage bag that the child windows scene gives
// the own character, the child's look-change item, and the midwife's child services (kind 27, service 32), an effect no event of
// the map names, which the child windows scene grants to the woodcutter's talk.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::uint16_t kSampleStorageBag = 58276;
// The look-change item the child windows scene puts in the own child's bag (its first tab).
inline constexpr std::uint16_t kSampleChildLookItem = 40759;

void AddSampleChildItems(std::vector<ItemData>& items);

// After every other effect of the sample map.
inline constexpr std::int32_t kSampleChildServicesEffect = 420;
void AddSampleChildServicesEffect(test::EventPackBuilder& pack);

}  // namespace xv::sample
