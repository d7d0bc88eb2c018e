// Arbitrary bodies for the messages that fill the character and player tables, one world kept
// across inputs so that later records meet the men and players earlier ones brought in: a body
// is handled or refused with the game's error, and nothing may read past it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/protocol_constants.h"
#include "messages/character_messages.h"
#include "support/client/recording_stage_services.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace {

using Handler = void (*)(xv::Tqe_StageCtrl&, std::string_view);

constexpr std::array<Handler, 22> kHandlers = {
    xv::HandleMenEnter,      xv::HandleMenWalk,       xv::HandleManPlaced,    xv::HandleEquip,
    xv::HandleUnequip,       xv::HandleMenRecords,    xv::HandleMenRecords2,  xv::HandleManLeaves,
    xv::HandleManMoved,      xv::HandleManVehicle,    xv::HandleManMark,      xv::HandleMessage3,
    xv::HandleGameDate,      xv::HandlePlayerRecords, xv::HandleFactionRecord, xv::HandleOrgRecords,
    xv::HandlePartyRecords,  xv::HandleFriendOnline,  xv::HandleRoleFlags,    xv::HandlePlayerValue,
    xv::HandleRaceSignUp,    xv::HandleRoleRecords};

constexpr std::uint32_t kOwnId = 77;

xv::Tqe_StageCtrl& World() {
  static bool made = [] {
    new xv::test::RecordingStageServices;  // installed first and kept for the whole run
    xv::ClearConstants();
    xv::ReloadProtocolConstants();
    xv::ClearServerMessageHandlers();
    xv::FrameClock = 1000000;
    xv::CreateStageCtrl({}).OwnId = kOwnId;
    xv::CreateSceneCtrl().CreateWorld(kOwnId);
    return true;
  }();
  (void)made;
  return *xv::StageCtrl();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  xv::Tqe_StageCtrl& ctrl = World();
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    kHandlers[data[0] % kHandlers.size()](ctrl, body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad message.
  }
  return 0;
}
