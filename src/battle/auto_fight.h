// The automatic fighting of the computer fighters this client runs: the decision of one fighter
// at rest (rest, strike, use an art, walk toward a target or wander), the flight of the captured
// horses, and the gates by battle kind.
#pragma once

namespace xv {

class TGU_Fight;

// Decides and acts for side-2 fighter `index`.
void AutoFightStep(TGU_Fight& f, int index);
// A fleeing side-2 fighter that reached its flight cell has fled.
void CheckFled(TGU_Fight& f, int index);
// Whether side-2 fighter `index` may act in this step (a random gate by battle kind).
bool MayActThisStep(const TGU_Fight& f, int index);
// The rest tests of the player's bound unit and of the other computer fighters, and the rest.
bool OwnUnitWantsRest(TGU_Fight& f, int index);
bool WantsRest(TGU_Fight& f, int index);
void RestFighter(TGU_Fight& f, int index);
// The target among the fighters (an AllFighters index, TargetMode 1 or 2) or among the
// structures (TargetMode 4); -1 none. `distance` is the best distance of the search.
int ChooseTarget(TGU_Fight& f, int index, int& distance);
int ChooseStructureTarget(TGU_Fight& f, int index, int& distance);
// Attacks target `target` (of the table TargetMode names) when in reach, else walks toward it.
void ActOnTarget(TGU_Fight& f, int index, int target, int distance);
// A move without a target.
void WanderStep(TGU_Fight& f, int index);
// A fleeing horse heads for its exit cell: `fleeing` set and the cell given.
void FleeStep(TGU_Fight& f, int index, bool& fleeing, int& cellY, int& cellX);

}  // namespace xv
