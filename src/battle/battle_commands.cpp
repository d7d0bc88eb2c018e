#include "battle/battle_commands.h"

#include "battle/gu_fight.h"

namespace xv {

std::vector<BattleCommandCall>& RecordedBattleCommands() {
  static std::vector<BattleCommandCall> calls;
  return calls;
}

void SendBattleCommand(std::uint8_t code, std::uint8_t mode, std::int32_t value) {
  if (!BattleState()) return;
  auto& calls = RecordedBattleCommands();
  constexpr std::size_t kKept = 256;
  if (calls.size() >= kKept) calls.erase(calls.begin());
  calls.push_back({code, mode, value});
}

}  // namespace xv
