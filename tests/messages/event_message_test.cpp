/*
 * Sends message 169 with sub-code 0xD1 and whole inlay records, then reads the global inlay table
 * back. The table outlives a test, so the fixture resets it on both sides. Entries count from 1,
 * records are stored as they are read, and an incomplete tail such as "rest" is left alone.
 */
#include "messages/event_message.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/item_table.h"
#include "support/core/item_file_writer.h"

namespace xv {
namespace {

class EventMessageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetItemTables(); }
  void TearDown() override { ResetItemTables(); }
};

TEST_F(EventMessageTest, InlayRecordsFillTheInlayTable) {
  HandleEventMessage("\xD1" + test::InlayRecordBytes(61811, 'a') +
                     test::InlayRecordBytes(61812, 'b') + "rest");
  EXPECT_EQ(InlayCount, 2);
  EXPECT_EQ(FindInlayEntry(61812), 2);
  HandleEventMessage("\xD1" + test::InlayRecordBytes(61811, 'z'));
  EXPECT_EQ(InlayCount, 2);
  // A record whose id is already held overwrites its entry in place, so the count stays at 2.
  EXPECT_EQ(InlayTable[1].rest[0], 'z');
}

TEST_F(EventMessageTest, OtherSubCodesLeaveTheTable) {
  HandleEventMessage("\xD0" + test::InlayRecordBytes(61811, 'a'));
  HandleEventMessage("\xD1");
  EXPECT_EQ(InlayCount, 0);
  EXPECT_THROW(HandleEventMessage(""), RangeError);
}

// A 501st entry ends the message: neither it nor a record behind it that names a held id is
// stored.
TEST_F(EventMessageTest, TheFiveHundredAndFirstEntryEndsTheMessage) {
  std::string body = "\xD1";
  for (int i = 1; i <= 501; ++i) body += test::InlayRecordBytes(static_cast<std::uint16_t>(i), 'q');
  body += test::InlayRecordBytes(7, 'r');
  EXPECT_THROW(HandleEventMessage(body), RangeError);
  EXPECT_EQ(InlayCount, 500);
  EXPECT_EQ(FindInlayEntry(501), -1);
  EXPECT_EQ(InlayTable[7].rest[0], 'q');
}

}  // namespace
}  // namespace xv
