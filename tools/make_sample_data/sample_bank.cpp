/*
 * Adds the bank's three service effects to a pack and throws unless they land at the expected
 * indices.
 */
#include "make_sample_data/sample_bank.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleBankEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  std::int32_t at = kSampleBankEffect;
  for (const std::int32_t service : {kSampleBankDeposit, kSampleBankWithdraw, kSampleBankStore}) {
    TVex_Effect effect;
    effect.Kind = kServiceKind;
    effect.Param = service;
    // Compares before stepping: deposit, withdraw and store must get 10, 11 and 12.
    if (pack.AddEffect(effect) != at++) throw std::logic_error("sample bank effects misplaced");
  }
}

}  // namespace xv::sample
