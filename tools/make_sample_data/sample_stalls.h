// The stalls' sample items: the stall item that opens the seller's window, the goods the sample
// seller sets out and the item the goods are priced in, which the sample buyer carries.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleStallItem = 58257;
// The rented stall's item, which opens the rented stall's window.
inline constexpr std::uint16_t kSampleRentedStallItem = 37148;
inline constexpr std::uint16_t kSampleStallGoods = 10006;
inline constexpr std::uint16_t kSampleStallPriceItem = 10007;
// Goods and price item are whole at this sub-value (their full value).
inline constexpr std::uint8_t kSampleStallFullValue = 1;

// Appended to the first item file.
void AddSampleStallItems(std::vector<ItemData>& items);
// The stall windows' backgrounds, inputs and buttons.
std::vector<NamedPicture> StallWindowPictures(FontFace& font);
// The rented stall's carpet chooser: its frame and the ten carpets (its buttons are the trade
// window's).
std::vector<NamedPicture> CarpetChooserPictures();

}  // namespace xv::sample
