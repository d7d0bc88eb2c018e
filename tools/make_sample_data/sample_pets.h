// The pets' sample data: the pet kinds the pet store lists (with prices), two pet foods, the pet
// merchant's call scroll, the ghost item, its food and a disguise item, and the pet window's, pet
// store's, return face's and little ghost's pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

inline constexpr std::uint16_t kSamplePetKind = 52003;
inline constexpr std::uint16_t kSamplePetFood = 54001, kSamplePetKindFood = 54003, kSampleWrongFood = 54004;
inline constexpr std::uint16_t kSamplePetScroll = 63036;
inline constexpr std::uint8_t kSamplePetScrollUses = 3;
// The little ghost's item and its first stage's food; a disguise item (kind 1, sub-value 200).
inline constexpr std::uint16_t kSampleGhostItem = 45030, kSampleGhostFood = 46012, kSampleDisguise = 58012;
inline constexpr std::uint8_t kSampleDisguiseSub = 200;

// Appended to the first item file.
void AddSamplePetItems(std::vector<ItemData>& items);
std::vector<NamedPicture> PetWindowPictures(FontFace& font);

}  // namespace xv::sample
