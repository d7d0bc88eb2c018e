/*
 * Places the arena's effect at its fixed index in the event pack.
 */
#include "make_sample_data/sample_sharks.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleSharkArenaEffect(test::EventPackBuilder& pack) {
  while (pack.NextEffect() < kSampleSharkArenaEffect) pack.AddEffect(TVex_Effect{});
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect arena;
  arena.Kind = kServiceKind;
  arena.Param = kSampleSharkArenaService;
  // Padding can only raise the next index to 66. A pack that already holds more than 66 effects
  // gives a later index, and this throws.
  if (pack.AddEffect(arena) != kSampleSharkArenaEffect) throw std::logic_error("sample shark arena effect misplaced");
}

}  // namespace xv::sample
