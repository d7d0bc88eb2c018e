// The server's character states mirrored into a running battle: a fighter hidden or shown
// (185/29 kind 3, and 190/18 revealing every hidden one) and a fighter's status word (185/29
// kinds 4..10). Tournament, sect and practice battles refuse the hidden state with a notice.
#pragma once

#include <cstdint>

namespace xv {

// Value 2 shows the fighter (byte 0); other values are stored as they come.
void SetFighterHidden(std::int32_t id, std::uint8_t value);
// Status word `state` (0..27) of the fighter: 1 when value is 1, else 0.
void SetFighterStatus(std::int32_t id, std::uint8_t value, int state);
// Every fighter in use whose hidden byte is 1 gets 2.
void RevealHiddenFighters();

}  // namespace xv
