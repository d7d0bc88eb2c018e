// The games of chance of the sample data: the slot machine's prize choice (a kind 19 service,
// number 160), granted to the woodcutter's talk in the slot-machine scene, the pictures of the
// slot machine, the poke board and the treasure boxes, and the box items with their prizes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"

#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleSlotPrizeService = 160;
// Its index in the map's effect table: the first of the games of chance's range 48..53; effects
// below the range that no service holds yet stay blank.
inline constexpr std::int32_t kSampleSlotPrizeEffect = 48;

// The treasure boxes: the box that keys open, the silver key, the special box (opened by its own
// use) and the prize its opening is paid out in.
inline constexpr std::uint16_t kSampleTreasureBox = 37197, kSampleSilverKey = 37199, kSampleSpecialBox = 37509;
inline constexpr std::uint16_t kSampleSpecialPrize = 37276;

void AddSampleChanceEffects(test::EventPackBuilder& pack);
// The box items and the special box's prizes, in the third list.
void AddSampleChanceItems(std::vector<ItemData>& items);
// A name for every prize of the slot machine's prize choice (groups A, B and C) that the table
// does not hold yet ("奖品A01" ...): the choice lists them by name, and the poke board's notice
// names its prize. Called once the table holds every other item.
void AddSampleSlotPrizeItems(std::vector<ItemData>& items);
std::vector<NamedPicture> ChanceWindowPictures(FontFace& font);

}  // namespace xv::sample
