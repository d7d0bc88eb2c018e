// The economy and life-skill periphery's samples: the four region pictures of the world map with
// its frame, the maze map with its eighteen cells, the refining furnace, the repair box's panels,
// and the items that open and fill them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::uint16_t kSampleMazeMapItem = 41004;
// The refining item and a crystal of each of its two crystal slots.
inline constexpr std::uint16_t kSampleRefiningItem = 45032;
inline constexpr std::uint16_t kSampleFirstCrystal = 36031, kSampleSecondCrystal = 36051;
// Two of the treasure box's kinds (carried in the fourth list): a light gem and a heavy one.
inline constexpr std::uint16_t kSampleBoxGem = 59201, kSampleHeavyBoxGem = 59202;

// A sun repair box (its uses in the sub byte), a blade it mends (repair kind 2101, full
// durability 20) and the New Year card.
inline constexpr std::uint16_t kSampleRepairBox = 48030, kSampleWornBlade = 10195, kSampleGreetingCard = 37125;
inline constexpr std::int32_t kSampleSunRepairKind = 2101;
inline constexpr std::uint8_t kSampleBladeDurability = 20;

// The zodiac guess's NPC effect (kind 27, service 51, variant 1), at a fixed place after the
// festive and child services' effects.
inline constexpr std::int32_t kSampleZodiacEffect = 430;
void AddSampleEconomyWindowEffects(test::EventPackBuilder& pack);
// The bounty NPC's service 15 (kind 19): a bounty on a named player. After every other effect.
inline constexpr std::int32_t kSampleBountyEffect = 510;
void AddSampleBountyEffect(test::EventPackBuilder& pack);

// Appended to the first item file.
void AddSampleEconomyWindowItems(std::vector<ItemData>& items);
std::vector<NamedPicture> EconomyWindowPictures(FontFace& font);

}  // namespace xv::sample
