/*
 * Holds the one shared port set, which a reset returns to empty functions.
 */
#include "features/battleground/battleground_ports.h"

namespace xv {

BattlegroundPorts& BattlegroundPortSet() {
  static BattlegroundPorts ports;
  return ports;
}

void ResetBattlegroundPorts() { BattlegroundPortSet() = BattlegroundPorts{}; }

}  // namespace xv
