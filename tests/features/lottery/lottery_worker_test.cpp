// The worker that fills the packed ticket store on a thread of its own. These tests also run in
// the ThreadSanitizer build (scripts/tsan.sh), so each exercises the two threads together.
#include <gtest/gtest.h>

#include <thread>

#include "features/lottery/lottery_tickets.h"
#include "lottery_ticket_listing.h"

namespace xv {
namespace {

using lottery_test::All;

TEST(LotteryTickets, TheWorkerListsWhatTheDirectListingDoes) {
  Bytes thirteen;
  for (int n = 1; n <= 13; ++n) thirteen += static_cast<char>(n * 3);
  const PackageNumbers p{PackageKind::Full, thirteen, {}, 0};
  ASSERT_EQ(PackageCount(p), 1716u);
  PackedTickets store;
  ASSERT_TRUE(store.Reserve(PackageCount(p)));
  {
    TB_AddComposeNums worker(p, store);
    worker.Start();
    while (!worker.Finished()) std::this_thread::yield();
  }
  const auto direct = All(p);
  ASSERT_EQ(store.Count(), direct.size());
  for (std::size_t i = 0; i < direct.size(); ++i) ASSERT_EQ(store.At(i), direct[i]) << i;
  // No room past the reserved count.
  EXPECT_FALSE(store.AppendReserved({1, 2, 3, 4, 5, 6}));
}

TEST(LotteryTickets, AStoppedWorkerIsJoinedAndKeepsWhatItListed) {
  Bytes all;
  for (int n = 1; n <= 49; ++n) all += static_cast<char>(n);
  const PackageNumbers p{PackageKind::Full, all, {}, 0};
  PackedTickets store;
  ASSERT_TRUE(store.Reserve(PackageCount(p)));
  TB_AddComposeNums worker(p, store);
  worker.Start();
  while (store.Count() == 0) std::this_thread::yield();
  worker.Stop();
  EXPECT_TRUE(worker.Finished());
  const std::uint64_t listed = store.Count();
  EXPECT_GT(listed, 0u);
  EXPECT_LT(listed, PackageCount(p));
  EXPECT_EQ(store.At(0), (LotteryTicket{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(store.Count(), listed);
}

// What the painting does each frame while the worker runs: read the rows already published.
TEST(LotteryTickets, RowsPublishedSoFarAreReadWhileTheWorkerRuns) {
  Bytes fifteen;
  for (int n = 1; n <= 15; ++n) fifteen += static_cast<char>(n);
  const PackageNumbers p{PackageKind::Full, fifteen, {}, 0};
  PackedTickets store;
  ASSERT_TRUE(store.Reserve(PackageCount(p)));
  const auto direct = All(p);
  TB_AddComposeNums worker(p, store);
  worker.Start();
  std::uint64_t checked = 0;
  while (!worker.Finished()) {
    const std::uint64_t count = store.Count();
    if (count > checked) {
      ASSERT_EQ(store.At(count - 1), direct[count - 1]);
      checked = count;
    }
  }
  EXPECT_EQ(store.Count(), direct.size());
}

}  // namespace
}  // namespace xv
