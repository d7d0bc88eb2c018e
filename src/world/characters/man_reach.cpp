/*
 * Works out which men the own character can walk to and which ones are listed as visible, and adds
 * the men aboard his cart or ship to the map view's draw list. The walk test turns both positions
 * into cells, copies a window of ground into a small grid and lets two searches take turns until
 * one touches the other's mark or runs out of cells. The scene kind reported by TheSceneLink
 * decides the cell size, the source of the ground and where the visible men are looked up. The two
 * draw-list methods do nothing without a map view or their hook.
 */
#include "world/characters/man_reach.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/errors.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/characters/scene_link.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// States of a grid cell during the search. Only a free cell can be claimed, and a side's mark
// serves both as its own visited flag and as what the opposite side looks for.
constexpr std::uint8_t kFree = 0;
constexpr std::uint8_t kOwnMark = 1;
constexpr std::uint8_t kOtherMark = 2;
constexpr std::uint8_t kBlocked = 255;
constexpr std::int32_t kReachTileCell = 16;
constexpr std::int32_t kReachSceneCell = 20;
constexpr int kCells = kReachColumns * kReachRows;

// North first, then clockwise.
constexpr std::array<ReachCell, 8> kSteps{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

using ReachGrid = std::array<std::uint8_t, kCells>;

// A frontier holds each cell at most once, so room for the whole window never overflows.
struct Frontier {
  std::array<ReachCell, kCells> cells;
  int count = 0;
};

// Exhausted means that one side claimed no new cell before touching the other, which settles the
// answer as no, whatever the other side could still reach.
enum class Grow { Met, Exhausted, Going };

// One side's frontier grows by a step; the new frontier takes the old one's place.
Grow Expand(ReachGrid& grid, Frontier*& frontier, Frontier*& nextFrontier, std::uint8_t mark, std::uint8_t opposite) {
  Frontier& next = *nextFrontier;
  next.count = 0;
  for (int i = 0; i < frontier->count; ++i) {
    const ReachCell c = frontier->cells[static_cast<std::size_t>(i)];
    // Diagonal steps do not look at the two cells beside them, so a path may pass between two
    // blocked cells that touch only at a corner.
    for (const ReachCell& step : kSteps) {
      const std::int32_t x = c.x + step.x, y = c.y + step.y;
      // A start cell may lie on the window's border, so its neighbours can fall outside the grid.
      if (x < 0 || y < 0 || x >= kReachColumns || y >= kReachRows) continue;
      std::uint8_t& cell = grid[static_cast<std::size_t>(y * kReachColumns + x)];
      // This test has to come before the next one: the opposite mark is not free either and would
      // be skipped like an obstacle.
      if (cell == opposite) return Grow::Met;
      if (cell != kFree) continue;
      // Marking at discovery rather than at expansion keeps a cell from being queued twice, which
      // the fixed array in Frontier relies on.
      cell = mark;
      next.cells[static_cast<std::size_t>(next.count++)] = {x, y};
    }
  }
  if (next.count == 0) return Grow::Exhausted;
  // Both parameters are references to the caller's pointers, so the swap takes effect there and no
  // cell array is copied.
  std::swap(frontier, nextFrontier);
  return Grow::Going;
}

std::int32_t CellSizeOf(std::uint8_t sceneKind) { return sceneKind == 0 ? kReachTileCell : kReachSceneCell; }

// Without a tile map all ground counts as blocked. The two sources take their arguments in
// opposite order: column first for the tile map, row first for the scene.
bool GroundBlocked(std::uint8_t sceneKind, std::int32_t column, std::int32_t row) {
  if (sceneKind == 0) {
    const TVex_Draw* tiles = TileMap();
    return tiles == nullptr || tiles->IsBlocked16(column, row);
  }
  return TheSceneLink().IsBlockedCell(row, column);
}

bool ManInRect(const Tqe_Man& man, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return man.GetX() >= left && man.GetX() < right && man.GetY() >= top && man.GetY() < bottom;
}

}  // namespace

bool MeetInReachWindow(ReachCell own, ReachCell other, bool shift,
                       const std::function<bool(std::int32_t column, std::int32_t row)>& blocked) {
  if (own.x == other.x && own.y == other.y) return true;
  const std::int32_t dx = std::abs(own.x - other.x), dy = std::abs(own.y - other.y);
  if (dx > kReachMaxDx || dy > kReachMaxDy) return false;
  // Shares the spare cells between both sides of the pair. Columns 100 and 110 give dx 10 and (43
  // - 10) / 2 = 16, so ox is 84 and the local columns are 16 and 26; with the shift they are 17
  // and 27. At dx 43 nothing is spare and one man lands on the border, at column 0 without the
  // shift or 44 with it.
  const std::int32_t ox = std::min(own.x, other.x) - (kReachMaxDx - dx) / 2 - (shift ? 1 : 0);
  const std::int32_t oy = std::min(own.y, other.y) - (kReachMaxDy - dy) / 2 - (shift ? 1 : 0);
  const ReachCell ownLocal{own.x - ox, own.y - oy}, otherLocal{other.x - ox, other.y - oy};
  ReachGrid grid;
  for (std::int32_t y = 0; y < kReachRows; ++y)
    for (std::int32_t x = 0; x < kReachColumns; ++x) {
      // The order of the tests matters: the border wins even over a man's cell, and a man's cell
      // wins over the ground, so a man standing on blocked ground can still start his search.
      std::uint8_t value = kFree;
      if (x == 0 || y == 0 || x == kReachColumns - 1 || y == kReachRows - 1)
        value = kBlocked;
      else if (x == ownLocal.x && y == ownLocal.y)
        value = kOwnMark;
      else if (x == otherLocal.x && y == otherLocal.y)
        value = kOtherMark;
      else if (blocked(ox + x, oy + y))
        value = kBlocked;
      grid[static_cast<std::size_t>(y * kReachColumns + x)] = value;
    }
  // Two frontier pairs on the call's stack, each with room for the whole window.
  std::array<Frontier, 4> fronts;
  Frontier *ownFront = &fronts[0], *ownNext = &fronts[1], *otherFront = &fronts[2], *otherNext = &fronts[3];
  ownFront->cells[0] = ownLocal;
  ownFront->count = 1;
  otherFront->cells[0] = otherLocal;
  otherFront->count = 1;
  // A turn that returns Going has claimed at least one free cell, so the loop must end.
  for (;;) {
    const Grow a = Expand(grid, ownFront, ownNext, kOwnMark, kOtherMark);
    if (a != Grow::Going) return a == Grow::Met;
    const Grow b = Expand(grid, otherFront, otherNext, kOtherMark, kOwnMark);
    if (b != Grow::Going) return b == Grow::Met;
  }
}

bool Tqe_ManManager::CanWalkToMan(std::int32_t id) const {
  const Tqe_Man* man = ManAt(IndexOfId(id));
  return man != nullptr && CanWalkToManObject(man, false);
}

bool Tqe_ManManager::CanWalkToManObject(const Tqe_Man& man) const { return CanWalkToManObject(&man, true); }

bool Tqe_ManManager::CanWalkToManObject(const Tqe_Man* man, bool shift) const {
  // The man is dereferenced without a test, so callers must pass a real one; the id form above
  // checks first.
  if (OwnMan == nullptr || man->MapId != OwnMan->MapId) return false;
  const std::uint8_t kind = TheSceneLink().SceneKind();
  // These kinds hand plain positions, not cells, to a hook; while none is set the answer is no.
  if (kind == 6 || kind == 8) {
    const auto& grid = TheCharacterHooks().gridWalkBetween;
    return grid && grid(OwnMan->GetX(), OwnMan->GetY(), man->GetX(), man->GetY());
  }
  // Battle scenes and the kinds the scene controller does not use answer no.
  if (kind != 0 && kind != 1) return false;
  // The cell size must match the grid that GroundBlocked asks: x = 100 is column 6 for kind 0 (100
  // / 16) and column 5 for kind 1 (100 / 20).
  const std::int32_t size = CellSizeOf(kind);
  const ReachCell own{OwnMan->GetX() / size, OwnMan->GetY() / size};
  const ReachCell other{man->GetX() / size, man->GetY() / size};
  return MeetInReachWindow(own, other, shift,
                           [kind](std::int32_t column, std::int32_t row) { return GroundBlocked(kind, column, row); });
}

std::uint8_t Tqe_ManManager::CollectVisibleManIds(std::array<std::int32_t, 256>& ids) const {
  // Both limits stay below the 256 places of the array and within the 255 that the returned byte
  // can hold.
  constexpr int kAroundLimit = 250;
  constexpr int kDrawListLimit = 251;
  int count = 0;
  const std::uint8_t kind = TheSceneLink().SceneKind();
  const auto listed = [this](const Tqe_Man& man) { return &man != OwnMan && man.CartId == 0; };
  // These kinds search the man table around the own character. With him at x = 1000, men from 600
  // to 1399 are taken, as the right and lower edges are left out.
  if (kind == 2 || kind == 3 || kind == 5) {
    if (OwnMan == nullptr) return 0;
    const std::int32_t x = OwnMan->GetX(), y = OwnMan->GetY();
    for (int i = 0; i < men_.Top() && count < kAroundLimit; ++i) {
      const Tqe_Man* man = men_.At(i);
      if (man == nullptr || man->MapId != OwnMan->MapId || !listed(*man)) continue;
      if (ManInRect(*man, x - 400, y - 300, x + 400, y + 300)) ids[static_cast<std::size_t>(count++)] = man->Id;
    }
    return static_cast<std::uint8_t>(count);
  }
  const Tqe_MapCtrl* view = MapView();
  if (view == nullptr) return 0;
  // In the other kinds the result follows the draw list as it stands at the call, so it depends on
  // the view having filled that list.
  for (std::int32_t i = 0; i < view->DrawCount && count < kDrawListLimit; ++i) {
    const TDrawItem& item = view->DrawItem(i);
    if (item.Kind != DrawKind::Man || item.Obj == nullptr) continue;
    const auto* man = static_cast<const Tqe_Man*>(item.Obj);
    if (listed(*man)) ids[static_cast<std::size_t>(count++)] = man->Id;
  }
  return static_cast<std::uint8_t>(count);
}

void Tqe_ManManager::AddCartRidersToDrawList(std::int32_t ox, std::int32_t oy) {
  Tqe_MapCtrl* view = MapView();
  const auto& riders = TheCharacterHooks().ownCartRiders;
  if (view == nullptr || !riders) return;
  const auto cart = riders();
  if (!cart) return;
  constexpr std::int32_t kFixedCartLimit = 500;
  // Riders of a cart numbered up to 500 are tested against a fixed area at the screen's corner,
  // whatever the view origin; the others are tested relative to ox and oy.
  const bool fixedScreen = cart->first <= kFixedCartLimit;
  for (const std::int32_t id : cart->second) {
    if (id == 0) continue;
    Tqe_Man* man = ManAt(IndexOfId(id));
    if (man == nullptr) continue;
    const bool inside = fixedScreen ? ManInRect(*man, 0, 0, 800, 540) : ManInRect(*man, ox - 60, oy, ox + 860, oy + 660);
    // A hidden rider is passed over with his child.
    if (!inside || !man->Visible) continue;
    view->AddDrawItem(man, DrawKind::Man, 0, man->GetX(), man->GetY());
    if (TOds_ChildManager* children = ChildManager(); children != nullptr && man->HasChild) {
      try {
        // An error raised for one child is dropped, so the riders after this one are still added.
        children->AddCartChild(man->Id);
      } catch (const GameError&) {
      }
    }
  }
}

void Tqe_ManManager::AddShipCrewToDrawList(std::int32_t ox, std::int32_t oy) {
  Tqe_MapCtrl* view = MapView();
  const auto& crew = TheCharacterHooks().ownShipCrew;
  if (view == nullptr || !crew) return;
  const auto places = crew();
  if (!places) return;
  for (const std::int32_t id : *places) {
    if (id == 0) continue;
    Tqe_Man* man = ManAt(IndexOfId(id));
    if (man == nullptr || !man->Visible) continue;
    // Crew are placed by their sea position, not by GetX and GetY. With ox 1000 and oy 500 the
    // window takes x from 940 to 1859 and y from 500 to 1159, so it has no margin at the top.
    if (man->SeaX < ox - 60 || man->SeaX >= ox + 860 || man->SeaY < oy || man->SeaY >= oy + 660) continue;
    view->AddDrawItem(man, DrawKind::Man, 0, man->SeaX, DrawDepth(*man, man->SeaY));
    if (TOds_ChildManager* children = ChildManager(); children != nullptr && man->HasChild) children->AddShipChild(man->Id);
  }
}

}  // namespace xv
