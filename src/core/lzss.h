// Unpacking of LZSS-packed resource entries: a 4096-byte window, matches of 3 to 18 bytes,
// eight flag bits per flag byte, and an optional 8-byte header that carries the size.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace xv {

inline constexpr std::uint32_t kLzssHeaderTag = 0x200F8D56;
inline constexpr std::size_t kLzssHeaderBytes = 8;

// The window of one unpacking: re-filled with blanks at the start of every block, so blocks
// never depend on each other. Each call keeps its own, which makes the unpacker re-entrant.
struct LzssRing {
  static constexpr std::uint32_t kSize = 4096;
  static constexpr std::uint32_t kMask = kSize - 1;
  static constexpr std::uint32_t kStart = kSize - 18;  // first write position
  static constexpr std::uint8_t kFill = 0x20;

  void Reset() { Bytes.fill(kFill); }

  std::array<std::uint8_t, kSize> Bytes;
};

// The unpacked size that the header announces; 0 when the block is shorter than a header,
// when the tag is absent, and when the size is 0 or negative (a negative size is refused:
// there is nothing to allocate for it).
std::int32_t LzssHeaderSize(std::span<const std::uint8_t> block);
std::int32_t LzssHeaderSize(std::string_view block);

struct LzssResult {
  std::int32_t Count = 0;  // bytes written to the output
  // The block holds more than the output took: unpacking stopped at the output's end.
  bool Overlong = false;
  // The header announces a negative size: nothing is unpacked (and the refusal is logged).
  bool Refused = false;
};

// Unpacks the whole block (header included when present) into the output, never past its
// end. A truncated block just ends the output early; callers with a header compare Count
// with the header's size. A block whose header announces a negative size is refused.
LzssResult LzssDecode(std::span<const std::uint8_t> block, std::span<std::uint8_t> output);
LzssResult LzssDecode(std::string_view block, std::span<std::uint8_t> output);

// The plain unpacker, byte by byte through the window: the oracle LzssDecode is held to.
LzssResult LzssDecodeReference(std::span<const std::uint8_t> block, std::span<std::uint8_t> output);
LzssResult LzssDecodeReference(std::string_view block, std::span<std::uint8_t> output);

}  // namespace xv
