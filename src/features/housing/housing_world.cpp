#include "features/housing/housing_world.h"

#include "core/single_instance.h"
#include "world/scene/qe_scene.h"
#include "world/scene/world_parts.h"

namespace xv {
namespace {

template <typename T>
WorldPartMaker MakerOf() {
  return {[](std::uint32_t) { GlobalInstance<T>::Create(); }, [] { GlobalInstance<T>::Destroy(); }};
}

}  // namespace

TROV_KDraw* HomeMap() { return GlobalInstance<TROV_KDraw>::Get(); }
TVex_KDraw* HallMap() { return GlobalInstance<TVex_KDraw>::Get(); }
Tmir_homeHandle* HomeHandle() { return GlobalInstance<Tmir_homeHandle>::Get(); }

void RegisterHousingWorldParts() {
  SetWorldPartMaker(WorldPart::HomeMap, MakerOf<TROV_KDraw>());
  SetWorldPartMaker(WorldPart::HallMap, MakerOf<TVex_KDraw>());
  SetWorldPartMaker(WorldPart::HomeHandle, MakerOf<Tmir_homeHandle>());
  SceneHookSet().clearHomeHighlight = [] {
    if (Tmir_homeHandle* home = HomeHandle()) home->HighlightRequest = 0;
  };
}

}  // namespace xv
