// The escort agency and post office of the sample data: five effects of the sample map's pack
// that no event of the map names, which the play server's post scene grants to the woodcutter's
// talks in turn (the escort jobs, an escort job handed in, the post office's jobs, a post job
// handed in, a consignment), and the two job items the scene gives.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

// The services (kind 19 parameters) in the order of the effects, from kSamplePostEffect on.
inline constexpr std::int32_t kSamplePostServices[] = {6, 11, 3, 12, 4};
inline constexpr std::int32_t kSamplePostEffect = 14;  // after the slot machine's
inline constexpr std::uint16_t kSampleEscortJobItem = 47001, kSamplePostJobItem = 47073;

void AddSamplePostEffects(test::EventPackBuilder& pack);
void AddSamplePostItems(std::vector<ItemData>& items);

}  // namespace xv::sample
