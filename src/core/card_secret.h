// The messages that carry a prepaid card and its password (the top-ups 120 and 193/8 to the
// server, the answer 146 with the card number back), the strongbox's code (153/36, 38, 44) or a
// report code's pass phrase (184/13):
// their bodies never go into a log, the client's or the test server's.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

bool CarriesCardSecret(std::uint8_t code, std::string_view body);

}  // namespace xv
