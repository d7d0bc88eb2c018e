// The sea headquarters' service list (the owning guild's members) and the fort war's choice of
// side: what a chosen row checks and sends.
#pragma once

#include <cstdint>

namespace xv {

// Rows 1..4 of "海上总坛": the layout editor (seats 1..7 only), the dragon crafting recipes, the
// holy beast's feeding and the purchase amount (the guild master only, opened once).
void ChooseSeaHeadquartersService(std::int32_t row);
// Rows of "总坛攻防战时间已到，欲加入何方？": 1 the attackers, 2 the defenders, 3 nothing.
void ChooseFortWarSide(std::int32_t row);

}  // namespace xv
