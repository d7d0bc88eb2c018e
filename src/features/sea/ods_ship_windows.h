// The shipyard, dock and departure windows that open from ship messages, gathered for the ship
// rows and freed together at the client's end.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/ods_allot_work.h"
#include "features/sea/ods_sea_supply.h"
#include "features/sea/ods_shipyard_windows.h"

namespace xv {

// Every ship window freed (the client's end, tests).
void FreeShipWindows();

}  // namespace xv
