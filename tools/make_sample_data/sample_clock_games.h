// The clock games' effects in the sample map's event pack: no event of the map names them; the
// play server's clock-games scene grants them to the woodcutter's talk. Kind 18 with the
// parameter 60 starts the catching game of game 60, with 28 the blade duel, with 15 the fire toad.
#pragma once

#include <cstdint>

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleCatchGameEffect = 39;
inline constexpr std::int32_t kSampleBladeGameEffect = 40;
inline constexpr std::int32_t kSampleToadGameEffect = 41;

void AddSampleClockGameEffects(test::EventPackBuilder& pack);

}  // namespace xv::sample
