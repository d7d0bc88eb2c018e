/*
 * Turns a ship invitation into a yes/no question and passes the answer to the stage controller. A
 * running battle skips the question and refuses at once, and both ways end in OnShipInviteAnswer
 * with the inviter's id.
 */
#include "messages/ship_message.h"

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kShipInvitationFields = 4;

SubCodeRouter& ShipTable() {
  static SubCodeRouter router;
  return router;
}

void HandleShipInvitation(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireBodyBytes(body, kShipInvitationFields, kShipMessageCode);
  TNetCommon_Read in;
  in.SetBuffer(body);
  const std::uint32_t inviter = in.ReadDWord();
  // Takes whatever follows the four id bytes, so the id must be read first; the name may be empty.
  const Bytes shipName = in.ReadRest();
  if (RunningBattle() != nullptr) {
    ctrl.OnShipInviteAnswer(false, inviter);
    return;
  }
  const Bytes question = KnownPlayerName(static_cast<std::int32_t>(inviter)).value_or(Bytes()) +
                         Bytes("邀请你上「"_gbk) + shipName + Bytes("」号，你是否愿意跟他(她)一起冒险？"_gbk);
  if (!Ports().askYesNo) return;
  // The id travels as the window's signed tag and is cast back unchanged. The stage is fetched
  // anew, since it may be gone by the time the player answers.
  Ports().askYesNo(question, static_cast<std::int32_t>(inviter), -1, -1, [](bool ok, std::int32_t tag) {
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->OnShipInviteAnswer(ok, static_cast<std::uint32_t>(tag));
  });
}

}  // namespace

SubCodeRouter& ShipRouter() { return ShipTable(); }

void HandleShip(Tqe_StageCtrl& ctrl, std::string_view body) { ShipTable().RouteBody(ctrl, body); }

void RegisterShipHandlers() {
  ShipTable().Register(kShipInvitation, HandleShipInvitation);
  RegisterServerMessageHandler(kShipMessageCode, HandleShip);
}

}  // namespace xv
