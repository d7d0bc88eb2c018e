// The lottery's tickets: counting, the packages' orders, the rows, and the worker that fills the
// packed store (stopped, finished, its results against the direct listing).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/small_utils.h"
#include "features/lottery/lottery_tickets.h"

namespace xv {
namespace {

Bytes Nums(std::initializer_list<int> numbers) {
  Bytes out;
  for (int n : numbers) out += static_cast<char>(n);
  return out;
}

// The callback's true asks for the next ticket, so the whole package is collected in listing
// order.
std::vector<LotteryTicket> All(const PackageNumbers& p) {
  std::vector<LotteryTicket> out;
  ForEachPackageTicket(p, [&](const LotteryTicket& t) {
    out.push_back(t);
    return true;
  });
  return out;
}

TEST(LotteryTickets, CountCombinationsAgainstPascalsTriangle) {
  // Every n <= 49, k <= 6 against the triangle built by addition.
  std::vector<std::vector<std::uint64_t>> c(50, std::vector<std::uint64_t>(7, 0));
  // Row 0 keeps only its leading 1, since the n > 0 guard stops the inner loop from reading row
  // -1. Example: c[7][6] = c[6][5] + c[6][6] = 6 + 1 = 7.
  for (int n = 0; n <= 49; ++n) {
    c[n][0] = 1;
    for (int k = 1; k <= 6 && n > 0; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
  }
  for (int n = 1; n <= 49; ++n)
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(CountCombinations(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(k)), c[n][k]) << n << " " << k;
  // Choosing 0 numbers must count as 0 here, where the triangle holds 1, so the comparison above
  // starts at k = 1 and {5, 0, 0} is checked by hand.
  for (auto [n, k, expected] : {std::tuple{0, 3, 0}, {5, 0, 0}, {3, 5, 0}, {6, 6, 1}, {7, 6, 7}, {10, 6, 210}, {49, 6, 13983816}})
    EXPECT_EQ(CountCombinations(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(k)), static_cast<std::uint64_t>(expected));
  // The largest package's price does not fit 32 bits: the window compares in 64.
  EXPECT_GT(static_cast<std::int64_t>(CountCombinations(49, 6)) * kTicketPrice, std::int64_t{0xFFFFFFFF});
}

TEST(LotteryTickets, PackagesListInTheGamesOrder) {
  Bytes full = Nums({5, 1, 9, 3, 7, 2, 8});
  // The 6 is the last index, not the length: all seven numbers have to be sorted for the first
  // ticket to end in 8 and not 9.
  SortByteArray(std::span(reinterpret_cast<std::uint8_t*>(full.data()), full.size()), 6);
  const auto fullTickets = All({PackageKind::Full, full, {}, 0});
  ASSERT_EQ(fullTickets.size(), 7u);
  EXPECT_EQ(fullTickets.front(), (LotteryTicket{1, 2, 3, 5, 7, 8}));
  EXPECT_EQ(fullTickets.back(), (LotteryTicket{2, 3, 5, 7, 8, 9}));

  Bytes excluded;
  for (int n = 1; n <= 36; ++n) excluded += static_cast<char>(n);
  // Excluding 1 to 36 leaves 13 numbers, and taking out the preferred 40 and 45 leaves 11.
  const Bytes usable = UsableNumbers(Nums({45, 40}), excluded);
  EXPECT_EQ(usable, Nums({37, 38, 39, 41, 42, 43, 44, 46, 47, 48, 49}));
  const PackageNumbers smart{PackageKind::Smart, Nums({40, 45}), usable, 0};
  const auto smartTickets = All(smart);
  // Two preferred numbers are in every ticket, so four places are filled from 11 usable ones:
  // C(11,4) = 330. The preferred ones stay in front, so a ticket is not in ascending order.
  EXPECT_EQ(smartTickets.size(), 330u);
  EXPECT_EQ(PackageCount(smart), 330u);
  EXPECT_EQ(smartTickets.front(), (LotteryTicket{40, 45, 37, 38, 39, 41}));
  // Five preferred and nothing excluded: 44 usable numbers, one ticket each.
  EXPECT_EQ(PackageCount({PackageKind::Smart, Nums({1, 2, 3, 4, 5}), UsableNumbers(Nums({1, 2, 3, 4, 5}), {}), 0}), 44u);

  // The last field is how many numbers come from the first group: one of 2 and five of 5 give 2
  // tickets. The groups are not sorted, so 9 comes before 2.
  const auto combination = All({PackageKind::Combination, Nums({9, 2}), Nums({11, 12, 13, 14, 15}), 1});
  EXPECT_EQ(combination, (std::vector<LotteryTicket>{{9, 11, 12, 13, 14, 15}, {2, 11, 12, 13, 14, 15}}));
  // Two numbers cannot be drawn from a group of one, which gives an empty list.
  EXPECT_TRUE(All({PackageKind::Combination, Nums({9}), Nums({11, 12}), 2}).empty());
}

TEST(LotteryTickets, RowsOfTheListAndOfTheOwnPick) {
  EXPECT_EQ(TicketRow({1, 2, 3, 4, 5, 10}), "01 ,02 ,03 ,04 ,05 ,10");
  EXPECT_EQ(PlainTicketRow({3, 7, 12, 25, 33, 49}), "3, 7, 12, 25, 33, 49");
}

TEST(LotteryTickets, TheWorkerListsWhatTheDirectListingDoes) {
  Bytes thirteen;
  for (int n = 1; n <= 13; ++n) thirteen += static_cast<char>(n * 3);
  const PackageNumbers p{PackageKind::Full, thirteen, {}, 0};
  ASSERT_EQ(PackageCount(p), 1716u);
  PackedTickets store;
  ASSERT_TRUE(store.Reserve(PackageCount(p)));
  {
    // The store is declared outside this block, so it outlives the worker that fills it.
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
  // C(49,6) is 13983816 tickets, enough work for Stop to arrive while the listing is still
  // running; a small package could finish first and fail the upper bound below.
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
  // A second look at the count shows that nothing was appended after Stop returned.
  EXPECT_EQ(store.Count(), listed);
}

}  // namespace
}  // namespace xv
