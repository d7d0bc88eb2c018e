/*
 * Counts the tickets of a package, stores tickets as packed six-byte records and formats them as
 * text. For a large package the main thread calls Reserve, then TB_AddComposeNums appends on its
 * own thread while the main thread reads through Count and At. The shared state is the buffer,
 * which must not move during that run, and the atomic count, which is raised only after a ticket's
 * bytes are written.
 */
#include "features/lottery/lottery_tickets.h"

#include <algorithm>
#include <new>

namespace xv {

std::uint64_t CountCombinations(std::uint8_t n, std::uint8_t k) {
  if (n == 0 || k == 0 || k > n) return 0;
  // Choosing k or leaving out k gives the same count, so the shorter loop is used: for 6 over 4 it
  // runs twice, 1 * 6 / 1 = 6, then 6 * 5 / 2 = 15.
  const std::uint64_t small = std::min<std::uint64_t>(k, n - k);
  // Multiplying and dividing step by step keeps every partial result exact (it is itself a
  // binomial coefficient) and well inside 64 bits for the lottery's sizes.
  std::uint64_t result = 1;
  for (std::uint64_t i = 0; i < small; ++i) result = result * (n - i) / (i + 1);
  return result;
}

std::uint64_t PackageCount(const PackageNumbers& p) {
  // Capped at 255 because a plain cast would wrap, turning 256 entries into 0.
  const auto size = [](const Bytes& list) { return static_cast<std::uint8_t>(std::min<std::size_t>(list.size(), 255)); };
  switch (p.kind) {
    case PackageKind::Full: return CountCombinations(size(p.listOne), 6);
    case PackageKind::Smart:
      if (p.listOne.empty() || p.listOne.size() > 5) return 0;
      // The preferred numbers are in each ticket, so only the other places vary: 2 preferred and
      // 10 usable numbers give 10 over 4 = 210.
      return CountCombinations(size(p.listTwo), static_cast<std::uint8_t>(6 - p.listOne.size()));
    case PackageKind::Combination:
      if (p.k < 1 || p.k > 5) return 0;
      return CountCombinations(size(p.listOne), p.k) * CountCombinations(size(p.listTwo), static_cast<std::uint8_t>(6 - p.k));
  }
  return 0;
}

Bytes UsableNumbers(std::string_view preferred, std::string_view excluded) {
  Bytes usable;
  for (int n = 1; n <= kHighestNumber; ++n) {
    const char c = static_cast<char>(n);
    if (preferred.find(c) == std::string_view::npos && excluded.find(c) == std::string_view::npos) usable += c;
  }
  return usable;
}

void PackedTickets::Clear() {
  count_.store(0, std::memory_order_release);
  // The largest package takes 84 MB: give it back rather than keep it for the next one.
  std::vector<std::uint8_t>().swap(bytes_);
}

bool PackedTickets::Reserve(std::uint64_t n) {
  Clear();
  try {
    // Sized in full now, since AppendReserved never grows the buffer. If this fails, the store
    // stays empty.
    bytes_.resize(static_cast<std::size_t>(n) * 6);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

LotteryTicket PackedTickets::At(std::uint64_t index) const {
  LotteryTicket t{};
  if (index >= Count()) return t;
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(index * 6), 6, t.begin());
  return t;
}

void PackedTickets::Append(const LotteryTicket& ticket) {
  const std::uint64_t n = Count();
  // An empty store first grows to 384 bytes, room for 64 tickets; the 65th needs 390 and doubles
  // it.
  if ((n + 1) * 6 > bytes_.size()) bytes_.resize(std::max<std::size_t>(bytes_.size() * 2, 64 * 6));
  std::copy(ticket.begin(), ticket.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(n * 6));
  count_.store(n + 1, std::memory_order_release);
}

bool PackedTickets::AppendReserved(const LotteryTicket& ticket) {
  // Relaxed is enough because the worker is the only writer of the count during its run. The
  // release store below publishes the copied bytes.
  const std::uint64_t n = count_.load(std::memory_order_relaxed);
  if ((n + 1) * 6 > bytes_.size()) return false;
  std::copy(ticket.begin(), ticket.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(n * 6));
  count_.store(n + 1, std::memory_order_release);
  return true;
}

void TB_AddComposeNums::Start() {
  thread_ = std::jthread([this](std::stop_token stop) { EnumerateCombinations(stop); });
}

void TB_AddComposeNums::Stop() {
  // Makes repeated calls harmless, such as Stop followed by the destructor.
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void TB_AddComposeNums::EnumerateCombinations(std::stop_token stop) {
  ForEachPackageTicket(numbers_, [&](const LotteryTicket& t) { return !stop.stop_requested() && out_.AppendReserved(t); });
  // Also set after a stop or a full store, so it means that the run has ended, not that all
  // tickets were listed.
  finished_.store(true, std::memory_order_release);
}

namespace {

void AppendTwoDigits(Bytes& out, std::uint8_t n) {
  out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

}  // namespace

Bytes TicketRow(const LotteryTicket& ticket) {
  Bytes row;
  for (std::size_t i = 0; i < ticket.size(); ++i) {
    AppendTwoDigits(row, ticket[i]);
    if (i + 1 < ticket.size()) row += " ,";
  }
  return row;
}

Bytes PlainTicketRow(const LotteryTicket& ticket) {
  Bytes row;
  for (std::size_t i = 0; i < ticket.size(); ++i) {
    if (i > 0) row += ", ";
    // to_string is needed because appending the uint8_t itself would add a character with that
    // code.
    row += std::to_string(ticket[i]);
  }
  return row;
}

}  // namespace xv
