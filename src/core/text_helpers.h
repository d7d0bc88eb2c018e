// Number and text helpers of the table lists, the login account form and store windows, and
// the reader of the program's version text. Texts are GBK byte strings; a character is a byte.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

// Optionally signed decimal, or hexadecimal after '$', 'x', 'X' or "0x", after leading blanks;
// 0 for anything else and for values that do not fit in 32 bits.
std::int32_t StrToIntOrZero(std::string_view text);
// Removes every blank, then lowers A..Z byte by byte (also inside double-byte characters).
Bytes StripBlanksLower(std::string_view text);
// Trims bytes 0..32 at both ends; true when the rest is only decimal digits (or empty).
bool IsAllDigits(std::string_view text);
// The n-th (1-based) field of text split at separator; empty for n <= 0 or beyond the fields.
Bytes NthField(std::string_view text, std::int32_t n, std::string_view separator);
Bytes CopyText(std::string_view text);
// Without leading and trailing blanks: bytes up to 32 and the double-byte blank (A1 A1).
Bytes TrimWideBlanks(std::string_view text);
// Without leading and trailing bytes 0..32.
Bytes TrimControlBytes(std::string_view text);
// result := prefix followed by number zero-padded to the digit count (5..10, else 8), unless
// number >= 10^(digits+1), in which case result keeps what the caller gave.
void PrefixPadNumber(std::string_view prefix, std::int32_t number, std::int32_t digits,
                     Bytes& result);
// The form in which the login message sends a typed account name.
Bytes NormalizeAccountName(std::string_view text, std::string_view prefix);
// The version text of the named file: this program's own compiled-in version for the running
// executable, empty for an empty name and for any other file (none carries a version block).
Bytes GetFileVersionText(std::string_view fileName);

}  // namespace xv
