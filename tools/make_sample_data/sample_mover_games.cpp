/*
 * Appends four effects to the event pack and throws when one lands at another index than its
 * constant.
 */
#include "make_sample_data/sample_mover_games.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleMoverGameEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kGameKind = 18, kFreeGameKind = 26;
  struct Row {
    std::uint8_t kind;
    std::int32_t param, at;
  };
  // Listed in index order, 24 to 27, so the pack must hold exactly 24 effects beforehand.
  for (const Row& r : {Row{kGameKind, 26, kSamplePaperGameEffect}, Row{kFreeGameKind, 2, kSampleDodgeGameEffect},
                       Row{kFreeGameKind, 5, kSampleJumpGameEffect}, Row{kGameKind, 9, kSampleEagleGameEffect}}) {
    TVex_Effect effect;
    effect.Kind = r.kind;
    effect.Param = r.param;
    if (pack.AddEffect(effect) != r.at) throw std::logic_error("sample mover game effect misplaced");
  }
}

}  // namespace xv::sample
