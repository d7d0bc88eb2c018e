// Teleport destination files from arbitrary bytes: at most 75 names, none holding a line break.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/fuzz_target.h"
#include "world/characters/role/teleport_places.h"

XV_FUZZ_TARGET(fuzz_teleport_places) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto places = xv::ParseTeleportPlaces(text);
  if (places.size() > xv::kTeleportPlaceCount) std::abort();
  for (const auto& name : places)
    if (name.find('\n') != std::string_view::npos) std::abort();
  return 0;
}
