// Tqe_MapCtrl: the map view: the camera over the current map (its size, the origin that lands on
// the window's top-left corner, centring, following the own character, edge and arrow scrolling)
// and the frame's draw list kept sorted by depth (y, then x).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace xv {

class Tqe_MapCtrl;

// Which class draws a draw-list entry; a map piece has no object and its tag says which piece of
// the current renderer it is.
enum class DrawKind : std::uint8_t {
  MapPiece = 0,
  Man,
  Child,
  Npc,
  Hunter,
  EscortCart,
  Pet,
  Horse,
  GroundItem,
  Body,
  Boat,
  ItemNpc,
  Cart,
  WishLight,
  SkyLantern,
};

struct TDrawItem {
  std::int32_t X = 0;  // the secondary key
  std::int32_t Y = 0;  // the primary key
  const void* Obj = nullptr;
  std::int32_t Tag = 0;
  DrawKind Kind = DrawKind::MapPiece;
};

// What the map view needs from the world above it: the own character's walking direction for
// the camera, and the frame's drawing and overlay passes by scene kind. Unset hooks do nothing
// (a standing character).
struct MapViewLinks {
  std::function<int()> ownWalkDirection;
  // The drawing of the scene kinds whose renderers lie above the view (picture scene, hall,
  // home): collects and draws the frame's list.
  std::function<void(Tqe_MapCtrl& view)> drawFrame;
  std::function<void(Tqe_MapCtrl& view)> drawOverlays;
  // The scene controller's scene kind and map (unset: a tile map, map 0).
  std::function<std::uint8_t()> sceneKind;
  std::function<std::uint16_t()> mapId;
  // The managers' drawables of the frame into the list, in the tile map's order.
  std::function<void(Tqe_MapCtrl& view)> collectDrawables;
  // Draws one drawable of the list by its kind (`position` is its place in the list).
  std::function<void(Tqe_MapCtrl& view, const TDrawItem& item)> drawObject;
  // The own character's ride and ship views: each draws and answers true when it applies.
  std::function<bool(Tqe_MapCtrl& view)> drawRideScene;
  std::function<bool(Tqe_MapCtrl& view)> drawShipDeck;
  // The control bar's show-names state.
  std::function<bool()> showNames;
  // The sea-zone editor of scene kind 12: true when the editor closed and the frame stops;
  // otherwise draws its placed elements and editor layer after the map.
  std::function<bool()> closeSeaZoneEditor;
  std::function<void(Tqe_MapCtrl& view)> drawSeaZoneEditor;
  // Per character in the list: its timed mark (DrawTimedMarks).
  std::function<void(Tqe_MapCtrl& view, const TDrawItem& item)> drawTimedMark;
};
MapViewLinks& MapViewLinkSet();
void ResetMapViewLinks();

class Tqe_MapCtrl {
 public:
  static constexpr std::int32_t kMaxDrawItems = 2000;
  static constexpr std::int32_t kWindowWidth = 800;
  static constexpr std::int32_t kWindowHeight = 600;
  // Settings option: the camera follows at the window's margins; arrow and edge scrolling.
  static constexpr int kOptionFollowAtMargins = 89;

  // Stores the map size in pixels; the limits follow at the next CenterOn.
  void SetMapSize(std::int32_t width, std::int32_t height);
  // Recomputes the limits and centres the window on the map point, clamped; a map narrower
  // (lower) than the window is centred with a negative origin.
  void CenterOn(std::int32_t x, std::int32_t y);
  // One camera step a frame towards the own character at (x, y).
  void Follow(std::int32_t x, std::int32_t y);
  void SetFocus(std::int32_t x, std::int32_t y);
  // Inserts by (y, then x); among equal keys the new entry goes before the equal ones, except
  // that a run of equal keys at the head keeps its first entry first. A full list drops the
  // entry (logged once a frame).
  void AddDrawItem(const void* obj, DrawKind kind, std::int32_t tag, std::int32_t x, std::int32_t y);
  // The world of the frame: the list is emptied, then filled and drawn by the frame's pass.
  void Draw();
  void DrawOverlays();
  void DrawTimedMarks();
  // The views while the own character rides or is aboard its ship (hooks of the travel and sea
  // features); true when one applied.
  bool DrawRideScene();
  bool DrawShipDeck();
  // Fireworks step (none are built yet).
  void UpdateFireworks() {}

  const TDrawItem& DrawItem(std::int32_t i) const { return DrawItems[static_cast<std::size_t>(i)]; }

  std::int32_t MinOriginX = 0;
  std::int32_t MinOriginY = 0;
  std::int32_t OriginX = 0;
  std::int32_t OriginY = 0;
  std::int32_t MapWidth = 0;
  std::int32_t MapHeight = 0;
  std::int32_t MaxOriginX = 0;
  std::int32_t MaxOriginY = 0;
  std::int32_t DrawCount = 0;
  std::array<TDrawItem, kMaxDrawItems> DrawItems{};
  const void* LastGroundItem = nullptr;
  std::uint8_t ScrollRequest = 0;  // 0 none, 1 down, 2 right, 3 up, 4 left
  float FocusX = 0;
  float FocusY = 0;

 private:
  // Scene kinds 0 and 12: the tile map with the drawables sorted among its layer-1 objects.
  void DrawTileMapScene(bool withDrawables);

  std::uint32_t droppedLogTick_ = 0;
  bool droppedLogged_ = false;
};

// The world's map view: made by the world creation, none once freed.
Tqe_MapCtrl* MapView();
Tqe_MapCtrl& CreateMapView();
void DestroyMapView();

}  // namespace xv
