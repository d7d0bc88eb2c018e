// The martial-art point item of the sample data (武曲周天丹(小), type 3 of the point window) and
// the arts its scene teaches, named in the art catalogue so that the window's rows read.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/item_table.h"

namespace xv::test {
struct KFNameRow;
}

namespace xv::sample {

inline constexpr std::uint16_t kSamplePointItem = 28285;
// More arts than the window shows at once (9), so that its list scrolls.
inline constexpr std::array<std::uint16_t, 11> kSamplePointArts = {2601, 2602, 2603, 2604, 2605, 2606,
                                                                   2607, 2608, 2609, 2610, 2611};

// Appended to the first item file, carried in the third list.
void AddSamplePointItems(std::vector<ItemData>& items);
// The art catalogue's `names` with those of kSamplePointArts after them.
std::vector<test::KFNameRow> WithSamplePointArtNames(std::vector<test::KFNameRow> names);

}  // namespace xv::sample
