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
// The catching game's other variants, kind 18 with the parameters 47, 48 and 52 in this order;
// the play server's clock-catch scene grants them.
inline constexpr std::int32_t kSampleCatchVariantEffect = 100;
inline constexpr std::int32_t kSampleCatchVariantGames[] = {47, 48, 52};

void AddSampleClockGameEffects(test::EventPackBuilder& pack);
// Last in the pack: the effects before 100 are padded with empty ones.
void AddSampleCatchVariantEffects(test::EventPackBuilder& pack);

}  // namespace xv::sample
