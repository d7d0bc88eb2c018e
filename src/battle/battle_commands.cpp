#include "battle/battle_commands.h"

#include "battle/gu_fight.h"

namespace xv {

std::vector<BattleCommandRecord>& SentBattleCommands() {
  static std::vector<BattleCommandRecord> sent;
  return sent;
}

void SendBattleCommand(std::uint8_t code, std::uint8_t mode, std::int32_t value) {
  if (BattleState() == nullptr) return;
  SentBattleCommands().push_back({code, mode, value});
}

}  // namespace xv
