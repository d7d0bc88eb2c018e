// The NPC shop and crafting of the sample data: the shop effect the woodcutter's talk is granted
// in the shop scene, the shop's goods (the stalls' tea and jade), a carving knife that opens the
// recipe window from the bag, the one recipe it lists, and the windows' pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/byte_string.h"
#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::sample {

// The effect (kind 10, an NPC shop) of the sample map's pack, never fired by an event of the
// map itself; its service id.
inline constexpr std::int32_t kSampleShopEffect = 8;  // after the NPC services' two
inline constexpr std::uint16_t kSampleShopService = 36;
// The carving knife (a crafting tool of the third list) and the box it makes from one tea.
inline constexpr std::uint16_t kSampleCraftTool = 45011;
inline constexpr std::uint16_t kSampleCraftProduct = 10008;
inline constexpr std::uint16_t kSampleCraftIngredient = 10006;
// The recipe's first skill names the craftsman's skill at level 0: listed, never tested.
inline constexpr std::int32_t kSampleCraftSkill = 190010;

// Appended to the first item file.
void AddSampleShopItems(std::vector<ItemData>& items);
// "dat\cmpnent.dat" of the program folder and the data folder.
Bytes SampleRecipeFile();
// The shop window's background and tabs; the recipe window's auto button.
std::vector<NamedPicture> ShopWindowPictures(FontFace& font);

}  // namespace xv::sample
