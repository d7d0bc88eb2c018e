/*
 * Appends the point item to the item list and the taught arts' names to the art catalogue's rows.
 */
#include "make_sample_data/sample_point_items.h"

#include <string>
#include <string_view>

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"
#include "support/core/kf_file_writer.h"

namespace xv::sample {

using namespace xv::literals;

void AddSamplePointItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kThirdList = 20;
  ItemData item = test::PlainItem(kSamplePointItem, "武曲周天丹(小)"_gbk);
  item.kind = kThirdList;
  item.weight = 1;
  items.push_back(item);
}

std::vector<test::KFNameRow> WithSamplePointArtNames(std::vector<test::KFNameRow> names) {
  // Names pair with kSamplePointArts by position, 2601 with the first and 2611 with the eleventh.
  // The loop below runs to the length of the id array, so an id added there needs a name added
  // here at the same place.
  constexpr std::string_view kNames[] = {"示例拳法"_gbk, "示例掌法"_gbk, "示例腿法"_gbk, "示例刀法"_gbk,
                                         "示例枪法"_gbk, "示例棍法"_gbk, "示例鞭法"_gbk, "示例轻功"_gbk,
                                         "示例暗器"_gbk, "示例心法"_gbk, "示例身法"_gbk};
  for (std::size_t i = 0; i < kSamplePointArts.size(); ++i) names.push_back({kSamplePointArts[i], std::string(kNames[i])});
  return names;
}

}  // namespace xv::sample
