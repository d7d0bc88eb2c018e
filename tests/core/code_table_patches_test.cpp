/*
 * Loads the two lists of code table patches from a temporary folder and checks which lines change
 * GBOrder and Big5Order and which are refused with a message. Each line holds a decimal index and
 * a hexadecimal code, and is decoded with a configurable key before it is split. Both tables are
 * global, so the fixture resets them before and after each test.
 */
#include "core/code_table_patches.h"

#include <gtest/gtest.h>

#include "core/constants_config.h"
#include "core/gb_big5.h"
#include "support/core/glyph_order_writer.h"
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
  // Mixed-case names, CRLF lines, lower-case hexadecimal, blanks around the fields, a third field.
  root_.Write("Dat/FONTAR.DAT", test::GlyphOrderFileBytes({"13000,2020", "", " 0 , a1bc ", "13001,1234",
                                                           "x,12", "5,7FFFFFFF", "6,A1C0,unread"}));
  root_.Write("Dat/fontar_big5.dat", test::GlyphOrderFileBytes({"14757,B0AE", "0,10000", "14758,1", "no comma"}));

  const GBOrderTable before = GBOrder;
  const CodeTablePatchResult r = LoadCodeTablePatches(root_.path());
  EXPECT_TRUE(r.gbListFound);
  EXPECT_TRUE(r.big5ListFound);
  // Three lines of the first list count (indexes 13000, 0 and 6) and two of the second (14757 and
  // 0). An extra third field does not stop a line from being applied.
  EXPECT_EQ(r.applied, 5);
  EXPECT_EQ(GBOrder[13000], kNoCounterpart);
  EXPECT_EQ(GBOrder[0], 0xA1BC);
  EXPECT_EQ(GBOrder[5], before[5]);
  EXPECT_EQ(GBOrder[6], 0xA1C0);
  EXPECT_EQ(Big5Order[14757], 0xB0AE);
  EXPECT_EQ(Big5Order[0], kNoCounterpart);  // a code above 0xFFFF stores two blanks

  EXPECT_EQ(r.refused, (std::vector<std::string>{
                           "GU_Read(dat\\FontAr.dat) SpitCount > 2",
                           "GU_Read(dat\\FontAr.dat) AddGBOrder is Error!(fileindex=4, GBOrder[13001]=4660)",
                           "GU_Read(dat\\FontAr.dat) line 5: x,12",
                           "GU_Read(dat\\FontAr.dat) line 6: 5,7FFFFFFF",  // HexToInt overflows
                           "GU_Read(dat\\FontAr_BIG5.dat) AddBID5Order is Error!(fileindex=3, GBOrder[14758]=1)",
                           "GU_Read(dat\\FontAr_BIG5.dat) SpitCount > 2",
                       }));
}

TEST_F(CodeTablePatchesTest, LinesAreReadThroughTheConfiguredKey) {
  // A list kept in plain text is not read as patches: every line is taken through the key.
  root_.Write("dat/FontAr.dat", "7,A1C1\r\n");
  // With an empty second list, the count of applied lines depends on the first list alone.
  root_.Write("dat/FontAr_BIG5.dat", "");
  const GBOrderTable before = GBOrder;
  EXPECT_EQ(LoadCodeTablePatches(root_.path()).applied, 0);
  EXPECT_EQ(GBOrder[7], before[7]);

  // The key must be set before GlyphOrderFileBytes runs, so that the list is written with the same
  // key the loader then reads it with.
  SetConstant("glyph_orders.scramble_byte", "0x5C");
  root_.Write("dat/FontAr.dat", test::GlyphOrderFileBytes({"7,A1C1"}));
  EXPECT_NE(root_.Read("dat/FontAr.dat"), "7,A1C1\r\n");
  EXPECT_EQ(LoadCodeTablePatches(root_.path()).applied, 1);
  EXPECT_EQ(GBOrder[7], 0xA1C1);
  // The fixture resets only the code tables, so the changed key has to be cleared here or it would
  // reach later tests.
  ClearConstants();
}

TEST_F(CodeTablePatchesTest, MissingListsAreSkipped) {
  // A copy of the table, so the final comparison shows that no entry changed.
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
