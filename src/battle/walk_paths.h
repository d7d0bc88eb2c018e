// Battle walks: the waypoints of a walk built from the move-cost field, the straight-line test,
// the per-frame walk step, and two small cell searches of the automatic fighting.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

// From cell 0 toward cell 1 along screen positions: false when a probed cell on the way costs
// more than 10 steps (the two end cells are never probed); the out cell is the last clear one.
bool IsLineClear(TGU_Fight& f, int row1, int col1, int row0, int col0, int, int& outRow, int& outCol);
// Code 0 starts the path of fighter (side, index) from the destination (row, col) back to its
// own cell (goalRow, goalCol); the caller filled the move-cost field from the fighter's cell.
void BuildWalkPath(TGU_Fight& f, std::uint8_t code, int row, int col, int goalRow, int goalCol, int side, int index);
// Every frame of a walk: the target spot of the current waypoint, and the turn at each one.
void AdvanceWalk(TGU_Fight& f, int side, int index);
// One step in the facing direction 0..7; off the field, the opposite step instead.
void StepInDirection(const TGU_Fight& f, std::uint8_t direction, int& row, int& col);
// The cheapest reachable cell near a side-2 unit whose neighbours are all open; (0, 0) none.
void FindOpenCellNear(const TGU_Fight& f, int unit, int& row, int& col);

}  // namespace xv
