// The hot-key bar's sample items: the practice pill, the small box, the full-meal item, the
// learning-point book and a once-a-battle item, all of the third item list; and a tool of the
// fourth list whose use from a cell sends the tool message, and a pickaxe of the fourth list.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleMealItem = 31142;      // fills satiety and thirst, then used
inline constexpr std::uint16_t kSamplePracticePill = 28203;
inline constexpr std::uint16_t kSampleSmallBox = 28316;
inline constexpr std::uint16_t kSamplePointBook = 58264;
inline constexpr std::uint16_t kSampleBattleScroll = 30555;  // kind 38: only in battle
inline constexpr std::uint16_t kSampleCursorTool = 45003;    // kind 34: the tool message, then its cursor
inline constexpr std::uint16_t kSamplePickaxe = 45007;        // mines the ore of the sample map

// Appended to the first item file.
void AddSampleHotKeyItems(std::vector<ItemData>& items);

}  // namespace xv::sample
