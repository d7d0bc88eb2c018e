// The battleground mode's sample files: the two hero files of the fixture writers, the store
// table of map 17001 and its goods, and the first battleground map, 17001, made an alias of the
// sample yard (so its battles use the yard's grid), as is the first of the battlegrounds that
// take the whole screen, 17011.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/item_table.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleBattlegroundMap = 17001;
inline constexpr std::uint16_t kSampleFullScreenBattlegroundMap = 17011;
// The goods of the map's store ("\dat\dthing.tbl") and the item the round gives to sell.
inline constexpr std::uint16_t kSampleStoreGood = 32201, kSampleStoreDearGood = 32203, kSampleSoldGood = 32202;

void WriteBattlegroundFiles(const std::filesystem::path& root);
void AddSampleBattlegroundItems(std::vector<ItemData>& items);

}  // namespace xv::sample
