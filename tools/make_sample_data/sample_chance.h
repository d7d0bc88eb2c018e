// The games of chance of the sample data: the slot machine's prize choice (a kind 19 service,
// number 160), granted to the woodcutter's talk in the slot-machine scene, and the pictures of the
// slot machine and the poke board.
#pragma once

#include <cstdint>
#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleSlotPrizeService = 160;
// Its index in the map's effect table: the first of the games of chance's range 48..53; effects
// below the range that no service holds yet stay blank.
inline constexpr std::int32_t kSampleSlotPrizeEffect = 48;

void AddSampleChanceEffects(test::EventPackBuilder& pack);
std::vector<NamedPicture> ChanceWindowPictures(FontFace& font);

}  // namespace xv::sample
