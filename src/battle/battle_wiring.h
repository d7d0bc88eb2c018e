// Start-up of the battle layer: the battle-presence hook the lower layers ask, the scene's way to
// close a battle, the ports to what is built today, and the battle's message handlers.
#pragma once

namespace xv {

void ConnectBattleLayer();
// Part of it: the activity messages' view of the running battle (the families' battle ports).
void ConnectActivityView();

}  // namespace xv
