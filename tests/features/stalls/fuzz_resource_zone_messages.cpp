// Arbitrary bodies for message 189 (every sub-code up to 74: the life skills, the stalls and the
// other features), one world kept across inputs: a body is handled or refused with the game's
// error, and nothing may read past it or write past the skill tables, the stall list, the shout
// lines or the windows' rows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "features/stalls/stall_messages.h"
#include "features/stalls/stall_windows.h"
#include "messages/handler_fuzz_world.h"
#include "messages/resource_zone_message.h"
#include "support/client/recording_stage_services.h"
#include "support/fuzz_target.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace {

constexpr std::uint32_t kZoneFuzzOwnId = 77;
constexpr std::uint8_t kZoneSubCodes = 75;

bool ZoneWorld() {
  static const bool made = [] {
    xv::fuzz::MakeLoginStageWorld(kZoneFuzzOwnId);
    xv::RegisterResourceZoneHandlers();
    xv::RegisterStallSubCodes(xv::ResourceZoneRouter());
    return true;
  }();
  return made;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_resource_zone_messages) {
  if (size < 1 || !ZoneWorld()) return 0;
  xv::StageCtrl()->Commute().ClearSendQueues();
  std::string body(reinterpret_cast<const char*>(data), size);
  body[0] = static_cast<char>(static_cast<std::uint8_t>(body[0]) % kZoneSubCodes);
  try {
    xv::HandleResourceZoneMessage(*xv::StageCtrl(), body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad message.
  }
  // The purchase windows a body opened are not kept from one input to the next.
  xv::CloseStallWindows(xv::StallKind::Portable);
  xv::CloseStallWindows(xv::StallKind::Rented);
  return 0;
}
