// The self-made arts' windows in the sample data: the builder's buttons and bars and the light
// stage panel's buttons and frames (the light stage's board and lights are in "pic\OdsGame4.mrg");
// the life-skill practice book the scene gives and the item its practice yields.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

// The lower book of life skill 0 (levels 30..70).
inline constexpr std::uint16_t kSamplePracticeBook = 58901;
inline constexpr std::uint16_t kSamplePracticeYield = 61602;

// Appended to the first item file, both carried in the third list.
void AddSamplePracticeItems(std::vector<ItemData>& items);

std::vector<NamedPicture> SelfMadeArtPictures(FontFace& font);

}  // namespace xv::sample
