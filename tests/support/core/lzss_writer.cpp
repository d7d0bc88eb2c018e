/*
 * Encodes bytes as LZSS blocks for fixtures. LzssEncode searches earlier text for the longest
 * repeat and hands literals and matches to LzssWriter, which groups them eight to a flag byte. The
 * header is made separately, so a block can be produced with or without it.
 */
#include "support/core/lzss_writer.h"

#include <algorithm>
#include <vector>

#include "core/lzss.h"

namespace xv::test {

// The flag byte is placed before its eight items and patched as they arrive, lowest bit first; a
// set bit means a literal.
void LzssWriter::BeginItem(bool literal) {
  if (items_ == 8) {
    flagAt_ = block_.size();
    block_.push_back('\0');
    items_ = 0;
  }
  if (literal) block_[flagAt_] = static_cast<char>(block_[flagAt_] | (1 << items_));
  ++items_;
}

LzssWriter& LzssWriter::Literal(std::uint8_t byte) {
  BeginItem(true);
  block_.push_back(static_cast<char>(byte));
  return *this;
}

LzssWriter& LzssWriter::Literals(std::string_view bytes) {
  for (char c : bytes) Literal(static_cast<std::uint8_t>(c));
  return *this;
}

// Packs a 12-bit ring position and length - 3 into two bytes: position 0xFEE with length 5 becomes
// EE F2. The length must be 3 to 18 to fit its four bits.
LzssWriter& LzssWriter::Match(std::uint32_t position, std::uint32_t length) {
  BeginItem(false);
  block_.push_back(static_cast<char>(position & 0xFF));
  block_.push_back(static_cast<char>(((position >> 4) & 0xF0) | ((length - 3) & 0x0F)));
  return *this;
}

std::string LzssHeader(std::int32_t size) {
  std::string h(kLzssHeaderBytes, '\0');
  const auto u = static_cast<std::uint32_t>(size);
  for (int i = 0; i < 4; ++i) {
    // Tag and size are both stored low byte first; a size of 300 gives 2C 01 00 00.
    h[static_cast<std::size_t>(i)] = static_cast<char>(kLzssHeaderTag >> (8 * i));
    h[static_cast<std::size_t>(4 + i)] = static_cast<char>(u >> (8 * i));
  }
  return h;
}

std::string LzssEncode(std::string_view plain) {
  constexpr std::size_t kMinMatch = 3;
  constexpr std::size_t kMaxMatch = 18;
  // Sources stay well inside the window: one copy never reads a byte it has overwritten.
  constexpr std::size_t kMaxDistance = LzssRing::kSize - kMaxMatch;
  constexpr std::size_t kHashSize = 1 << 15;
  constexpr int kChainLimit = 64;
  const std::size_t n = plain.size();
  // The chain heads are kept from call to call and put back to empty after each: the sample
  // data encodes thousands of small frames, and a fresh 256 KB table for each (a large block
  // under the sanitizers, mapped and unmapped every time) took most of its making.
  thread_local std::vector<std::int64_t> head(kHashSize, -1);
  std::vector<std::int64_t> previous(n, -1);
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(plain[i]); };
  const auto hash = [&](std::size_t i) {
    return ((std::size_t{at(i)} << 10) ^ (std::size_t{at(i + 1)} << 5) ^ at(i + 2)) & (kHashSize - 1);
  };
  const auto insert = [&](std::size_t i) {
    // The last two positions have no three bytes to hash.
    if (i + kMinMatch > n) return;
    const std::size_t h = hash(i);
    previous[i] = head[h];
    head[h] = static_cast<std::int64_t>(i);
  };

  LzssWriter writer;
  std::size_t i = 0;
  while (i < n) {
    std::size_t bestLength = 0;
    std::size_t bestSource = 0;
    if (i + kMinMatch <= n) {
      const std::size_t limit = std::min(kMaxMatch, n - i);
      std::int64_t candidate = head[hash(i)];
      // Chains run from newest to oldest, so once one source is too far away all later ones are
      // too.
      for (int chain = 0; candidate >= 0 && chain < kChainLimit; ++chain) {
        const auto source = static_cast<std::size_t>(candidate);
        if (i - source > kMaxDistance) break;
        std::size_t length = 0;
        while (length < limit && at(source + length) == at(i + length)) ++length;
        if (length > bestLength) {
          bestLength = length;
          bestSource = source;
          if (length == limit) break;
        }
        candidate = previous[source];
      }
    }
    if (bestLength >= kMinMatch) {
      // Converts an offset in the plain text to its place in the ring, where output starts at
      // kStart.
      const auto position = static_cast<std::uint32_t>((LzssRing::kStart + bestSource) & LzssRing::kMask);
      writer.Match(position, static_cast<std::uint32_t>(bestLength));
      // Every covered position is inserted, so later matches can start inside this one. A match
      // may also overlap its own output: "aaaa" becomes one literal and a match of length 3.
      for (std::size_t k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
    } else {
      writer.Literal(at(i));
      insert(i);
      ++i;
    }
  }
  // Empties the heads this call used; a leftover would index into another call's text.
  for (std::size_t k = 0; k + kMinMatch <= n; ++k) head[hash(k)] = -1;
  return writer.Block();
}

std::string LzssEncodeWithHeader(std::string_view plain) {
  // The header carries the plain size, not the encoded one.
  return LzssHeader(static_cast<std::int32_t>(plain.size())) + LzssEncode(plain);
}

}  // namespace xv::test
