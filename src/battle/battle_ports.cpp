/*
 * Holds the single port set, built on first use.
 */
#include "battle/battle_ports.h"

namespace xv {

BattlePorts& BattlePortSet() {
  static BattlePorts ports;
  return ports;
}

void ResetBattlePorts() { BattlePortSet() = BattlePorts{}; }

}  // namespace xv
