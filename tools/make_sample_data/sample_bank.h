// The bank of the sample data: three effects of the sample map's pack that no event of the map
// names, which the play server's bank scene grants to the woodcutter's talks in turn: the NPC
// services of the bank clerk that deposit money, withdraw money and deposit items.
#pragma once

#include <cstdint>

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

// The clerk's services (kind 19 parameters) and their effects' indices in the map's table.
inline constexpr std::int32_t kSampleBankDeposit = 7, kSampleBankWithdraw = 8, kSampleBankStore = 9;
inline constexpr std::int32_t kSampleBankEffect = 10;  // then 11 and 12, after the lottery's

void AddSampleBankEffects(test::EventPackBuilder& pack);

}  // namespace xv::sample
