/*
 * Keeps shared path finders in static slots, fills a finder's grid from the tile map or the
 * picture scene, and plans walks on it. A slot is null before its Create call and after its
 * Destroy call. FillWalkGrid must run before PlanGridWalk, which reads the grid's cells.
 * FollowPlanWithoutRoute then carries out the plans that need no route and leaves those with
 * corners to its caller.
 */
#include "world/characters/world_path_finders.h"

#include <array>
#include <memory>

#include "world/characters/qe_man.h"
#include "world/characters/scene_link.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

std::array<std::unique_ptr<Tqe_FindPath>, 6>& Finders() {
  static std::array<std::unique_ptr<Tqe_FindPath>, 6> finders;
  return finders;
}

std::array<std::unique_ptr<Tqe_FindDiamondPath>, 2>& DiamondFinders() {
  static std::array<std::unique_ptr<Tqe_FindDiamondPath>, 2> finders;
  return finders;
}

bool OnTileMaps(WorldPathFinder which) {
  return which == WorldPathFinder::ManPathTile || which == WorldPathFinder::ChildPathTile ||
         which == WorldPathFinder::NpcPathTile;
}

}  // namespace

Tqe_FindPath* PathFinder(WorldPathFinder which) { return Finders()[static_cast<std::size_t>(which)].get(); }

Tqe_FindDiamondPath* DiamondFinder(WorldDiamondFinder which) {
  return DiamondFinders()[static_cast<std::size_t>(which)].get();
}

// The finder is stored only once sized. Creating into a filled slot destroys the old finder, so
// pointers from PathFinder must not be kept across this call.
void CreatePathFinder(WorldPathFinder which) {
  auto finder = std::make_unique<Tqe_FindPath>();
  if (OnTileMaps(which)) {
    finder->SetSize(kTileFinderWidth, kTileFinderHeight);
    finder->SetCapacity(kTileFinderCapacity);
  } else {
    finder->SetSize(kSceneFinderWidth, kSceneFinderHeight);
    finder->SetCapacity(kSceneFinderCapacity);
  }
  Finders()[static_cast<std::size_t>(which)] = std::move(finder);
}

void CreateDiamondFinder(WorldDiamondFinder which) {
  auto finder = std::make_unique<Tqe_FindDiamondPath>();
  finder->SetSize(kDiamondFinderSize, kDiamondFinderSize);
  finder->SetCapacity(kDiamondFinderCapacity);
  DiamondFinders()[static_cast<std::size_t>(which)] = std::move(finder);
}

void DestroyPathFinder(WorldPathFinder which) { Finders()[static_cast<std::size_t>(which)].reset(); }

void DestroyDiamondFinder(WorldDiamondFinder which) { DiamondFinders()[static_cast<std::size_t>(which)].reset(); }

// Grid cell (j, i) stands for map cell (originCol + j, originRow + i): with originCol 100, j 5 is
// column 105. The scene link takes the row first, the tile map the column. Without a tile map
// every tile cell is blocked.
void FillWalkGrid(Tqe_FindPath& finder, bool tile, std::int32_t originCol, std::int32_t originRow, bool withObjects) {
  const TVex_Draw* tiles = TileMap();
  const SceneLink& scene = TheSceneLink();
  const auto& covers = TheCharacterHooks().placedObjectCovers;
  for (std::int32_t i = 0; i < finder.Height(); ++i) {
    for (std::int32_t j = 0; j < finder.Width(); ++j) {
      const std::int32_t col = originCol + j, row = originRow + i;
      const bool blocked = tile ? (!tiles || tiles->IsBlocked16(col, row) || (withObjects && covers && covers(col, row)))
                                : scene.IsBlockedCell(row, col);
      finder.SetCell(j, i, blocked ? Tqe_FindPath::kBlocked : std::int16_t{0});
    }
  }
}

// Both points are cells of the finder's grid, not of the map. The cheap straight line is tried
// first, and a search runs only for a free target inside the grid.
GridWalkPlan PlanGridWalk(Tqe_FindPath& finder, TGridPoint from, TGridPoint to) {
  finder.TraceLine(from.Col, from.Row, to.Col, to.Row);
  const std::int32_t lineCount = finder.Count();
  // Copied by value, so it stays usable after Find and MakeCorners have worked on the same finder.
  const TGridPoint lineEnd = lineCount > 0 ? finder.Points().back() : from;
  if (lineCount >= 2 && lineEnd == to) return {GridWalk::Straight, lineEnd};
  const bool inside = to.Col >= 0 && to.Row >= 0 && to.Col < finder.Width() && to.Row < finder.Height();
  if (!inside || finder.GetCell(to.Col, to.Row) == Tqe_FindPath::kBlocked || !finder.Find(from.Col, from.Row, to.Col, to.Row))
    return {lineCount < 2 ? GridWalk::NoWalk : GridWalk::LineEnd, lineEnd};
  finder.MakeCorners();
  if (finder.CornerCount() < 2) return {GridWalk::Straight, lineEnd};
  return {GridWalk::Corners, lineEnd};
}

// True means the plan is dealt with, even when that is no walk at all; false leaves the corners to
// the caller.
bool FollowPlanWithoutRoute(const GridWalkPlan& plan, std::int32_t x, std::int32_t y, std::int32_t cell,
                            std::int32_t originCol, std::int32_t originRow,
                            const std::function<void(std::int32_t, std::int32_t)>& walkTo) {
  switch (plan.kind) {
    case GridWalk::NoWalk:
      return true;
    case GridWalk::Straight:
      walkTo(x, y);
      return true;
    // The grid cell becomes the middle of its map cell: column 3 with origin 100 and cell 16 gives
    // 103 * 16 + 8 = 1656.
    case GridWalk::LineEnd:
      // Toward a point that cannot be reached: as far as the line goes free.
      walkTo((plan.lineEnd.Col + originCol) * cell + cell / 2, (plan.lineEnd.Row + originRow) * cell + cell / 2);
      return true;
    case GridWalk::Corners:
      break;
  }
  return false;
}

}  // namespace xv
