#include "messages/horse_shark_message.h"

#include "client/server_message_table.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint8_t kPlayerInfoCode = 172;

// Every sub-code goes to the router: 1, the game master's player record, is registered there by
// the game master's tools.
void HandlePlayerInfoMessage(Tqe_StageCtrl& ctrl, std::string_view body) { HandleHorseAndSharkMessage(ctrl, body); }

}  // namespace

SubCodeRouter& HorseSharkRouter() {
  static SubCodeRouter router;
  return router;
}

void HandleHorseAndSharkMessage(Tqe_StageCtrl& ctrl, std::string_view body) { HorseSharkRouter().RouteBody(ctrl, body); }

void RegisterPlayerInfoHandler() { RegisterServerMessageHandler(kPlayerInfoCode, HandlePlayerInfoMessage); }

}  // namespace xv
