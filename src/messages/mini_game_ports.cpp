/*
 * Keeps the single port set in a function-local static, built on first use and emptied by a reset.
 */
#include "messages/mini_game_ports.h"

namespace xv {
namespace {

MiniGamePorts& MiniGamePortsSlot() {
  static MiniGamePorts ports;
  return ports;
}

}  // namespace

MiniGamePorts& MiniGamePortSet() { return MiniGamePortsSlot(); }
void ResetMiniGamePorts() { MiniGamePortsSlot() = MiniGamePorts{}; }

}  // namespace xv
