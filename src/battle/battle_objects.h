// The placed objects of the fortress battles (walls, gates, towers, traps and the core objects
// whose loss decides the battle): their set-up from the organisation hall, their footprints on
// the terrain, the marks the drawing and the attacks read, tower shots and traps.
#pragma once

#include <cstdint>
#include <vector>

namespace xv {

class TGU_Fight;
struct FieldObject;

// The kinds 5, 11, 13, 15 and kind 12 with battle numbers 9601..9603.
bool IsFortressBattle(const TGU_Fight& f);
bool IsCoreObjectKind(std::int32_t kind);
bool IsTowerKind(std::int32_t kind);
bool IsTrapKind(std::int32_t kind);
// The objects whose footprint holds the cell (the hall drawer's list).
std::vector<int> ListObjectsAt(int row, int col);

void SetUpBattleObjects(TGU_Fight& f);
std::uint8_t ObjectOcclusionDepth(const TGU_Fight& f, int index);
void MarkObjectsInReach(TGU_Fight& f, int row, int col);
void MarkObjectsInArea(TGU_Fight& f, int row, int col);
void ClearObjectAreaMarks(TGU_Fight& f);
bool AreaCoversFlagItem(const TGU_Fight& f, int row, int col);
void MarkObjectsUnderCursor(TGU_Fight& f);
void MarkObjectsNearCore(TGU_Fight& f);
void ApplyObjectDamage(TGU_Fight& f, int unit, std::int32_t hp);
void CheckUnitRetreat(TGU_Fight& f, int unit);
void TriggerTraps(TGU_Fight& f, int row, int col, std::uint8_t camp);
void TowersChooseShots(TGU_Fight& f);
int ChooseTowerTarget(TGU_Fight& f, int tower);
int FindObjectTarget(TGU_Fight& f, int unit, int& distance);
bool HasOwnObjectAt(const TGU_Fight& f, int row, int col, std::uint8_t camp);
bool IsObjectAnchorCell(const TGU_Fight& f, int index, int row, int col);
void NoteItemPlaced(TGU_Fight& f, int row, int col);
void NoteItemTaken(TGU_Fight& f, int row, int col);

// The battle messages' shared steps on the field objects of a hall siege:
// the object table taken from the hall's current floor (the battle's floor restored first on the
// hall maps): every object in use with 35 hit points and `tag`, the core objects bound to their
// guard; RangeError when the hall holds more than the table.
void TakeHallObjects(TGU_Fight& f, std::uint8_t tag);
// The footprint of a fallen object opened for walking (cells off the field are skipped).
void OpenObjectArea(TGU_Fight& f, int index);
// The hall's damaged picture of a defence by its hit points (the record's own state unchanged).
void ShowObjectDamage(const TGU_Fight& f, int index);
// The object slot of an id, (id mod 200,000,000) div 100,000, and a structure's slot (0..255);
// RangeError beyond the table (the message ends there).
int FieldObjectSlotOf(std::int32_t id);
int StructureSlotOf(std::int32_t id);
// Fighters may walk where a structure stood: its cells get step cost 1.
void OpenStructureFootprint(TGU_Fight& f, int slot);
// The kinds whose destruction lowers SacredCount.
bool IsSacredObjectKind(std::int32_t kind);
// State 2, the area opened and the hall object told.
void DestroyFieldObject(TGU_Fight& f, int index);

}  // namespace xv
