// The checksum rule: block boundaries restart the positions, modes out of range sum to 0, the
// classes come from the configuration, and the most negative sum has a magnitude.
#include <gtest/gtest.h>

#include <string>

#include "core/constants_config.h"
#include "core/data_checksum_rule.h"

namespace xv {
namespace {

class ChecksumRule : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadChecksumRule();
  }
  void TearDown() override {
    ClearConstants();
    ReloadChecksumRule();
  }
};

TEST_F(ChecksumRule, EmptyDataAndUnknownModesSumToZero) {
  EXPECT_EQ(ChecksumOfBytes("", 0), 0u);
  EXPECT_EQ(ChecksumOfBytes("", 2), 0u);
  EXPECT_EQ(ChecksumOfBytes("abcdef", 3), 0u);
  EXPECT_EQ(ChecksumOfBytes("abcdef", 255), 0u);
}

TEST_F(ChecksumRule, ConfiguredClassesAndBlockBoundaries) {
  SetConstant("checksum.mode1", "+1/255,-2/15,+3/255");
  ReloadChecksumRule();
  // 0x41 - 2*(0x42 & 15) + 3*0x43
  EXPECT_EQ(ChecksumOfBytes("ABC", 1), 65u - 4u + 201u);
  // Byte 8001 is position 1 of the second block, so the first class again (without the
  // restart it would be in the third).
  std::string data(8000, '\0');
  data += "\x10";
  EXPECT_EQ(ChecksumOfBytes(data, 1), 16u);
  // A negative sum is reported by its magnitude.
  EXPECT_EQ(ChecksumOfBytes(std::string("\x00\x0F", 2), 1), 30u);
}

TEST_F(ChecksumRule, BadConfigurationKeepsTheDefault) {
  const std::uint32_t before = ChecksumOfBytes("some data", 2);
  SetConstant("checksum.mode2", "*1/255");
  ReloadChecksumRule();
  EXPECT_EQ(ChecksumOfBytes("some data", 2), before);
  SetConstant("checksum.mode2", "+1/256");
  ReloadChecksumRule();
  EXPECT_EQ(ChecksumOfBytes("some data", 2), before);
}

TEST_F(ChecksumRule, LargeSumsWrapLikeASigned32BitValue) {
  SetConstant("checksum.mode0", "-65535/255");
  ReloadChecksumRule();
  const std::string data(40000, '\xFF');
  const auto total = static_cast<std::uint32_t>(40000ull * 255 * 65535);  // wrapped
  const std::uint32_t sum = 0u - total;
  const std::uint32_t magnitude = (sum & 0x80000000u) != 0 ? 0u - sum : sum;
  EXPECT_EQ(ChecksumOfBytes(data, 0), magnitude);
  EXPECT_LE(ChecksumOfBytes(data, 0), 0x80000000u);
}

}  // namespace
}  // namespace xv
