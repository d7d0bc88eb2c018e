#include "messages/event_message.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/item_table.h"
#include "support/core/item_file_writer.h"
#include "support/core/log_capture.h"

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
  EXPECT_EQ(InlayTable[1].rest[0], 'z');
}

TEST_F(EventMessageTest, OtherSubCodesLeaveTheTable) {
  HandleEventMessage("\xD0" + test::InlayRecordBytes(61811, 'a'));
  HandleEventMessage("\xD1");
  EXPECT_EQ(InlayCount, 0);
  EXPECT_THROW(HandleEventMessage(""), RangeError);
}

TEST_F(EventMessageTest, RecordsBeyondFiveHundredAreDroppedAndLogged) {
  test::LogCapture log;
  std::string body = "\xD1";
  for (int i = 1; i <= 502; ++i) body += test::InlayRecordBytes(static_cast<std::uint16_t>(i), 'q');
  HandleEventMessage(body);
  EXPECT_EQ(InlayCount, 500);
  EXPECT_TRUE(log.Contains("2 records dropped"));
}

}  // namespace
}  // namespace xv
