// The characters barred from character names: single bytes 0 and blank, and sixty double-byte
// characters that look blank or break the name fields. Shared by every name check and cleaner.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

// Kind 1: `a` is 0 or 32. Kind 2: the double-byte character (a, b) is one of the barred ones.
// Any other kind: false.
bool IsForbiddenNameChar(int kind, std::uint8_t a, std::uint8_t b = 0);

// Non-empty, and no single byte is a control character or blank; the second byte of a double-byte
// character is not looked at.
bool IsPrintableText(std::string_view text);

}  // namespace xv
