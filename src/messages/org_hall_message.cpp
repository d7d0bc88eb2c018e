#include "messages/org_hall_message.h"

#include "client/server_message_table.h"
#include "messages/family_common.h"

namespace xv {

SubCodeRouter& OrgHallRouter() {
  static SubCodeRouter router;
  return router;
}

void HandleOrgHallMessage(Tqe_StageCtrl& ctrl, std::string_view body) { OrgHallRouter().RouteBody(ctrl, body); }

void RegisterOrgHallHandler() { RegisterServerMessageHandler(180, HandleOrgHallMessage); }

}  // namespace xv
