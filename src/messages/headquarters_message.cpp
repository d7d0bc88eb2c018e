/*
 * Routes message 194 by its first byte through one router, built on first use, so features can
 * register their sub-codes in any order.
 */
#include "messages/headquarters_message.h"

#include "client/server_message_table.h"
#include "messages/family_common.h"

namespace xv {

SubCodeRouter& HeadquartersRouter() {
  static SubCodeRouter router;
  return router;
}

void HandleHeadquartersMessage(Tqe_StageCtrl& ctrl, std::string_view body) { HeadquartersRouter().RouteBody(ctrl, body); }

void RegisterHeadquartersHandlers() { RegisterServerMessageHandler(kHeadquartersMessageCode, HandleHeadquartersMessage); }

}  // namespace xv
