/*
 * Routes message 188 by its first body byte through one shared sub-code table and answers the
 * server's probe itself. RegisterEstateHandlers must run first, as it fills the table and hooks
 * the message to its handler.
 */
#include "messages/estate_message.h"

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "messages/kongfu_burst.h"
#include "messages/family_common.h"
#include "messages/timed_effect_rows.h"
#include "messages/weather_sect_merge.h"

namespace xv {
namespace {

constexpr std::uint8_t kLastEstateSubCode = 99;

// The table is built on first use, so features may register into it at start-up whatever the order
// of static initialisation.
SubCodeRouter& EstateTable() {
  static SubCodeRouter router;
  return router;
}

// The server's probe is answered at once with our fixed value; the rest of its body is not read.
void AnswerEstateProbe(Tqe_StageCtrl& ctrl, std::string_view) {
  TNetCommon_Write reply;
  reply.WriteByte(kEstateProbeReplyCode);
  reply.WriteInteger(static_cast<std::int32_t>(EstateProbeReply()));
  ctrl.Commute().QueueMessage(reply.GetBuffer());
}

}  // namespace

SubCodeRouter& EstateRouter() { return EstateTable(); }

void HandleEstateMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 188 without a sub-code");
  // The cast keeps bytes from 128 up positive where char is signed, so 200 fails the range test
  // below instead of passing as -56.
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  if (subCode > kLastEstateSubCode) return;
  EstateTable().Route(ctrl, subCode, body.substr(1));
}

void RegisterEstateHandlers() {
  EstateTable().Register(kEstateProbe, AnswerEstateProbe);
  RegisterBurstSubCode(EstateTable());
  RegisterTimedEffectRows(EstateTable());
  RegisterWeatherAndSectMergeRows(EstateTable());
  RegisterServerMessageHandler(kEstateMessageCode, HandleEstateMessage);
}

}  // namespace xv
