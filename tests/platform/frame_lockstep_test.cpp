// The null frame timer in lockstep with a peer over two FIFOs: each tick publishes the frames
// done and returns only once the peer acknowledged them; a silent peer is left behind.
#include "platform/frame_lockstep.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/frame_timer.h"
#include "support/common/temp_dir.h"

namespace xv::platform {
namespace {

TEST(FrameLockstep, PathsAreTwoNamesAroundOneColon) {
  using Paths = std::optional<std::pair<std::string, std::string>>;
  const struct {
    const char* text;
    Paths paths;
  } cases[] = {{"/tmp/a:/tmp/b", std::make_pair("/tmp/a", "/tmp/b")},
               {"a:b", std::make_pair("a", "b")},
               {"", std::nullopt},
               {"a", std::nullopt},
               {":b", std::nullopt},
               {"a:", std::nullopt},
               {"a:b:c", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseLockstepPaths(c.text), c.paths) << c.text;
}

class FrameLockstepPair : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo(frames.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(acks.c_str(), 0600), 0);
    ASSERT_EQ(peer.Open(acks, frames), "");
  }
  // A timer whose lockstep FIFOs are the peer's, the other way round.
  void Lock(NullFrameTimer& timer, int timeoutMs) {
    auto channel = std::make_unique<FrameChannel>();
    ASSERT_EQ(channel->Open(frames, acks), "");
    timer.SetLockstep(std::move(channel), timeoutMs);
  }

  test::TempDir dir;
  const std::string frames = (dir.path() / "frames").string();
  const std::string acks = (dir.path() / "acks").string();
  FrameChannel peer;
};

TEST_F(FrameLockstepPair, EachTickPublishesTheFramesDoneAndWaitsForTheirAcknowledgement) {
  NullFrameTimer timer;
  Lock(timer, 60000);
  constexpr std::uint64_t kTicks = 6;
  std::atomic<std::uint64_t> returned{0};
  std::thread run([&] {
    for (std::uint64_t i = 0; i < kTicks; ++i) {
      timer.WaitForTick();
      returned = i + 1;
    }
  });
  for (std::uint64_t expected = 0; expected < kTicks; ++expected) {
    pollfd p{peer.ReceivingFd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    ASSERT_EQ(peer.TakeArrived(), std::vector<std::uint64_t>{expected});
    // The tick that sent `expected` has not returned: it waits for the acknowledgement.
    EXPECT_EQ(returned.load(), expected);
    ASSERT_TRUE(peer.Send(expected));
  }
  run.join();
  EXPECT_EQ(timer.Ticks(), kTicks);
  EXPECT_EQ(timer.VirtualMs(), kTicks * kFrameIntervalMs);
  EXPECT_TRUE(timer.InLockstep());
  EXPECT_TRUE(peer.TakeArrived().empty());
}

TEST_F(FrameLockstepPair, AStaleOrSilentPeerIsLeftBehindAndTheTicksGoOn) {
  // An acknowledgement left from an earlier run is dropped when the timer's side opens.
  ASSERT_TRUE(peer.Send(99));
  NullFrameTimer timer;
  Lock(timer, 50);
  timer.WaitForTick();
  EXPECT_FALSE(timer.InLockstep());
  timer.WaitForTick();
  EXPECT_EQ(timer.Ticks(), 2u);
  // Only the first tick's number was published.
  EXPECT_EQ(peer.TakeArrived(), std::vector<std::uint64_t>{0});
}

TEST(FrameLockstep, AMissingFifoIsNamed) {
  FrameChannel channel;
  const std::string problem = channel.Open("/nonexistent/frames", "/nonexistent/acks");
  EXPECT_NE(problem.find("/nonexistent/frames"), std::string::npos) << problem;
  EXPECT_FALSE(channel.IsOpen());
  EXPECT_FALSE(channel.Send(1));
}

}  // namespace
}  // namespace xv::platform
