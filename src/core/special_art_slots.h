// The weapon slot in which each of the thirty special martial arts (5500..5529) is equipped.
// The message builder puts it in place of the slot it is given, and the martial-arts window
// clears a special art's slot by it, so both read this one table.
#pragma once

#include <cstdint>
#include <optional>

namespace xv {

// None for 5506 and for every id outside 5500..5529.
std::optional<int> SpecialArtWeaponSlot(std::int32_t artId);

}  // namespace xv
