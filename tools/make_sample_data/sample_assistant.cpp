/*
 * Appends one medicine of kind 20 and weight 1 to the caller's item list, keeping the entries
 * already there.
 */
#include "make_sample_data/sample_assistant.h"

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

void AddSampleAssistantItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20;
  ItemData item = test::PlainItem(kSampleHitPointMedicine, "示例金创药"_gbk);
  item.kind = kConsumable;
  item.weight = 1;
  items.push_back(item);
}

}  // namespace xv::sample
