// The small table games of the sample map's event pack: kind 18 mini-game effects with the game
// numbers 21 (odd or even), 23 (clay dolls), 29 (inner force), 30 (the running sword game) and
// 31 (river crossing), in that order. No event of the map names them; the play server's table
// game scenes grant one to the woodcutter's talk.
#pragma once

#include <array>
#include <cstdint>

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::array<std::int32_t, 5> kSampleTableGames{21, 23, 29, 30, 31};
// The effect of kSampleTableGames[0]; the others follow it.
inline constexpr std::int32_t kSampleTableGameEffect = 32;

void AddSampleTableGameEffects(test::EventPackBuilder& pack);

}  // namespace xv::sample
