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

// The slot of a field object's id (0..1500) and of a structure's id (0..255); any other slot
// raises RangeError (the message ends there).
int FieldObjectSlotOf(std::int32_t id);
int StructureSlotOf(std::int32_t id);
// Fighters may walk where the object or structure stood: its cells get step cost 1.
void OpenObjectArea(TGU_Fight& f, int index);
void OpenStructureFootprint(TGU_Fight& f, int slot);
// The damage pictures of the walls and gates by hit points (the hall object's picture state; the
// record's own State stays).
void ShowObjectDamage(TGU_Fight& f, int index);
// The kinds whose destruction lowers SacredCount.
bool IsSacredObjectKind(std::int32_t kind);
// State 2, the area opened and the hall object told.
void DestroyFieldObject(TGU_Fight& f, int index);

}  // namespace xv
