// The plain LZSS unpacker: every item through the 4096-byte window, byte by byte. It is the
// oracle that LzssDecode is held to, bit for bit.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/lzss.h"
#include "core/lzss_internal.h"
#include "core/xv_log.h"

namespace xv {

LzssResult LzssDecodeReference(std::span<const std::uint8_t> block, std::span<std::uint8_t> output) {
  const std::int32_t headerSize = lzss_detail::RawHeaderSize(block);
  if (headerSize < 0) {
    // A damaged header: unpacking anyway would pass the entry off as a short or empty one.
    return lzss_detail::Refuse(headerSize);
  }
  LzssRing ring;
  ring.Reset();
  std::uint32_t r = LzssRing::kStart;
  std::size_t in = headerSize != 0 ? kLzssHeaderBytes : 0;
  const std::size_t inEnd = block.size();
  std::size_t out = 0;
  // The count is 32-bit; a larger buffer is only ever filled up to what the count can say.
  const std::size_t outEnd = std::min<std::size_t>(output.size(), INT32_MAX);
  LzssResult result;
  std::uint32_t flags = 0;
  for (;;) {
    flags >>= 1;
    // The eight 1 bits above a fresh flag byte count down the items of its group.
    if ((flags & 0x100) == 0) {
      if (in == inEnd) break;
      flags = block[in++] | 0xFF00u;
    }
    if (flags & 1) {
      if (in == inEnd) break;
      if (out == outEnd) {
        result.Overlong = true;
        break;
      }
      const std::uint8_t c = block[in++];
      output[out++] = c;
      ring.Bytes[r] = c;
      r = (r + 1) & LzssRing::kMask;
      continue;
    }
    if (in == inEnd) break;
    const std::uint32_t b1 = block[in++];
    if (in == inEnd) break;  // a lone first byte at the end adds nothing
    const std::uint32_t b2 = block[in++];
    std::uint32_t pos = b1 | (b2 & 0xF0) << 4;
    std::uint32_t length = (b2 & 0x0F) + 3;
    if (length > outEnd - out) {
      length = static_cast<std::uint32_t>(outEnd - out);
      result.Overlong = true;
    }
    // Byte by byte: a copy may read what it has just stored, repeating a short pattern.
    for (std::uint32_t k = 0; k < length; ++k) {
      const std::uint8_t c = ring.Bytes[pos];
      pos = (pos + 1) & LzssRing::kMask;
      output[out++] = c;
      ring.Bytes[r] = c;
      r = (r + 1) & LzssRing::kMask;
    }
    if (result.Overlong) break;
  }
  result.Count = static_cast<std::int32_t>(out);
  return result;
}

}  // namespace xv
