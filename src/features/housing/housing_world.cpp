#include "features/housing/housing_world.h"

#include <string>
#include <utility>

#include "core/errors.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_furnishing.h"
#include "resources/resource_root.h"
#include "ui/qe_menu_handler.h"
#include "world/view/qe_map_ctrl.h"
#include "world/scene/qe_scene.h"
#include "world/scene/world_parts.h"

namespace xv {
namespace {

template <typename T>
WorldPartMaker MakerOf() {
  return {[](std::uint32_t) { GlobalInstance<T>::Create(); }, [] { GlobalInstance<T>::Destroy(); }};
}

// The editors read their part files from the resource folder when they are made.
template <typename T>
WorldPartMaker EditorMakerOf() {
  return {[](std::uint32_t) { GlobalInstance<T>::Create(&ResourceFiles()); }, [] { GlobalInstance<T>::Destroy(); }};
}

bool InHome() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && scene->SceneKind == kSceneHouse;
}

// The floor's furniture again from its packed copy, each part with its file's footprint.
void PlaceFloorFurniture(std::int32_t floorIndex) {
  TROV_KDraw* drawer = HomeMap();
  if (drawer == nullptr) return;
  TROV_KBuildingNPC& store = drawer->Buildings();
  try {
    store.SelectSlot(floorIndex);
  } catch (const RangeError& e) {
    LogError(std::string("house floor: ") + e.what());
    return;
  }
  store.KeepFloorCopy();
  store.ClearFloor();
  for (int i = 0; i < store.ReloadCount(); ++i) {
    const TROV_KBuildingNPC::ReloadEntry& e = store.ReloadList()[static_cast<std::size_t>(i)];
    drawer->PlacePart(e.Part, e.Col, e.Row);
  }
}

const HousingCellGrid* GridOfKind(std::uint8_t kind) {
  if (kind == kSceneHouse) return HomeMap();
  if (kind == kSceneZoneMap) return HallMap();
  return nullptr;
}

bool InHall() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && scene->SceneKind == kSceneZoneMap;
}

// The grid of the home or hall in view, none elsewhere.
const HousingCellGrid* FloorGrid() {
  if (InHome()) return HomeMap();
  if (InHall()) return HallMap();
  return nullptr;
}

// The hovered hall object's label: the guardian's name over its anchor cell.
void DrawHallHoverLabel(TVex_KDraw& hall, const Tqe_MapCtrl& view) {
  const Tqe_MenuHandler* menu = MenuHandler();
  const auto* module = menu != nullptr ? dynamic_cast<const TVex_NPCModule*>(menu->Hit) : nullptr;
  if (module == nullptr) return;
  for (int i = 0; i < TVex_KBuildingNPC::kRecords; ++i) {
    const TVex_KBuildingNPC::Record& r = hall.Buildings.At(0, i);
    if (r.Part != module->Part) continue;
    const MapPoint p = hall.CellToPoint({r.X, r.Y});
    hall.Buildings.LabelX = p.x - view.OriginX;
    hall.Buildings.LabelY = p.y - view.OriginY;
    break;
  }
  module->DrawHoverLabel();
}

// The map view and the path search ask the home and hall grids in their views; elsewhere every
// cell stays closed to them, as before the grids were built.
void ConnectFloorGrids() {
  MapViewLinks& links = MapViewLinkSet();
  links.floorCellOf = [](std::int32_t x, std::int32_t y) {
    const HousingCellGrid* grid = FloorGrid();
    if (grid == nullptr) return std::pair<std::int32_t, std::int32_t>{x, y};
    const Cell c = grid->PointToCell(x, y);
    return std::pair<std::int32_t, std::int32_t>{c.col, c.row};
  };
  links.floorCellBlocked = [](std::int32_t u, std::int32_t v) {
    const HousingCellGrid* grid = FloorGrid();
    return grid == nullptr || grid->IsCellBlocked({u, v});
  };
  links.floorCellPoint = [](std::int32_t u, std::int32_t v) {
    const HousingCellGrid* grid = FloorGrid();
    if (grid == nullptr) return std::pair<std::int32_t, std::int32_t>{u, v};
    const MapPoint p = grid->CellToPoint({u, v});
    return std::pair<std::int32_t, std::int32_t>{p.x, p.y};
  };
  links.floorPointBlocked = [](std::int32_t x, std::int32_t y) {
    const HousingCellGrid* grid = FloorGrid();
    return grid == nullptr || grid->IsBlockedAt(x, y);
  };
  // The hall's frame: the scene with the hall's standing pieces among the characters.
  links.drawFrame = [previous = links.drawFrame](Tqe_MapCtrl& view) {
    TVex_KDraw* hall = HallMap();
    if (!InHall() || hall == nullptr) {
      if (previous) previous(view);
      return;
    }
    view.DrawFloorScene(
        [hall](Tqe_MapCtrl& v) {
          std::vector<FloorPiece> pieces;
          for (const int entry : hall->CollectVisibleObjects(v.OriginX, v.OriginY)) {
            const DrawingItem& e = hall->Layer(1).At(entry);
            pieces.push_back({entry, e.XKey, e.DepthKey});
          }
          return pieces;
        },
        [hall](Tqe_MapCtrl& v, std::int32_t entry) { hall->DrawComponent(v.OriginX, v.OriginY, entry); });
    DrawHallHoverLabel(*hall, view);
  };
}

}  // namespace

TROV_KDraw* HomeMap() { return GlobalInstance<TROV_KDraw>::Get(); }
Tmir_homeHandle* HomeHandle() { return GlobalInstance<Tmir_homeHandle>::Get(); }

void RegisterHousingWorldParts() {
  SetWorldPartMaker(WorldPart::HomeMap, EditorMakerOf<TROV_KDraw>());
  SetWorldPartMaker(WorldPart::HallMap, EditorMakerOf<TVex_KDraw>());
  SetWorldPartMaker(WorldPart::HomeHandle, MakerOf<Tmir_homeHandle>());
  SceneHookSet().layOutHallFloor = [](std::uint16_t mapId, const std::vector<Tqe_SceneCtrl::HallPart>& parts) {
    TVex_KDraw* hall = HallMap();
    if (!hall) return;
    // A battle's layout goes on the floor of the battle's map.
    hall->MapId = mapId;
    hall->Buildings.SelectFloor(TVex_KBuildingNPC::SiegeFloorOfMap(mapId));
    hall->Buildings.ClearFloor();
    for (const Tqe_SceneCtrl::HallPart& p : parts) hall->PlacePart(p.Part, p.Col, p.Row);
    hall->Buildings.PlaceFixedParts(mapId, true);
    hall->RebuildBlockMap();
  };
  SceneHookSet().clearHomeHighlight = [] {
    if (Tmir_homeHandle* home = HomeHandle()) {
      home->HighlightRequest = 0;
      home->PortalHovered = 0;
    }
  };
  SceneHooks& hooks = SceneHookSet();
  hooks.selectHouseOfScene = [] {
    Tmir_homeHandle* home = HomeHandle();
    return home != nullptr ? home->SelectHouseOfScene() : std::uint8_t{0};
  };
  hooks.placeFloorFurniture = PlaceFloorFurniture;
  hooks.setupFloorScene = [](std::uint8_t kind, std::uint16_t mapId) {
    if (TROV_KDraw* home = HomeMap(); home != nullptr && kind == kSceneHouse) home->SetupHouseInterior(mapId);
    if (TVex_KDraw* hall = HallMap(); hall != nullptr && kind == kSceneZoneMap) hall->SetupHallScene(mapId);
  };
  hooks.finishHouseInterior = [](std::uint8_t houseState) {
    TROV_KDraw* home = HomeMap();
    if (home == nullptr) return;
    home->Buildings().StoreFloorCount();
    home->Buildings().RefreshShownFlags();
    // The house's style follows the lot's category, none for a category without a house.
    home->HouseStyle = houseState;
    home->RebuildBlockMap();
  };
  hooks.floorSceneBlocked = [](std::uint8_t kind, std::int32_t x, std::int32_t y) {
    const HousingCellGrid* grid = GridOfKind(kind);
    return grid != nullptr && grid->IsBlockedAt(x, y);
  };
  hooks.floorSceneSize = [](std::uint8_t kind) {
    const HousingCellGrid* grid = GridOfKind(kind);
    if (grid == nullptr) return std::pair<std::int32_t, std::int32_t>{0, 0};
    return std::pair<std::int32_t, std::int32_t>{grid->PixelWidth(), grid->PixelHeight()};
  };
  hooks.setHomeLot = [](bool inLot) {
    if (Tmir_homeHandle* home = HomeHandle()) home->InLot = inLot ? 1 : 0;
    // The home panel belongs to the house: a village or town map closes it.
    if (inLot) CloseHomeAttForm();
  };
  hooks.drawHomeMarks = [] {
    Tmir_homeHandle* home = HomeHandle();
    if (home == nullptr) return;
    home->DrawSoldMarkers();
    home->DrawSigns();
    home->DrawHouseLabel();
  };
  hooks.editorStep = [previous = hooks.editorStep](std::uint8_t kind) {
    if (previous) previous(kind);
    if (kind == kSceneHomeEditor) FurnishTick();
    if (TVex_KDraw* hall = HallMap(); hall != nullptr && kind == kSceneZoneEditor) hall->EditorTick();
  };
  // The editing view draws the whole scene itself, from its own view origin.
  hooks.editorDraw = [previous = hooks.editorDraw](std::uint8_t kind) {
    if (previous) previous(kind);
    if (TROV_KDraw* home = HomeMap(); home != nullptr && kind == kSceneHomeEditor) home->DrawEditFrame(home->OriginX, home->OriginY);
    if (TVex_KDraw* hall = HallMap(); hall != nullptr && kind == kSceneZoneEditor) hall->Draw(hall->OriginX, hall->OriginY);
  };
  ConnectFloorGrids();
  // The map view's frame of a home floor; the hall's frame is the floor grids' own.
  MapViewLinkSet().drawFrame = [previous = MapViewLinkSet().drawFrame](Tqe_MapCtrl& view) {
    TROV_KDraw* home = HomeMap();
    if (home != nullptr && InHome()) {
      home->DrawMapFrame(view);
      // The hovered furniture's group name.
      const Tqe_MenuHandler* menu = MenuHandler();
      if (const auto* module = menu != nullptr ? dynamic_cast<const TROV_NPCModule*>(menu->Hit) : nullptr)
        module->DrawHoverLabel();
      return;
    }
    if (previous) previous(view);
  };
}

}  // namespace xv
