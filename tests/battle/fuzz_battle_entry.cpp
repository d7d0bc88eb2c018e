// Arbitrary bodies for the battle start (209) and the service chat (199), with the battle left
// now and then, one world kept across inputs: a body enters a battle, is refused, or changes
// nothing, and nothing may read past it.
#include <array>
#include <string_view>

#include "battle/battle_entry.h"
#include "battle/gu.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/handler_fuzz_world.h"

namespace {

void LeaveTheBattle(xv::Tqe_StageCtrl&, std::string_view) { xv::BattleCtrl().LeaveBattle(); }

constexpr std::array<xv::fuzz::Handler, 3> kHandlers = {xv::HandleBattleEntry, xv::HandleServiceChat, LeaveTheBattle};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return xv::fuzz::RunHandlerInput(kHandlers, data, size);
}
