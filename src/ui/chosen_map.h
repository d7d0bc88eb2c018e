// The window manager's chosen map: the castle a talk chose, read by the siege operations and the
// option pop-up's siege entries (9605 + the castle number; 0 before any choice).
#pragma once

#include <cstdint>

namespace xv {

std::int32_t& ChosenMap();

}  // namespace xv
