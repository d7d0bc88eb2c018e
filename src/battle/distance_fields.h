// The grid's cell types and the fields computed around one cell: the move cost (WalkSteps), the
// reach value (ReachSteps) and the plain step count, with the per-camp weight sums that make
// cells beside other camps costly; the camp battle's random obstacles; the deploy cells.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

// Type 0 does nothing and a start-area cell is never retyped; type 1 is rough ground (step
// cost 2), types 2..7 and 9 obstacles (99), others keep the step cost.
void SetCellType(TGU_Fight& f, std::uint8_t type, std::uint8_t variant, int row, int col);
// Battle kind 4: the obstacles of the camp battle's band, drawn from the shared random table
// so that every client places the same ones. Nothing with mode digit 3.
void PlaceCampObstacles(TGU_Fight& f);
// WeightSum of the cell's camp weights, ForeignWeight without the camp's own, added to WalkSteps.
void SumCampWeights(TGU_Fight& f, int row, int col, std::uint8_t camp);
bool IsDeployCell(const TGU_Fight& f, int row, int col);
// Mode 1 is the leap: radius the player's leap range, every reached cell costs 1. The centre
// keeps 99 (never move-marked); 99 and more is out of reach.
void FillMoveCost(TGU_Fight& f, int row, int col, std::uint8_t camp, std::uint8_t mode, std::uint8_t radius);
// Reach values stopped by walls; shape 3 doubles the radius; behind an own standing object 100.
void FillReach(TGU_Fight& f, int row, int col, std::uint8_t camp, std::uint8_t shape, std::uint8_t radius);
// Plain step counts (terrain and camps ignored); the middle two arguments are not used.
void FillStepReach(TGU_Fight& f, int row, int col, std::uint8_t, std::uint8_t, std::uint8_t radius);

}  // namespace xv
