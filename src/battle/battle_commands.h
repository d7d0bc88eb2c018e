// Every report the client makes about a running battle leaves through SendBattleCommand
// (code, mode, value): mode 0 the player's fighter, mode 1 the side-2 fighter Side2[value].
#pragma once

#include <cstdint>
#include <vector>

namespace xv {

struct BattleCommandCall {
  std::uint8_t code = 0;
  std::uint8_t mode = 0;
  std::int32_t value = 0;
  bool operator==(const BattleCommandCall&) const = default;
};

// Nothing without a battle state. Until the commands' bodies are laid out, a call is kept in
// the record below and nothing reaches the server.
void SendBattleCommand(std::uint8_t code, std::uint8_t mode, std::int32_t value);
// The calls made, oldest first (tests read and clear it).
std::vector<BattleCommandCall>& RecordedBattleCommands();

}  // namespace xv
