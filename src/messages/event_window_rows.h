// Message 169's rows that set single values of other subsystems: the stored-value card trade's
// results (106..108), the characters' marks (109, 187, 188), the end of a scene effect (113), the
// automatic study's arts (116), the kite taken off (120), the players' server names (193), the
// control bar's art slots (194), the connection's mode flag (195) and the zodiac guess (212).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;

void RegisterEventWindowSubCodes(SubCodeRouter& router);

// The text of zodiac sign 1..12 (GBK), empty for any other number.
std::string_view ZodiacSignText(std::uint8_t sign);

}  // namespace xv
