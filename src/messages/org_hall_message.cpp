/*
 * Routes message 180 by its first body byte to the handler registered for it, and registers the
 * two bid answers itself. Both check length and hall name before reading on, then write one stage
 * note; a short body or an unknown hall is dropped without a note.
 */
#include "messages/org_hall_message.h"

#include <string>

#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_places.h"
#include "core/xv_log.h"
#include "messages/family_common.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kBidResult = 2, kBidReplaced = 3;

std::string_view HallName(std::uint8_t hall) { return OrgHallName(hall); }

void HandleBidResult(Tqe_StageCtrl&, std::string_view body) {
  // Hall, result and an eight-byte price make ten bytes. The size test stands first, so body[0] is
  // not read from an empty view.
  if (body.size() < 10 || HallName(static_cast<std::uint8_t>(body[0])).empty()) return;
  // Only the value 1 counts as success; every other value reads as failure.
  const std::string_view result = body[1] == 1 ? "成功"_gbk : "失败"_gbk;
  AddStageNote(std::string("竞标「"_gbk) + std::string(HallName(static_cast<std::uint8_t>(body[0]))) + std::string("」"_gbk) +
               std::string(result) + std::string("，目前最高标价："_gbk) + std::to_string(Int64Of(body.substr(2, 8))));
}

void HandleBidReplaced(Tqe_StageCtrl&, std::string_view body) {
  // There is no result byte here, so the amount starts at offset 1 and nine bytes are enough.
  if (body.size() < 9 || HallName(static_cast<std::uint8_t>(body[0])).empty()) return;
  AddStageNote(std::string("组织竞标「"_gbk) + std::string(HallName(static_cast<std::uint8_t>(body[0]))) +
               std::string("」被取代，退回标价钱："_gbk) + std::to_string(Int64Of(body.substr(1, 8))));
}

}  // namespace

// The halls are the eight cities whose hall maps the scene names after them.
std::string_view OrgHallName(int hall) { return CityNames.Contains(hall) ? std::string_view(CityNames[hall]) : std::string_view{}; }

// One shared router, so other features can add their rows through this function.
SubCodeRouter& OrgHallRouter() {
  static SubCodeRouter router;
  return router;
}

void HandleOrgHallMessage(Tqe_StageCtrl& ctrl, std::string_view body) { OrgHallRouter().RouteBody(ctrl, body); }

void RegisterOrgHallHandler() {
  RegisterServerMessageHandler(180, HandleOrgHallMessage);
  SubCodeRouter& router = OrgHallRouter();
  router.Register(kBidResult, HandleBidResult);
  router.Register(kBidReplaced, HandleBidReplaced);
}

}  // namespace xv
