/*
 * Appends seven item records to the caller's list: five of weight 1 built from a table of id, name
 * and kind, then two weightless tools. Ids already present are not looked for, so a second call on
 * the same list adds them all again.
 */
#include "make_sample_data/sample_hot_keys.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

void AddSampleHotKeyItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20, kBoxKind = 30, kBattleOnce = 38;
  for (const auto& [id, name, kind] :
       {std::tuple{kSampleMealItem, "示例满汉全席"_gbk, kConsumable}, std::tuple{kSamplePracticePill, "示例练功丹"_gbk, kConsumable},
        std::tuple{kSampleSmallBox, "示例小宝箱"_gbk, kBoxKind}, std::tuple{kSamplePointBook, "示例学点书"_gbk, kConsumable},
        std::tuple{kSampleBattleScroll, "示例战卷"_gbk, kBattleOnce}}) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kind;
    item.weight = 1;
    items.push_back(item);
  }
  // Weightless, so the load the inventory shows stays that of the third-list items.
  constexpr std::uint8_t kToolKind = 34;
  ItemData tool = test::PlainItem(kSampleCursorTool, "示例工具"_gbk);
  tool.kind = kToolKind;
  tool.weight = 0;
  items.push_back(tool);
  // Same kind and weight as the tool before it; only the id and name given here differ.
  ItemData pickaxe = test::PlainItem(kSamplePickaxe, "示例矿镐"_gbk);
  pickaxe.kind = kToolKind;
  pickaxe.weight = 0;
  items.push_back(pickaxe);
}

}  // namespace xv::sample
