// The festive scene's sample data: a flower and a sky lantern of the third item list, and two
// effects no event of the map names, which the festive scene grants to the woodcutter's talk:
// the mercenary merchant's hire list (kind 27, row 1) and the jail keeper's paid rescue (kind 19,
// service 32; the woodcutter's sect has a jail); the pictures of the flower and lantern windows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::uint16_t kSampleFlowerItem = 40304;
inline constexpr std::uint16_t kSampleLanternItem = 40497;
inline constexpr std::int32_t kSampleMercenaryEffect = 400;
inline constexpr std::int32_t kSampleJailEffect = 401;

// Appended to the first item file.
void AddSampleFestiveItems(std::vector<ItemData>& items);
// After every other effect of the sample map.
void AddSampleFestiveEffects(test::EventPackBuilder& pack);
// The send-flowers window with its phrase list, and the sky-lantern wish window with its theme
// and wish lists (the simplified script's two lettering overlays among them).
std::vector<NamedPicture> FestiveWindowPictures(FontFace& font);

}  // namespace xv::sample
