// Start-up of the battle layer: the battle-presence hook the lower layers ask, the scene's way to
// close a battle, the ports to what is built today, and the battle's message handlers.
#pragma once

namespace xv {

void ConnectBattleLayer();

}  // namespace xv
