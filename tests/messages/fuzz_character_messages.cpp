// Arbitrary bodies for the messages that fill the character and player tables, one world kept
// across inputs so that later records meet the men and players earlier ones brought in: a body
// is handled or refused with the game's error, and nothing may read past it.
#include <array>

#include "messages/character_messages.h"
#include "messages/handler_fuzz_world.h"
#include "support/fuzz_target.h"

namespace {

constexpr std::array<xv::fuzz::Handler, 22> kCharacterHandlers = {
    xv::HandleMenEnter,      xv::HandleMenWalk,       xv::HandleManPlaced,    xv::HandleEquip,
    xv::HandleUnequip,       xv::HandleMenRecords,    xv::HandleMenRecords2,  xv::HandleManLeaves,
    xv::HandleManMoved,      xv::HandleManVehicle,    xv::HandleManMark,      xv::HandleMessage3,
    xv::HandleGameDate,      xv::HandlePlayerRecords, xv::HandleFactionRecord, xv::HandleOrgRecords,
    xv::HandlePartyRecords,  xv::HandleFriendOnline,  xv::HandleRoleFlags,    xv::HandlePlayerValue,
    xv::HandleRaceSignUp,    xv::HandleRoleRecords};

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_character_messages) {
  return xv::fuzz::RunHandlerInput(kCharacterHandlers, data, size);
}
