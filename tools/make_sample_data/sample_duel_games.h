// The puzzle and duel games' effects in the sample map's event pack: no event of the map names
// them; the play server's duel scene grants them to the woodcutter's talk. Kind 18 with the
// parameter 20 starts the falling-ball duel (game 20), with 32 spot the difference (game 32); the
// later ones, past the other pieces' effects, the acupoint lights of three stages (46), the healing
// game (16) and the needle tattoo (10: game 9).
#pragma once

#include <cstdint>

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleBallDuelEffect = 37;
inline constexpr std::int32_t kSampleSpotDifferenceEffect = 38;
inline constexpr std::int32_t kSampleAcupointEffect = 117;
inline constexpr std::int32_t kSampleHealingEffect = 118;
inline constexpr std::int32_t kSampleNeedleEffect = 119;

void AddSampleDuelGameEffects(test::EventPackBuilder& pack);
// The later ones, padded to their places.
void AddSamplePuzzleGameEffects(test::EventPackBuilder& pack);

}  // namespace xv::sample
