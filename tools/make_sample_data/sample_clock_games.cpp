/*
 * Adds the kind 18 effects of the clock games in two separate groups, the first of which must be
 * in the pack before the second pads it up to index 100.
 */
#include "make_sample_data/sample_clock_games.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {
constexpr std::uint8_t kClockGameKind = 18;
}  // namespace

void AddSampleClockGameEffects(test::EventPackBuilder& pack) {
  // Nothing is padded here: the pack must stand at index 39 on entry, so that the three effects
  // take 39, 40 and 41.
  for (const auto& [param, at] : {std::pair{60, kSampleCatchGameEffect}, std::pair{28, kSampleBladeGameEffect},
                                  std::pair{15, kSampleToadGameEffect}}) {
    TVex_Effect effect;
    effect.Kind = kClockGameKind;
    effect.Param = param;
    if (pack.AddEffect(effect) != at) throw std::logic_error("sample clock game effect misplaced");
  }
}

void AddSampleCatchVariantEffects(test::EventPackBuilder& pack) {
  while (pack.NextEffect() < kSampleCatchVariantEffect) pack.AddEffect(TVex_Effect{});
  std::int32_t at = kSampleCatchVariantEffect;
  for (const std::int32_t game : kSampleCatchVariantGames) {
    TVex_Effect effect;
    effect.Kind = kClockGameKind;
    effect.Param = game;
    // The old value of at is compared before it moves on: games 47, 48 and 52 must land on 100,
    // 101 and 102.
    if (pack.AddEffect(effect) != at++) throw std::logic_error("sample catching variant effect misplaced");
  }
}

}  // namespace xv::sample
