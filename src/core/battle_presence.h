// Whether a battle runs, for the layers below the battle: the connection's send queue, the
// message builder, the scene and the windows ask here. The battle layer fills the hook at start-up.
#pragma once

#include <functional>

namespace xv {

// False while no hook is set.
bool BattleExists();
// An empty function removes the hook.
void SetBattleExistsHook(std::function<bool()> hook);

}  // namespace xv
