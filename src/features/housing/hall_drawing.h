// The organisation hall's component picture cache TKVex_CachePic: the shared cache core with the
// hall's fifty slots, its four archives searched in their order and its per-picture corrections.
// The hall's guardian figures, battle substitutions and gate effect come with the hall editor.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "features/housing/component_cache.h"

namespace xv {

struct HallCacheTraits {
  static constexpr int kSlots = 50;
  static std::vector<std::string_view> Archives() {
    return {"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg", "pic\\KComMrg.Mrg", "pic\\KComMrg4.Mrg"};
  }
  static PieceCorrection Correction(std::uint16_t picture);
  // Hall editing (scene mode 7) and battles draw by the tint modes.
  static bool EditingView();
  static std::pair<std::int32_t, std::int32_t> OwnScreenPoint(std::int32_t originX, std::int32_t originY);
  // The hall's hover objects come with the hall editor.
  static void* HoverObject(int) { return nullptr; }
};
using TKVex_CachePic = ComponentPictureCache<HallCacheTraits>;

}  // namespace xv
