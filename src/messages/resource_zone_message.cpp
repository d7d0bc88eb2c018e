/*
 * Strips the sub-code from a message 189 body and routes the rest through one shared table, which
 * the zone features and life skills fill at registration and others can extend through
 * ResourceZoneRouter.
 */
#include "messages/resource_zone_message.h"

#include "client/server_message_table.h"
#include "core/errors.h"
#include "messages/family_common.h"
#include "messages/life_skill_zone.h"
#include "messages/zone_features.h"

namespace xv {
namespace {

constexpr std::uint8_t kLastResourceZoneSubCode = 74;

SubCodeRouter& ResourceZoneTable() {
  static SubCodeRouter router;
  return router;
}

}  // namespace

SubCodeRouter& ResourceZoneRouter() { return ResourceZoneTable(); }

void HandleResourceZoneMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 189 without a sub-code");
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  // Sub-codes from 75 up end here quietly, without reaching the router, while an empty body
  // throws.
  if (subCode > kLastResourceZoneSubCode) return;
  ResourceZoneTable().Route(ctrl, subCode, body.substr(1));
}

void RegisterResourceZoneHandlers() {
  RegisterZoneFeatureSubCodes(ResourceZoneTable());
  RegisterLifeSkillSubCodes(ResourceZoneTable());
  RegisterServerMessageHandler(kResourceZoneMessageCode, HandleResourceZoneMessage);
}

}  // namespace xv
