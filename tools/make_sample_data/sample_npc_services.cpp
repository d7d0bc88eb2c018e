#include "make_sample_data/sample_npc_services.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleServiceEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19, kGameKind = 18;
  TVex_Effect service;
  service.Kind = kServiceKind;
  service.Param = kSampleRefusedService;
  TVex_Effect game;
  game.Kind = kGameKind;
  game.Param = kSampleJigsawParam;
  if (pack.AddEffect(service) != kSampleServiceEffect || pack.AddEffect(game) != kSampleJigsawEffect)
    throw std::logic_error("sample service effects misplaced");
}

void AddSampleTournamentEffect(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect service;
  service.Kind = kServiceKind;
  service.Param = kSampleTournamentService;
  if (pack.AddEffect(service) != kSampleTournamentEffect) throw std::logic_error("sample tournament effect misplaced");
}

}  // namespace xv::sample
