/*
 * Lists the characters that share the own character's map and starts the battle through which a
 * player is watched. The list comes back empty without a character table or an own character, and
 * no battle starts without a message sender.
 */
#include "features/game_master/gm_watch.h"

#include "battle/battle_request.h"
#include "battle/gu.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "messages/family_common.h"

namespace xv {

std::vector<std::pair<std::int32_t, Bytes>> PlayersOnOwnMap() {
  std::vector<std::pair<std::int32_t, Bytes>> players;
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = OwnMan();
  if (men == nullptr || own == nullptr) return players;
  // Empty slots are skipped, so a position in the result is not a slot number.
  for (int i = 0; i < men->Top(); ++i)
    if (const Tqe_Man* man = men->ManAt(i); man != nullptr && man->MapId == own->MapId) players.emplace_back(man->Id, man->GetName());
  return players;
}

void StartGmWatch(std::int32_t id) {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  if (sender == nullptr) return;
  std::int32_t opponent = id;
  // Must run before the request is read below, as the start message is built from it.
  SetBattleGround(opponent, 1, 6, 2, 1, 0);
  const BattleRequest& r = BattleCtrl().Request;
  sender->SendStartBattle(static_cast<std::uint32_t>(opponent), r.RequestKind, r.RequestOption, r.TargetKind, r.WarKind,
                          r.SideMode, r.SideOption, static_cast<std::uint32_t>(r.FieldNumber),
                          static_cast<std::uint32_t>(r.Seed), 0, 0);
}

}  // namespace xv
