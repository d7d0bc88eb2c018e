// The battle commands the client reports to the server about the running battle.
#pragma once

#include <cstdint>
#include <vector>

namespace xv {

struct BattleCommandRecord {
  std::uint8_t code = 0;
  std::uint8_t mode = 0;
  std::int32_t value = 0;
};

// Nothing without a battle state. Until the message bodies are laid out, the command is kept in
// the record of sent commands.
void SendBattleCommand(std::uint8_t code, std::uint8_t mode, std::int32_t value);
std::vector<BattleCommandRecord>& SentBattleCommands();

}  // namespace xv
