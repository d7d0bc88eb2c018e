// The sea feature joined to the running game: its links filled from the world, the window
// manager, the cursor and the message builder; the frame's tick, depth list and camera; the
// character hooks of sailing; the map change's steps; the ship message's rows.
#pragma once

#include <cstdint>

namespace xv {

void ConnectSeaFeature();
// The ship control window's keys while it is shown (true: it holds the focus and the handling of
// the key ends) and the cursor's aimed
// shot and its end, for the hot keys and the cursor of the app.
bool ShipControlKeyDown(std::uint16_t& key);
void FireShipCannonAt(std::int32_t mapX, std::int32_t mapY);
void ClearShipAiming();

}  // namespace xv
