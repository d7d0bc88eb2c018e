// Arbitrary bodies for message 183 (the mercenaries, the Q-pets, their carried items and trips, and
// the little ghost), one world kept across inputs: a body is handled or refused with the game's
// error, and nothing may read past it or write past the pet and mercenary slots.
#include <array>
#include <cstddef>
#include <cstdint>

#include "handler_fuzz_world.h"
#include "messages/companion_message.h"
#include "messages/qpet_carried_message.h"
#include "messages/qpet_errand_message.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_companion_messages) {
  // The carried-item and trip rows (33..44) join the table as the game registers them.
  static const bool registered = [] {
    xv::RegisterQPetItemRows();
    xv::RegisterQPetErrandRows();
    return true;
  }();
  (void)registered;
  static constexpr std::array<xv::fuzz::Handler, 1> kHandlers = {xv::HandleCompanionMessage};
  return xv::fuzz::RunHandlerInput(kHandlers, data, size);
}
