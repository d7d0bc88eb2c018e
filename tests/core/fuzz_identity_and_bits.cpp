// Typed identity numbers and server-chosen bit fields: any input gives a code or a clean
// RangeError, never a write outside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/bit_field.h"
#include "core/errors.h"
#include "core/identity_check.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_identity_and_bits) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (xv::CheckIdentityNumber(text) > 8) std::abort();
  if (size < 7) return 0;
  const auto mask = static_cast<std::uint16_t>(data[0] | data[1] << 8);
  const auto bitPos = static_cast<std::uint32_t>(data[2] | data[3] << 8 | data[4] << 16 |
                                                 static_cast<std::uint32_t>(data[5]) << 24);
  std::vector<std::uint8_t> buffer(data + 7, data + size);
  const std::vector<std::uint8_t> before = buffer;
  try {
    xv::WriteBits(buffer, mask, bitPos % (8 * size + 16), data[6]);
  } catch (const xv::RangeError&) {
    if (buffer != before) std::abort();
  }
  return 0;
}
