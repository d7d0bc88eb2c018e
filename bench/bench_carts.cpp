// The carts and ferries of a map: a frame of 100 vehicles of the six routes placed and moved
// along their pieces and put into the depth list, beside the same frame of an empty table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "features/travel/cart_network.h"
#include "features/travel/ods_cart_manager.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/cart_files.h"

namespace {

// Every route: one station and two stops, and each piece a zigzag of 40 points.
void CartBenchNetwork() {
  xv::ClearCartNetwork();
  xv::ReadCartStations(xv::fixture::CartStationFile({{1, 500, 500, 500, 500}, {2, 900, 900, 900, 900}}));
  std::vector<xv::fixture::CartRouteRecord> routes(6);
  for (auto& r : routes) r.stops = {{1, 0, 2}, {2, 30, 35}, {1, 60, 60}};
  xv::ReadCartRoutes(xv::fixture::CartRouteFile(routes));
  std::vector<xv::fixture::CartPathRecord> paths;
  for (std::uint8_t route = 1; route <= 6; ++route) {
    xv::fixture::CartPathRecord p{route, 1, {}};
    for (int i = 0; i < 40; ++i)
      p.points.emplace_back(static_cast<std::uint16_t>(500 + 20 * i), static_cast<std::uint16_t>(500 + (i % 2) * 30 + 5 * i));
    paths.push_back(p);
  }
  xv::ReadCartPaths(xv::fixture::CartPathFile(paths));
}

void CartBenchFrame(benchmark::State& state) {
  CartBenchNetwork();
  std::uint32_t now = 0;
  int drawn = 0;
  xv::CartWorld() = {};
  xv::CartWorld().clock = [&now] { return xv::CartClock{now, 0, 5000, true}; };
  xv::CartWorld().addDrawItem = [&drawn](const xv::TOds_Cart&, std::int32_t, std::int32_t) { ++drawn; };
  xv::TOds_CartManager carts;
  const int vehicles = static_cast<int>(state.range(0));
  xv::fixture::BodyWriter add, leave;
  for (int i = 0; i < vehicles; ++i) {
    const auto id = static_cast<std::uint16_t>((1 + i % 6) * 100 + i / 6);
    add.U16(id).U8(1).U8(0);
  }
  carts.HandleCartReply(xv::Bytes(1, '\x01') + add.Body());
  for (int i = 0; i < vehicles; ++i) {
    const auto id = static_cast<std::uint16_t>((1 + i % 6) * 100 + i / 6);
    carts.HandleCartReply(xv::Bytes(1, '\x03') + xv::fixture::BodyWriter().U16(id).U8(1).Body());
  }
  for (auto _ : state) {
    now += 20;
    carts.Update();
    carts.AddVisible(0, 0);
    // Vehicles at the end of their piece depart again.
    if (now % 20000 == 0)
      for (int i = 0; i < carts.SlotsInUse; ++i)
        if (xv::TOds_Cart* c = carts.CartAt(i)) {
          c->Moving = 1;
          c->PointNo = 0;
        }
  }
  benchmark::DoNotOptimize(drawn);
  xv::CartWorld() = {};
  xv::ClearCartNetwork();
}

}  // namespace

BENCHMARK(CartBenchFrame)->Arg(0)->Arg(100);
