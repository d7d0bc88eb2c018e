// The alchemy furnace of the sample data: the furnace item (its use opens the explanation
// window), two ingredients, the first-level tool treasure they make and its recipe.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/item_table.h"
#include "fixture_writers/shop_bodies.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleFurnaceItem = 58256;
inline constexpr std::uint16_t kSampleFurnaceHerb = 61600;
inline constexpr std::uint16_t kSampleFurnaceOre = 61601;
inline constexpr std::uint16_t kSampleFurnaceProduct = 61538;  // tools, level 1

// Plain items of weight 1 carried in the third list, appended to the first item file.
void AddThirdListItems(std::vector<ItemData>& items, std::span<const std::pair<std::uint16_t, std::string_view>> named);
// Appended to the first item file, all carried in the third list.
void AddSampleFurnaceItems(std::vector<ItemData>& items);
// The recipe of the first-level tool treasure: two herbs and one ore a batch.
std::vector<fixture::RecipeFields> SampleFurnaceRecipes();

}  // namespace xv::sample
