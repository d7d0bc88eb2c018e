// The children's two route files from arbitrary bytes (split at the first byte's place): whole
// records only, five town walks without empty entries, records of 87 bytes, indexes inside the
// route's 20 points and inside the town walk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "messages/child_route.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_child_routes) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.empty()) return 0;
  const std::size_t split = std::min<std::size_t>(static_cast<std::uint8_t>(bytes[0]) * 4, bytes.size() - 1);
  xv::TChild_Route routes;
  routes.Load(bytes.substr(1, split), bytes.substr(1 + split));
  for (int list = 0; list < xv::TChild_Route::kCityLists; ++list)
    for (const xv::TChildCityPoint& p : routes.CityPath(list))
      if (p.MapId == 0 || p.X == 0) std::abort();
  for (const std::uint16_t code : {121, 642, 9811, 9852, 1, 65535}) {
    if (routes.GetRoute(code).Pack().size() != xv::TChildRouteRecord::kSize) std::abort();
    bool found = false;
    std::uint8_t index = 0;
    routes.RouteLineProgress(code, static_cast<std::uint8_t>(code), found, index);
    if (index > 19) std::abort();
  }
  for (int list = -1; list <= 5; ++list) {
    bool found = false;
    std::uint8_t index = 0;
    routes.TownWalkProgress(list, 3, found, index);
    if (found && index >= routes.CityPath(list).size()) std::abort();
  }
  return 0;
}
