// The slot machine of the sample data: a kind 19 service effect (service 101, the first slot
// machine) that the play server's slot scene grants to the woodcutter's talk, its ticket and the
// prize the scene draws.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

// The effect's index in the map's effect table (after the shop's).
inline constexpr std::int32_t kSampleSlotEffect = 13;  // after the lottery's and the bank's
inline constexpr std::int32_t kSampleSlotService = 101;
inline constexpr std::uint16_t kSampleSlotTicket = 58216;
// One of the first machine's symbols.
inline constexpr std::uint16_t kSampleSlotPrize = 48015;

void AddSampleSlotEffect(test::EventPackBuilder& pack);
// Appended to the first item file: the ticket (third list) and the prize.
void AddSampleSlotItems(std::vector<ItemData>& items);
// The lobby's and the slot machine's pictures: panels, tables, seated figures, buttons (released
// and pressed side by side) and the lever's five frames.
std::vector<NamedPicture> GameRoomPictures(FontFace& font);

}  // namespace xv::sample
