/*
 * Checks that a queued message is sorted by its first byte into the priority or the normal queue,
 * and that QueueRequest hands its message to the connection that exists at the time.
 */
#include <gtest/gtest.h>

#include "client/qe_comm.h"
#include "core/errors.h"
#include "core/request_queue.h"

namespace xv {
namespace {

TEST(QueueMessage, PriorityCodesGoFirst) {
  Tqe_Commute comm;
  for (int code : {1, 2, 3, 4, 5, 0xAA}) comm.QueueMessage(std::string(1, static_cast<char>(code)) + "x");
  ASSERT_EQ(comm.PriorityQueue().size(), 3u);
  ASSERT_EQ(comm.NormalQueue().size(), 3u);
  EXPECT_EQ(comm.PriorityQueue()[0][0], 2);
  EXPECT_EQ(comm.NormalQueue()[2][0], static_cast<char>(0xAA));
  EXPECT_THROW(comm.QueueMessage(""), RangeError);
}

TEST(QueueMessage, CoreRequestsReachTheConnection) {
  {
    Tqe_Commute comm;
    // Two literals, because the hex escape would swallow the digits a, b and c.
    QueueRequest("\x06" "abc");
    EXPECT_EQ(comm.NormalQueue().size(), 1u);
  }
  QueueRequest("\x06");  // no connection: dropped, no crash
}

}  // namespace
}  // namespace xv
