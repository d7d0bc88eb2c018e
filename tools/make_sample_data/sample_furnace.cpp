/*
 * Builds item records and one recipe in memory, appending to the caller's vector in the order
 * given. Items and recipe share the header's id constants, so a changed id stays matched on both
 * sides.
 */
#include "make_sample_data/sample_furnace.h"

#include "core/gbk_text.h"
#include "fixture_writers/furnace_bodies.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

using namespace xv::literals;

// Nothing looks for an id already in the vector: naming an id twice appends two records.
void AddThirdListItems(std::vector<ItemData>& items, std::span<const std::pair<std::uint16_t, std::string_view>> named) {
  constexpr std::uint8_t kThirdList = 20;
  for (const auto& [id, name] : named) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kThirdList;
    item.weight = 1;
    items.push_back(item);
  }
}

void AddSampleFurnaceItems(std::vector<ItemData>& items) {
  const std::pair<std::uint16_t, std::string_view> named[] = {{kSampleFurnaceItem, "炼金炉"_gbk},
                                                              {kSampleFurnaceHerb, "炼金药草"_gbk},
                                                              {kSampleFurnaceOre, "炼金矿石"_gbk},
                                                              {kSampleFurnaceProduct, "第一级虚拟宝物"_gbk}};
  AddThirdListItems(items, named);
}

// Only the ingredients are named by id here, each paired with its count for a batch.
std::vector<fixture::RecipeFields> SampleFurnaceRecipes() {
  return {fixture::FurnaceRecipe(1, 1, {{kSampleFurnaceHerb, 2}, {kSampleFurnaceOre, 1}})};
}

}  // namespace xv::sample
