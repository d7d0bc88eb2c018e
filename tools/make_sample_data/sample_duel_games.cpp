#include "make_sample_data/sample_duel_games.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleDuelGameEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kGameKind = 18;
  struct Row {
    std::int32_t param, at;
  };
  for (const Row& r : {Row{20, kSampleBallDuelEffect}, Row{32, kSampleSpotDifferenceEffect}}) {
    TVex_Effect effect;
    effect.Kind = kGameKind;
    effect.Param = r.param;
    if (pack.AddEffect(effect) != r.at) throw std::logic_error("sample duel game effect misplaced");
  }
}

}  // namespace xv::sample
