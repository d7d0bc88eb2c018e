// The housing objects of the world: the home renderer (TROV_KDraw, house interiors and the
// furnishing editor, home_grid.h), the organisation-hall renderer (TVex_KDraw) and the housing
// controller with the parcels (Tmir_homeHandle, home_handle.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "features/housing/hall_draw.h"
#include "features/housing/home_grid.h"
#include "features/housing/home_handle.h"
#include "features/housing/part_files.h"

namespace xv {

TROV_KDraw* HomeMap();
Tmir_homeHandle* HomeHandle();

// Gives the scene's world creation the makers of the three objects, and the scene, the map
// view and the estate messages their links to them.
void RegisterHousingWorldParts();

}  // namespace xv
