/*
 * Overwrites a masked field that may straddle two bytes, leaving the bits around it as they were.
 */
#include "core/bit_field.h"

#include "core/errors.h"

namespace xv {

void WriteBits(std::span<std::uint8_t> buffer, std::uint16_t mask, std::uint32_t bitPos,
               std::uint8_t value) {
  const std::size_t offset = bitPos / 8;
  const unsigned shift = bitPos % 8;
  const auto field = static_cast<std::uint16_t>(mask << shift);
  const auto bits = static_cast<std::uint16_t>((value << shift) & field);
  const bool reachesNextByte = field > 0xFF;
  // Both bytes are checked before either is written. Mask 0x07, bitPos 14, value 5: offset 1,
  // shift 6, field 0x1C0, bits 0x140, so bytes 1 and 2 are needed.
  if (offset >= buffer.size() || (reachesNextByte && offset + 1 >= buffer.size())) {
    throw RangeError("bit field outside its buffer");
  }
  buffer[offset] = static_cast<std::uint8_t>((buffer[offset] & ~field) | bits);
  if (reachesNextByte) {
    buffer[offset + 1] =
        static_cast<std::uint8_t>((buffer[offset + 1] & ~(field >> 8)) | (bits >> 8));
  }
}

}  // namespace xv
