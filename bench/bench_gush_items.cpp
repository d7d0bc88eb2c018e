// The items thrown out over the map with the most of them in flight (1999): the frame's flight
// step and the frame's collection into the map view's list, beside a plain loop over the same
// 1999 positions (the cost of the table of slots and the hop's trigonometry).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "features/minigames/orb_gush_item.h"
#include "ui/game_clock.h"
#include "world/scene/mini_game_host.h"
#include "world/view/qe_map_ctrl.h"

namespace {

constexpr int kGushBenchItems = xv::TOrb_GushItemMrg::kMostItems;

void GushBenchWord(std::string& s, int v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Every item from (400, 300) to a point of a ring; `far` throws them 30,000 pixels so that they
// stay in flight for minutes of frames.
std::string GushBenchBody(bool far) {
  std::string s(1, '\0');
  GushBenchWord(s, 400);
  GushBenchWord(s, 300);
  for (int i = 0; i < kGushBenchItems; ++i) {
    GushBenchWord(s, 501 + i % 20);
    GushBenchWord(s, 0);
    s.push_back('\0');
    GushBenchWord(s, far ? 30000 + i % 500 : 100 + i % 600);
    GushBenchWord(s, far ? 30000 - i % 500 : 50 + i / 4);
  }
  return s;
}

void BM_GushItemsUpdate(benchmark::State& state) {
  xv::SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
  const std::string body = GushBenchBody(true);
  xv::TOrb_GushItemMrg manager;
  manager.AddFromMessage(body);
  int steps = 0;
  for (auto _ : state) {
    if (++steps == 10000) {
      state.PauseTiming();
      manager.Clear();
      manager.AddFromMessage(body);
      steps = 0;
      state.ResumeTiming();
    }
    xv::FrameClock += 50;
    benchmark::DoNotOptimize(manager.Update());
  }
  state.SetItemsProcessed(state.iterations() * kGushBenchItems);
  xv::SetMiniGameRandomSource(nullptr);
}
BENCHMARK(BM_GushItemsUpdate);

void BM_GushItemsAddToDrawList(benchmark::State& state) {
  xv::SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
  xv::TOrb_GushItemMrg manager;
  manager.AddFromMessage(GushBenchBody(false));
  xv::Tqe_MapCtrl view;
  for (auto _ : state) {
    view.DrawCount = 0;
    manager.AddToDrawList(view, 0, 0);
    benchmark::DoNotOptimize(view.DrawCount);
  }
  state.SetItemsProcessed(state.iterations() * kGushBenchItems);
  xv::SetMiniGameRandomSource(nullptr);
}
BENCHMARK(BM_GushItemsAddToDrawList);

// The same 1999 positions in a plain array: one straight step and the view test each.
void BM_PlainPositionsStepAndCollect(benchmark::State& state) {
  struct Point {
    double x, y;
  };
  std::vector<Point> points;
  for (int i = 0; i < kGushBenchItems; ++i) points.push_back({100.0 + i % 600, 50.0 + i / 4});
  std::vector<const Point*> listed(points.size());
  for (auto _ : state) {
    std::size_t n = 0;
    for (Point& p : points) {
      p.x = std::nearbyint(p.x + 0.5 * std::cos(0.3));
      p.y = std::nearbyint(p.y - 0.5 * std::sin(0.3));
      if (p.x >= -14 && p.x <= 814 && p.y >= -14 && p.y <= 554) listed[n++] = &p;
    }
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * kGushBenchItems);
}
BENCHMARK(BM_PlainPositionsStepAndCollect);

}  // namespace
