// The alchemy furnace of the sample data: the furnace item (its use opens the explanation
// window), two ingredients, the first-level tool treasure they make and its recipe.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"
#include "fixture_writers/shop_bodies.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleFurnaceItem = 58256;
inline constexpr std::uint16_t kSampleFurnaceHerb = 61600;
inline constexpr std::uint16_t kSampleFurnaceOre = 61601;
inline constexpr std::uint16_t kSampleFurnaceProduct = 61538;  // tools, level 1

// Appended to the first item file, all carried in the third list.
void AddSampleFurnaceItems(std::vector<ItemData>& items);
// The recipe of the first-level tool treasure: two herbs and one ore a batch.
std::vector<fixture::RecipeFields> SampleFurnaceRecipes();

}  // namespace xv::sample
