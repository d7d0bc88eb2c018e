#include "core/code_table_patches.h"

#include <gtest/gtest.h>

#include "core/gb_big5.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

class CodeTablePatchesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCodeTables(); }
  void TearDown() override { ResetCodeTables(); }
  test::TempDir root_;
};

TEST_F(CodeTablePatchesTest, AppliesBothListsAndReportsRefusedLines) {
  // Mixed-case names, CRLF lines, lower-case hexadecimal, blanks around the fields.
  root_.Write("Dat/FONTAR.DAT", "13000,2020\r\n\r\n 0 , a1bc \r\n13001,1234\r\nx,12\r\n5,7FFFFFFF\n");
  root_.Write("Dat/fontar_big5.dat", "14757,B0AE\n0,10000\n14758,1\nno comma\n");

  const GBOrderTable before = GBOrder;
  const CodeTablePatchResult r = LoadCodeTablePatches(root_.path());
  EXPECT_TRUE(r.gbListFound);
  EXPECT_TRUE(r.big5ListFound);
  EXPECT_EQ(r.applied, 4);
  EXPECT_EQ(GBOrder[13000], kNoCounterpart);
  EXPECT_EQ(GBOrder[0], 0xA1BC);
  EXPECT_EQ(GBOrder[5], before[5]);
  EXPECT_EQ(Big5Order[14757], 0xB0AE);
  EXPECT_EQ(Big5Order[0], kNoCounterpart);  // a code above 0xFFFF stores two blanks

  ASSERT_EQ(r.refused.size(), 5u);
  EXPECT_EQ(r.refused[0], "dat\\FontAr.dat line 4: 13001,1234");
  EXPECT_EQ(r.refused[1], "dat\\FontAr.dat line 5: x,12");
  EXPECT_EQ(r.refused[2], "dat\\FontAr.dat line 6: 5,7FFFFFFF");  // HexToInt overflows
  EXPECT_EQ(r.refused[3], "dat\\FontAr_BIG5.dat line 3: 14758,1");
  EXPECT_EQ(r.refused[4], "dat\\FontAr_BIG5.dat line 4: no comma");
}

TEST_F(CodeTablePatchesTest, MissingListsAreSkipped) {
  const GBOrderTable before = GBOrder;
  const CodeTablePatchResult r = LoadCodeTablePatches(root_.path());
  EXPECT_FALSE(r.gbListFound);
  EXPECT_FALSE(r.big5ListFound);
  EXPECT_EQ(r.applied, 0);
  EXPECT_TRUE(r.refused.empty());
  EXPECT_EQ(GBOrder, before);
}

}  // namespace
}  // namespace xv
