// Arbitrary bodies for the own-character notices and the celebration messages, one world kept
// across inputs: the first byte chooses the handler, the rest is its body; a body is handled or
// refused with the game's error, and nothing may read past it.
#include <array>

#include "messages/celebration.h"
#include "messages/handler_fuzz_world.h"
#include "messages/own_notices.h"
#include "support/fuzz_target.h"

namespace {

constexpr std::array<xv::fuzz::Handler, 20> kOwnNoticeHandlers = {
    xv::HandleJobReward,     xv::HandleEscortEntrusted, xv::HandleItemsReceived, xv::HandleOwnValues99,
    xv::HandleStudyResult,   xv::HandleToolResult,      xv::HandleItemsTaken,    xv::HandleInnerForce,
    xv::HandleArtProgress,   xv::HandleHunterLicence,   xv::HandleFightMark,     xv::HandleIntimidate,
    xv::HandleSetArt,        xv::HandleRestoreResult,   xv::HandleBegging,       xv::HandlePairing,
    xv::HandleRebirth,       xv::HandleCelebration,     xv::HandleTopTen,        xv::HandleRestOffer};

}  // namespace

XV_FUZZ_TARGET(fuzz_own_notices) { return xv::fuzz::RunHandlerInput(kOwnNoticeHandlers, data, size); }
