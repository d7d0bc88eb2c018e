// Arbitrary bodies for the battle start (209) and the service chat (199), with the battle left
// now and then, one world kept across inputs: a body enters a battle, is refused, or changes
// nothing, and nothing may read past it.
#include <array>
#include <string_view>

#include "battle/battle_entry.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/kept_memory.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/handler_fuzz_world.h"
#include "support/fuzz_target.h"

namespace {

void BattleEntryLeave(xv::Tqe_StageCtrl&, std::string_view) { xv::BattleCtrl().LeaveBattle(); }

constexpr std::array<xv::fuzz::Handler, 3> kBattleEntryHandlers = {xv::HandleBattleEntry, xv::HandleServiceChat, BattleEntryLeave};

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_battle_entry) {
  // Battles are entered and left all the time: the state's memory serves from one to the next.
  static const bool reuse = (xv::KeepFreedLargeBlocks(true), true);
  (void)reuse;
  return xv::fuzz::RunHandlerInput(kBattleEntryHandlers, data, size);
}
