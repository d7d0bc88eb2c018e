// Little-endian field helpers: numbers to byte strings and back, fixed records cut off a
// string, fixed-size text fields and flag bits. Positions in byte strings are 1-based.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/byte_string.h"

namespace xv {

// Packing.
Bytes PackWord(std::uint16_t value);
Bytes PackDWord(std::uint32_t value);  // signed values pack as their two's complement
// A sign byte (1 for zero or more, 0 below zero), then the value's two's complement, low first.
Bytes SignedIntToChars(std::int32_t value);
Bytes PackInt64(std::int64_t value);
// Any 8-byte value in memory order (a 64-bit integer or an 8-byte record).
template <typename T>
Bytes PackEightBytes(const T& value) {
  static_assert(sizeof(T) == 8 && std::is_trivially_copyable_v<T>);
  return Bytes(reinterpret_cast<const char*>(&value), 8);
}
// Flag byte (1 = not negative, 0 = negative) and the low 32 bits; outside
// -2147483648..4294967295 raises RangeError.
Bytes PackFlaggedInt(std::int64_t value);
Bytes BytesToStr(const void* block, int count);

// Checked readers: a string shorter than the field raises RangeError.
std::uint16_t WordOf(std::string_view s);
std::uint16_t WordAt(std::string_view s, int position);
std::int32_t DWordOf(std::string_view s);
inline std::int32_t IntOf(std::string_view s) { return DWordOf(s); }
bool BoolOf(std::string_view s);

// Length-exact readers: any length but the field's gives 0.
std::int32_t BytesToInt(std::string_view s);
std::int64_t BytesToInt64(std::string_view s);

// Copying readers: the first bytes of the string; bytes the string lacks read as zero.
std::int64_t Int64Of(std::string_view s);
double DoubleOf(std::string_view s);
std::uint16_t Int16Of(std::string_view s);
// Flag 0 sign-extends the 32-bit value, any other flag zero-extends it.
std::int64_t FlaggedIntOf(std::string_view s);

// Copies the first n bytes of s into dest and deletes them from s. Raises GameError
// "command string size too small: n len" (leaving both untouched) when s is shorter than n.
void TakeCommandBytes(Bytes& s, void* dest, int n);
// Copies s to the array when it fits; returns s's length in every case.
int StrToCharArray(std::string_view s, char* array, std::size_t arrayLength);
// s cut or zero-padded to an n-byte field (1..1024). False, field untouched, for an empty s
// or a size out of range. A text longer than 1024 bytes gives its first n bytes.
bool StrToFixedField(std::string_view s, void* dest, int n);

// Bits and ids.
inline bool IntHasAllBits(std::uint32_t value, std::uint32_t mask) { return (value & mask) == mask; }
inline bool WordHasAllBits(std::uint16_t value, std::uint16_t mask) { return (value & mask) == mask; }
inline bool ByteHasAllBits(std::uint8_t value, std::uint8_t mask) { return (value & mask) == mask; }
inline bool ByteToBool(std::uint8_t value) { return value == 1; }
// (high byte without its lowest bit) * 65536 + low part.
inline std::uint32_t JoinIdParts(std::uint16_t low, std::uint8_t high) {
  return static_cast<std::uint32_t>(high >> 1) * 65536u + low;
}

}  // namespace xv
