// The automatic fighting of the computer fighters this client runs: the decision of one fighter
// at rest, and the flight check before it.
#pragma once

namespace xv {

class TGU_Fight;

// Decides and acts for side-2 fighter `index` (a fighter with nothing to decide keeps still).
void AutoFightStep(TGU_Fight& f, int index);
// A fleeing side-2 fighter that reached its flight cell has fled.
void CheckFled(TGU_Fight& f, int index);
// Whether side-2 fighter `index` may act in this step.
bool MayActThisStep(const TGU_Fight& f, int index);

}  // namespace xv
