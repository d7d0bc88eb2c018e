/*
 * Appends one item to the caller's list, built from test::PlainItem with its list category and
 * weight set to 20 and 1.
 */
#include "make_sample_data/sample_offline_study.h"

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

using namespace xv::literals;

void AddSampleOfflineStudyItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kThirdList = 20;
  ItemData item = test::PlainItem(kSampleOfflineStudyItem, "离线练功秘籍"_gbk);
  item.kind = kThirdList;
  item.weight = 1;
  items.push_back(item);
}

}  // namespace xv::sample
