// The battle menus joined to the window manager's input and to the NPC clicks.
#pragma once

namespace xv::app {

void ConnectBattleMenus();

}  // namespace xv::app
