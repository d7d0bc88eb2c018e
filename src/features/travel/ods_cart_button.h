// The two vehicle buttons of the world stage, shown while the player looks at the inside of the
// vehicle ridden: the view switch ("切换内外") back to the outside view and the leave button
// ("下车", "下船" on a ferry). Both are made hidden when the world is entered.
#pragma once

#include <cstdint>
#include <string_view>

#include "screens/small_buttons.h"

namespace xv {

enum class VehicleButton : std::uint8_t { ViewSwitch = 0, Leave = 1 };

// None before the world is entered.
TOds_CartButton* VehicleButtonOf(VehicleButton which);
// Both buttons queued to be shown or hidden at the end of the frame's handlers.
void QueueVehicleButtons(bool shown);
void SetLeaveButtonCaption(std::string_view caption);
// Makes the two buttons with the world stage (their clicks: the stage controller's
// ToggleVehicleView and GetOffCart) and frees them when it is left.
void RegisterVehicleButtons();

}  // namespace xv
