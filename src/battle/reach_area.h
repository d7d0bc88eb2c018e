// Whether a fighter's prepared attack reaches a grid cell, and whether a cell lies in the
// attack's area around an aim cell. A fighter is named by its side (1 = Side1, 2 or 4 = Side2)
// and index; command codes above 100 count divided by 10 (170..179 as 17).
#pragma once

#include <cstdint>

#include "battle/grid_geometry.h"

namespace xv {

class TGU_Fight;

// 2 for a plain attack; the fighter's Reach for the reaching commands; 0 otherwise and for a
// side other than 1, 2 or 4.
std::uint8_t AttackReachOf(const TGU_Fight& f, int side, int command, int index);
// The fighter's Spread (sides 1 and 2 only) for the reaching commands; 0 otherwise.
std::uint8_t AttackSpreadOf(const TGU_Fight& f, int side, int command, int index);
// p = c ± (i, i) for some i in 1..n.
bool OnDiagonal(int n, Cell p, Cell c);
// p = c + (i, -i) or c + (-i, i) for some i in 1..(n div 2 + 1).
bool OnAntiDiagonal(int n, Cell p, Cell c);
// p, a and m on one row or column, p and m strictly beyond a in the same direction.
bool OnRayThrough(Cell p, Cell a, Cell m);
bool CellInReach(const TGU_Fight& f, Cell p, Cell attacker, int command, int side, int index);
// centre: the action's centre cell; aim: the clicked cell.
bool CellInArea(const TGU_Fight& f, Cell p, Cell centre, Cell aim, int command, int side, int index);

}  // namespace xv
