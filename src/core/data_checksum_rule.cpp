/*
 * Computes a checksum by masking, multiplying and then adding or subtracting each byte, with
 * factors that repeat in a cycle chosen by the mode. The cycles are parsed from the constants at
 * first use and kept, so constants changed later count after ReloadChecksumRule. Sums wrap at 32
 * bits, and the result is their magnitude as a signed number.
 */
#include "core/data_checksum_rule.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "core/constants_config.h"

namespace xv {
namespace {

struct PositionClass {
  bool subtract = false;
  std::uint32_t multiplier = 1;
  std::uint32_t mask = 0xFF;
};

using Cycle = std::vector<PositionClass>;

constexpr std::array<std::string_view, 3> kDefaultCycles = {
    "+1/255",
    "+3/255,-1/127,+5/63",
    "+7/255,-3/255,+1/15,-5/127",
};
constexpr std::array<std::string_view, 3> kCycleNames = {"checksum.mode0", "checksum.mode1",
                                                         "checksum.mode2"};

// The digits must fill the text; a second sign or a blank is refused.
bool ReadNumber(std::string_view text, std::uint32_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseCycle(std::string_view list, Cycle& out) {
  out.clear();
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    const std::size_t slash = item.find('/');
    if (item.size() < 4 || (item[0] != '+' && item[0] != '-') || slash == std::string_view::npos)
      return false;
    PositionClass c;
    c.subtract = item[0] == '-';
    if (!ReadNumber(item.substr(1, slash - 1), c.multiplier) ||
        !ReadNumber(item.substr(slash + 1), c.mask) || c.multiplier > 0xFFFF || c.mask > 0xFF)
      return false;
    out.push_back(c);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  // An empty cycle is refused because AddBlock divides by its length.
  return !out.empty();
}

std::unique_ptr<std::array<Cycle, 3>>& ChecksumRuleSlot() {
  static std::unique_ptr<std::array<Cycle, 3>> cycles;
  return cycles;
}

const std::array<Cycle, 3>& Cycles() {
  auto& slot = ChecksumRuleSlot();
  if (!slot) {
    slot = std::make_unique<std::array<Cycle, 3>>();
    // Each mode falls back by itself, so a bad list leaves the other two as configured. The second
    // parse clears what the first left behind.
    for (std::size_t m = 0; m < 3; ++m)
      if (!ParseCycle(ConstantText(kCycleNames[m], kDefaultCycles[m]), (*slot)[m]))
        ParseCycle(kDefaultCycles[m], (*slot)[m]);
  }
  return *slot;
}

}  // namespace

void ChecksumSum::AddBlock(std::string_view block) {
  if (mode_ > 2) return;
  const Cycle& cycle = Cycles()[mode_];
  for (std::size_t i = 0; i < block.size(); ++i) {
    // The cycle starts anew with each block. With the default mode 1, bytes 10, 200 and 70 give
    // 3*10 - (200 & 127) + 5*(70 & 63) = 30 - 72 + 30 = -12, and Result() returns 12.
    const PositionClass& c = cycle[i % cycle.size()];
    const std::uint32_t value = (static_cast<std::uint8_t>(block[i]) & c.mask) * c.multiplier;
    sum_ = c.subtract ? sum_ - value : sum_ + value;
  }
}

std::uint32_t ChecksumSum::Result() const {
  // Negative when the top bit is set; unsigned negation then gives the magnitude.
  return (sum_ & 0x80000000u) != 0 ? 0u - sum_ : sum_;
}

std::uint32_t ChecksumOfBytes(std::string_view data, std::uint8_t mode) {
  ChecksumSum sum(mode);
  // The last block is short, or empty when the size is an exact multiple; its start then equals
  // the size, which substr still accepts.
  const std::size_t blocks = data.size() / kChecksumBlockSize + 1;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t at = b * kChecksumBlockSize;
    sum.AddBlock(data.substr(at, kChecksumBlockSize));
  }
  return sum.Result();
}

void ReloadChecksumRule() { ChecksumRuleSlot().reset(); }

}  // namespace xv
