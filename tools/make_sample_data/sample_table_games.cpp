/*
 * Appends one effect per table game and throws std::logic_error if an index is not the fixed one,
 * so the pack must stand at effect 32 when this runs.
 */
#include "make_sample_data/sample_table_games.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleTableGameEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kGameKind = 18;
  for (std::size_t i = 0; i < kSampleTableGames.size(); ++i) {
    TVex_Effect game;
    game.Kind = kGameKind;
    game.Param = kSampleTableGames[i];
    // Game 29, at i = 2, must land on effect 34.
    if (pack.AddEffect(game) != kSampleTableGameEffect + static_cast<std::int32_t>(i))
      throw std::logic_error("sample table game effects misplaced");
  }
}

}  // namespace xv::sample
