// Mahjong: the table's winning-hand check over 10,000 random concealed hands of 13 tiles and a
// drawn one (the split into groups, the patterns, the notice of a worthless hand), beside a plain
// tile-count histogram of the same hands as the floor any look at them pays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "features/board_games/rov_mj.h"

namespace {

constexpr int kMjBenchHands = 10000;

struct MjRandomHand {
  xv::MjTiles concealed;
  std::uint8_t drawn = 0;
};

std::vector<MjRandomHand> MjRandomHands() {
  std::vector<std::uint8_t> kinds;
  for (std::uint8_t t = 1; t <= 37; ++t)
    if (t % 10 != 0) kinds.push_back(t);
  std::mt19937 random(38);
  std::vector<MjRandomHand> hands(kMjBenchHands);
  for (MjRandomHand& h : hands) {
    std::array<int, 38> used{};
    std::vector<std::uint8_t> tiles;
    while (tiles.size() < 14) {
      const std::uint8_t t = kinds[random() % kinds.size()];
      if (used[t] == 4) continue;
      ++used[t];
      tiles.push_back(t);
    }
    h.drawn = tiles.back();
    tiles.pop_back();
    std::sort(tiles.begin(), tiles.end());
    h.concealed = tiles;
  }
  return hands;
}

void BM_MahjongCheckWin(benchmark::State& state) {
  const std::vector<MjRandomHand> hands = MjRandomHands();
  xv::TROV_Mj table;
  table.Draws = 1;
  for (auto _ : state) {
    int wins = 0;
    for (const MjRandomHand& h : hands) {
      table.Hands[1] = h.concealed;
      table.DrawnTile = h.drawn;
      table.CheckWin();
      wins += table.WinAvailable ? 1 : 0;
      table.WinAvailable = false;
    }
    benchmark::DoNotOptimize(wins);
  }
}
BENCHMARK(BM_MahjongCheckWin);

void BM_MahjongTileHistogram(benchmark::State& state) {
  const std::vector<MjRandomHand> hands = MjRandomHands();
  for (auto _ : state) {
    std::array<int, 38> counts{};
    for (const MjRandomHand& h : hands) {
      for (std::uint8_t t : h.concealed) ++counts[t];
      ++counts[h.drawn];
    }
    benchmark::DoNotOptimize(counts);
  }
}
BENCHMARK(BM_MahjongTileHistogram);

}  // namespace
