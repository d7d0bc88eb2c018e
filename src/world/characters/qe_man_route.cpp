// The own man's walks planned by the character table: ground clicks and follow orders by map
// kind, the straight line first, else a path whose turns become the legs of a route, and the next
// leg begun whenever the own man stands again.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "client/qe_stage.h"
#include "core/small_utils.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_path_finders.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// Turns a target point into walks of the own man: straight when the planner allows it, otherwise
// leg by leg. The click and follow entry points choose a planning window and hand it to PlanRoute,
// while zone and home maps plan on their own diamond grid. Both store the turns in RouteLegs and
// use RouteLeg as the position in the route, -1 meaning none, and NextRouteLeg carries on from
// there. Every step ends in WalkOwn or, at sea, in the sail branch of GoTo, which move the man
// locally and also send the request. RouteLeg is counted differently on the two kinds of map, so
// the planners and NextRouteLeg must be changed together.
constexpr std::int32_t kRouteTileCell = 16;
constexpr std::int32_t kRouteSceneCell = 20;
constexpr std::uint16_t kRouteRaceMap = 6457;
constexpr std::uint8_t kRouteSceneZone = 6;
constexpr std::uint8_t kRouteSceneHome = 8;
// The diamond maps' straight-line test steps this far along the longer axis.
constexpr std::int32_t kRouteLineStep = 6;
// The diamond window's origin lies this many cells above the view's top-left cell.
constexpr std::int32_t kRouteDiamondLift = 9;

bool FitsWord(std::int32_t v) { return v >= 0 && v <= 0xFFFF; }

// The free points of the line from (x1, y1) toward (x2, y2), every 6 pixels along the longer
// axis, until `visit` answers false; false when a point was refused.
template <typename Visit>
bool RouteLinePoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Visit visit) {
  return VisitLinePoints(x1, y1, x2, y2, kRouteLineStep, visit);
}

// The hall and home renderers as the map view's links give them.
struct FloorGrid {
  const MapViewLinks& links;
  bool Usable() const {
    // The four links are used unchecked by the methods below, so this must be asked before any of
    // them is called.
    return links.floorCellOf && links.floorCellBlocked && links.floorCellPoint && links.floorPointBlocked;
  }
  std::pair<std::int32_t, std::int32_t> CellOf(std::int32_t x, std::int32_t y) const { return links.floorCellOf(x, y); }
  std::pair<std::int32_t, std::int32_t> PointOf(std::int32_t u, std::int32_t v) const {
    return links.floorCellPoint(u, v);
  }
  bool PointBlocked(std::int32_t x, std::int32_t y) const { return links.floorPointBlocked(x, y); }
  // Every 6 pixels of the straight line free.
  bool StraightStepsClear(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const {
    return RouteLinePoints(x1, y1, x2, y2, [this](std::int32_t x, std::int32_t y) { return !PointBlocked(x, y); });
  }
};

}  // namespace

void Tqe_ManManager::WalkOwn(std::int32_t x, std::int32_t y, bool zone, bool ownWalk) {
  Tqe_Man* own = OwnMan;
  if (!own) return;
  const Tqe_GroupManager* groups = GroupManager();
  // The group moves only when the own man leads it and the caller did not ask for him alone; a
  // missing group table or group falls back to walking himself.
  Tqe_Group* group = !ownWalk && own->IsGroupLeader && groups ? groups->OwnGroupOf() : nullptr;
  if (!group)
    own->WalkFromHere(x, y);
  else if (zone)
    group->MoveGroupZone(x, y);
  else
    group->MoveGroup(x, y);
  // The request is sent whether the man or his group moved, but only for coordinates within 0 to
  // 65535; outside that the walk stays local.
  if (FitsWord(x) && FitsWord(y))
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->RequestWalk(x, y);
}

void Tqe_ManManager::GoTo(const RouteWindow& w, std::int32_t x, std::int32_t y) {
  if (!w.atSea) {
    WalkOwn(x, y, false, w.ownWalk);
    return;
  }
  if (!OwnMan) return;
  // At sea the group is never consulted and the target goes out through the sail hook, if one is
  // set.
  OwnMan->WalkFromSea(x, y);
  if (const auto& sail = TheCharacterHooks().sendSailTo) sail(x, y);
}

void Tqe_ManManager::PlanRoute(const RouteWindow& w, std::int32_t fromX, std::int32_t fromY, std::int32_t x,
                               std::int32_t y) {
  const bool tile = w.grid == RouteGrid::Tile;
  const std::int32_t cell = tile ? kRouteTileCell : kRouteSceneCell;
  Tqe_FindPath* finder = PathFinder(tile ? WorldPathFinder::ManPathTile : WorldPathFinder::ManPathScene);
  if (!finder) return;
  // The finder is shared, so its grid is filled afresh for this window before each search.
  FillWalkGrid(*finder, tile, w.originCol, w.originRow, w.withObjects);
  // Cells are counted from the window's corner: x = 995 with cell 16 is map column 62, which with
  // origin column 50 is window column 12. `centre` goes back the other way: (12 + 50) * 16 + 8 =
  // 1000.
  const TGridPoint from{fromX / cell - w.originCol, fromY / cell - w.originRow};
  const TGridPoint to{x / cell - w.originCol, y / cell - w.originRow};
  const auto centre = [&](TGridPoint p) {
    return std::pair<std::int32_t, std::int32_t>{(p.Col + w.originCol) * cell + cell / 2,
                                                 (p.Row + w.originRow) * cell + cell / 2};
  };
  const auto walkStraight = [&](std::int32_t tx, std::int32_t ty) {
    GoTo(w, tx, ty);
    // Ends any earlier route; its old legs may remain in RouteLegs, as they are not read while
    // RouteLeg is -1.
    RouteLeg = -1;
  };
  // True means the plan was settled without legs, so nothing of the route may be stored after it.
  if (FollowPlanWithoutRoute(PlanGridWalk(*finder, from, to), x, y, cell, w.originCol, w.originRow, walkStraight))
    return;
  RouteLegs.clear();
  for (const std::int32_t k : finder->Corners()) RouteLegs.push_back(centre(finder->Points()[static_cast<std::size_t>(k)]));
  RouteTargetX = x;
  RouteTargetY = y;
  RouteOriginX = w.originCol;
  RouteOriginY = w.originRow;
  RouteAtSea = w.atSea ? 1 : 0;
  // The walk begins with entry 1, so at least two corners are needed here. The legs are cell
  // centres; the exact target is kept apart and walked to after the last of them.
  RouteLeg = 1;
  GoTo(w, RouteLegs[1].first, RouteLegs[1].second);
}

void Tqe_ManManager::WalkToOnTileMap(std::int32_t x, std::int32_t y) {
  const Tqe_MapCtrl* view = MapView();
  if (!OwnMan || !view) return;
  const Tqe_Man& own = *OwnMan;
  if (own.MapId == kRouteRaceMap) {
    // On this map a click does nothing unless the hook is set and reports the race as running.
    const auto& running = TheCharacterHooks().ownRaceRunning;
    if (!running || !running()) return;
  }
  // Within one cell there is nothing to plan: the man walks straight to the point and a route
  // under way is dropped.
  if (own.GetX() / kRouteTileCell == x / kRouteTileCell && own.GetY() / kRouteTileCell == y / kRouteTileCell) {
    WalkOwn(x, y, false, false);
    RouteLeg = -1;
    return;
  }
  // The window starts at the view's top-left cell, and placed objects count as obstacles.
  PlanRoute({RouteGrid::Tile, view->OriginX / kRouteTileCell, view->OriginY / kRouteTileCell, true, false, false},
            own.GetX(), own.GetY(), x, y);
}

void Tqe_ManManager::WalkToOnScene(std::int32_t x, std::int32_t y) {
  const Tqe_MapCtrl* view = MapView();
  if (!OwnMan || !view) return;
  const Tqe_Man& own = *OwnMan;
  if (own.GetX() / kRouteSceneCell == x / kRouteSceneCell && own.GetY() / kRouteSceneCell == y / kRouteSceneCell) {
    WalkOwn(x, y, false, false);
    RouteLeg = -1;
    return;
  }
  PlanRoute({RouteGrid::Scene, view->OriginX / kRouteSceneCell, view->OriginY / kRouteSceneCell, false, false, false},
            own.GetX(), own.GetY(), x, y);
}

void Tqe_ManManager::SailTo(std::int32_t x, std::int32_t y) {
  const Tqe_MapCtrl* view = MapView();
  if (!OwnMan || !view) return;
  const Tqe_Man& own = *OwnMan;
  const RouteWindow w{RouteGrid::Scene, view->OriginX / kRouteSceneCell, view->OriginY / kRouteSceneCell, false, true,
                      false};
  // The ship's place is in SeaX and SeaY, not in the man's land position, so both this test and
  // the planning start from them.
  if (own.SeaX / kRouteSceneCell == x / kRouteSceneCell && own.SeaY / kRouteSceneCell == y / kRouteSceneCell) {
    GoTo(w, x, y);
    RouteLeg = -1;
    return;
  }
  PlanRoute(w, own.SeaX, own.SeaY, x, y);
}

namespace {

// The planning window of a follow order: laid around both cells, or none when they lie too far
// apart for one window (the man then walks straight).
struct FollowWindow {
  bool straight;
  std::int32_t originCol, originRow;
};

FollowWindow FollowWindowOf(std::int32_t ownCol, std::int32_t ownRow, std::int32_t col, std::int32_t row,
                            std::int32_t width, std::int32_t height) {
  const std::int32_t dx = std::abs(ownCol - col), dy = std::abs(ownRow - row);
  // A distance of width - 1 cells still fits, as both ends then lie on the window's edges. The
  // same cell also counts as straight.
  if (dx > width - 1 || dy > height - 1 || (dx == 0 && dy == 0)) return {true, 0, 0};
  // Splits the spare cells evenly on both sides. With width 45, columns 100 and 110 leave 35
  // spare, so the origin is 100 - 17 = 83 and the window covers 83 to 127, 17 cells beyond each
  // end.
  return {false, std::min(ownCol, col) - (width - dx) / 2, std::min(ownRow, row) - (height - dy) / 2};
}

}  // namespace

void Tqe_ManManager::RouteToOnTileMap(std::int32_t x, std::int32_t y) {
  if (!OwnMan) return;
  const Tqe_Man& own = *OwnMan;
  const FollowWindow f = FollowWindowOf(own.GetX() / kRouteTileCell, own.GetY() / kRouteTileCell, x / kRouteTileCell,
                                        y / kRouteTileCell, kTileFinderWidth, kTileFinderHeight);
  if (f.straight) {
    WalkOwn(x, y, false, true);
    RouteLeg = -1;
    return;
  }
  // The last flag makes the own man walk himself, so a follow order does not set his own group
  // moving.
  PlanRoute({RouteGrid::Tile, f.originCol, f.originRow, false, false, true}, own.GetX(), own.GetY(), x, y);
}

void Tqe_ManManager::RouteToOnScene(std::int32_t x, std::int32_t y) {
  if (!OwnMan) return;
  const Tqe_Man& own = *OwnMan;
  const FollowWindow f = FollowWindowOf(own.GetX() / kRouteSceneCell, own.GetY() / kRouteSceneCell,
                                        x / kRouteSceneCell, y / kRouteSceneCell, kSceneFinderWidth, kSceneFinderHeight);
  if (f.straight) {
    WalkOwn(x, y, false, true);
    RouteLeg = -1;
    return;
  }
  PlanRoute({RouteGrid::Scene, f.originCol, f.originRow, false, false, true}, own.GetX(), own.GetY(), x, y);
}

void Tqe_ManManager::WalkToOnGridMap(std::int32_t x, std::int32_t y) {
  const FloorGrid map{MapViewLinkSet()};
  Tqe_FindDiamondPath* finder = DiamondFinder(WorldDiamondFinder::ManPathDiamond);
  const Tqe_MapCtrl* view = MapView();
  if (!OwnMan || !map.Usable() || !finder || !view) return;
  const std::int32_t ownX = OwnMan->GetX(), ownY = OwnMan->GetY();
  const auto [fromU, fromV] = map.CellOf(ownX, ownY);
  const auto [toU, toV] = map.CellOf(x, y);
  if (fromU == toU && fromV == toV) {
    WalkOwn(x, y, true, false);
    RouteLeg = -1;
    return;
  }
  const auto [cornerU, cornerV] = map.CellOf(view->OriginX, view->OriginY);
  // U runs along the finder's J and V along its I, so the pair is swapped at every crossing: with
  // ou = 10 and ov = 2, cell (12, 7) is I 5, J 2.
  const std::int32_t ou = cornerU, ov = cornerV - kRouteDiamondLift;
  finder->Reset();
  for (std::int32_t i = 0; i < finder->ICount(); ++i)
    for (std::int32_t j = 0; j < finder->JCount(); ++j)
      finder->SetBlocked(i, j, map.links.floorCellBlocked(ou + j, ov + i) ? 1 : 0);

  RouteLegs.clear();
  const auto add = [this, finder](std::int32_t px, std::int32_t py) {
    // Legs beyond the finder's capacity are left out.
    if (static_cast<std::int32_t>(RouteLegs.size()) < finder->Capacity()) RouteLegs.emplace_back(px, py);
  };
  if (finder->Find(fromV - ov, fromU - ou, toV - ov, toU - ou)) {
    // String pulling over the turning cells from the start's end: a corner is kept only where
    // the straight line from the last kept corner would cross a blocked point.
    std::int32_t cornerX = ownX, cornerY = ownY;
    // Starts as the centre of the own cell, which becomes the first leg if even the first corner
    // cannot be reached in a clear line from where he stands.
    auto [clearX, clearY] = map.PointOf(fromU, fromV);
    const auto corners = finder->Corners();
    // Index 0 is left out; the stretch to the exact clicked point is tested after the loop
    // instead.
    for (std::int32_t k = static_cast<std::int32_t>(corners.size()) - 1; k >= 1; --k) {
      const Tqe_FindDiamondPath::Cell c = corners[static_cast<std::size_t>(k)];
      const auto [px, py] = map.PointOf(c.J + ou, c.I + ov);
      // With corners A then B: if the line to A is clear, A is only remembered; if the line to B
      // is then blocked, A becomes a leg and the next lines are tested from A.
      if (!map.StraightStepsClear(cornerX, cornerY, px, py)) {
        add(clearX, clearY);
        cornerX = clearX;
        cornerY = clearY;
      }
      clearX = px;
      clearY = py;
    }
    if (!map.StraightStepsClear(cornerX, cornerY, x, y)) add(clearX, clearY);
    add(x, y);
  } else {
    // No path: as far along the straight line as it stays free.
    RouteLinePoints(ownX, ownY, x, y, [&](std::int32_t px, std::int32_t py) {
      if (map.PointBlocked(px, py)) return false;
      // Each free point replaces the one before, so one leg remains, the last free point, or none
      // when the first visited point is blocked.
      RouteLegs.assign(1, {px, py});
      return true;
    });
  }
  const auto waypoints = finder->Waypoints();
  // The finder's waypoints mirror the legs, cut to the shorter of the two lengths.
  for (std::size_t i = 0; i < RouteLegs.size() && i < waypoints.size(); ++i)
    waypoints[i] = {RouteLegs[i].first, RouteLegs[i].second};
  finder->SetWaypointCount(static_cast<std::int32_t>(std::min(RouteLegs.size(), waypoints.size())));
  // RouteLeg is not reset here, but with no legs left any old value is past the end, and
  // NextRouteLeg drops it on these maps.
  if (RouteLegs.empty()) return;
  WalkOwn(RouteLegs[0].first, RouteLegs[0].second, true, false);
  // Leg 0 is already being walked, so this names the next one to begin; a single leg leaves no
  // route.
  RouteLeg = RouteLegs.size() >= 2 ? 1 : -1;
}

// Call only while a route is under way: on zone and home maps RouteLeg is used as an index with no
// test for -1.
void Tqe_ManManager::NextRouteLeg() {
  const std::uint8_t kind = TheSceneLink().SceneKind();
  const auto size = static_cast<std::int32_t>(RouteLegs.size());
  if (kind == kRouteSceneZone || kind == kRouteSceneHome) {
    // Here RouteLeg is the leg still to begin, so it is read first and raised after. With 3 legs
    // it goes 1, 2, 3, and the call that finds 3 ends the route without a walk, the last leg being
    // the target itself.
    if (RouteLeg >= size) {
      RouteLeg = -1;
      return;
    }
    const auto [x, y] = RouteLegs[static_cast<std::size_t>(RouteLeg)];
    ++RouteLeg;
    WalkOwn(x, y, true, false);
    return;
  }
  // GoTo reads only the sea and own-walk flags, so the grid kind given here does not matter for
  // scene routes.
  const RouteWindow w{RouteGrid::Tile, RouteOriginX, RouteOriginY, false, RouteAtSea != 0, false};
  // Here RouteLeg is the leg just finished, so it is raised first. With 4 legs it goes from 1 to 2
  // and 3; at 4 the route ends with the walk to the exact target.
  ++RouteLeg;
  if (RouteLeg < size) {
    const auto [x, y] = RouteLegs[static_cast<std::size_t>(RouteLeg)];
    GoTo(w, x, y);
    return;
  }
  // Cleared before the final walk, so that reaching the target does not start another leg.
  RouteLeg = -1;
  GoTo(w, RouteTargetX, RouteTargetY);
}

bool Tqe_ManManager::IsObjectCell(std::int32_t column, std::int32_t row) const {
  const auto& covers = TheCharacterHooks().placedObjectCovers;
  // Without the hook no cell counts as covered.
  return covers && covers(column, row);
}

}  // namespace xv
