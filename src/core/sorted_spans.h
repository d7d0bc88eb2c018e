// Inclusive number ranges kept sorted and apart, answered with one binary search: the fixed map
// and item id lists that the client shares with the server.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace xv {

struct NumberSpan {
  std::int32_t first;
  std::int32_t last;
};

// True when a span holds `n`; the spans must be sorted by `first` and must not overlap.
inline bool InSortedSpans(std::span<const NumberSpan> spans, std::int32_t n) {
  const auto after = std::upper_bound(spans.begin(), spans.end(), n,
                                      [](std::int32_t v, const NumberSpan& s) { return v < s.first; });
  return after != spans.begin() && n <= (after - 1)->last;
}

// Whether the spans are sorted and apart (for the tables' own tests).
inline bool SpansSortedApart(std::span<const NumberSpan> spans) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].first > spans[i].last) return false;
    if (i > 0 && spans[i].first <= spans[i - 1].last) return false;
  }
  return true;
}

}  // namespace xv
