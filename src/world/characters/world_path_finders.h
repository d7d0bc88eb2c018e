// The world's eight path finders: the characters', the children's and the NPCs' finders on tile
// maps (51 x 39 cells), picture scenes (41 x 31) and the diamond grids of zones and homes
// (28 x 28). Made by the scene's world creation, freed with the world; none in between.
#pragma once

#include <cstdint>
#include <functional>

#include "core/qe_find_diamond_path.h"
#include "core/qe_find_path.h"

namespace xv {

enum class WorldPathFinder : std::uint8_t {
  ManPathTile,
  ChildPathTile,
  ManPathScene,
  ChildPathScene,
  NpcPathTile,
  NpcPathScene,
};
enum class WorldDiamondFinder : std::uint8_t { ManPathDiamond, ChildPathDiamond };

// Grid sizes and route capacities of the finders.
inline constexpr std::int32_t kTileFinderWidth = 51;
inline constexpr std::int32_t kTileFinderHeight = 39;
inline constexpr std::int32_t kTileFinderCapacity = 360;
inline constexpr std::int32_t kSceneFinderWidth = 41;
inline constexpr std::int32_t kSceneFinderHeight = 31;
inline constexpr std::int32_t kSceneFinderCapacity = 288;
inline constexpr std::int32_t kDiamondFinderSize = 28;
inline constexpr std::int32_t kDiamondFinderCapacity = 224;

Tqe_FindPath* PathFinder(WorldPathFinder which);
Tqe_FindDiamondPath* DiamondFinder(WorldDiamondFinder which);
// Made and sized for its grid; a second call makes it anew.
void CreatePathFinder(WorldPathFinder which);
void CreateDiamondFinder(WorldDiamondFinder which);
void DestroyPathFinder(WorldPathFinder which);
void DestroyDiamondFinder(WorldDiamondFinder which);

// The finder's window of cells from (originCol, originRow) marked blocked or free: on tile maps
// the tile map's 16-pixel blocking (and, with `withObjects`, the placed objects' cells), on
// picture scenes the scene's 20-pixel cells.
void FillWalkGrid(Tqe_FindPath& finder, bool tile, std::int32_t originCol, std::int32_t originRow, bool withObjects);

// How a walk between two cells of a filled grid goes: straight when the line between them is
// free (or the path has no turns), toward the line's last free cell when the target cannot be
// reached (only when the line has two cells or more), else along the finder's corners.
enum class GridWalk { Straight, LineEnd, NoWalk, Corners };
struct GridWalkPlan {
  GridWalk kind = GridWalk::Straight;
  TGridPoint lineEnd{};
};
GridWalkPlan PlanGridWalk(Tqe_FindPath& finder, TGridPoint from, TGridPoint to);
// Walks a plan that needs no corners: nothing for NoWalk, `walkTo` the target (x, y) for
// Straight, `walkTo` the centre of the line's last free cell for LineEnd (cells of `cell` pixels
// counted from the grid's origin). False for Corners, which the caller follows along its route.
bool FollowPlanWithoutRoute(const GridWalkPlan& plan, std::int32_t x, std::int32_t y, std::int32_t cell,
                            std::int32_t originCol, std::int32_t originRow,
                            const std::function<void(std::int32_t, std::int32_t)>& walkTo);

}  // namespace xv
