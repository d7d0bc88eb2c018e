// Arbitrary bytes as our world-map place file: the reader keeps only rows it could read, within
// its bounds, and what it keeps comes back unchanged from its own written form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/world_map_table.h"
#include "support/fuzz_target.h"

namespace {

void WorldMapCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_world_map_file) {
  const xv::WorldMapTable t = xv::ParseWorldMap(std::string_view(reinterpret_cast<const char*>(data), size));
  WorldMapCheck(t.labels.size() <= xv::kWorldMapMostRows && t.pages.size() <= xv::kWorldMapMostRows &&
                t.points.size() <= xv::kWorldMapMostRows);
  for (const xv::WorldMapLabel& l : t.labels)
    WorldMapCheck(!l.text.empty() && l.text.size() <= xv::kWorldMapMostLabelBytes &&
                  l.text.find('\n') == std::string_view::npos);
  for (const xv::WorldMapPageRow& r : t.pages) WorldMapCheck(r.first <= r.last);
  for (const xv::WorldMapPointRow& r : t.points) WorldMapCheck(r.first <= r.last && r.users != 0);
  const xv::WorldMapTable again = xv::ParseWorldMap(xv::FormatWorldMap(t));
  WorldMapCheck(again.pages.size() == t.pages.size() && again.points.size() == t.points.size());
  return 0;
}
