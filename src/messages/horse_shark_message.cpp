#include "messages/horse_shark_message.h"

#include "client/server_message_table.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint8_t kPlayerInfoCode = 172;
constexpr std::uint8_t kGmPlayerInfo = 1;

// Sub-code 1's window belongs to the game master's panel, not built yet.
void HandlePlayerInfoMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty() || static_cast<std::uint8_t>(body[0]) == kGmPlayerInfo) return;
  HandleHorseAndSharkMessage(ctrl, body);
}

}  // namespace

SubCodeRouter& HorseSharkRouter() {
  static SubCodeRouter router;
  return router;
}

void HandleHorseAndSharkMessage(Tqe_StageCtrl& ctrl, std::string_view body) { HorseSharkRouter().RouteBody(ctrl, body); }

void RegisterPlayerInfoHandler() { RegisterServerMessageHandler(kPlayerInfoCode, HandlePlayerInfoMessage); }

}  // namespace xv
