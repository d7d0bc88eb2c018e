// The fixed special cells of particular battle maps that their map files do not carry: extra
// obstacles, cells computer-controlled units or the player may not enter, and the cells drawn
// with an exit, teleport or escape marker. Each test answers for one cell (row, column) by the
// battle kind and number, or on the battleground by the own character's map.
#pragma once

#include <cstdint>
#include <span>

namespace xv {

class TGU_Fight;

// One row range and column range of listed cells, both inclusive.
struct CellSpan {
  std::uint8_t rowFirst, rowLast, colFirst, colLast;
  constexpr bool Holds(int row, int col) const { return row >= rowFirst && row <= rowLast && col >= colFirst && col <= colLast; }
};

// A listed (row, column) pair.
struct CellPair {
  std::uint8_t row, col;
};

// The battle-mode controller's gate slots 85..88 and their gate kinds.
inline constexpr int kFirstGateSlot = 85;
inline constexpr int kGateSlots = 4;
inline constexpr std::int32_t kFirstGateKind = 60329;

// The listed cells of the battle get step cost 99 (kinds 13, 14 and 20).
void BlockFixedObstacles(TGU_Fight& f);
bool IsGuardedCell(const TGU_Fight& f, int row, int col);
bool IsBarredCellA(const TGU_Fight& f, int row, int col);
bool IsBarredCellB(const TGU_Fight& f, int row, int col);
bool IsBarredCellC(const TGU_Fight& f, int row, int col);
bool IsBarredCellD(const TGU_Fight& f, int row, int col);
bool IsPlayerBarredCell(const TGU_Fight& f, int row, int col);
bool IsExitMarkCell(const TGU_Fight& f, int row, int col);
bool IsTeleportCellA(const TGU_Fight& f, int row, int col);
bool IsTeleportCellB(const TGU_Fight& f, int row, int col);
bool IsTeleportCellC(const TGU_Fight& f, int row, int col);
// Mode 1 teleport, mode 2 escape cells of kinds 28 and 29; false without a battle state.
bool IsTeleportOrEscapeCell(int row, int col, std::uint8_t kind, int mode);
bool IsListedCell(int row, int col, std::span<const CellPair> pairs);
// The gate of slot 85..88 stands: its side-2 unit lives and is that slot's gate kind.
bool GateStands(const TGU_Fight& f, int slot);

}  // namespace xv
