// The six-number lottery's tickets: counting the tickets of a package, enumerating them in the
// game's fixed order, the packed ticket store the ticket window lists from, and the one worker
// thread that fills the store with the tickets of a large package.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/byte_string.h"

namespace xv {

using LotteryTicket = std::array<std::uint8_t, 6>;

inline constexpr std::int64_t kTicketPrice = 2000;
inline constexpr std::uint8_t kHighestNumber = 49;
// From this many tickets on, a package is listed by the worker.
inline constexpr std::uint64_t kWorkerThreshold = 1000;

// n over k: 0 when n or k is 0 or k > n, 1 when k = n; the product n..max(k, n-k)+1 divided by
// min(k, n-k)!, in 64 bits.
std::uint64_t CountCombinations(std::uint8_t n, std::uint8_t k);

// `PackageKind`: what the worker enumerates.
enum class PackageKind : std::uint8_t { Full = 2, Smart = 3, Combination = 4 };

// The numbers of one package as the worker takes them (its own copy).
struct PackageNumbers {
  PackageKind kind = PackageKind::Full;
  Bytes listOne;  // full: sorted numbers; smart: sorted preferred; combination: group one
  Bytes listTwo;  // smart: usable numbers ascending; combination: group two
  std::uint8_t k = 0;
};

// The package's ticket count (0 for a package that yields none).
std::uint64_t PackageCount(const PackageNumbers& numbers);
// 1..49 without the preferred and the excluded numbers, ascending.
Bytes UsableNumbers(std::string_view preferred, std::string_view excluded);

// Calls `take(ticket)` for every ticket of the package in the game's order (choices of
// positions, the first varying slowest); stops early, false, when `take` answers false.
template <class Take>
bool ForEachPackageTicket(const PackageNumbers& p, Take&& take);

// The packed ticket store: 6 bytes a ticket in one buffer sized before a worker starts, and
// the count published with release order, so the main thread reads whole tickets below it
// while the worker appends. Growing, clearing and plain appends happen only on the main thread
// while no worker runs.
class PackedTickets {
 public:
  void Clear();
  // Room for exactly n tickets beyond none (the old ones dropped); false when the memory is
  // not there.
  bool Reserve(std::uint64_t n);
  std::uint64_t Count() const { return count_.load(std::memory_order_acquire); }
  std::uint64_t Capacity() const { return bytes_.size() / 6; }
  LotteryTicket At(std::uint64_t index) const;
  // The main thread's append (grows the buffer when full).
  void Append(const LotteryTicket& ticket);
  // The worker's append into reserved room; false once the room is used up.
  bool AppendReserved(const LotteryTicket& ticket);

 private:
  std::vector<std::uint8_t> bytes_;
  std::atomic<std::uint64_t> count_{0};
};

// `TB_AddComposeNums`: lists one package into a reserved store on a thread of its own. Its
// stop token is tested before each ticket; it never touches a widget: the ticket window reads
// the count and Finished each frame.
class TB_AddComposeNums {
 public:
  TB_AddComposeNums(PackageNumbers numbers, PackedTickets& out) : numbers_(std::move(numbers)), out_(out) {}
  ~TB_AddComposeNums() { Stop(); }
  TB_AddComposeNums(const TB_AddComposeNums&) = delete;
  TB_AddComposeNums& operator=(const TB_AddComposeNums&) = delete;

  void Start();
  // Asks the thread to stop and waits for it.
  void Stop();
  bool Finished() const { return finished_.load(std::memory_order_acquire); }

  // The thread's run: every ticket of the package, each appended to the store.
  void EnumerateCombinations(std::stop_token stop);

 private:
  PackageNumbers numbers_;
  PackedTickets& out_;
  std::atomic<bool> finished_{false};
  std::jthread thread_;
};

// A ticket row of the list: "03 ,07 ,12 ,25 ,33 ,49".
Bytes TicketRow(const LotteryTicket& ticket);
// The own pick's generated row: "3, 7, 12, 25, 33, 49".
Bytes PlainTicketRow(const LotteryTicket& ticket);

// ---- template ----

namespace lottery_detail {
// Every choice of k positions out of n in lexicographic order; `visit(positions)` answers
// false to stop. True when all were visited.
template <class Visit>
bool ForEachChoice(std::size_t n, std::size_t k, Visit&& visit) {
  if (k > n) return true;
  std::array<std::size_t, 6> at{};
  for (std::size_t i = 0; i < k; ++i) at[i] = i;
  while (true) {
    if (!visit(std::span<const std::size_t>(at.data(), k))) return false;
    if (k == 0) return true;
    std::size_t i = k;
    while (i > 0 && at[i - 1] == n - k + (i - 1)) --i;
    if (i == 0) return true;
    ++at[i - 1];
    for (std::size_t j = i; j < k; ++j) at[j] = at[j - 1] + 1;
  }
}
}  // namespace lottery_detail

template <class Take>
bool ForEachPackageTicket(const PackageNumbers& p, Take&& take) {
  using lottery_detail::ForEachChoice;
  const auto byte = [](const Bytes& list, std::size_t i) { return static_cast<std::uint8_t>(list[i]); };
  LotteryTicket t{};
  switch (p.kind) {
    case PackageKind::Full:
      if (p.listOne.size() < 6) return true;
      return ForEachChoice(p.listOne.size(), 6, [&](std::span<const std::size_t> at) {
        for (std::size_t i = 0; i < 6; ++i) t[i] = byte(p.listOne, at[i]);
        return take(t);
      });
    case PackageKind::Smart: {
      const std::size_t c = p.listOne.size();
      if (c < 1 || c > 5) return true;
      for (std::size_t i = 0; i < c; ++i) t[i] = byte(p.listOne, i);
      return ForEachChoice(p.listTwo.size(), 6 - c, [&](std::span<const std::size_t> at) {
        for (std::size_t i = 0; i < at.size(); ++i) t[c + i] = byte(p.listTwo, at[i]);
        return take(t);
      });
    }
    case PackageKind::Combination: {
      const std::size_t k = p.k;
      if (k < 1 || k > 5 || p.listOne.size() < k || p.listTwo.size() < 6 - k) return true;
      return ForEachChoice(p.listOne.size(), k, [&](std::span<const std::size_t> one) {
        for (std::size_t i = 0; i < k; ++i) t[i] = byte(p.listOne, one[i]);
        return ForEachChoice(p.listTwo.size(), 6 - k, [&](std::span<const std::size_t> two) {
          for (std::size_t i = 0; i < two.size(); ++i) t[k + i] = byte(p.listTwo, two[i]);
          return take(t);
        });
      });
    }
  }
  return true;
}

}  // namespace xv
