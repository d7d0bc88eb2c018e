/*
 * Puts the puzzle and duel games' effects into an event pack at fixed places, filling the gaps
 * before them with blank effects; the pack grows only at its end, so rows and calls must go in
 * ascending order of place.
 */
#include "make_sample_data/sample_duel_games.h"

#include <initializer_list>
#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

namespace {

struct DuelGameRow {
  std::int32_t param, at;
};

void AddDuelGameRows(test::EventPackBuilder& pack, std::initializer_list<DuelGameRow> rows) {
  constexpr std::uint8_t kGameKind = 18;
  for (const DuelGameRow& r : rows) {
    while (pack.NextEffect() < r.at) pack.AddEffect(TVex_Effect{});
    TVex_Effect effect;
    effect.Kind = kGameKind;
    effect.Param = r.param;
    // If the next free place is 35, blanks take 35 and 36 and the row for 37 lands right. If the
    // pack is already past the place, no blank is added and this raises.
    if (pack.AddEffect(effect) != r.at) throw std::logic_error("sample duel game effect misplaced");
  }
}

}  // namespace

void AddSampleDuelGameEffects(test::EventPackBuilder& pack) {
  AddDuelGameRows(pack, {{20, kSampleBallDuelEffect}, {32, kSampleSpotDifferenceEffect}});
}

void AddSamplePuzzleGameEffects(test::EventPackBuilder& pack) {
  AddDuelGameRows(pack, {{46, kSampleAcupointEffect}, {16, kSampleHealingEffect}, {10, kSampleNeedleEffect}});
}

}  // namespace xv::sample
