// The siege structures of battle kind 8 (objects of the battle map that stand on the grid, block
// their cells, belong to a camp and can be struck) and the siege engines of the siege maps.
#pragma once

#include <cstdint>
#include <vector>

namespace xv {

class TGU_Fight;

// A battle-map object as the structures' set-up reads it: its position in battle-view pixels, its
// type (the object's number) and its picture's size.
struct StructureObject {
  std::int32_t X = 0, Y = 0;
  std::int32_t Type = 0;
  std::int32_t Width = 0, Height = 0;
};

// The structure records from the battle map's objects: slot i for object i of a type 100..299,
// its anchor cell, kind, id and footprint (impassable cells).
void SetUpStructures(TGU_Fight& f, const std::vector<StructureObject>& objects);
// The same from the current scene's battle objects.
void SetUpStructuresFromScene(TGU_Fight& f);
// Records the footprint of `slot` (none for -1) and makes its cells impassable unless the
// structure is destroyed. Cells outside the grid are skipped.
void PlaceStructure(TGU_Fight& f, int slot, int row, int col, int height, int width);
// Battle kind 8 only: the cursor flags of every structure; the highest slot covering a cell (-1).
void UpdateStructureCursor(TGU_Fight& f);
int StructureAt(const TGU_Fight& f, int row, int col);

// Target and area marks of the structures covering a cell, and the area marks cleared.
void MarkTargetStructure(TGU_Fight& f, int row, int col);
void MarkAreaStructure(TGU_Fight& f, int row, int col);
void ClearAreaMarks(TGU_Fight& f);

// Puts the siege engine in side-2 slot `side2Index` on its fixed cell of the siege maps 990200
// and 990300 and makes that cell its home; other maps, other kinds and the engines past slot 8
// keep the cell they were given.
void PlaceSiegeEngine(TGU_Fight& f, int side2Index);
// A siege engine's next step in battle kind 8: it keeps its row and moves beside its target.
void SiegeEngineStep(TGU_Fight& f, int side2Index, int& cellY, int& cellX);

}  // namespace xv
