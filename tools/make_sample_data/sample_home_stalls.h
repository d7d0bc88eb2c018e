// The home stalls' sample data: two kinds the buy-up stall lists (in the first item list, class 1
// and 2, their names carrying the marks the list cuts after) and the stall windows' pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleBuyUpGinseng = 11001, kSampleBuyUpAngelica = 11002;

// Appended to the first item file.
void AddSampleHomeStallItems(std::vector<ItemData>& items);
// The buy-up, sell and buyer's windows, the order input, their arrows and buttons.
std::vector<NamedPicture> HomeStallWindowPictures(FontFace& font);

}  // namespace xv::sample
