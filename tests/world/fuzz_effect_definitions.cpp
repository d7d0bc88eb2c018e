// Effect definitions from arbitrary bytes: a definition is read whole within the entry or
// refused, its pages stay below 80, the loop page within them, names and sounds within their room.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/fuzz_target.h"
#include "world/martial/effect_definition.h"

XV_FUZZ_TARGET(fuzz_effect_definitions) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto def = xv::ParseEffectDefinition(bytes);
  if (!def) return 0;
  if (def->LastPage > xv::kEffectMostLastPage || def->LoopPage > def->LastPage) std::abort();
  if (def->Pages.size() != static_cast<std::size_t>(def->LastPage) + 1) std::abort();
  std::size_t read = 6 + 2 + 2 * 61 + 4;
  for (const auto& page : def->Pages) {
    read += 2 + page.Pictures.size() * xv::kEffectPictureItemSize + page.Extras.size() * xv::kEffectExtraItemSize;
    for (const auto& item : page.Pictures)
      if (item.Name.size() > xv::kEffectNameRoom) std::abort();
  }
  if (read > size || def->Sound1.size() > xv::kEffectSoundRoom || def->Sound2.size() > xv::kEffectSoundRoom)
    std::abort();
  return 0;
}
