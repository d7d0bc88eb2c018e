#include "core/lzss.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/lzss_internal.h"
#include "core/xv_log.h"

namespace xv {

namespace lzss_detail {

std::int32_t RawHeaderSize(std::span<const std::uint8_t> block) {
  if (block.size() < kLzssHeaderBytes) return 0;
  const std::uint8_t* p = block.data();
  const std::uint32_t tag = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                            std::uint32_t{p[3]} << 24;
  if (tag != kLzssHeaderTag) return 0;
  return static_cast<std::int32_t>(std::uint32_t{p[4]} | std::uint32_t{p[5]} << 8 | std::uint32_t{p[6]} << 16 |
                                   std::uint32_t{p[7]} << 24);
}

LzssResult Refuse(std::int32_t headerSize) {
  // A damaged header: unpacking anyway would pass the entry off as a short or empty one.
  LogError("LZSS block refused: its header announces " + std::to_string(headerSize) + " bytes");
  LzssResult refused;
  refused.Refused = true;
  return refused;
}

}  // namespace lzss_detail

namespace {

using lzss_detail::RawHeaderSize;

std::span<const std::uint8_t> AsBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kGroupItems = 8;

// The window is not kept: output byte k was written at window position (kStart + k) mod 4096,
// so a match at window position `pos` reads the output `distance` bytes back, and window bytes
// never written yet are the blanks the window starts with.
inline std::size_t DistanceBack(std::size_t out, std::uint32_t pos) {
  return ((LzssRing::kStart + out - pos - 1) & LzssRing::kMask) + 1;
}

// 3..18 bytes between places that do not overlap, as two fixed-size copies that may cover
// the same bytes twice (never more than `length`).
inline void CopyShort(std::uint8_t* dst, const std::uint8_t* src, std::size_t length) {
  if (length >= 16) {
    std::memcpy(dst, src, 16);
    std::memcpy(dst + length - 16, src + length - 16, 16);
  } else if (length >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + length - 8, src + length - 8, 8);
  } else if (length >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + length - 4, src + length - 4, 4);
  } else {
    for (std::size_t k = 0; k < length; ++k) dst[k] = src[k];
  }
}

// Copies `length` bytes of a match to output[out..]; the caller has checked the room.
inline void CopyMatch(std::uint8_t* output, std::size_t out, std::size_t distance, std::size_t length) {
  std::uint8_t* dst = output + out;
  if (distance <= out) {
    const std::uint8_t* src = dst - distance;
    if (distance >= length) {
      CopyShort(dst, src, length);
    } else if (distance == 1) {
      std::memset(dst, *src, length);
    } else {
      // The match reads what it has just written: a short pattern repeated, in steps no longer
      // than the pattern.
      std::size_t k = 0;
      if (distance >= 8)
        for (; k + 8 <= length; k += 8) std::memcpy(dst + k, src + k, 8);
      for (; k < length; ++k) dst[k] = src[k];
    }
    return;
  }
  for (std::size_t k = 0; k < length; ++k)
    dst[k] = out + k >= distance ? output[out + k - distance] : LzssRing::kFill;
}

// Output room past a group's last possible byte that lets CopyMatchWide write whole chunks.
constexpr std::size_t kWideSlack = 32;
// Input left after a group that holds at least four more whole groups: they write at least 32
// more bytes (or fill the output), so the bytes a wide copy writes past its match are always
// written again, and the output past the end stays as the caller left it.
constexpr std::size_t kWideInputAfter = 4 * (1 + 2 * kGroupItems);

// Zeros that CopyMatchWide reads in place of the part of a match it does not need.
alignas(32) constexpr std::uint8_t kQuietBytes[32] = {};

using Chunk = std::uint8_t __attribute__((vector_size(16)));

inline Chunk LoadChunk(const std::uint8_t* p) {
  Chunk c;
  std::memcpy(&c, p, sizeof c);
  return c;
}

inline void StoreChunk(std::uint8_t* p, Chunk c) { std::memcpy(p, &c, sizeof c); }

// CopyMatch where the output has kWideSlack bytes of room past the match: two 16-byte chunks
// that may write past the match's end (the next items overwrite those bytes) instead of a copy
// of the exact length. The two common kinds, runs of one byte and copies from at least 16 bytes
// back, take the same instructions: which of them a match is varies from item to item and
// cannot be predicted, so a branch between them would be mispredicted about every other match.
inline void CopyMatchWide(std::uint8_t* output, std::size_t out, std::size_t distance, std::size_t length) {
  if (distance - 2 < 14 || distance > out) [[unlikely]] {
    if (distance > out) return CopyMatch(output, out, distance, length);
    std::uint8_t* dst = output + out;
    const std::uint8_t* src = dst - distance;
    if (distance >= 8) {
      std::memcpy(dst, src, 8);
      std::memcpy(dst + 8, src + 8, 8);
      std::memcpy(dst + 16, src + 16, 8);
      return;
    }
    // A pattern of 2..7 bytes: its first bytes one by one, until a whole multiple of the pattern
    // of at least 8 bytes stands; then 8-byte chunks from that far back.
    const std::size_t period = (8 + distance - 1) / distance * distance;
    for (std::size_t k = 0; k < period; ++k) dst[k] = src[k];
    for (std::size_t k = period; k < length; k += 8) std::memcpy(dst + k, dst + k - period, 8);
    return;
  }
  std::uint8_t* dst = output + out;
  // Each chunk is a load ORed with a splat byte, one of the two taken from kQuietBytes' zeros: a
  // run loads zeros and splats its byte, a copy loads its bytes and splats a zero. A copy thus
  // never waits for the byte just before it, only for the bytes it reads.
  const auto runMask = static_cast<std::uintptr_t>(0) - static_cast<std::uintptr_t>(distance == 1);
  const auto quiet = reinterpret_cast<std::uintptr_t>(kQuietBytes);
  const auto from = reinterpret_cast<const std::uint8_t*>(
      (reinterpret_cast<std::uintptr_t>(dst - distance) & ~runMask) | (quiet & runMask));
  const auto runByte = reinterpret_cast<const std::uint8_t*>(
      (reinterpret_cast<std::uintptr_t>(dst - 1) & runMask) | (quiet & ~runMask));
  const Chunk run = Chunk{} + *runByte;
  // From 16 to 31 bytes back the second chunk reads some of the first: it is loaded after it.
  StoreChunk(dst, LoadChunk(from) | run);
  StoreChunk(dst + 16, LoadChunk(from + 16) | run);
}

// A group of eight literals, the most common group of poorly packed data.
inline void TakeEightLiterals(const std::uint8_t*& in, std::uint8_t* dst, std::size_t& out) {
  std::memcpy(dst + out, in, kGroupItems);
  in += kGroupItems;
  out += kGroupItems;
}

// The eight items of a group with room for the largest of them, the input all there.
template <bool Wide>
[[gnu::always_inline]] inline void DecodeWholeGroup(std::uint32_t flags, const std::uint8_t*& in, std::uint8_t* dst,
                                                    std::size_t& out) {
  for (std::size_t item = 0; item < kGroupItems; ++item) {
    if (flags >> item & 1) {
      dst[out++] = *in++;
      continue;
    }
    const std::uint32_t b1 = in[0];
    const std::uint32_t b2 = in[1];
    in += 2;
    const std::uint32_t pos = b1 | (b2 & 0xF0) << 4;
    const std::size_t length = (b2 & 0x0F) + 3;
    if constexpr (Wide)
      CopyMatchWide(dst, out, DistanceBack(out, pos), length);
    else
      CopyMatch(dst, out, DistanceBack(out, pos), length);
    out += length;
  }
}

}  // namespace

std::int32_t LzssHeaderSize(std::span<const std::uint8_t> block) {
  const std::int32_t size = RawHeaderSize(block);
  return size > 0 ? size : 0;
}

std::int32_t LzssHeaderSize(std::string_view block) { return LzssHeaderSize(AsBytes(block)); }

LzssResult LzssDecode(std::span<const std::uint8_t> block, std::span<std::uint8_t> output) {
  const std::int32_t headerSize = RawHeaderSize(block);
  if (headerSize < 0) return lzss_detail::Refuse(headerSize);
  const std::uint8_t* in = block.data() + (headerSize != 0 ? kLzssHeaderBytes : 0);
  const std::uint8_t* const inEnd = block.data() + block.size();
  std::uint8_t* const dst = output.data();
  std::size_t out = 0;
  // The count is 32-bit; a larger buffer is only ever filled up to what the count can say.
  const std::size_t outEnd = std::min<std::size_t>(output.size(), INT32_MAX);
  LzssResult result;

  // Far from both ends, where nearly all of a large block lies: whole groups with wide copies,
  // in a loop of their own that checks the room once a group. Room only shrinks, so once it is
  // left the loop below takes the rest.
  constexpr std::size_t kWideInput = 1 + 2 * kGroupItems + kWideInputAfter;
  constexpr std::size_t kWideOutput = kMaxMatch * kGroupItems + kWideSlack;
  if (static_cast<std::size_t>(inEnd - in) >= kWideInput && outEnd >= kWideOutput) {
    const std::uint8_t* const inWideLast = inEnd - kWideInput;
    const std::size_t outWideLast = outEnd - kWideOutput;
    while (in <= inWideLast && out <= outWideLast) {
      const std::uint32_t flags = *in++;
      if (flags == 0xFF) {
        TakeEightLiterals(in, dst, out);
        continue;
      }
      DecodeWholeGroup<true>(flags, in, dst, out);
    }
  }

  for (;;) {
    if (in == inEnd) break;
    const std::uint32_t flags = *in++;
    // A whole group of eight items with room to spare: no checks inside it.
    if (static_cast<std::size_t>(inEnd - in) >= 2 * kGroupItems && outEnd - out >= kMaxMatch * kGroupItems) {
      if (flags == 0xFF) {
        TakeEightLiterals(in, dst, out);
        continue;
      }
      DecodeWholeGroup<false>(flags, in, dst, out);
      continue;
    }
    // Near either end: item by item, as the plain unpacker does.
    bool stop = false;
    for (std::size_t item = 0; item < kGroupItems && !stop; ++item) {
      if (flags >> item & 1) {
        if (in == inEnd) {
          stop = true;
          break;
        }
        if (out == outEnd) {
          result.Overlong = true;
          stop = true;
          break;
        }
        dst[out++] = *in++;
        continue;
      }
      if (in == inEnd) {
        stop = true;
        break;
      }
      const std::uint32_t b1 = *in++;
      if (in == inEnd) {  // a lone first byte at the end adds nothing
        stop = true;
        break;
      }
      const std::uint32_t b2 = *in++;
      const std::uint32_t pos = b1 | (b2 & 0xF0) << 4;
      std::size_t length = (b2 & 0x0F) + 3;
      if (length > outEnd - out) {
        length = outEnd - out;
        result.Overlong = true;
        stop = true;
      }
      CopyMatch(dst, out, DistanceBack(out, pos), length);
      out += length;
    }
    if (stop) break;
  }
  result.Count = static_cast<std::int32_t>(out);
  return result;
}

LzssResult LzssDecode(std::string_view block, std::span<std::uint8_t> output) {
  return LzssDecode(AsBytes(block), output);
}

LzssResult LzssDecodeReference(std::string_view block, std::span<std::uint8_t> output) {
  return LzssDecodeReference(AsBytes(block), output);
}

}  // namespace xv
