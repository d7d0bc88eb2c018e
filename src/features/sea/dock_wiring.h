// The shipyard, the dock and the departure windows joined to the running game (called by the
// sea feature's connection), and the dock's arrow keys for the hot-key layer.
#pragma once

#include <cstdint>

namespace xv {

void ConnectShipyard();
void DockArrowKey(std::uint16_t key);
// The window manager's presses, releases and moves of scene kind 5 handed to the dock.
void RegisterDockSceneInput();

}  // namespace xv
