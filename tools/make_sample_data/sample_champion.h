// The arena clerk's later services in the sample data: the number lottery's window (kind 19,
// service 27) and the game board (kind 19, service 209), whose find-the-cake game the sample
// draws. No event of the map names them; the champion scene grants them to a talk. The number
// lottery's window frame.
#pragma once

#include <cstdint>
#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleNumberLotteryService = 27, kSampleGameBoardService = 209;
// Their indices in the map's effect table, after the bounty's.
inline constexpr std::int32_t kSampleNumberLotteryEffect = 560, kSampleGameBoardEffect = 561;

void AddSampleChampionEffects(test::EventPackBuilder& pack);
std::vector<NamedPicture> NumberLotteryPictures();

}  // namespace xv::sample
