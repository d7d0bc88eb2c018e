// The home's furniture drawing: the picture cache's home traits, the three drawing layers and the
// frames of the normal view (scene mode 8) and of the editing view (scene mode 9).
#include <string>

#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "features/housing/home_furnishing.h"
#include "features/housing/home_grid.h"
#include "features/housing/housing_world.h"
#include "resources/qe_cache_pic_db.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr int kGridCells = 300;
constexpr int kLayerGround = 0, kLayerStanding = 1, kLayerPreview = 2;
constexpr int kOverlayReach = 200;
// Settings option: remains are drawn after everything else.
constexpr int kOptionBodiesLast = 65;

// Both ends are included, and a single picture has first equal to last.
struct CorrectionRange {
  std::uint16_t first, last;
  std::int8_t dx, dy;
};
// By the picture number the caller passes; picture 9 and pictures not listed get none.
constexpr CorrectionRange kHomeCorrections[] = {
    {1, 1, 10, 0},      {3, 3, 10, 0},      {5, 5, 10, 0},      {7, 7, 10, 0},      {11, 11, 10, 0},
    {13, 13, 10, 0},    {15, 15, 10, 0},    {17, 17, 10, 0},    {25, 28, 10, 0},    {201, 203, 10, 0},
    {207, 209, 10, 0},  {412, 413, 10, 0},  {21, 24, 5, 0},     {401, 401, 5, 0},   {404, 404, 5, 0},
    {421, 424, 5, 0},   {31, 32, -30, -5},  {33, 38, 20, -5},   {102, 102, -10, 0}, {354, 354, -10, 0},
    {358, 358, -10, 0}, {103, 103, 15, -5}, {104, 105, 5, -5},  {343, 343, 5, -5},  {347, 347, 5, -5},
    {106, 106, -5, -5}, {344, 344, -5, -5}, {348, 348, -5, -5}, {107, 107, 8, 10},  {108, 108, -2, 10},
    {111, 111, 0, -5},  {115, 115, 0, -5},  {304, 304, 0, -5},  {308, 308, 0, -5},  {112, 112, -10, -5},
    {116, 116, -10, -5}, {113, 113, 10, -20}, {117, 117, 10, -20}, {114, 114, 0, -20}, {118, 118, 0, -20},
    {204, 206, 10, 15}, {210, 212, 10, 15}, {301, 301, 10, 15}, {305, 305, 10, 15}, {351, 351, 10, 15},
    {355, 355, 10, 15}, {302, 302, 0, 15},  {306, 306, 0, 15},  {352, 352, 0, 15},  {356, 356, 0, 15},
    {303, 303, 10, -5}, {307, 307, 10, -5}, {321, 322, 25, 5},  {327, 328, 25, 5},  {335, 336, 25, 5},
    {323, 324, 25, -10}, {325, 326, 25, -5}, {331, 332, 20, 5},  {333, 334, 20, -10}, {337, 338, 20, -15},
    {341, 341, 20, 10}, {345, 345, 20, 10}, {342, 342, 10, 10}, {346, 346, 10, 10}, {411, 411, 20, 0},
    {414, 414, 20, 0},  {442, 442, 20, 0},  {431, 431, 15, 0},  {432, 432, -15, 0}, {433, 433, 30, 0},
    {434, 434, -30, 0}, {441, 441, -30, 0}, {443, 444, -25, 0},
};

// The door picture of a ground floor whose second door is closed, by house kind.
struct DoorPicture {
  // Both kinds are included. The position is in map pixels; the frame's origin is subtracted when
  // drawing.
  int lowKind, highKind;
  std::string_view name;
  std::int32_t x, y;
};
// Kinds between the ranges, such as 3 to 6, have no door picture and draw nothing.
constexpr DoorPicture kDoors[] = {
    {1, 2, "210902", 685, 210}, {7, 8, "210906", 64, 198}, {12, 13, "210904", 847, 61}, {17, 18, "210903", 180, 47}};

// Chooses the layer for a whole component: parts 69 to 74 and those from 78 up lie on the ground,
// the others stand and are sorted among the characters.
bool BlocksAsStanding(int part) { return part < 69 || (part >= 75 && part <= 77); }

}  // namespace

PieceCorrection HomeCacheTraits::Correction(std::uint16_t picture) {
  // The first matching range wins: picture 35 falls in 33 to 38 and is shifted by (20, -5).
  for (const CorrectionRange& c : kHomeCorrections)
    if (picture >= c.first && picture <= c.last) return {c.dx, c.dy};
  return {};
}

bool HomeCacheTraits::EditingView() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  // The battle scene counts as an editing view too.
  return scene != nullptr && (scene->SceneKind == kSceneHomeEditor || scene->SceneKind == kSceneBattle);
}

std::pair<std::int32_t, std::int32_t> HomeCacheTraits::OwnScreenPoint(std::int32_t originX, std::int32_t originY) {
  // Without a position the point is put far off any screen, so the own character is never taken to
  // be near a piece.
  if (!Services().ownPosition) return {-1000000, -1000000};
  const auto [x, y] = Services().ownPosition();
  return {x - originX, y - originY};
}

void* HomeCacheTraits::HoverObject(int owner) {
  TROV_KBuildingNPC* store = HomeBuildings();
  if (store == nullptr || owner < 0 || owner >= TROV_KBuildingNPC::kRecords) return nullptr;
  TROV_NPCModule& module = store->Modules[static_cast<std::size_t>(owner)];
  // The cast to HitObject comes before the conversion to void, because a base class may lie at
  // another address than the whole module. Whoever receives the pointer must treat it as a
  // HitObject.
  return module.Shown != 0 ? static_cast<HitObject*>(&module) : nullptr;
}

TKROV_CachePic& TROV_KDraw::Cache() {
  // Made on first use, so every access must go through this method and not through cache_.
  if (cache_ == nullptr) cache_ = std::make_unique<TKROV_CachePic>();
  return *cache_;
}

void TROV_KDraw::AddPiece(int picture, int col, int row, int owner, int layer) {
  // Picture 0 stands for "no piece" and is dropped silently like any other value out of range. The
  // test also keeps the casts to 16 bits below from cutting a number.
  if (layer < 0 || layer > 2 || picture <= 0 || picture > 0xFFFF) return;
  TKROV_CachePic& cache = Cache();
  const Tqe_Mem8bit& pic = cache.Picture(cache.SlotOf(static_cast<std::uint16_t>(picture)));
  const TPartPicInfo& info = Parts.PictureInfo(static_cast<std::uint16_t>(picture));
  Layers[static_cast<std::size_t>(layer)].Insert(
      PieceItem(static_cast<std::uint16_t>(picture), col, row, owner, CellToPoint({col, row}), pic.Width(), info));
}

void TROV_KDraw::AddPieces(int col, int row, int owner) {
  // The layer comes from SelectedPart but the pieces from Selected, so both must describe the same
  // component when this is called.
  const int layer = BlocksAsStanding(SelectedPart) ? kLayerStanding : kLayerGround;
  for (int i = 0; i < Selected.PieceCount && i < TComponentInfo::kMaxPieces; ++i) {
    const TComponentPiece& piece = Selected.Pieces[static_cast<std::size_t>(i)];
    const int c = col + piece.Col, r = row + piece.Row;
    // Only the piece outside the grid is left out, not the component: placed at column 299, a
    // piece with offset 1 would land on 300 and is skipped while the rest are added.
    if (c < 0 || c >= kGridCells || r < 0 || r >= kGridCells) continue;
    AddPiece(piece.Picture, c, r, owner, layer);
  }
}

void TROV_KDraw::ClearLayers() {
  for (DrawingLayer& layer : Layers) layer.Clear();
}

int TROV_KDraw::DrawPiece(std::int32_t originX, std::int32_t originY, int col, int row, int picture, int layer,
                          int effect, int tint, int owner) {
  // Unlike AddPiece this throws on a bad number. Picture 0 passes, so the layer loops filter it
  // out before calling.
  if (picture < 0 || picture > 0xFFFF) throw RangeError("home piece picture " + std::to_string(picture));
  // Filled by position, so the order must follow PieceCanvas. Parts and the phase data go in by
  // address, the counter, sizes and mouse position as values of this moment.
  PieceCanvas canvas{HousingSurface(), &Parts, &Phases, &PhaseCursor, FrameCounter, WorldWidth, WorldHeight, MouseX, MouseY};
  return Cache().DrawPiece(canvas, originX, originY, col, row, static_cast<std::uint16_t>(picture), layer, effect, tint,
                           owner);
}

void TROV_KDraw::DrawLayers(std::int32_t originX, std::int32_t originY) {
  // Layers are drawn in rising order, which keeps standing pieces above the ground and the preview
  // layer above both. All pieces go out with owner 0 here, whatever owner they were added with.
  for (int l = 0; l < 3; ++l) {
    const DrawingLayer& layer = Layers[static_cast<std::size_t>(l)];
    for (int i = 0; i < layer.Count(); ++i) {
      const DrawingItem& item = layer.At(i);
      if (item.Picture != 0) DrawPiece(originX, originY, item.Col, item.Row, item.Picture, l, 0, 0, 0);
    }
  }
}

std::vector<int> TROV_KDraw::DrawViewFrame(std::int32_t originX, std::int32_t originY) {
  BeginFrame(originX, originY);
  OriginCell = OriginToCell(originX, originY);
  const DrawingLayer& ground = Layers[kLayerGround];
  for (int i = 0; i < ground.Count(); ++i) {
    const DrawingItem& item = ground.At(i);
    if (item.Picture != 0) DrawPiece(originX, originY, item.Col, item.Row, item.Picture, kLayerGround, 0, 0, item.Owner);
  }
  // Standing pieces are returned as indices rather than drawn, so that the caller can mix them
  // with the characters. The indices hold only while the standing layer is unchanged.
  std::vector<int> standing;
  const DrawingLayer& layer = Layers[kLayerStanding];
  for (int i = 0; i < layer.Count(); ++i)
    if (layer.At(i).Picture != 0) standing.push_back(i);
  // The door goes over the ground pieces but under everything standing. For house kind 1 with the
  // origin at (600, 100) it lands at (85, 110).
  if (MapId % 2 == 1 && DoorState == 2 && CachePicDBExists()) {
    for (const DoorPicture& door : kDoors) {
      if (HouseKind < door.lowKind || HouseKind > door.highKind) continue;
      if (Tqe_PlainPic* surface = HousingSurface())
        CachePicDB().DrawToPlainPic(CachePicDB().PictureByName(door.name), *surface, door.x - originX, door.y - originY, true);
      break;
    }
  }
  return standing;
}

void TROV_KDraw::DrawStandingItem(std::int32_t originX, std::int32_t originY, int effect, int tint, int item) {
  const DrawingLayer& layer = Layers[kLayerStanding];
  if (item < 0 || item >= layer.Count()) return;
  const DrawingItem& e = layer.At(item);
  // The owner must be a valid building record, otherwise the piece is left out; DrawLayers makes
  // no such test.
  if (e.Owner < 0 || e.Owner >= TROV_KBuildingNPC::kRecords) return;
  DrawPiece(originX, originY, e.Col, e.Row, e.Picture, kLayerStanding, effect, tint, e.Owner);
}

void TROV_KDraw::DrawInteriorGround(std::int32_t originX, std::int32_t originY) {
  TLF_SceneHandle* scene = SceneMap();
  if (scene == nullptr) return;
  // The interior scene is laid out 15 pixels lower (35 on the ground floors of area 24).
  std::vector<TPTarray> elements;
  std::int32_t count = 0;
  // The shift is added to the vertical origin: map 24001 is in area 24 and odd, so it uses 35,
  // while 24002 and 23001 use 15.
  scene->CollectVisible(originX, originY + (MapId / 1000 == 24 && MapId % 2 == 1 ? 35 : 15), elements, count);
}

void TROV_KDraw::DrawMapFrame(Tqe_MapCtrl& view) {
  const std::int32_t x = view.OriginX, y = view.OriginY;
  DrawInteriorGround(x, y);
  // Draws the ground pieces now, beneath everything in the draw list, and keeps the standing ones
  // for that list.
  const std::vector<int> standing = DrawViewFrame(x, y);
  const MapViewLinks& links = MapViewLinkSet();
  if (links.collectDrawables) links.collectDrawables(view);
  const DrawingLayer& layer = Layers[kLayerStanding];
  for (const int i : standing)
    view.AddDrawItem(nullptr, DrawKind::MapPiece, i, layer.At(i).XKey, layer.At(i).DepthKey);
  const Tqe_GameSet* settings = GameSet();
  // Missing settings count as the option being off.
  const bool bodiesLast = settings != nullptr && settings->Options[kOptionBodiesLast] != 0;
  for (std::int32_t i = 0; i < view.DrawCount; ++i) {
    const TDrawItem& item = view.DrawItem(i);
    if (item.Obj == nullptr)
      DrawStandingItem(x, y, 0, 0, item.Tag);
    else if ((item.Kind != DrawKind::Body || !bodiesLast) && links.drawObject)
      links.drawObject(view, item);
  }
  if (bodiesLast && links.drawObject)
    for (std::int32_t i = 0; i < view.DrawCount; ++i)
      if (view.DrawItem(i).Kind == DrawKind::Body && view.DrawItem(i).Obj != nullptr) links.drawObject(view, view.DrawItem(i));
}

void TROV_KDraw::DrawEditFrame(std::int32_t originX, std::int32_t originY) {
  BeginFrame(originX, originY);
  // The origin was passed by value, so a scroll started here cannot shift the layers against each
  // other within this frame.
  EdgeScroll();
  OriginCell = OriginToCell(originX, originY);
  DrawInteriorGround(originX, originY);
  DrawLayers(originX, originY);
  // Preview and overlay come after the furniture, so that neither is hidden by it.
  if (Editor().Placing) DrawPreview(originX, originY);
  if (BlockOverlay) DrawBlockedOverlay(originX, originY);
}

// The cell under the pointer in this frame's origin (an edge scroll shows in the next frame).
void TROV_KDraw::DrawPreview(std::int32_t originX, std::int32_t originY) {
  Cell cell;
  TGUGridGeometry::ScreenToCell(cell.col, cell.row, MouseX, MouseY, -originX, -originY, WorldWidth, WorldHeight);
  const MapPoint centre = CellToPoint(cell);
  const FurnishTool tool = Editor().Tool;
  if (tool == FurnishTool::Delete || tool == FurnishTool::PickUp) {
    // The marker is placed by its upper left corner, 48 left of and 16 above the cell's point: a
    // point at (1000, 500) with the origin at (600, 300) gives (352, 184).
    DrawCellMarker(tool == FurnishTool::Delete ? CellMarker::Delete : CellMarker::Move, centre.x - originX - 48, centre.y - originY - 16);
    return;
  }
  if (SelectedPart == 0) return;
  // The result is kept in LastTest and also picks the tint, 0 where the part fits and 1 where it
  // does not. It is one answer for the whole component, so all pieces change together.
  LastTest = Editor().CanPlaceAt(cell.col, cell.row);
  for (int i = 0; i < Selected.PieceCount && i < TComponentInfo::kMaxPieces; ++i) {
    const TComponentPiece& piece = Selected.Pieces[static_cast<std::size_t>(i)];
    // Preview pieces are drawn directly and never enter Layers, so nothing has to be removed when
    // the pointer moves.
    DrawPiece(originX, originY, cell.col + piece.Col, cell.row + piece.Row, piece.Picture, kLayerPreview, 0,
              LastTest ? 0 : 1, 0);
  }
}

void TROV_KDraw::DrawBlockedOverlay(std::int32_t originX, std::int32_t originY) {
  // Tests a square of 401 by 401 cells around the origin cell in each frame. Near the edge of the
  // map this reaches cells with negative numbers, so IsCellBlocked must be able to answer for
  // them.
  for (int c = OriginCell.col - kOverlayReach; c <= OriginCell.col + kOverlayReach; ++c)
    for (int r = OriginCell.row - kOverlayReach; r <= OriginCell.row + kOverlayReach; ++r) {
      if (!IsCellBlocked({c, r})) continue;
      std::int32_t x = 0, y = 0;
      TGUGridGeometry::CellToPoint(x, y, c, r, 0, 0, WorldWidth, WorldHeight);
      DrawCellMarker(CellMarker::Blocked, x - originX - 48, y - originY - 16);
    }
}

}  // namespace xv
