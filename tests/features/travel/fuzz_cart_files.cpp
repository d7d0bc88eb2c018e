// The cart network's three files from arbitrary bytes, and the lookups after them: the first
// byte picks the file; every table stays within its room and every piece within 49 points.
#include <cstdint>
#include <string_view>

#include "features/travel/cart_network.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_cart_files) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: xv::ReadCartStations(bytes); break;
    case 1: xv::ReadCartRoutes(bytes); break;
    default: xv::ReadCartPaths(bytes); break;
  }
  const xv::CartNetwork& n = xv::TheCartNetwork();
  if (n.Stations.size() > xv::kMaxCartStations || n.Routes.size() > xv::kMaxCartRoutes) __builtin_trap();
  for (const auto& route : n.Pieces)
    for (const auto& piece : route)
      if (piece.size() > xv::kMaxPathPoints) __builtin_trap();
  for (int route = 0; route <= 7; ++route)
    for (int stage = 0; stage <= 62; ++stage) {
      xv::StationOfStage(stage, route);
      xv::SectionOfStop(route, stage, stage % 31);
      xv::StageOfStation(stage, route, stage % 4);
    }
  return 0;
}
