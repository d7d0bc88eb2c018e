#include "features/housing/housing_world.h"

#include <string>

#include "core/errors.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "world/scene/qe_scene.h"
#include "world/scene/world_parts.h"

namespace xv {
namespace {

template <typename T>
WorldPartMaker MakerOf() {
  return {[](std::uint32_t) { GlobalInstance<T>::Create(); }, [] { GlobalInstance<T>::Destroy(); }};
}

}  // namespace

void TVex_KDraw::PlacePart(int part, int col, int row) {
  try {
    if (Buildings.AddFloorObject(part, static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row), 0, 0, 0) < 0)
      LogError("hall layout: floor " + std::to_string(Buildings.CurrentFloor()) + " is full, part " + std::to_string(part) + " not placed");
  } catch (const RangeError& e) {
    LogError(std::string("hall layout: ") + e.what());
  }
}

std::vector<int> TVex_KDraw::ListObjectsAt(int row, int col) const {
  std::vector<int> found;
  for (int i = 0; i < TVex_KBuildingNPC::kRecords; ++i) {
    const TVex_KBuildingNPC::Record& r = Buildings.At(0, i);
    if (r.Part != 0 && row > r.Y - r.Depth && row <= r.Y && col > r.X - r.Width && col <= r.X) found.push_back(i);
  }
  return found;
}

TROV_KDraw* HomeMap() { return GlobalInstance<TROV_KDraw>::Get(); }
TVex_KDraw* HallMap() { return GlobalInstance<TVex_KDraw>::Get(); }
Tmir_homeHandle* HomeHandle() { return GlobalInstance<Tmir_homeHandle>::Get(); }

void RegisterHousingWorldParts() {
  SetWorldPartMaker(WorldPart::HomeMap, MakerOf<TROV_KDraw>());
  SetWorldPartMaker(WorldPart::HallMap, MakerOf<TVex_KDraw>());
  SetWorldPartMaker(WorldPart::HomeHandle, MakerOf<Tmir_homeHandle>());
  SceneHookSet().layOutHallFloor = [](std::uint16_t mapId, const std::vector<Tqe_SceneCtrl::HallPart>& parts) {
    TVex_KDraw* hall = HallMap();
    if (!hall) return;
    // A battle's layout goes on the floor of the battle's map.
    hall->Buildings.SelectFloor(TVex_KBuildingNPC::SiegeFloorOfMap(mapId));
    hall->Buildings.ClearFloor();
    for (const Tqe_SceneCtrl::HallPart& p : parts) hall->PlacePart(p.Part, p.Col, p.Row);
    hall->Buildings.PlaceFixedParts(mapId, true);
    hall->RebuildBlockMap();
  };
  SceneHookSet().clearHomeHighlight = [] {
    if (Tmir_homeHandle* home = HomeHandle()) home->HighlightRequest = 0;
  };
}

}  // namespace xv
