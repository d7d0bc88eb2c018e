#include "battle/siege_structures.h"

#include "battle/gu_fight.h"

namespace xv {

// The structures' footprints and their mark bytes come with the siege battles.
void MarkTargetStructure(TGU_Fight& /*f*/, int /*row*/, int /*col*/) {}

void MarkAreaStructure(TGU_Fight& /*f*/, int /*row*/, int /*col*/) {}

void ClearAreaMarks(TGU_Fight& /*f*/) {}

}  // namespace xv
