/*
 * Routes message 190 by sub-code through one table built on first use. RegisterMiscFeatureHandlers
 * adds the event-item drop and hooks the table to the dispatcher; further sub-codes can be added
 * through MiscFeatureRouter().
 */
#include "messages/misc_feature_message.h"

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "messages/family_common.h"

namespace xv {
namespace {

SubCodeRouter& MiscFeatureTable() {
  static SubCodeRouter router;
  return router;
}

}  // namespace

SubCodeRouter& MiscFeatureRouter() { return MiscFeatureTable(); }

void HandleMiscFeature(Tqe_StageCtrl& ctrl, std::string_view body) { MiscFeatureTable().RouteBody(ctrl, body); }

void RegisterMiscFeatureHandlers() {
  MiscFeatureTable().Register(kDropEventItemsSubCode, [](Tqe_StageCtrl& ctrl, std::string_view) { ctrl.DropEventItems(); });
  RegisterServerMessageHandler(kMiscFeatureMessageCode, HandleMiscFeature);
}

}  // namespace xv
