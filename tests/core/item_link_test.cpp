// Item links in texts: a marker needs its whole six bytes, names come from the item table.
#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/item_link.h"
#include "core/item_table.h"

namespace xv {
namespace {

using namespace xv::literals;

TEST(ItemLink, RecordsAndNames) {
  ResetItemTables();
  ItemTable[4].name.Assign("刀"_gbk);
  ItemIndexMap[700] = 4;
  const ItemLinkRecord r{700, 0x0302, 9};
  const Bytes bytes = ItemLinkRecordBytes(r);
  EXPECT_EQ(bytes, Bytes("\xBC\x02\x02\x03\x09", 5));
  EXPECT_EQ(ReadItemLinkRecord(bytes), r);
  const Bytes text = "ab" + Bytes(1, '\0') + bytes;
  ASSERT_TRUE(ItemLinkAt(text, 2));
  EXPECT_EQ(*ItemLinkAt(text, 2), r);
  // One byte short: no link.
  EXPECT_FALSE(ItemLinkAt(text.substr(0, text.size() - 1), 2));
  EXPECT_FALSE(ItemLinkAt(text, 99));
  EXPECT_EQ(BracketedItemName(700), Bytes("【刀】"_gbk));
  ItemIndexMap[701] = 30001;
  EXPECT_FALSE(BracketedItemName(701));
  ResetItemTables();
}

}  // namespace
}  // namespace xv
