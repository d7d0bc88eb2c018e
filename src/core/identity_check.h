// Checks an 18-character resident identity number: its birth date, its check character and
// whether its holder is of age. The number is a secret: nothing here logs or keeps it.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

// 0 valid and adult; 1 not 18 characters; 2 century (characters 7-8) not 18, 19 or 20;
// 3 month not 1..12; 4, 5, 6 day out of range for a 31-day month, a 30-day month, February;
// 7 wrong check character (or a non-digit among characters 1-17); 8 valid but not adult.
// A date field that is not all digits fails its own rule, in the order above.
std::uint8_t CheckIdentityNumber(std::string_view number);

// The ISO 7064 MOD 11-2 check character ('0'..'9' or 'X') of characters 1-17. Fewer than 17
// characters raise RangeError, a non-digit among them ConvertError.
char IdentityCheckChar(std::string_view number);

}  // namespace xv
