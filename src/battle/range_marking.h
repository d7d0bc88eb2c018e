// The marks a battle command shows on the field while the player chooses it: the cells the
// player's fighter may walk or leap to, attack, or cover with an area around the cursor; and the
// cursor cell under the mouse.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

// Mode 0 picks the cursor cell; modes 1 (move), 2 (attack), 3 (all three), 4 (formation),
// 5 (area) and 8 (leap) refresh the window around side-1 fighter `fighter`.
void MarkCommandRange(TGU_Fight& f, std::uint8_t mode, int fighter);
void MarkMoveCell(TGU_Fight& f, int row, int col);
void MarkLeapCell(TGU_Fight& f, int row, int col);
void MarkAttackCell(TGU_Fight& f, int row, int col);
void MarkAreaCell(TGU_Fight& f, int row, int col);
// The attack and area marks of every cell 0..GridMax cleared.
void ClearAttackMarks(TGU_Fight& f);
// The capture sieges' picked cell, marked as one cell of the area: ZoneHit is raised when an
// area-marked cell holds the flag item (the capture zone's hit).
void MarkPickedCell(TGU_Fight& f, int row, int col);
// FormationTouched is set when the player's formation needs more cells than its camp holds.
void CountFormationCells(TGU_Fight& f);

}  // namespace xv
