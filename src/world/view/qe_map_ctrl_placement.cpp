// The map view's placement searches: the placement grid around a point, ring searches for the
// nearest free cell, nudges off blocked cells, and the short-range reachability tests of halls
// and homes.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// Looks for free cells near a point, and for short ways between two points, by separate means. The
// placement searches share one grid, PlaceGrid with its corner in GridX and GridY: a build marks
// blocked and taken cells, a ring search walks outwards through it, and a hit is turned back into
// map coordinates. ClaimFreeSpot reads the grid as the last build left it, so a build has to come
// first, while FindFreeSpot builds its own. The reachability tests leave that grid alone and flood
// a small CellWindow made for the call; the nudges ask the map directly.
constexpr std::uint8_t kPlaceTileMap = 0;
constexpr std::uint8_t kPlacePicture = 1;
constexpr std::int32_t kTileCell = 16;
constexpr std::int32_t kPictureCell = 20;
constexpr std::int32_t kGridMiddle = 50;
// Limits the cells one FindRingCell call may test. Ring r has 8 * r cells, so only rings beyond 50
// can exceed it.
constexpr std::int32_t kMostRingCandidates = 400;
// The ring search accepts a cell of 0 or more, so every mark that refuses a cell has to be
// negative.
constexpr std::int16_t kPlaceBlocked = -1;
constexpr std::int16_t kPlaceTaken = -2;
constexpr std::int16_t kPlaceGivenOut = -3;

using CellStep = std::pair<std::int8_t, std::int8_t>;

// Nearest first: the four sides, the corners, then the rings two and three cells out.
constexpr std::array<CellStep, 28> kNudge16Offsets = {{
    {1, 0},  {0, -1}, {-1, 0}, {0, 1},  {1, 1},   {1, -1},  {-1, 1},  {-1, -1}, {2, 0},  {0, -2},
    {-2, 0}, {0, 2},  {2, 1},  {2, -1}, {1, -2},  {-1, -2}, {-2, -1}, {-2, 1},  {-1, 2}, {1, 2},
    {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},  {0, -3},  {-3, 0},  {0, 3},
}};
constexpr std::array<CellStep, 8> kNudgeNeighbours = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
// The floods' neighbour order: clockwise from above.
constexpr std::array<CellStep, 8> kFloodSteps = {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr std::int32_t kReachWindow = 28;
constexpr std::int32_t kNearWindow = 6;
constexpr std::int32_t kNearSteps = 6;
constexpr std::int32_t kZoneReach = 5;

std::uint8_t PlacementKind() {
  const auto& kind = MapViewLinkSet().sceneKind;
  return kind ? kind() : kPlaceTileMap;
}

// Without a link every cell counts as blocked, and IsReachable then grants only the way from a
// cell to itself.
bool FloorCellBlocked(std::int32_t u, std::int32_t v) {
  const auto& blocked = MapViewLinkSet().floorCellBlocked;
  return !blocked || blocked(u, v);
}

std::pair<std::int32_t, std::int32_t> FloorCellOf(std::int32_t x, std::int32_t y) {
  const auto& cell = MapViewLinkSet().floorCellOf;
  return cell ? cell(x, y) : std::pair<std::int32_t, std::int32_t>{x, y};
}

// A small square window of cells, row-major, for the hall and home floods.
class CellWindow {
 public:
  // Free cells start at 0 and blocked ones at -1, which leaves other values for the floods' marks.
  // Cells are numbered from the window's corner: with left 30, floor cell 34 is u = 4.
  CellWindow(std::int32_t side, std::int32_t left, std::int32_t top)
      : side_(side), left_(left), top_(top), cells_(static_cast<std::size_t>(side * side), 0) {
    for (std::int32_t v = 0; v < side; ++v)
      for (std::int32_t u = 0; u < side; ++u)
        if (FloorCellBlocked(left + u, top + v)) At(u, v) = kPlaceBlocked;
  }
  bool Inside(std::int32_t u, std::int32_t v) const { return u >= 0 && v >= 0 && u < side_ && v < side_; }
  // Makes no range check; a u past the side would land in the next row, so Inside has to be asked
  // first for a cell that may lie outside.
  std::int32_t& At(std::int32_t u, std::int32_t v) { return cells_[static_cast<std::size_t>(v * side_ + u)]; }
  std::int32_t Side() const { return side_; }
  std::int32_t Left() const { return left_; }
  std::int32_t Top() const { return top_; }

 private:
  std::int32_t side_, left_, top_;
  std::vector<std::int32_t> cells_;
};

// One step of a flood: the free neighbours of the frontier take `mark`; true when a neighbour
// holds `goal`. The new frontier replaces the old.
bool GrowFlood(CellWindow& w, std::vector<std::pair<std::int32_t, std::int32_t>>& frontier, std::int32_t mark,
               std::int32_t goal) {
  // Gathered apart, because adding to the frontier would invalidate the loop running over it.
  std::vector<std::pair<std::int32_t, std::int32_t>> next;
  for (const auto& [u, v] : frontier)
    for (const auto& [du, dv] : kFloodSteps) {
      // A diagonal step does not look at the two cells beside it, so a flood passes between
      // blocked cells that touch only at a corner.
      const std::int32_t nu = u + du, nv = v + dv;
      if (!w.Inside(nu, nv)) continue;
      std::int32_t& cell = w.At(nu, nv);
      // Has to come before the test for 0: the goal is itself a marked cell and would otherwise be
      // skipped as occupied.
      if (cell == goal) return true;
      if (cell != 0) continue;
      cell = mark;
      next.emplace_back(nu, nv);
    }
  frontier = std::move(next);
  return false;
}

}  // namespace

// A result of 0 means the scene has no placement cells; callers test for it before dividing.
std::int32_t Tqe_MapCtrl::PlacementCell() const {
  switch (PlacementKind()) {
    case kPlaceTileMap: return kTileCell;
    case kPlacePicture: return kPictureCell;
    default: return 0;
  }
}

// The corner is given in cells, not points, and may be negative. The grid is stored column by
// column, lx * kPlaceGridSide + ly. A scene of neither known kind is measured in 16-point cells
// and gets only the marks of the other men.
void Tqe_MapCtrl::BuildPlacementGrid(std::int32_t cornerX, std::int32_t cornerY) {
  std::fill(PlaceGrid.begin(), PlaceGrid.end(), 0);
  GridX = cornerX;
  GridY = cornerY;
  const std::uint8_t kind = PlacementKind();
  const std::int32_t c = kind == kPlacePicture ? kPictureCell : kTileCell;
  const MapViewLinks& links = MapViewLinkSet();
  if (links.otherMenOnOwnMap) {
    for (const auto& [x, y] : links.otherMenOnOwnMap()) {
      const std::int32_t lx = x / c - GridX, ly = y / c - GridY;
      // The signs of x and y are tested as well because division rounds towards zero: x = -5 gives
      // cell 0, which could fall inside the grid.
      if (x >= 0 && y >= 0 && lx >= 0 && ly >= 0 && lx < kPlaceGridSide && ly < kPlaceGridSide)
        PlaceGrid[static_cast<std::size_t>(lx * kPlaceGridSide + ly)] = kPlaceTaken;
    }
  }
  const TVex_Draw* tiles = kind == kPlaceTileMap ? TileMap() : nullptr;
  const TLF_SceneHandle* scene = kind == kPlacePicture ? SceneMap() : nullptr;
  if (!tiles && !scene) return;
  for (std::int32_t lx = 0; lx < kPlaceGridSide; ++lx)
    for (std::int32_t ly = 0; ly < kPlaceGridSide; ++ly) {
      // The argument orders differ: the tile map takes column then row, the scene row then column.
      const bool blocked =
          tiles ? tiles->IsBlocked16(GridX + lx, GridY + ly) : scene->IsBlockedCell(GridY + ly, GridX + lx);
      if (blocked) PlaceGrid[static_cast<std::size_t>(lx * kPlaceGridSide + ly)] = kPlaceBlocked;
    }
}

// Puts the own cell at the grid's middle: on a tile map x = 1608 is cell 100, so the corner is 50
// and the own cell is grid column 50.
void Tqe_MapCtrl::BuildPlacementGridAtOwn() {
  const auto& own = MapViewLinkSet().ownPosition;
  const auto [x, y] = own ? own() : std::pair<std::int32_t, std::int32_t>{0, 0};
  const std::int32_t c = PlacementKind() == kPlacePicture ? kPictureCell : kTileCell;
  BuildPlacementGrid(x / c - kGridMiddle, y / c - kGridMiddle);
}

// Walks ring r from the upper left: top row rightwards, left column down, bottom row leftwards,
// right column up. Each side covers 2 * r cells and leaves its last corner to another side, so no
// cell is tested twice. The hit is left in FoundX and FoundY as grid cells, valid only while
// FoundCount is 1.
void Tqe_MapCtrl::FindRingCell(std::int32_t x, std::int32_t y, std::int32_t r) {
  FoundCount = 0;
  if (r <= 0) return;
  std::int32_t kept = 0;
  // Returns true once the search is over (found, or the candidates used up).
  const auto probe = [&](std::int32_t cx, std::int32_t cy) {
    if (cx < 0 || cy < 0 || cx >= kPlaceGridSide || cy >= kPlaceGridSide) return false;
    // Ends the search with FoundCount still 0, which the caller sees as a ring without a free
    // cell. Cells outside the grid were passed over before and do not count.
    if (++kept > kMostRingCandidates) return true;
    if (PlaceCell(cx, cy) < 0) return false;
    FoundCount = 1;
    FoundX = cx;
    FoundY = cy;
    return true;
  };
  for (std::int32_t cx = x - r; cx <= x + r - 1; ++cx)
    if (probe(cx, y - r)) return;
  for (std::int32_t cy = y - r + 1; cy <= y + r; ++cy)
    if (probe(x - r, cy)) return;
  for (std::int32_t cx = x + r; cx >= x - r + 1; --cx)
    if (probe(cx, y + r)) return;
  for (std::int32_t cy = y + r - 1; cy >= y - r; --cy)
    if (probe(x + r, cy)) return;
}

// Keeps the point's offset within its cell. With 16-point cells, x = 1000, GridX = 12 and FoundX =
// 51 give 63 * 16 + 8 = 1016. The cell size has to be the one the grid was built with.
bool Tqe_MapCtrl::MoveIntoFoundCell(std::uint16_t& x, std::uint16_t& y, std::int32_t c) {
  if (FoundCount == 0) return false;
  x = static_cast<std::uint16_t>((FoundX + GridX) * c + x % c);
  y = static_cast<std::uint16_t>((FoundY + GridY) * c + y % c);
  return true;
}

// Starts at ring 1 without testing the point's own cell, so a hit always moves the point to
// another cell. The rebuild also wipes the marks ClaimFreeSpot has set.
bool Tqe_MapCtrl::FindFreeSpot(std::uint16_t& x, std::uint16_t& y, std::int32_t rings) {
  const std::int32_t c = PlacementCell();
  if (c == 0) return true;
  BuildPlacementGrid(x / c - kGridMiddle, y / c - kGridMiddle);
  for (std::int32_t r = 1; r <= rings; ++r) {
    FindRingCell(kGridMiddle, kGridMiddle, r);
    if (MoveIntoFoundCell(x, y, c)) return true;
  }
  return false;
}

bool Tqe_MapCtrl::FindFreeSpotNear(std::uint16_t& x, std::uint16_t& y, std::int32_t rings) {
  return FindFreeSpot(x, y, rings);
}

// Marks the cell it hands out, so that further calls on the same grid give different cells. The
// point's own cell is tried first and leaves the point unchanged. When no ring has a free cell the
// point also stays, and the result is still true.
bool Tqe_MapCtrl::ClaimFreeSpot(std::uint16_t& x, std::uint16_t& y, std::int32_t rings) {
  const std::int32_t c = PlacementCell();
  if (c == 0) return true;
  const std::int32_t lx = x / c - GridX, ly = y / c - GridY;
  const auto giveOut = [this](std::int32_t cx, std::int32_t cy) {
    PlaceGrid[static_cast<std::size_t>(cx * kPlaceGridSide + cy)] = kPlaceGivenOut;
  };
  if (lx >= 0 && ly >= 0 && lx < kPlaceGridSide && ly < kPlaceGridSide && PlaceCell(lx, ly) >= 0) {
    giveOut(lx, ly);
    return true;
  }
  for (std::int32_t r = 1; r <= rings; ++r) {
    FindRingCell(lx, ly, r);
    if (MoveIntoFoundCell(x, y, c)) {
      giveOut(FoundX, FoundY);
      return true;
    }
  }
  return true;
}

// Moves to the centre of the first free cell in the table's order: from x = 100, column 6, a step
// to the right gives 7 * 16 + 8 = 120. With all the listed cells blocked the point stays.
void Tqe_MapCtrl::NudgeOffBlocked16(std::int32_t& x, std::int32_t& y) const {
  const TVex_Draw* tiles = TileMap();
  if (tiles == nullptr) return;
  const std::int32_t col = x / kTileCell, row = y / kTileCell;
  if (!tiles->IsBlocked16(col, row)) return;
  for (const auto& [dc, dr] : kNudge16Offsets) {
    if (tiles->IsBlocked16(col + dc, row + dr)) continue;
    x = (col + dc) * kTileCell + kTileCell / 2;
    y = (row + dr) * kTileCell + kTileCell / 2;
    return;
  }
}

// Unlike the 16-point nudge, compares the free neighbours by the distance of their points from the
// exact position, across plus down; on a tie the earlier one in the table wins. With no free
// neighbour the point stays.
void Tqe_MapCtrl::NudgeOffBlockedCell(std::int32_t& x, std::int32_t& y) const {
  const MapViewLinks& links = MapViewLinkSet();
  if (!links.floorCellOf || !links.floorCellBlocked || !links.floorCellPoint) return;
  const auto [u, v] = links.floorCellOf(x, y);
  if (!links.floorCellBlocked(u, v)) return;
  std::int32_t best = 1000;
  std::pair<std::int32_t, std::int32_t> to{x, y};
  for (const auto& [du, dv] : kNudgeNeighbours) {
    if (links.floorCellBlocked(u + du, v + dv)) continue;
    const auto point = links.floorCellPoint(u + du, v + dv);
    const std::int32_t d = std::abs(point.first - x) + std::abs(point.second - y);
    if (d < best) {
      best = d;
      to = point;
    }
  }
  x = to.first;
  y = to.second;
}

// Floods from both ends in turn until one meets the other's mark. Only ways inside the window
// count, so a detour leading outside it is not found. Equal cells are reachable even when blocked,
// as that test comes first.
bool Tqe_MapCtrl::IsReachable(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const {
  if (x1 == x2 && y1 == y2) return true;
  if (FloorCellBlocked(x1, y1) || FloorCellBlocked(x2, y2)) return false;
  const std::int32_t du = std::abs(x1 - x2), dv = std::abs(y1 - y2);
  if (du > kReachWindow - 1 || dv > kReachWindow - 1) return false;
  // Centres the window on both cells: for columns 10 and 20 the margin is (28 - 10) / 2 = 9, so
  // the window starts at 1 and they become 9 and 19. At the greatest distance, 27, the margin is 0
  // and they just fit as 0 and 27.
  CellWindow w(kReachWindow, std::min(x1, x2) - (kReachWindow - du) / 2, std::min(y1, y2) - (kReachWindow - dv) / 2);
  w.At(x1 - w.Left(), y1 - w.Top()) = 1;
  w.At(x2 - w.Left(), y2 - w.Top()) = 2;
  std::vector<std::pair<std::int32_t, std::int32_t>> first{{x1 - w.Left(), y1 - w.Top()}};
  std::vector<std::pair<std::int32_t, std::int32_t>> second{{x2 - w.Left(), y2 - w.Top()}};
  for (;;) {
    if (GrowFlood(w, first, 1, 2)) return true;
    // An empty frontier means this side's area is closed off.
    if (first.empty()) return false;
    if (GrowFlood(w, second, 2, 1)) return true;
    if (second.empty()) return false;
  }
}

bool Tqe_MapCtrl::PointsReachable(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const {
  const auto [u1, v1] = FloorCellOf(x1, y1);
  const auto [u2, v2] = FloorCellOf(x2, y2);
  return IsReachable(u1, v1, u2, v2);
}

// The limit of five cells applies to the two ends only; the way between them may use the whole
// window of IsReachable.
bool Tqe_MapCtrl::ZoneReachable(std::int32_t x, std::int32_t y, std::int32_t refX, std::int32_t refY) const {
  const auto [tu, tv] = FloorCellOf(x, y);
  const auto [su, sv] = FloorCellOf(refX, refY);
  if (tu == su && tv == sv) return true;
  if (std::abs(tu - su) > kZoneReach || std::abs(tv - sv) > kZoneReach) return false;
  return IsReachable(su, sv, tu, tv);
}

std::pair<std::int32_t, std::int32_t> Tqe_MapCtrl::SnapToCell(std::int32_t x, std::int32_t y) const {
  const auto& point = MapViewLinkSet().floorCellPoint;
  if (!point) return {x, y};
  const auto [u, v] = FloorCellOf(x, y);
  return point(u, v);
}

bool Tqe_MapCtrl::FindReachableCell(std::uint16_t& x, std::uint16_t& y, std::int32_t sourceX,
                                    std::int32_t sourceY) const {
  const auto [tu, tv] = FloorCellOf(x, y);
  const auto [su, sv] = FloorCellOf(sourceX, sourceY);
  if (tu == su && tv == sv) return true;
  if (std::abs(tu - su) > kNearWindow - 1 || std::abs(tv - sv) > kNearWindow - 1) return false;
  CellWindow w(kNearWindow, std::min(tu, su), std::min(tv, sv));
  // Replaces a blocked mark too, so a blocked target counts as reached once the flood touches it.
  w.At(tu - w.Left(), tv - w.Top()) = kPlaceTaken;
  w.At(su - w.Left(), sv - w.Top()) = 1;
  std::vector<std::pair<std::int32_t, std::int32_t>> frontier{{su - w.Left(), sv - w.Top()}};
  for (std::int32_t step = 2; step < 2 + kNearSteps && !frontier.empty(); ++step)
    if (GrowFlood(w, frontier, step, kPlaceTaken)) return true;
  // Not reached: the reached cell nearest the target (the first in row order on ties).
  std::int32_t best = -1, bestU = 0, bestV = 0;
  for (std::int32_t v = 0; v < w.Side(); ++v)
    for (std::int32_t u = 0; u < w.Side(); ++u) {
      // The target's mark is negative and drops out here, while the source holds 1, so there is
      // always a cell to choose.
      if (w.At(u, v) <= 0) continue;
      const std::int32_t d = std::abs(w.Left() + u - tu) + std::abs(w.Top() + v - tv);
      if (best < 0 || d < best) {
        best = d;
        bestU = w.Left() + u;
        bestV = w.Top() + v;
      }
    }
  const std::int32_t du = bestU - tu, dv = bestV - tv;
  x = static_cast<std::uint16_t>(x + 48 * du + 16 * dv);
  y = static_cast<std::uint16_t>(y - 48 * du + 16 * dv);
  return true;
}

}  // namespace xv
