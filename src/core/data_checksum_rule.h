// The summing rule of the data-file checksum report that the server asks for: per mode a cycle
// of position classes, each adding or subtracting the masked, multiplied byte. Shared with the server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace xv {

// A file is summed in blocks of this many bytes; positions restart at 1 in every block.
inline constexpr std::size_t kChecksumBlockSize = 8000;

// The running sum of a file: a signed 32-bit value that wraps like the game's.
class ChecksumSum {
 public:
  explicit ChecksumSum(std::uint8_t mode) : mode_(mode) {}
  // Adds one block (at most kChecksumBlockSize bytes) whose first byte is position 1.
  void AddBlock(std::string_view block);
  // The absolute value of the sum. The most negative sum has no positive 32-bit twin: it is
  // reported as 2^31, which the four report bytes carry unchanged.
  std::uint32_t Result() const;

 private:
  std::uint8_t mode_;
  std::uint32_t sum_ = 0;  // two's complement of the signed sum
};

// The sum of a whole byte string cut into blocks (an empty string is one empty block).
std::uint32_t ChecksumOfBytes(std::string_view data, std::uint8_t mode);

// The classes come from the constants configuration: "checksum.mode0", "checksum.mode1" and
// "checksum.mode2", each a comma-separated list of classes "+m/k" or "-m/k" (sign, multiplier,
// mask); a list that does not read keeps the default. Call after the configuration changed.
void ReloadChecksumRule();

}  // namespace xv
