#include "make_sample_data/sample_children.h"

#include "fixture_writers/body_writer.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

void AddSampleChildItems(std::vector<ItemData>& items) {
  ItemData bag = test::PlainItem(kSampleStorageBag, fixture::Gbk("百纳袋"));
  bag.kind = 20;
  bag.weight = 1;
  items.push_back(bag);
}

}  // namespace xv::sample
