// The siege structures of battle kind 8 and their marks.
#pragma once

namespace xv {

class TGU_Fight;

// Target and area marks of the structures covering a cell, and the area marks cleared.
void MarkTargetStructure(TGU_Fight& f, int row, int col);
void MarkAreaStructure(TGU_Fight& f, int row, int col);
void ClearAreaMarks(TGU_Fight& f);

}  // namespace xv
