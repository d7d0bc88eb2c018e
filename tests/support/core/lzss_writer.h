// Packed LZSS blocks for tests and benchmarks: an item-by-item writer for exact or hostile
// blocks, a small greedy encoder for round trips, and the optional size header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xv::test {

// Writes flag bytes as the groups of eight items fill; Block() is the stream so far.
class LzssWriter {
 public:
  LzssWriter& Literal(std::uint8_t byte);
  LzssWriter& Literals(std::string_view bytes);
  // position: window index 0..4095; length 3..18 (other values are cut to their bits,
  // which is how a hostile block is made).
  LzssWriter& Match(std::uint32_t position, std::uint32_t length);
  const std::string& Block() const { return block_; }

 private:
  void BeginItem(bool literal);

  std::string block_;
  std::size_t flagAt_ = 0;
  int items_ = 8;
};

// The 8-byte header: tag, then the size, both little-endian.
std::string LzssHeader(std::int32_t size);
// A headerless stream that unpacks to `plain`: greedy longest matches, literals otherwise.
std::string LzssEncode(std::string_view plain);
// The same behind a header that carries the plain size.
std::string LzssEncodeWithHeader(std::string_view plain);

}  // namespace xv::test
