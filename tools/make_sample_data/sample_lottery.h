// The six-number lottery of the sample data: the effect that opens the ticket window (a kind 19
// service, number 99), granted to the woodcutter's talk in the lottery scene, and the pictures
// of the ticket window, its number pop-up, the prize window and the draw.
#pragma once

#include <cstdint>
#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

// Its index in the map's effect table, after the shop's.
inline constexpr std::int32_t kSampleLotteryEffect = 9;
inline constexpr std::int32_t kSampleLotteryService = 99;

void AddSampleLotteryEffect(test::EventPackBuilder& pack);
std::vector<NamedPicture> LotteryWindowPictures(FontFace& font);

}  // namespace xv::sample
