// The mover games' effects in the sample map's event pack: no event of the map names them; the
// play server's mover scenes grant them to the woodcutter's talk. Kind 18 with the parameter 26
// starts the paper cutting of game 26, kind 26 with 2 the dodging (game 3) and with 5 the
// jumping (game 4), kind 18 with 9 the eagle flight (game 8).
#pragma once

#include <cstdint>

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSamplePaperGameEffect = 24;
inline constexpr std::int32_t kSampleDodgeGameEffect = 25;
inline constexpr std::int32_t kSampleJumpGameEffect = 26;
inline constexpr std::int32_t kSampleEagleGameEffect = 27;

void AddSampleMoverGameEffects(test::EventPackBuilder& pack);

}  // namespace xv::sample
