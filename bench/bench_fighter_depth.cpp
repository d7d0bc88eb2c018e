// The fighters' layers of the battle frame: the depth order of a full list of 2,751 entries
// beside std::stable_sort, and whole battle frames with 50 and 250 fighters (the most a battle
// holds) against the 20 ms frame, with their median and 99th percentile over repetitions.
// Without the sample data the figures and glyphs are not blitted: the layers' own work is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/depth_list.h"
#include "battle/gu.h"
#include "resources/screen_pictures.h"

namespace {

std::vector<xv::DrawListEntry> FullList() {
  std::mt19937 rng(2751);
  std::uniform_int_distribution<std::int32_t> y(0, 3000);
  std::vector<xv::DrawListEntry> entries(xv::kDrawListSlots);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {0, y(rng), static_cast<std::int32_t>(i)};
  return entries;
}

void BM_DepthOrderFullList(benchmark::State& state) {
  const std::vector<xv::DrawListEntry> entries = FullList();
  std::vector<std::int32_t> order, scratch;
  for (auto _ : state) {
    xv::DepthOrder(entries, order, scratch);
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_DepthOrderFullList)->Unit(benchmark::kMicrosecond);

void BM_StableSortFullList(benchmark::State& state) {
  const std::vector<xv::DrawListEntry> entries = FullList();
  std::vector<std::int32_t> order(entries.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&entries](std::int32_t a, std::int32_t b) {
      return entries[static_cast<std::size_t>(a)].Y < entries[static_cast<std::size_t>(b)].Y;
    });
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_StableSortFullList)->Unit(benchmark::kMicrosecond);

double Percentile(const std::vector<double>& v, double p) {
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  return s.empty() ? 0 : s[static_cast<std::size_t>(p * static_cast<double>(s.size() - 1))];
}

void BM_BattleFrameFighters(benchmark::State& state) {
  const int fighters = static_cast<int>(state.range(0));
  if (!xv::ScreenPicturesExist()) xv::CreateScreenPictures();
  xv::ResetBattleCtrl();
  xv::ResetBattleFrameLayers();
  auto fight = std::make_unique<xv::TGU_Fight>();
  fight->BattleKind = 3;
  for (int i = 0; i < fighters; ++i) {
    xv::Human& h = i < 125 ? fight->Side1[static_cast<std::size_t>(i)] : fight->Side2[static_cast<std::size_t>(i - 125)];
    h.InUse = 1;
    h.Id = i < 125 ? 1000 + i : 100000000 + i;
    h.Kind = h.Id;
    h.ShortName.Assign("Fighter");
    h.PixelX = (i * 37) % 700;
    h.PixelY = (i * 53) % 500;
    h.Hp = 50;
    h.MaxHp = 100;
    h.Readiness = 20;
    h.DamageStep = static_cast<std::uint8_t>(1 + i % 20);
    h.DamageValue = 123;
  }
  fight->Side1Count = static_cast<std::uint8_t>(std::min(fighters, 125));
  fight->Side2Count = static_cast<std::uint8_t>(std::max(fighters - 125, 0));
  fight->MergeSides();
  fight->FighterCount = static_cast<std::uint8_t>(fighters);
  xv::SetBattleState(std::move(fight));
  xv::BattlePortSet().floatingNumbersOn = [] { return true; };
  for (auto _ : state) {
    // The numbers age a step a frame as the battle would age them.
    for (xv::Human& h : xv::BattleState()->AllFighters)
      if (h.InUse) h.DamageStep = static_cast<std::uint8_t>(1 + h.DamageStep % 20);
    xv::BattleCtrl().DrawBattleFrame();
  }
  xv::ResetBattlePorts();
  xv::ResetBattleCtrl();
}
BENCHMARK(BM_BattleFrameFighters)
    ->Arg(50)
    ->Arg(250)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("p50", [](const std::vector<double>& v) { return Percentile(v, 0.5); })
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); })
    ->ReportAggregatesOnly(true);

}  // namespace
