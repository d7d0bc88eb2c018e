// Tqe_MapCtrl: the map view: the camera over the current map (its size, the origin that lands on
// the window's top-left corner, centring, following the own character, edge and arrow scrolling)
// and the frame's draw list kept sorted by depth (y, then x).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/pixel_routines.h"
#include "world/view/ods_fire.h"
#include "world/scenemap/elm_handle.h"
#include "world/scenemap/lf_scene_handle.h"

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
  RiddleLantern,
  GushItem,
};

struct TDrawItem {
  std::int32_t X = 0;  // the secondary key
  std::int32_t Y = 0;  // the primary key
  const void* Obj = nullptr;
  std::int32_t Tag = 0;  // a vessel's (DrawKind::Boat) is its class: one of the BoatTag values
  DrawKind Kind = DrawKind::MapPiece;
};

// The classes of the vessels in the list.
enum BoatTag : std::int32_t { kPlayerShipTag = 0, kNpcShipTag = 1, kSeaZoneFacilityTag = 2 };

// What the map view needs from the world above it: the own character's walking direction for
// the camera, and the frame's drawing and overlay passes by scene kind. Unset hooks do nothing
// (a standing character).
// A piece of a floor renderer (hall) drawn among the drawables: its tag and sort keys.
struct FloorPiece {
  std::int32_t Tag = 0;
  std::int32_t X = 0, Y = 0;
};

struct MapViewLinks {
  std::function<int()> ownWalkDirection;
  // The drawing of the scene kinds whose renderers lie above the view (hall, home): collects
  // and draws the frame's list.
  std::function<void(Tqe_MapCtrl& view)> drawFrame;
  std::function<void(Tqe_MapCtrl& view)> drawOverlays;
  // The scene controller's scene kind and map (unset: a tile map, map 0).
  std::function<std::uint8_t()> sceneKind;
  std::function<std::uint16_t()> mapId;
  // The managers' drawables of the frame into the list, in the tile map's order.
  std::function<void(Tqe_MapCtrl& view)> collectDrawables;
  // Drawn over the ground before the drawables (the sky lanterns' shadows).
  std::function<void(Tqe_MapCtrl& view)> drawUnderDrawables;
  // Draws one drawable of the list by its kind (`position` is its place in the list).
  std::function<void(Tqe_MapCtrl& view, const TDrawItem& item)> drawObject;
  // The own character's ride and ship views: each draws and answers true when it applies.
  std::function<bool(Tqe_MapCtrl& view)> drawRideScene;
  std::function<bool(Tqe_MapCtrl& view)> drawShipDeck;
  // The control bar's show-names state.
  std::function<bool()> showNames;
  // The sea's effects of the tile map's frame (blasts, rain, the facilities' blasts): over the
  // drawables, under the map's upper layers.
  std::function<void(Tqe_MapCtrl& view)> drawSeaEffects;
  // The sea-zone editor of scene kind 12: true when the editor closed and the frame stops;
  // otherwise draws its placed elements and editor layer after the map.
  std::function<bool()> closeSeaZoneEditor;
  std::function<void(Tqe_MapCtrl& view)> drawSeaZoneEditor;
  // Per character in the list: its timed mark (DrawTimedMarks).
  std::function<void(Tqe_MapCtrl& view, const TDrawItem& item)> drawTimedMark;
  // The placement searches: the own man's position and the positions of the other men on his map.
  std::function<std::pair<std::int32_t, std::int32_t>()> ownPosition;
  std::function<std::vector<std::pair<std::int32_t, std::int32_t>>()> otherMenOnOwnMap;
  // The hall and home renderers' cells (scene kinds 6 and 8): a pixel point's cell, a cell's
  // blocking and its pixel point.
  std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t x, std::int32_t y)> floorCellOf;
  std::function<bool(std::int32_t u, std::int32_t v)> floorCellBlocked;
  std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t u, std::int32_t v)> floorCellPoint;
  // The renderers' walk mask at a pixel point (outside counts as blocked).
  std::function<bool(std::int32_t x, std::int32_t y)> floorPointBlocked;
  // The sky lanterns' overlay pictures, over the fireworks and under the cash-gift rain.
  std::function<void(Tqe_MapCtrl& view)> drawSkyLanternOverlay;
  // The running cash-gift throw ticked and drawn (after the fireworks).
  std::function<void(Tqe_MapCtrl& view)> drawCashGifts;
  // The wedding show's congratulation: a text firework after a burst of `rockets`, both at
  // screen points; nothing when every text-firework slot is flying.
  std::function<void(std::int32_t burstX, std::int32_t burstY, std::int32_t fireX, std::int32_t fireY,
                     std::string_view text, std::int32_t rockets)>
      launchWeddingText;
};
MapViewLinks& MapViewLinkSet();
void ResetMapViewLinks();

class Tqe_MapCtrl {
 public:
  Tqe_MapCtrl() { ResetWeddingShow(); }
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
  // The placement grid of 101 x 101 cells (16 pixels on tile maps, 20 on picture scenes) from
  // the corner cell: 0 free, -1 blocked ground, -2 another man of the own map, -3 given out.
  void BuildPlacementGrid(std::int32_t cornerX, std::int32_t cornerY);
  void BuildPlacementGridAtOwn();
  // The first cell of the ring of radius r around the grid cell (x, y) that is not negative:
  // FoundCount 1 and FoundX, FoundY (grid cells); FoundCount 0 when none.
  void FindRingCell(std::int32_t x, std::int32_t y, std::int32_t r);
  // The point moved into the nearest free cell within `rings` rings (its offset in the cell
  // kept); false and unchanged when none is free; true unchanged outside tile maps and picture
  // scenes. The point's own cell is not tested.
  bool FindFreeSpot(std::uint16_t& x, std::uint16_t& y, std::int32_t rings);
  bool FindFreeSpotNear(std::uint16_t& x, std::uint16_t& y, std::int32_t rings);
  // A cell of the grid built beforehand given out: the point's own when free, else the nearest
  // free one within `rings`; either is marked given out. Outside tile maps and picture scenes
  // the point stays.
  bool ClaimFreeSpot(std::uint16_t& x, std::uint16_t& y, std::int32_t rings);
  // A point on a blocked cell moved off it: tile maps to the centre of the nearest free 16-pixel
  // cell of 28 tried; halls and homes to the nearest free neighbour cell's point. Unchanged when
  // its cell is free or no candidate is.
  void NudgeOffBlocked16(std::int32_t& x, std::int32_t& y) const;
  void NudgeOffBlockedCell(std::int32_t& x, std::int32_t& y) const;
  // Halls and homes: free cells join the two cells within a 28 x 28 window.
  bool IsReachable(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
  // The same for two map points, each taken to its cell first.
  bool PointsReachable(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
  // Halls and homes: the target moved to the cell nearest it that the source reaches within six
  // steps; false when the two lie more than 5 cells apart.
  bool FindReachableCell(std::uint16_t& x, std::uint16_t& y, std::int32_t sourceX, std::int32_t sourceY) const;
  // Halls and homes, map points: the point's cell is the reference's, or lies within 5 cells of
  // it and free cells join them.
  bool ZoneReachable(std::int32_t x, std::int32_t y, std::int32_t refX, std::int32_t refY) const;
  // Halls and homes: the reference point of the cell holding the map point.
  std::pair<std::int32_t, std::int32_t> SnapToCell(std::int32_t x, std::int32_t y) const;
  std::int16_t PlaceCell(std::int32_t x, std::int32_t y) const {
    return PlaceGrid[static_cast<std::size_t>(x * kPlaceGridSide + y)];
  }

  // The firework show: a firework of kind 1..5 in colour style 1..5 at a screen point takes the
  // first free of the 100 slots (none free, or a kind or style outside its range: nothing).
  // The slots age while the show runs (once a frame, from Follow), and a slot that reached 100
  // frees itself; the show ends when every slot is free. Each frame of a show below its 75th
  // step spawns one firework (the fixed, the random or the styled show) and counts a step every
  // 300 ms. Its sparks are drawn by the sprite particles of the windows' subsystem.
  static constexpr int kFireworkSlots = 100;
  static constexpr int kFireworkAgeLimit = 100;
  static constexpr int kShowSteps = 75;
  struct FireworkSlot {
    std::uint8_t Spread = 0;
    std::uint8_t Kind = 0;  // 0: free
    std::uint16_t Count = 0;
    std::vector<TOds_Fire> Particles;
  };
  void AddFirework(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t style);
  void UpdateFireworks();
  void StepFireworkShow();
  void SpawnShowFirework();
  void SpawnStyledFirework(std::int32_t style);
  void DrawFireworks() const;
  std::array<FireworkSlot, kFireworkSlots> Fireworks{};
  std::array<std::int16_t, kFireworkSlots> FireAge{};
  std::uint8_t ShowOn = 0;
  std::uint8_t ShowFirst = 0;
  std::int16_t ShowCount = 0;
  std::uint8_t ShowStyle = 0;  // 1..3: the styled show (the sky fireworks' kinds)
  std::uint32_t ShowTick = 0;
  // The wedding show over the view: set by the wedding message with its firework show.
  std::uint8_t WeddingOn = 0;
  // Set with it when either partner's man carries the companion 52016.
  std::uint8_t WeddingCompanionOn = 0;
  // The wedding show's banner pairs: 0..4 rise from the bottom corners, 5 sweeps across, 6..8
  // fan out from below. A is drawn with "qebd002", B with "qebd001".
  struct BannerPair {
    std::int32_t AX = 0, AY = 0, BX = 0, BY = 0;
  };
  static constexpr std::size_t kSweepPair = 5;
  static constexpr std::int32_t kBannerSide = 36;
  // Each frame: while WeddingOn is 0 the phases clear and the banners go back to their start;
  // while it is 1 the show is drawn and moved.
  void StepWeddingShow();
  void ResetWeddingShow();
  void DrawWeddingShow();
  void LaunchWeddingText();
  std::array<BannerPair, 9> Banners{};
  std::uint8_t Phase2 = 0;
  std::uint8_t Phase3 = 0;
  std::uint8_t BannerFrame = 0;
  PixelRect BannerRect{0, 0, kBannerSide, kBannerSide};
  TLFTime BannerTimer;
  // The show's random draws (0 .. bound-1); tests set a fixed one.
  std::function<int(int bound)> ShowRandom;

  const TDrawItem& DrawItem(std::int32_t i) const { return DrawItems[static_cast<std::size_t>(i)]; }

  static constexpr std::int32_t kPlaceGridSide = 101;

  std::int32_t MinOriginX = 0;
  std::int32_t MinOriginY = 0;
  std::int32_t FoundX = 0;
  std::int32_t FoundY = 0;
  std::int32_t FoundCount = 0;
  std::int32_t GridX = 0;
  std::int32_t GridY = 0;
  std::vector<std::int16_t> PlaceGrid = std::vector<std::int16_t>(kPlaceGridSide * kPlaceGridSide, 0);  // x-major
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
  // Scene kind 1: the picture scene's ground and elements with the drawables among its objects.
  void DrawPictureScene();

 public:
  using FloorPieceCollector = std::function<std::vector<FloorPiece>(Tqe_MapCtrl& view)>;
  using FloorPieceDrawer = std::function<void(Tqe_MapCtrl& view, std::int32_t tag)>;
  // The picture scene with a floor renderer's pieces sorted among the drawables.
  void DrawFloorScene(const FloorPieceCollector& collect, const FloorPieceDrawer& draw);

 private:
  // The list's drawables of one kind once more, in list order, when `when` holds.
  void DrawAgain(bool when, DrawKind kind);
  // Cell size of the placement searches by scene kind: 16, 20, or 0 outside tile maps and
  // picture scenes.
  std::int32_t PlacementCell() const;
  bool MoveIntoFoundCell(std::uint16_t& x, std::uint16_t& y, std::int32_t c);

  std::vector<TPTarray> sceneVisible_;  // kept across frames: the scene grows it only
  std::uint32_t droppedLogTick_ = 0;
  bool droppedLogged_ = false;
};

// The world's map view: made by the world creation, none once freed.
Tqe_MapCtrl* MapView();
Tqe_MapCtrl& CreateMapView();
void DestroyMapView();

}  // namespace xv
