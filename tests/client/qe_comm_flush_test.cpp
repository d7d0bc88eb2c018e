/*
 * Exercises the send and receive queues of a Tqe_Commute without a network, so that timing and
 * order can be checked exactly. A test queues messages, runs frames against a clock it controls,
 * and decodes the output buffer to see what left. The queue step moves messages into that buffer
 * and the buffer step tries to write it out. With no socket to take the bytes, they pile up there.
 * Throttling depends on two hooks, the clock and the unthrottled flag, and the stage test checks
 * which game states lift it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/constants_config.h"
#include "core/protocol_constants.h"
#include "core/xv_log.h"
#include "test_server/server_wire.h"

namespace xv {
namespace {

namespace wire = test_server;

// The messages framed into the output buffer, as the server would read them.
std::vector<wire::ClientMessage> Framed(const Bytes& output) {
  std::vector<wire::ClientMessage> out;
  std::size_t at = 0;
  while (at + 2 <= output.size()) {
    // The length is two bytes, low byte first: 05 01 gives 5 + 256 = 261. The casts to uint8_t
    // stop bytes of 0x80 and above from being sign-extended where char is signed.
    const std::size_t n = static_cast<std::uint8_t>(output[at]) |
                          static_cast<std::size_t>(static_cast<std::uint8_t>(output[at + 1])) << 8;
    const auto m = wire::ParseClientPacket(std::string_view(output).substr(at + 2, n), {{0, 0}});
    EXPECT_TRUE(m);
    if (m) out.push_back(*m);
    at += 2 + n;
  }
  // Catches a cut-off tail. A lone trailing byte leaves at short of the size, and a length larger
  // than the remaining data pushes it past the end.
  EXPECT_EQ(at, output.size());
  return out;
}

// A connection that is never connected: flushes frame messages into the output buffer, and the
// messages that left in a frame are the ones newly framed there.
class Flush : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
    // The hooks capture the fixture, not the values, so a test can change clock or unthrottled at
    // any point and the next flush sees it.
    comm.SetHooks(CommuteHooks{[this] { return clock; }, [this] { return unthrottled; }});
  }
  // Runs one frame and returns the codes of the messages that left in it.
  std::vector<int> Frame() {
    const std::size_t before = Framed(comm.OutputBuffer()).size();
    comm.FlushSendQueues();
    comm.FlushOutputBuffers();
    const auto all = Framed(comm.OutputBuffer());
    std::vector<int> codes;
    for (std::size_t i = before; i < all.size(); ++i) codes.push_back(all[i].code);
    // Time moves after the flush, so the first frame runs at clock 0 and the next at 20.
    clock += 20;
    return codes;
  }
  void Queue(int code, std::string body = "x") {
    comm.QueueMessage(std::string(1, static_cast<char>(code)) + body);
  }

  Tqe_Commute comm;
  std::uint32_t clock = 0;
  bool unthrottled = false;
};

TEST_F(Flush, OneChatMessagePerFrame) {
  Queue(2);
  Queue(3);
  EXPECT_EQ(Frame(), std::vector<int>{2});
  EXPECT_EQ(Frame(), std::vector<int>{3});
  EXPECT_TRUE(Frame().empty());
}

TEST_F(Flush, ThrottleAllowsABurstThenOneMessagePer180Ms) {
  for (int i = 0; i < 20; ++i) Queue(6);
  std::vector<std::uint32_t> sentAt;
  for (int frame = 0; frame < 60; ++frame) {
    const std::uint32_t now = clock;
    const auto codes = Frame();
    ASSERT_LE(codes.size(), 1u);
    if (!codes.empty()) sentAt.push_back(now);
  }
  // Six messages leave in consecutive frames, then the spacing settles at 180 ms. The 60 frames
  // cover 0 to 1180 ms, so the next send, due at 1340, falls outside and eight of the twenty stay
  // queued.
  const std::vector<std::uint32_t> expected = {0, 20, 40, 60, 80, 100, 260, 440, 620, 800, 980, 1160};
  EXPECT_EQ(sentAt, expected);
}

TEST_F(Flush, FreeCodesAreNeverHeldButLeaveOnePerFrame) {
  for (int i = 0; i < 20; ++i) Queue(i % 2 ? 7 : 114);
  Queue(21, "\x37");  // 21 followed by 55
  for (int frame = 0; frame < 21; ++frame) EXPECT_EQ(Frame().size(), 1u) << frame;
  EXPECT_EQ(comm.SendBucket(), 0u);
}

TEST_F(Flush, CostsByCode) {
  clock = 5000;  // long after the last throttled send: the bucket starts empty
  Queue(201);
  Frame();
  EXPECT_EQ(comm.SendBucket(), Tqe_Commute::HighCodeCost);
  // Gives the bucket time to drain, so the second reading shows the cost of one message and no
  // remainder of the first.
  clock += 10000;
  Queue(21, "\x36");  // 21 followed by anything but 55 costs the normal amount
  Frame();
  EXPECT_EQ(comm.SendBucket(), Tqe_Commute::NormalCost);
}

TEST_F(Flush, UnthrottledQueueLeavesInOneFrameInOrder) {
  unthrottled = true;
  for (int code : {6, 9, 10, 11, 12}) Queue(code);
  Queue(2);
  // Code 2 was queued last but leaves first, because the priority step runs ahead of the normal
  // queue. The rest keep their queueing order.
  EXPECT_EQ(Frame(), (std::vector<int>{2, 6, 9, 10, 11, 12}));
  EXPECT_TRUE(comm.NormalQueue().empty());
}

TEST(StageConnection, TheNormalQueueIsUnthrottledInBattleAndAboardOnly) {
  struct Case {
    bool battle;
    bool aboard;
    std::size_t leaving;  // of three ordinary messages, in one frame
  };
  // With neither state set the throttle applies and one message leaves. Either state alone is
  // enough to release all three.
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 3}, Case{false, true, 3}}) {
    ClearConstants();
    ReloadProtocolConstants();
    SetBattleExistsHook([battle = c.battle] { return battle; });
    Services().ownAboard = [aboard = c.aboard] { return aboard; };
    Tqe_Commute& comm = CreateStageCtrl().Commute();
    for (int i = 0; i < 3; ++i) comm.QueueMessage("\x0A" "x");
    comm.FlushSendQueues();
    EXPECT_EQ(Framed(comm.OutputBuffer()).size(), c.leaving) << c.battle << c.aboard;
    // The battle hook and the services outlive the stage, so each case undoes them, and no later
    // test inherits a battle or an aboard state.
    DestroyStageCtrl();
    ResetStageServices();
    SetBattleExistsHook(nullptr);
  }
}

TEST_F(Flush, BlockedWriteInThePriorityStepLeavesTheNormalQueue) {
  unthrottled = true;
  comm.Connected = true;  // no socket: every write reports that it would block
  Queue(2);
  Queue(6);
  Queue(9);
  comm.FlushSendQueues();
  EXPECT_EQ(comm.NormalQueue().size(), 2u);
  EXPECT_EQ(Framed(comm.OutputBuffer()).size(), 1u);
  comm.FlushOutputBuffers();
  EXPECT_EQ(Framed(comm.OutputBuffer()).size(), 1u);  // nothing is lost
}

TEST_F(Flush, QueueMessageReturnsTheLengthAndRefusesWhatCannotBeFramed) {
  std::vector<std::string> logged;
  SetLogObserverForTests([&](LogChannel, std::string_view text) { logged.emplace_back(text); });
  // The result counts the code byte: 1 + 3 letters = 4. The literal is split because a, b and c
  // are hex digits and would otherwise extend the escape.
  EXPECT_EQ(comm.QueueMessage("\x06" "abc"), 4);
  Bytes longest(kMaxMessageLength, 'p');
  longest[0] = '\x14';
  EXPECT_EQ(comm.QueueMessage(longest), static_cast<int>(kMaxMessageLength));
  Bytes tooLong(kMaxMessageLength + 1, 'p');
  tooLong[0] = '\x14';
  EXPECT_EQ(comm.QueueMessage(tooLong), 0);
  // The observer refers to the local vector, so it is removed before the first ASSERT that could
  // leave the test early.
  SetLogObserverForTests(nullptr);
  EXPECT_EQ(comm.NormalQueue().size(), 2u);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_LT(logged[0].size(), 200u);  // the body is not logged
  // The longest message still frames, under whatever header is selected.
  unthrottled = true;
  EXPECT_EQ(Frame().size(), 2u);
}

TEST_F(Flush, ReloginResetClearsBuffersAndCountsButKeepsQueues) {
  comm.Receiver().SetFirstPacketMode(false);
  comm.OnGameSocketRead(wire::Packet(Bytes(40, '\x11')) + "\x09");
  comm.OnGameSocketError(platform::SocketErrorKind::Send);
  Queue(6);
  // Frames code 6 into the output buffer. Code 9 is queued afterwards and stays in the normal
  // queue, which is why one message survives the reset while the buffer ends up empty.
  comm.FlushSendQueues();
  Queue(9);
  comm.Connected = true;
  comm.TransferCompleted = true;
  comm.ResetForRelogin();
  EXPECT_TRUE(comm.OutputBuffer().empty());
  EXPECT_TRUE(comm.Receiver().RawBuffer().empty());
  EXPECT_TRUE(comm.Receiver().ParseBuffer().empty());
  EXPECT_TRUE(comm.FirstPacketMode());
  EXPECT_EQ(comm.SocketErrorCount(), 0u);
  EXPECT_FALSE(comm.Connected);
  EXPECT_FALSE(comm.TransferCompleted);
  EXPECT_EQ(comm.NormalQueue().size(), 1u);
}

TEST_F(Flush, ReceiveQueueHandsRecordsOutInArrivalOrder) {
  comm.Receiver().SetFirstPacketMode(false);
  comm.OnGameSocketRead(wire::Packet(wire::ShortRecord(40, "a")) + wire::Packet(wire::ShortRecord(41, "b")));
  ASSERT_TRUE(comm.HasReceivedRecords());
  EXPECT_EQ(comm.TakeReceivedRecord().code, 40);
  EXPECT_EQ(comm.TakeReceivedRecord().body, "b");
  EXPECT_FALSE(comm.HasReceivedRecords());
}

}  // namespace
}  // namespace xv
