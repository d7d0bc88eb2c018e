// Arbitrary bodies for the messages that change the own character's state and the map's
// population, one world kept across inputs: a body is handled or refused with the game's error,
// and nothing may read past it.
#include <array>

#include "messages/handler_fuzz_world.h"
#include "messages/own_state_messages.h"
#include "support/fuzz_target.h"

namespace {

constexpr std::array<xv::fuzz::Handler, 18> kOwnStateHandlers = {
    xv::HandleArtSlot,       xv::HandleSlotValues,   xv::HandleSkillValues,   xv::HandleItemsGranted,
    xv::HandleSkillsDeleted, xv::HandleAttributes,   xv::HandleSectLeave,     xv::HandleEquipmentWear,
    xv::HandleItemUseStates, xv::HandleRoleRecord,   xv::HandleCharacterFell, xv::HandleEventCheckAnswer,
    xv::HandleManState,      xv::HandleMapMarkers,   xv::HandleHunterStates,  xv::HandleHuntersChaseOwn,
    xv::HandleManMarks,      xv::HandleFollowWalk};

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_own_state_messages) {
  return xv::fuzz::RunHandlerInput(kOwnStateHandlers, data, size);
}
