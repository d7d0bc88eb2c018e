// The sea headquarters' service list (the owning guild's members) and the fort war's choice of
// side: what a chosen row checks and sends.
#pragma once

#include <cstdint>

namespace xv {

class TOds_Form;

// Rows 1..4 of "海上总坛": the layout editor (seats 1..7 only), the dragon crafting recipes, the
// holy beast's feeding and the purchase amount (the guild master only, opened once).
void ChooseSeaHeadquartersService(std::int32_t row);
// Rows of "总坛攻防战时间已到，欲加入何方？": 1 the attackers, 2 the defenders, 3 nothing.
void ChooseFortWarSide(std::int32_t row);
// The command menu's self-made sect list ("自创门派名单"): each row's sect id in `Values1`. The
// own id is refused with "别闹了！"; another goes out as 0x9E 0x3A and the id.
void ChooseSelfMadeSect(const TOds_Form& form, std::int32_t row);

}  // namespace xv
