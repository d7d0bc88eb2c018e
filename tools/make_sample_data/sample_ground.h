// The ground scene's sample items: the remains' item and the ground pictures (the picture of an
// item lying on the map) of the items the scene lays and of the stall goods a stall lays around
// it, so the mouse finds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/item_table.h"

namespace xv::sample {

// The remains' item, drawn for every fallen player's remains.
inline constexpr std::uint16_t kSampleRemainsItem = 40937;
// The items the ground scene lays: a book and a cloth (61), a sword another player drops (13).
inline constexpr std::uint16_t kSampleGroundBook = 20001, kSampleGroundCloth = 10002, kSampleGroundSword = 10001;

// Appended to the first item file.
void AddSampleGroundItems(std::vector<ItemData>& items);
// The ground picture's name of those items (they, the stall goods and the remains), empty for
// the others; set on their records.
std::string SampleGroundPictureName(std::uint16_t itemId);
void GiveSampleGroundPictures(std::vector<ItemData>& items);

}  // namespace xv::sample
