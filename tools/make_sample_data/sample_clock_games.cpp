#include "make_sample_data/sample_clock_games.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleClockGameEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kGameKind = 18;
  for (const auto& [param, at] : {std::pair{60, kSampleCatchGameEffect}, std::pair{28, kSampleBladeGameEffect},
                                  std::pair{15, kSampleToadGameEffect}}) {
    TVex_Effect effect;
    effect.Kind = kGameKind;
    effect.Param = param;
    if (pack.AddEffect(effect) != at) throw std::logic_error("sample clock game effect misplaced");
  }
}

}  // namespace xv::sample
