// Field formations and their cells on the battle grid.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

// The formation of an art code (0 for any other code) and the cells its pattern needs.
int FormationNumber(std::int32_t artCode);
int FormationMembers(std::int32_t artCode);
// The formation cell effect of side-1 fighter `fighter` on the cell, and the recount of the
// formations' members after moves.
void UpdateFormationCell(TGU_Fight& f, int row, int col, int fighter);
void CountFormationMembers(TGU_Fight& f);

}  // namespace xv
