#include "make_sample_data/sample_festive.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleFestiveItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20;
  for (const auto& [id, name] : {std::pair{kSampleFlowerItem, "示例玫瑰"_gbk}, std::pair{kSampleLanternItem, "示例天灯"_gbk}}) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kConsumable;
    item.weight = 0;
    items.push_back(item);
  }
}

void AddSampleFestiveEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kRowServiceKind = 27, kServiceKind = 19;
  constexpr std::int32_t kHireRow = 1, kRescueService = 32;
  if (pack.NextEffect() > kSampleMercenaryEffect) throw std::logic_error("sample festive effects misplaced");
  while (pack.NextEffect() < kSampleMercenaryEffect) pack.AddEffect(TVex_Effect{});
  TVex_Effect hire;
  hire.Kind = kRowServiceKind;
  hire.Param = kHireRow;
  TVex_Effect rescue;
  rescue.Kind = kServiceKind;
  rescue.Param = kRescueService;
  if (pack.AddEffect(hire) != kSampleMercenaryEffect || pack.AddEffect(rescue) != kSampleJailEffect)
    throw std::logic_error("sample festive effects misplaced");
}

}  // namespace xv::sample
