// The least rebirth window and top-ten board: what the messages give them
// and their closing.
#include <gtest/gtest.h>

#include "windows/celebration_windows.h"

namespace xv::test {
namespace {

TEST(CelebrationWindows, RebirthAndBoardHoldWhatTheyAreGiven) {
  TLFTransmigration& form = CreateTransmigrationForm();
  form.Values = {1, 2, 3, 4, 5, 6, 7};
  form.ShowModal();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(TransmigrationForm(), &form);
  CloseTransmigrationForm();
  EXPECT_EQ(TransmigrationForm(), nullptr);
  CloseTransmigrationForm();  // nothing left: nothing happens

  OpenTenBoard(3, {TopTenEntry{Bytes("a"), 9}});
  ASSERT_NE(TenBoard(), nullptr);
  EXPECT_EQ(TenBoard()->Kind, 3);
  EXPECT_EQ(TenBoard()->Entries[0].Value, 9);
  CloseTenBoard();
  EXPECT_EQ(TenBoard(), nullptr);

}

}  // namespace
}  // namespace xv::test
