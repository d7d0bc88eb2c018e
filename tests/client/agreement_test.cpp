// The agreement file: its lines unscrambled (line ends kept out), an empty or missing file, and
// the scrambling byte of the configuration.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "client/agreement.h"
#include "core/constants_config.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

Bytes Scrambled(std::string_view plain) { return UnscrambleAgreementLine(plain); }

TEST(Agreement, LinesComeBackUnscrambledWithTheirEndsLeftOut) {
  ClearConstants();
  const Bytes file = Scrambled("line one") + "\r\n" + Scrambled("") + "\n" + Scrambled("last");
  EXPECT_EQ(ReadAgreementLines(file), (std::vector<Bytes>{"line one", "", "last"}));
  EXPECT_TRUE(ReadAgreementLines("").empty());
  // Twice is the stored bytes again, the length kept.
  EXPECT_EQ(UnscrambleAgreementLine(UnscrambleAgreementLine("同意")), "同意");
  EXPECT_EQ(UnscrambleAgreementLine("abc").size(), 3u);
  SetConstant("agreement.scramble_byte", "0x01");
  EXPECT_EQ(UnscrambleAgreementLine("a"), "`");
  ClearConstants();
}

TEST(Agreement, AMissingFileIsNoAgreementAndAnEmptyOneHasNoLines) {
  test::TempDir dir;
  EXPECT_TRUE(LoadAgreement(dir.path() / "agrees.dat").empty());
  std::ofstream(dir.path() / "empty.dat").close();
  EXPECT_TRUE(LoadAgreement(dir.path() / "empty.dat").empty());
  std::ofstream(dir.path() / "one.dat", std::ios::binary) << Scrambled("hello") << "\n";
  EXPECT_EQ(LoadAgreement(dir.path() / "one.dat"), std::vector<Bytes>{"hello"});
}

}  // namespace
}  // namespace xv
