// Arbitrary bodies for message 183's Q-pet trade sub-codes (27..31), the trade switch on and one
// world kept across inputs: a body is handled or refused with the game's error; nothing reads
// past it, and the trade window's lists never take more than their 350 slots.
#include <array>
#include <cstddef>
#include <cstdint>

#include "client/qe_gameset.h"
#include "features/pets/ny_pet_trade_form.h"
#include "messages/companion_message.h"
#include "messages/handler_fuzz_world.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_pet_trade_messages) {
  static const bool registered = [] {
    xv::RegisterPetTradeRows();
    xv::CreateGameSet().Options[74] = 1;
    return true;
  }();
  (void)registered;
  static constexpr std::array<xv::fuzz::Handler, 1> kHandlers = {xv::HandleCompanionMessage};
  const int result = xv::fuzz::RunHandlerInput(kHandlers, data, size);
  if (const xv::Tny_PetTradeForm* form = xv::PetTradeForm())
    if (form->ItemCount < 0 || form->ItemCount > 350 || form->PetCount < 0 || form->PetCount > 350) __builtin_trap();
  return result;
}
