/*
 * Appends the two child items to the caller's item table and sets the child services effect at
 * index 420 of the event pack.
 */
#include "make_sample_data/sample_children.h"

#include <stdexcept>

#include "fixture_writers/body_writer.h"
#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {

// There is no check for ids already present, so a second call would enter both items twice.
void AddSampleChildItems(std::vector<ItemData>& items) {
  ItemData bag = test::PlainItem(kSampleStorageBag, fixture::Gbk("百纳袋"));
  bag.kind = 20;
  bag.weight = 1;
  items.push_back(bag);
  // Of the first tab's kind, beside the child's medicine.
  ItemData look = test::PlainItem(kSampleChildLookItem, fixture::Gbk("童颜符"));
  look.kind = 1;
  look.weight = 1;
  items.push_back(look);
}

void AddSampleChildServicesEffect(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kRowServiceKind = 27;
  constexpr std::int32_t kChildServices = 32;
  // A pack past 420 is refused before it is changed. One standing exactly at 420 needs no blanks,
  // and the service takes that index at once.
  if (pack.NextEffect() > kSampleChildServicesEffect) throw std::logic_error("sample child services effect misplaced");
  while (pack.NextEffect() < kSampleChildServicesEffect) pack.AddEffect(TVex_Effect{});
  TVex_Effect services;
  services.Kind = kRowServiceKind;
  services.Param = kChildServices;
  if (pack.AddEffect(services) != kSampleChildServicesEffect)
    throw std::logic_error("sample child services effect misplaced");
}

}  // namespace xv::sample
