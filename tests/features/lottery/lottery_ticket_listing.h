// Small helpers of the ticket tests: numbers as bytes, and a package listed directly.
#pragma once

#include <initializer_list>
#include <vector>

#include "features/lottery/lottery_tickets.h"

namespace xv::lottery_test {

inline Bytes Nums(std::initializer_list<int> numbers) {
  Bytes out;
  for (int n : numbers) out += static_cast<char>(n);
  return out;
}

inline std::vector<LotteryTicket> All(const PackageNumbers& p) {
  std::vector<LotteryTicket> out;
  ForEachPackageTicket(p, [&](const LotteryTicket& t) {
    out.push_back(t);
    return true;
  });
  return out;
}

}  // namespace xv::lottery_test
