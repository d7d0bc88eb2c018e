// Writes a bit field into a byte buffer, as the server's flag-set messages ask. Bit 0 is the
// lowest bit of byte 0; a field may run on into the next byte.
#pragma once

#include <cstdint>
#include <span>

namespace xv {

// Replaces the bits `mask` << (bitPos mod 8) of the little-endian word at byte bitPos div 8 by
// those of `value` << (bitPos mod 8), in 16 bits. The next byte is touched only when the field
// reaches it. A field that does not lie within the buffer raises RangeError and changes nothing.
void WriteBits(std::span<std::uint8_t> buffer, std::uint16_t mask, std::uint32_t bitPos,
               std::uint8_t value);

}  // namespace xv
