// The map view's frame by scene kind: the tile map's ground and lower layers, the drawables of
// the frame sorted by depth among the tall map objects, the upper layers; the overlay and
// timed-mark passes over the same list afterwards.
#include <vector>

#include "client/qe_gameset.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr int kOptionBodiesLast = 65;
constexpr std::uint8_t kSceneKindTileMap = 0;
constexpr std::uint8_t kSceneKindPicture = 1;
constexpr std::uint8_t kSceneKindHall = 6;
constexpr std::uint8_t kSceneKindHome = 8;
constexpr std::uint8_t kSceneKindSeaZoneEditor = 12;
constexpr std::int32_t kPictureElementKeyX = 65535;
// The sea-zone facilities stand on the sea zone's map only.
constexpr std::uint16_t kSeaZoneMap = 9857;

// Missing settings count as the option being off.
bool Option(int number) {
  const Tqe_GameSet* settings = GameSet();
  return settings && settings->Options[static_cast<std::size_t>(number)] != 0;
}

void DrawObject(Tqe_MapCtrl& view, const TDrawItem& item) {
  if (const auto& draw = MapViewLinkSet().drawObject) draw(view, item);
}

}  // namespace

// True means that the hook exists and has drawn the scene, so Draw leaves the tile map out.
bool Tqe_MapCtrl::DrawRideScene() {
  const auto& ride = MapViewLinkSet().drawRideScene;
  return ride && ride(*this);
}

bool Tqe_MapCtrl::DrawShipDeck() {
  const auto& deck = MapViewLinkSet().drawShipDeck;
  return deck && deck(*this);
}

// Without drawables (the sea-zone editor) only the ground and the layer-1 objects are drawn, and
// the upper layers are left out too.
void Tqe_MapCtrl::DrawTileMapScene(bool withDrawables) {
  TVex_Draw* map = TileMap();
  if (map == nullptr) return;
  const MapViewLinks& links = MapViewLinkSet();
  std::vector<std::int32_t> layer1;
  map->DrawFrame(OriginX, OriginY, layer1);
  // Drawables go in before the map pieces. A piece inserted later with an equal key lands ahead of
  // them and is drawn underneath, except at the head of the list, where the first entry keeps its
  // place.
  if (withDrawables && links.collectDrawables) links.collectDrawables(*this);
  const auto entries = map->Layer(1);
  for (const std::int32_t index : layer1) {
    const TVex_LayerEntry& e = entries[static_cast<std::size_t>(index)];
    // The depth key is the lower edge of the object's row: row 4 gets five cell heights. A
    // character with a smaller y is drawn earlier and is covered by the object; one with a larger
    // y is drawn over it.
    AddDrawItem(nullptr, DrawKind::MapPiece, index, e.Column * TVex_Draw::kCellPixels,
                (e.Row + 1) * TVex_Draw::kCellPixels);
  }

  if (withDrawables && links.drawUnderDrawables) links.drawUnderDrawables(*this);
  // Read once for the whole frame, so that the loop's skipping of bodies and the later pass that
  // draws them agree. Otherwise bodies could be drawn twice or not at all.
  const bool bodiesLast = Option(kOptionBodiesLast);
  const bool showNames = links.showNames && links.showNames();
  const bool seaZone = links.mapId && links.mapId() == kSeaZoneMap;
  std::vector<std::int32_t> deferredShips;
  for (std::int32_t i = 0; i < DrawCount; ++i) {
    const TDrawItem& item = DrawItems[static_cast<std::size_t>(i)];
    // A null object marks a map piece, whose tag is its index in layer 1.
    if (item.Obj == nullptr) {
      map->DrawLayer1Object(OriginX, OriginY, item.Tag, i);
    } else if (!withDrawables) {
      continue;
    } else if (item.Kind == DrawKind::Body && bodiesLast) {
      continue;
    } else if (item.Kind == DrawKind::Boat && item.Tag == kSeaZoneFacilityTag && !seaZone) {
      continue;
    } else if (item.Kind == DrawKind::Boat && item.Tag == kPlayerShipTag && showNames) {
      // Only the players' ships wait for the end of the list.
      deferredShips.push_back(i);
    } else {
      DrawObject(*this, item);
    }
  }
  if (!withDrawables) return;
  // The stored indices still fit, as this function adds nothing to the list after the sorted pass.
  for (const std::int32_t i : deferredShips) DrawObject(*this, DrawItems[static_cast<std::size_t>(i)]);
  // Ground items were already drawn in depth order; this second drawing puts them over whatever
  // covered them. The bodies below were skipped in the loop, so for them it is the first drawing.
  DrawAgain(showNames, DrawKind::GroundItem);
  DrawAgain(bodiesLast, DrawKind::Body);
  if (links.drawSeaEffects) links.drawSeaEffects(*this);
  // The upper layers come last so that they cover the drawables and the sea effects.
  map->DrawLayer2();
  map->DrawLayer3();
}

// Empty functions are allowed, since both are tested before use; the empty collector also turns on
// the second drawing of ground items.
void Tqe_MapCtrl::DrawPictureScene() { DrawFloorScene({}, {}); }

void Tqe_MapCtrl::DrawFloorScene(const FloorPieceCollector& collect, const FloorPieceDrawer& draw) {
  // Marks the floor renderer's pieces in the list.
  static const char kFloorPiece = 0;
  TLF_SceneHandle* scene = SceneMap();
  if (scene == nullptr) return;
  const MapViewLinks& links = MapViewLinkSet();
  std::int32_t count = 0;
  // The buffer is reused between frames, so only its first count entries belong to this one.
  scene->CollectVisible(OriginX, OriginY, sceneVisible_, count);
  if (links.collectDrawables) links.collectDrawables(*this);
  // The element's x key sorts it after every drawable of its depth row.
  for (std::int32_t i = 0; i < count; ++i) {
    const TPTarray& e = sceneVisible_[static_cast<std::size_t>(i)];
    AddDrawItem(nullptr, DrawKind::MapPiece, e.Index, kPictureElementKeyX, e.Depth);
  }
  // Floor pieces share the kind MapPiece with the scene's own elements, so the address of
  // kFloorPiece in Obj tells them apart. Only the address matters; the value is not read.
  if (collect)
    for (const FloorPiece& p : collect(*this)) AddDrawItem(&kFloorPiece, DrawKind::MapPiece, p.Tag, p.X, p.Y);

  if (links.drawUnderDrawables) links.drawUnderDrawables(*this);
  const bool bodiesLast = Option(kOptionBodiesLast);
  for (std::int32_t i = 0; i < DrawCount; ++i) {
    const TDrawItem& item = DrawItems[static_cast<std::size_t>(i)];
    if (item.Obj == nullptr)
      scene->DrawElement(OriginX, OriginY, item.Tag, 0, 0);
    else if (item.Obj == &kFloorPiece) {
      if (draw) draw(*this, item.Tag);
    } else if (item.Kind != DrawKind::Body || !bodiesLast)
      DrawObject(*this, item);
  }
  // A floor renderer's frame (the hall's) draws no ground item a second time.
  DrawAgain(!collect && links.showNames && links.showNames(), DrawKind::GroundItem);
  DrawAgain(bodiesLast, DrawKind::Body);
  scene->DrawTopLayer(OriginX, OriginY);
}

// Walks the list in its sorted order, so the repeated drawables keep their depth among themselves.
// The test of Obj leaves out the scene's own pieces.
void Tqe_MapCtrl::DrawAgain(bool when, DrawKind kind) {
  if (!when) return;
  for (std::int32_t i = 0; i < DrawCount; ++i) {
    const TDrawItem& item = DrawItems[static_cast<std::size_t>(i)];
    if (item.Kind == kind && item.Obj) DrawObject(*this, item);
  }
}

void Tqe_MapCtrl::Draw() {
  // Only the count is reset; old entries stay in the array, and those at or beyond DrawCount must
  // not be read.
  DrawCount = 0;
  const MapViewLinks& links = MapViewLinkSet();
  // An unset hook means a tile map.
  const std::uint8_t kind = links.sceneKind ? links.sceneKind() : kSceneKindTileMap;
  switch (kind) {
    case kSceneKindTileMap:
      // The ship deck is asked only when the ride view does not apply. When either one draws, the
      // tile map pass does not fill the list.
      if (!DrawRideScene() && !DrawShipDeck()) DrawTileMapScene(true);
      break;
    case kSceneKindPicture:
      DrawPictureScene();
      break;
    case kSceneKindHall:
    case kSceneKindHome:
      if (links.drawFrame) links.drawFrame(*this);
      break;
    case kSceneKindSeaZoneEditor:
      if (links.closeSeaZoneEditor && links.closeSeaZoneEditor()) return;
      DrawTileMapScene(false);
      if (links.drawSeaZoneEditor) links.drawSeaZoneEditor(*this);
      break;
    default:
      break;
  }
  // The highlighted ground item ends on top of the frame.
  if (LastGroundItem != nullptr) DrawObject(*this, TDrawItem{0, 0, LastGroundItem, 0, DrawKind::GroundItem});
  // The highlight lasts for one drawing and has to be set again for the next frame.
  LastGroundItem = nullptr;
}

void Tqe_MapCtrl::DrawOverlays() {
  if (const auto& draw = MapViewLinkSet().drawOverlays) draw(*this);
  // Spawning comes before drawing, so a firework added here already shows in this frame at age 1.
  // Drawing depends on ShowOn alone, so the last fireworks fly on after the spawning steps have
  // run out.
  StepFireworkShow();
  if (ShowOn != 0) DrawFireworks();
  if (const auto& lanterns = MapViewLinkSet().drawSkyLanternOverlay) lanterns(*this);
  if (const auto& gifts = MapViewLinkSet().drawCashGifts) gifts(*this);
  StepWeddingShow();
}

// Uses the list left by the last Draw, so it has to run after Draw and before the list is emptied
// again.
void Tqe_MapCtrl::DrawTimedMarks() {
  const auto& mark = MapViewLinkSet().drawTimedMark;
  if (!mark) return;
  for (std::int32_t i = 0; i < DrawCount; ++i)
    if (DrawItems[static_cast<std::size_t>(i)].Kind == DrawKind::Man) mark(*this, DrawItems[static_cast<std::size_t>(i)]);
}

}  // namespace xv
