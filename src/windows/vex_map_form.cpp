/*
 * Shows one page of a larger map canvas and puts markers on it. Places are worked out as canvas
 * points, and the page origin comes off only at drawing, so paging never changes a point. A paint
 * while hidden resets the page choice and the map mode; the next visible paint outside a battle
 * picks the mode, and the page then follows the own map until an arrow button sets PageChosen. For
 * the own marker, scene kind 0 scales positions or uses fixed points, while other kinds look them
 * up in a cached place table.
 */
#include "windows/vex_map_form.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "client/stage_parts.h"
#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kMapFormBattleScene = 2;
constexpr std::uint8_t kMapFormPictureScene = 1;
constexpr std::int32_t kMarkerSide = 12;
// Lies outside the window on each page: even column -1, which adds 400 when the origin is taken
// off, leaves x at -1600.
constexpr std::int32_t kHiddenPoint = -2000;
constexpr std::size_t kMostWorldMapFileBytes = 1 << 20;

std::unique_ptr<TVex_MapForm>& MapFormInstance() {
  static std::unique_ptr<TVex_MapForm> form;
  return form;
}

std::optional<WorldMapTable>& WorldMapCache() {
  static std::optional<WorldMapTable> table;
  return table;
}

bool MapIdIn(std::uint32_t id, std::uint32_t first, std::uint32_t last) { return id >= first && id <= last; }

struct TileOffset {
  std::uint16_t map;
  std::int32_t x, y;
};
// Added to a position before scaling, so these are in map units, not canvas pixels. A step of
// 12816 by 9600 scales to about 401 by 300 pixels, close to one page. A map without a row gets no
// offset.
constexpr TileOffset kTileOffsets[] = {
    {1000, 12816, 0},      {2000, 25632, 0},      {3000, 12816, 9600},   {4000, 25632, 9600},
    {5000, 38448, 0},      {6000, 0, 0},          {7000, 38448, 9600},   {8000, 38448, 19200},
    {9000, 12816, -9600},  {9151, 38448, -9600},  {9350, 38448, -19620}, {9351, 12816, 19200},
    {9352, -12816, 0},     {9802, 51264, 0},      {9803, 51264, 9600},   {9804, 51264, 19200},
};

// The canvas pieces by page: (x, y), any y for the columns -1 and 1.
struct PagePiecesRow {
  std::int32_t x, y;
  std::array<const char*, 3> names;
};
// Must stay outside the real page rows -2..1, or a row meant for one page would match a whole
// column.
constexpr std::int32_t kAnyRow = 99;
// The first matching row is used, and a page without a row gets no background. Pictures may start
// off the screen: page (2, 1) has the origin (800, 300), so Map030 is drawn at (0, -300) and
// Map032 at (0, 300).
const PagePiecesRow kPagePieces[] = {
    {-1, kAnyRow, {"Map027", "Map031", nullptr}}, {0, -1, {"Map025", "Map031", nullptr}},
    {0, 0, {"Map031", nullptr, nullptr}},         {0, 1, {"Map031", "Map028", nullptr}},
    {1, kAnyRow, {"Map031", "Map030", nullptr}},  {2, -2, {"Map029", "Map026", nullptr}},
    {2, -1, {"Map026", nullptr, nullptr}},        {2, 0, {"Map030", nullptr, nullptr}},
    {2, 1, {"Map030", "Map032", nullptr}},        {3, 0, {"Map030", "Map024", nullptr}},
    {3, 1, {"Map030", "Map032", "Map024"}},
};

struct PieceAt {
  const char* name;
  CanvasPoint at;
};
constexpr PieceAt kPieceCorners[] = {{"Map031", {0, 0}},      {"Map030", {800, 0}},   {"Map024", {1600, 0}},
                                     {"Map028", {0, 600}},    {"Map032", {800, 600}}, {"Map025", {0, -300}},
                                     {"Map026", {800, -300}}, {"Map029", {800, -600}}, {"Map027", {-400, 0}}};

constexpr CanvasPoint kCityMarkers[] = {{438, 240}, {1033, 231}, {557, 342}, {1097, 449}};

// An unlisted name gets (0, 0), which is also Map031's corner, so a picture added to the page rows
// needs its own corner entry.
CanvasPoint CornerOf(const char* name) {
  for (const PieceAt& p : kPieceCorners)
    if (std::string_view(p.name) == name) return p.at;
  return {};
}

// Without a scene the answer is 0, which the callers treat like a tile map.
std::uint8_t CurrentSceneKind() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->SceneKind : 0;
}

const Tqe_Man* MapFormOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// The own character's map comes before the scene's; 0 means that neither exists.
std::uint16_t MapFormOwnMap() {
  if (const Tqe_Man* own = MapFormOwnMan()) return own->MapId;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

// Cuts one 12 x 12 cell out of the picture: sourceX 0 takes the first cell, 12 the second.
void DrawMarker(std::int32_t picture, std::int32_t sourceX, CanvasPoint screen) {
  DrawMenuPictureClipped(picture, {sourceX, 0, sourceX + kMarkerSide, kMarkerSide}, screen.x, screen.y, true);
}

}  // namespace

MapFormPorts& MapFormPortSet() {
  static MapFormPorts ports;
  return ports;
}

// The first call fills the cache, also when the file can't be read: the built-in rows then stay
// until ResetWorldMapPlaces, even if the file appears later.
const WorldMapTable& WorldMapPlaces() {
  std::optional<WorldMapTable>& table = WorldMapCache();
  if (!table) {
    const std::optional<std::string> text = ResourceFiles().ReadWholeFile(kWorldMapFile, kMostWorldMapFileBytes);
    if (!text) LogInfo(std::string(kWorldMapFile) + " missing: the world map shows its built-in places only");
    table = text ? ParseWorldMap(*text) : BuiltInWorldMap();
  }
  return *table;
}

// Destroys the cached table, so a reference got earlier from WorldMapPlaces must not be used after
// this.
void ResetWorldMapPlaces() { WorldMapCache().reset(); }

TVex_MapForm::TVex_MapForm() {
  Left = 0;
  Top = 0;
  OwnMarkPicture = MenuPicture("inf005");
  MarkPicture = MenuPicture("inf006");
  FoundMarkPicture = MenuPicture("fpoint");
  struct ButtonPlace {
    Tqe_Button* TVex_MapForm::*field;
    const char* picture;
    std::int32_t left, top;
    void (TVex_MapForm::*click)();
  };
  static constexpr ButtonPlace kButtons[] = {{&TVex_MapForm::LeftButton, "map011", 25, 270, &TVex_MapForm::PageLeft},
                                             {&TVex_MapForm::RightButton, "map012", 750, 270, &TVex_MapForm::PageRight},
                                             {&TVex_MapForm::UpButton, "map013", 750, 240, &TVex_MapForm::PageUp},
                                             {&TVex_MapForm::DownButton, "map014", 750, 300, &TVex_MapForm::PageDown}};
  // Each row's member pointer stores the new child in its button field. The paint uses UpButton
  // and DownButton without a null test, so both need their row here.
  for (const ButtonPlace& b : kButtons) {
    auto& button = NewChild<Tqe_Button>();
    button.Picture = MenuPicture(b.picture);
    button.SetBounds(b.left, b.top, 25, 25);
    button.OnClick = BoundTo(this, b.click);
    this->*b.field = &button;
  }
  SetVisible(false);
}

// Column 2 can be left to the left only from row 0, since column 1 has no rows of its own. A
// refused press returns before PageChosen is set, so the page goes on following the own map.
void TVex_MapForm::PageLeft() {
  const std::int32_t x = PageX, y = PageY;
  if (x == 2 && (y == -2 || y == -1 || y == 1)) return;
  PageX = std::max(x - 1, -1);
  PageChosen = true;
}

// Column 3 has only rows 0 and 1, so rows -2 and -1 of column 2 stop here, as does page (0, 1).
// The row falls back to 0 except on reaching column 0 or page (3, 1): (2, 1) goes to (3, 1), but
// (0, -1) goes to (1, 0).
void TVex_MapForm::PageRight() {
  const std::int32_t x = PageX, y = PageY;
  if ((x == 2 && (y == -2 || y == -1)) || (x == 0 && y == 1)) return;
  PageX = std::min(x + 1, PageCountX - 1);
  if (!((PageX == 3 && PageY == 1) || PageX == 0)) PageY = 0;
  PageChosen = true;
}

// The top row depends on the column: -1 in column 0, -2 in column 2 and 0 elsewhere, matching the
// rows that have pictures.
void TVex_MapForm::PageUp() {
  PageY -= 1;
  if (PageX == 0) PageY = std::max(PageY, -1);
  else if (PageX == 2) PageY = std::max(PageY, -2);
  else PageY = std::max(PageY, 0);
  PageChosen = true;
}

// The lowest row is 1 in every column, so no case by column is needed.
void TVex_MapForm::PageDown() {
  PageY = std::min(PageY + 1, PageCountY - 1);
  PageChosen = true;
}

std::vector<TVex_MapForm::Piece> TVex_MapForm::PagePieces() const {
  std::vector<Piece> pieces;
  for (const PagePiecesRow& row : kPagePieces) {
    if (row.x != PageX || (row.y != kAnyRow && row.y != PageY)) continue;
    for (const char* name : row.names)
      if (name != nullptr) pieces.push_back({name, CornerOf(name)});
    break;
  }
  return pieces;
}

void TVex_MapForm::DrawBackground() {
  const std::int32_t ox = OriginX(), oy = OriginY();
  for (const Piece& piece : PagePieces()) DrawMenuPicture(MenuPicture(piece.name), piece.at.x - ox, piece.at.y - oy, false);
}

void TVex_MapForm::DrawPlaceNames(std::int32_t originX, std::int32_t originY) {
  for (const WorldMapLabel& label : WorldMapPlaces().labels)
    DrawSmallText(label.x - originX, label.y - originY, label.text, {label.colour, 0, 100, 15, true, 0});
}

void TVex_MapForm::DrawCityMarkers() {
  const std::int32_t picture = MenuPicture("Map018");
  for (const CanvasPoint& p : kCityMarkers) DrawMenuPicture(picture, p.x - OriginX(), p.y - OriginY(), true);
}

// Changes only what a rule names: an id without a rule keeps the page shown before, and several
// rules set the column alone.
void TVex_MapForm::ChoosePage(std::uint16_t m, std::uint8_t sceneKind) {
  if (sceneKind == 0) {
    if (MapIdIn(m, 9125, 9133)) PageX = 0, PageY = 1;
    if (m == 9000 || m == 9135) PageX = 0, PageY = -1;
    if (m == 9151) PageX = 2, PageY = -2;
    // Ends the work for the 9000s other than 93xx and 98xx, so the ids among them that have a page
    // must be handled above: 9125 gets page (0, 1) and then returns here.
    if (m / 1000 == 9 && m / 100 != 93 && m / 100 != 98) return;
    switch (m) {
      case 1000: case 2000: case 3000: case 4000: PageX = 1; break;
      case 5000: PageX = 2; break;
      case 6000: PageX = 0; break;
      case 7000: PageX = 2, PageY = 0; break;
      case 8000: PageX = 2, PageY = 1; break;
      case 9350: case 9353: PageX = 2, PageY = -2; break;
      case 9351: case 9354: PageX = 0, PageY = 1; break;
      case 9352: case 9355: PageX = -1; break;
      case 9802: case 9803: PageX = 3, PageY = 0; break;
      case 9804: case 9851: case 9852: case 9853: case 9854: PageX = 3, PageY = 1; break;
      default: break;
    }
    return;
  }
  const WorldMapTable& places = WorldMapPlaces();
  // The steps run from general to specific and a later row overrides an earlier one. A row without
  // y changes the column and keeps the row already set.
  const auto apply = [this](const WorldMapPageRow* row) {
    if (row == nullptr) return;
    PageX = row->x;
    if (row->y) PageY = *row->y;
  };
  apply(FindPageRow(places, WorldMapPageStep::Region, m / 100u));
  apply(FindPageRow(places, WorldMapPageStep::Ids, m));
  apply(FindPageRow(places, WorldMapPageStep::Homes, m));
  apply(FindPageRow(places, WorldMapPageStep::Last, m));
}

// Adds the map's offset, scales by 0.0313, cuts toward zero and takes off 6, so that the 12-pixel
// marker is centred on the spot. Map 1000 at (3200, 1600): 16016 and 1600 scale to 501 and 50,
// giving (495, 44). The sum is made in 64 bits so that a large position can't overflow it.
CanvasPoint TVex_MapForm::TileMapPoint(std::uint16_t m, std::int32_t x, std::int32_t y) {
  if (m == 9353) return {1426, -521};
  if (m == 9354) return {581, 860};
  if (m == 9355) return {-372, 61};
  std::int32_t ox = 0, oy = 0;
  for (const TileOffset& t : kTileOffsets)
    if (t.map == m) ox = t.x, oy = t.y;
  const auto scale = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::trunc(static_cast<double>(v) * 0.0313)) - kMarkerSide / 2;
  };
  return {scale(std::int64_t{x} + ox), scale(std::int64_t{y} + oy)};
}

// The row for the map's hundred gives the general point and a row for the exact map replaces it.
// The region comes in separately so that a caller can look up a different one from the map's own.
std::optional<CanvasPoint> TVex_MapForm::TablePoint(std::uint8_t user, std::uint16_t mapId,
                                                    std::uint16_t regionMap) const {
  const WorldMapTable& places = WorldMapPlaces();
  std::optional<CanvasPoint> point;
  if (const WorldMapPointRow* row = FindPointRow(places, user, WorldMapPointStep::Region, regionMap / 100u))
    point = CanvasPoint{row->x, row->y};
  if (const WorldMapPointRow* row = FindPointRow(places, user, WorldMapPointStep::Ids, mapId))
    point = CanvasPoint{row->x, row->y};
  return point;
}

std::optional<CanvasPoint> TVex_MapForm::OwnPoint(std::uint16_t m, std::uint8_t sceneKind, std::int32_t x,
                                                  std::int32_t y) const {
  if (sceneKind == 0) {
    if (!(m / 1000 == 9 && m / 100 != 93 && m / 100 != 98)) return TileMapPoint(m, x, y);
    // The rules below overlap and the last match wins, so the wide 91xx rule has to stay before
    // the narrower ranges: 9112 first gets (271, 209), then (8, 254). An id that no rule names
    // stays at the canvas point (0, 0).
    CanvasPoint p = m == 9000 || m == 9151 ? TileMapPoint(m, x, y) : CanvasPoint{0, 0};
    if (MapIdIn(m, 9001, 9020)) p = {345, 444};
    if (m / 100 == 91 && m != 9151) p = {271, 209};
    if (m / 100 == 92) p = {360, 32};
    if (MapIdIn(m, 9111, 9114)) p = {8, 254};
    if (MapIdIn(m, 9125, 9129)) p = {748, 800};
    if (MapIdIn(m, 9130, 9133)) p = {410, 866};
    if (m == 9122 || m == 9123 || m == 9140 || m == 9141) p = {kHiddenPoint, kHiddenPoint};
    if (m == 9135) p = {464, -286};
    return p;
  }
  const WorldMapTable& places = WorldMapPlaces();
  std::optional<CanvasPoint> point = TablePoint(kWorldMapOwn, m, m);
  // A hide row replaces the table's point, and the fixed point after it wins over both.
  if (FindPointRow(places, kWorldMapOwn, WorldMapPointStep::Hide, m) != nullptr) point = CanvasPoint{kHiddenPoint, kHiddenPoint};
  if (const std::optional<CanvasPoint> extra = ExtraMapOffset(m, 0, 0)) point = extra;
  return point;
}

// Unlike the own marker, this goes by the map id alone, without the scene kind, and has no hide
// step.
std::optional<CanvasPoint> TVex_MapForm::MarkPoint(const MapMark& mark) const {
  const std::uint16_t m = mark.MapId;
  if (m % 1000 == 0 || m == 9151 || MapIdIn(m, 9350, 9355)) return TileMapPoint(m, mark.X, mark.Y);
  std::optional<CanvasPoint> point = TablePoint(kWorldMapMark, m, m);
  if (const std::optional<CanvasPoint> extra = ExtraMapOffset(m, 0, 0)) point = extra;
  return point;
}

std::optional<CanvasPoint> TVex_MapForm::FoundPoint(const FoundPlayerRecord& found, std::uint16_t ownMapId) const {
  const std::uint16_t m = found.mapId;
  const WorldMapTable& places = WorldMapPlaces();
  std::optional<CanvasPoint> point;
  // Assigns even an empty result, so for ids such as 21000, which are also multiples of 1000, the
  // lookup replaces the scaled point found above.
  if (m % 1000 == 0 || m == 9151) point = TileMapPoint(m, found.x, found.y);
  // Maps 9151, 23000 and 24000 pass through the tables without a row: no marker.
  if (m % 1000 != 0 || MapIdIn(m, 21000, 24998)) point = TablePoint(kWorldMapFound, m, m == 9151 ? 0 : m);
  if (FindPointRow(places, kWorldMapFound, WorldMapPointStep::Hide, m) != nullptr)
    point = CanvasPoint{kHiddenPoint, kHiddenPoint};
  // While the own character stands on map 9135 the found marker is hidden rather than put at a
  // screen point above the window.
  if (ownMapId == 9135) point.reset();
  // This row and the fixed point after it are applied last, so they override the results of all
  // the steps above.
  if (const WorldMapPointRow* row = FindPointRow(places, kWorldMapFound, WorldMapPointStep::Last, m))
    point = CanvasPoint{row->x, row->y};
  if (const std::optional<CanvasPoint> extra = ExtraMapOffset(m, 0, 0)) point = extra;
  return point;
}

// For origin (0, 0), map 16081 gives (-250, 110). That is left of the canvas zero and shows on
// column -1, where taking off the origin -400 puts it at x 150.
std::optional<CanvasPoint> TVex_MapForm::ExtraMapOffset(std::uint16_t mapId, std::int32_t x, std::int32_t y) {
  if (mapId == 1368 || mapId == 1640 || MapIdIn(mapId, 15935, 15950)) return CanvasPoint{215 - x, 86 - y};
  if (MapIdIn(mapId, 16081, 16100)) return CanvasPoint{-x - 250, 110 - y};
  return std::nullopt;
}

// Mode 2 needs the picture scene, one of the listed map hundreds (1368 belongs to 13) and a yes
// from the port. In every other case mode 1 stays and this window draws the map.
void TVex_MapForm::ChooseMapMode() {
  MapMode = 1;
  if (CurrentSceneKind() != kMapFormPictureScene) return;
  const std::uint16_t group = MapFormOwnMap() / 100;
  if (group != 0 && group != 13 && group != 28 && group != 33 && group != 81 && group != 82) return;
  if (const MapFormPorts& ports = MapFormPortSet(); ports.cityMapShowsOwnMap && ports.cityMapShowsOwnMap()) MapMode = 2;
}

// Marks beyond the array's size are dropped. Old entries past MarkCount stay in the array but are
// not drawn.
void TVex_MapForm::SetMarks(const std::vector<MapMark>& marks) {
  MarkCount = static_cast<std::uint8_t>(std::min(marks.size(), Marks.size()));
  std::copy_n(marks.begin(), MarkCount, Marks.begin());
}

void TVex_MapForm::DrawMarks() {
  for (std::size_t i = 0; i < MarkCount; ++i)
    if (const std::optional<CanvasPoint> p = MarkPoint(Marks[i]))
      DrawMarker(MarkPicture, kMarkerSide, {p->x - OriginX(), p->y - OriginY()});
}

void TVex_MapForm::DrawFoundMark(const FoundPlayerRecord& found, std::uint16_t ownMapId) {
  // Skips odd clock values, so this marker flickers on top of the blink shared by all the markers.
  if ((FrameClock & 1u) != 0) return;
  if (const std::optional<CanvasPoint> p = FoundPoint(found, ownMapId))
    DrawMarker(FoundMarkPicture, 0, {p->x - OriginX() + 5, p->y - OriginY() + 5});
}

void TVex_MapForm::PaintAndHitTest(PaintHandler& handler) {
  const MapFormPorts& ports = MapFormPortSet();
  // The resets for the next opening happen here, so this method has to run while the window is
  // hidden as well.
  if (!Visible) {
    PageChosen = false;
    MapMode = 0;
    if (ports.hideCityMap) ports.hideCityMap();
    return;
  }
  const std::uint8_t kind = CurrentSceneKind();
  // Nothing is drawn or claimed in a battle, and the page is chosen afresh at the next paint after
  // it.
  if (kind == kMapFormBattleScene) {
    PageChosen = false;
    return;
  }
  const std::uint16_t ownMap = MapFormOwnMap();
  // Asked only while the mode is 0, so the city map port is called at most once between two hidden
  // paints. In mode 2 the paint ends without drawing or claiming the mouse.
  if (MapMode == 0) ChooseMapMode();
  if (MapMode == 2) return;
  // Columns -1 and 1 have a single row, so up and down are switched off there; OriginY ignores
  // PageY for the same columns.
  const bool columnPages = PageX == 0 || PageX >= 2;
  UpButton->SetEnabled(columnPages);
  DownButton->SetEnabled(columnPages);
  if (!PageChosen) ChoosePage(ownMap, kind);
  DrawBackground();
  DrawPlaceNames(OriginX(), OriginY());
  DrawCityMarkers();
  // Flips at each paint that gets this far, so the markers show on every second one while the
  // background stays.
  BlinkOn = !BlinkOn;
  if (BlinkOn) {
    std::optional<CanvasPoint> own;
    if (const Tqe_Man* man = MapFormOwnMan()) {
      // A vehicle's position is used only on tile maps; without one the character's own position
      // serves.
      std::optional<CanvasPoint> at = kind == 0 && ports.vehiclePosition ? ports.vehiclePosition() : std::nullopt;
      if (!at) at = CanvasPoint{man->GetX(), man->GetY()};
      own = OwnPoint(ownMap, kind, at->x, at->y);
    }
    if (const std::optional<FoundPlayerRecord> found = ports.foundPlayer ? ports.foundPlayer() : std::nullopt) {
      // The found player shows for 60000 ticks after arrival. The first marker paint past that
      // tells the port to clear the record instead of drawing it.
      if (FrameClock - found->arrivalTick < kFoundMarkMs)
        DrawFoundMark(*found, ownMap);
      else if (ports.clearFoundArrival)
        ports.clearFoundArrival();
    }
    if (own) DrawMarker(OwnMarkPicture, kMarkerSide, {own->x - OriginX(), own->y - OriginY()});
    DrawMarks();
  }
  // Claimed wherever the mouse is, since the map covers the whole screen.
  handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TVex_MapForm* MapForm() { return MapFormInstance().get(); }

void ConnectMapForm() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       MapFormInstance() = std::make_unique<TVex_MapForm>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(MapFormInstance().get());
                     },
                     [](Tqe_StageCtrl&) {
                       if (!MapFormInstance()) return;
                       // Taken out of the manager before the reset, because the manager was given
                       // only a raw pointer and this file owns the window.
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(MapFormInstance().get());
                       MapFormInstance().reset();
                     }});
}

}  // namespace xv
