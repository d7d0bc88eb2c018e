// Rules for what a player may type into the account screens: printable GBK text, and the
// upper-casing that passwords and accounts get before they are compared or sent.
#pragma once

#include <string_view>

#include "core/byte_string.h"

namespace xv {

// True for a non-empty text whose single bytes are all at least 0x21; a byte of 0x80 or more
// starts a double-byte character whose second byte is not examined.
bool IsPrintableGbkText(std::string_view text);

// The text with Latin letters in upper case; double-byte characters pass unchanged.
Bytes UpperCaseTyped(std::string_view text);

}  // namespace xv
