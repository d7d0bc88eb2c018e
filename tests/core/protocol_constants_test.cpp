#include "core/protocol_constants.h"

#include <gtest/gtest.h>

#include <set>

#include "core/constants_config.h"
#include "core/errors.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

class ProtocolConstants : public ::testing::Test {
 protected:
  void SetUp() override { Restore(); }
  void TearDown() override { Restore(); }
  static void Restore() {
    ClearConstants();
    ReloadProtocolConstants();
  }
};

TEST_F(ProtocolConstants, KeyTablesHaveTheirShape) {
  int twoByteEntries = 0;
  for (int r = 0; r < kKeyTableRows; ++r) {
    for (int c = 0; c < kKeyTableColumns; ++c) {
      const auto a = ConnectionKeyTableA(r, c);
      const auto b = ConnectionKeyTableB(r, c);
      ASSERT_EQ(a.size(), b.size()) << r << "," << c;
      ASSERT_GE(a.size(), 2u);
      ASSERT_LE(a.size(), 6u);
      if (c == 0) {
        EXPECT_EQ(a.size(), 2u);
      }
      if (a.size() == 2) ++twoByteEntries;
    }
  }
  EXPECT_EQ(twoByteEntries, 10);
  EXPECT_NE(ConnectionKeyTableA(0, 1), ConnectionKeyTableB(0, 1));
}

TEST_F(ProtocolConstants, KeyTableReadsAreRangeChecked) {
  EXPECT_NO_THROW(ConnectionKeyTableA(9, 109));
  EXPECT_NO_THROW(ConnectionKeyTableB(0, 0));
  for (auto [r, c] : {std::pair{10, 0}, {0, 110}, {-1, 0}, {0, -1}}) {
    EXPECT_THROW(ConnectionKeyTableA(r, c), RangeError) << r << "," << c;
    EXPECT_THROW(ConnectionKeyTableB(r, c), RangeError) << r << "," << c;
  }
}

TEST_F(ProtocolConstants, CodeTableIsAPermutationOfOneTo255) {
  std::set<int> seen;
  for (int c = 1; c <= 255; ++c) {
    const int sent = CodeTableEntry(c);
    ASSERT_GE(sent, 1);
    seen.insert(sent);
    EXPECT_EQ(CodeTableSource(sent), c);
  }
  EXPECT_EQ(seen.size(), 255u);
  EXPECT_THROW(CodeTableEntry(0), RangeError);
  EXPECT_THROW(CodeTableEntry(256), RangeError);
  EXPECT_THROW(CodeTableSource(0), RangeError);
}

TEST_F(ProtocolConstants, DefaultsOfTheSingleValues) {
  EXPECT_EQ(ReferralAddend(), 5u);
  EXPECT_GE(CodeSeedBound(), 10000u);
  EXPECT_LE(CodeSeedBound(), 99999u);
}

TEST_F(ProtocolConstants, ConfigurationFileReplacesTheValues) {
  const std::string tableA(ConnectionKeyTableA(3, 7));
  const int code9 = CodeTableEntry(9);
  test::TempDir dir;
  const auto file = dir.Write("protocol.cfg",
                              "protocol.key_table_seed = 12345\n"
                              "protocol.code_table_seed = 0x77\n"
                              "protocol.packet_key_1 = 0x11\n"
                              "protocol.packet_key_2 = 34\n"
                              "protocol.code_seed_bound = 12345\n"
                              "protocol.referral_addend = 9\n");
  ASSERT_TRUE(LoadConstantsFile(file.string()));
  ReloadProtocolConstants();
  EXPECT_NE(std::string(ConnectionKeyTableA(3, 7)), tableA);
  EXPECT_EQ(ConnectionKeyTableA(3, 7).size(), ConnectionKeyTableB(3, 7).size());
  EXPECT_NE(CodeTableEntry(9), code9);
  EXPECT_EQ(PacketKeyByte1(), 0x11);
  EXPECT_EQ(PacketKeyByte2(), 34);
  EXPECT_EQ(CodeSeedBound(), 12345u);
  EXPECT_EQ(ReferralAddend(), 9u);
}

TEST_F(ProtocolConstants, OutOfRangeConfigurationKeepsTheDefaults) {
  const auto key1 = PacketKeyByte1();
  const auto bound = CodeSeedBound();
  SetConstant("protocol.packet_key_1", "256");
  SetConstant("protocol.code_seed_bound", "100000");
  ReloadProtocolConstants();
  EXPECT_EQ(PacketKeyByte1(), key1);
  EXPECT_EQ(CodeSeedBound(), bound);
}

}  // namespace
}  // namespace xv
