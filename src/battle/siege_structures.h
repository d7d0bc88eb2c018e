// The siege structures of battle kind 8 and their marks.
#pragma once

namespace xv {

class TGU_Fight;

// Target and area marks of the structures covering a cell, and the area marks cleared.
void MarkTargetStructure(TGU_Fight& f, int row, int col);
void MarkAreaStructure(TGU_Fight& f, int row, int col);
void ClearAreaMarks(TGU_Fight& f);

// Puts the siege engine in side-2 slot `side2Index` on its fixed cell of the siege maps 990200
// and 990300 and makes that cell its home; other maps, other kinds and the engines past slot 8
// keep the cell they were given.
void PlaceSiegeEngine(TGU_Fight& f, int side2Index);

}  // namespace xv
