// The card game's check of a five-card play (classification and comparison, without the send)
// over all 1,287 choices of five from one 13-card hand, beside a plain loop summing their ranks.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "features/board_games/orb_poker.h"

namespace {

// A hand with a four, a full house's makings, a run and a flush among its choices.
constexpr std::array<std::uint8_t, 13> kCardHand = {3, 16, 29, 42, 4, 17, 5, 6, 7, 8, 9, 10, 1};

const std::vector<std::array<std::uint8_t, 5>>& FiveCardChoices() {
  static const std::vector<std::array<std::uint8_t, 5>> choices = [] {
    std::vector<std::array<std::uint8_t, 5>> out;
    for (std::size_t a = 0; a < 13; ++a)
      for (std::size_t b = a + 1; b < 13; ++b)
        for (std::size_t c = b + 1; c < 13; ++c)
          for (std::size_t d = c + 1; d < 13; ++d)
            for (std::size_t e = d + 1; e < 13; ++e)
              out.push_back({kCardHand[a], kCardHand[b], kCardHand[c], kCardHand[d], kCardHand[e]});
    return out;
  }();
  return choices;
}

void BM_CardPlayCheck(benchmark::State& state) {
  const auto& choices = FiveCardChoices();
  for (auto _ : state) {
    int allowed = 0;
    for (const auto& cards : choices) {
      const auto play = xv::ClassifyCards(cards);
      if (play && xv::PlayBeats(*play, 3, 4, 2)) ++allowed;
    }
    benchmark::DoNotOptimize(allowed);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(choices.size()));
}
BENCHMARK(BM_CardPlayCheck);

void BM_CardRankSum(benchmark::State& state) {
  const auto& choices = FiveCardChoices();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const auto& cards : choices)
      for (const std::uint8_t c : cards) sum += xv::CardRank(c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(choices.size()));
}
BENCHMARK(BM_CardRankSum);

}  // namespace
