// The advanced repair of the sample data: a damaged sun-series sword, the grade-3 sun crystals it
// takes, its repair recipe, and the repair window's pictures the other samples do not draw; and
// the material an NPC's repair service asks three of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleRepairSword = 34361;
inline constexpr std::uint16_t kSampleRepairCrystal = 61003;
inline constexpr std::uint8_t kSampleRepairFull = 100;
inline constexpr std::uint8_t kSampleRepairWorn = 60;
inline constexpr std::uint16_t kSampleRepairMaterial = 44015;
// Its recipe: crystal grade 3 of the sun series, repair skill level 1.
inline constexpr std::uint8_t kSampleRepairGrade = 3;
inline constexpr std::int32_t kSampleRepairSeries = 210010;

// Appended to the first item file; sword and crystal lie in the first item list.
void AddSampleRepairItems(std::vector<ItemData>& items);
// The repair recipe records, appended to the recipe file.
Bytes SampleRepairRecipes();
// The number the client sends for the sword's repair recipe: its record's place in the recipe
// file, counted from 1, after the crafting and furnace recipes.
std::size_t SampleRepairRecipeIndex();
std::vector<NamedPicture> RepairWindowPictures(FontFace& font);

}  // namespace xv::sample
