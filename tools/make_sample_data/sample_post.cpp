/*
 * Adds the escort and post office effects to an event pack and the two job items to an item list.
 */
#include "make_sample_data/sample_post.h"

#include <stdexcept>
#include <utility>

#include "core/gbk_text.h"
#include "support/world/event_pack_builder.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

using namespace xv::literals;

void AddSamplePostEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  std::int32_t at = kSamplePostEffect;
  for (const std::int32_t service : kSamplePostServices) {
    TVex_Effect effect;
    effect.Kind = kServiceKind;
    effect.Param = service;
    // The effects must land on consecutive indexes from 14: service 6 at 14, 11 at 15, 3 at 16, 12
    // at 17 and 4 at 18. This holds only if the pack has exactly 14 effects on entry; otherwise
    // the first comparison throws.
    if (pack.AddEffect(effect) != at++) throw std::logic_error("sample post effects misplaced");
  }
}

void AddSamplePostItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 20;
  for (const auto& [id, name] : {std::pair{kSampleEscortJobItem, "镖局包裹"_gbk}, std::pair{kSamplePostJobItem, "邮局信件"_gbk}}) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kCarried;
    item.fullValue = 1;
    items.push_back(item);
  }
}

}  // namespace xv::sample
