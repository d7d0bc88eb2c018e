/*
 * Fills the distance values of the battle grid's cells around a centre and prepares the terrain
 * costs they rest on. FillMoveCost writes WalkSteps, while FillReach and FillStepReach both write
 * ReachSteps, so a later call of either overwrites cells of the earlier one. All three go through
 * FieldRings, which works outward ring by ring. SetCellType and PlaceCampObstacles change
 * StepCost, so they have to run before a field that reads it is filled.
 */
#include "battle/distance_fields.h"

#include <algorithm>
#include <cstdlib>

#include "battle/battle_objects.h"
#include "battle/gu_fight.h"

namespace xv {
namespace {

constexpr int kFieldDefaultRadius = 13;
constexpr std::uint16_t kFieldUnreached = 99;
// Lies above kFieldUnreached, so the diagonal test in FillReach, which looks for values over 99,
// holds for it.
constexpr std::uint16_t kFieldBehindOwnObject = 100;
constexpr std::uint32_t kFieldWordMax = 65535;

bool FieldFortressKind(std::uint8_t kind) { return kind == 5 || kind == 11 || kind == 13 || kind == 15; }

// The square of the radius around the centre, clipped to 0..GridMax.
struct FieldSquare {
  int top, bottom, left, right;
  // All four edges belong to the square.
  bool Holds(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
};

FieldSquare SquareAround(const TGU_Fight& f, int row0, int col0, int radius) {
  // Near the edge the square is cut, not moved: row 3 with radius 13 starts at row 0 and still
  // ends at row 16 if the grid reaches that far.
  return {std::max(0, row0 - radius), std::min<int>(f.GridMax, row0 + radius), std::max(0, col0 - radius),
          std::min<int>(f.GridMax, col0 + radius)};
}

bool FieldOn(const TGU_Fight& f, int row, int col) {
  // The bounds are tested before Terrain is read, so a position outside the grid is simply not on
  // the field.
  return row >= 0 && col >= 0 && row < kTerrainSize && col < kTerrainSize && f.Terrain[row][col].OnField != 0;
}

// The cells at distance 1 of (row, col) that lie on the field inside the square, row-major.
template <typename Visit>
void ForFieldNeighbours(const TGU_Fight& f, const FieldSquare& sq, int row, int col, Visit visit) {
  // Up, left, right, down. The callers carry a running best from one neighbour to the next, so
  // this order is part of their result.
  static constexpr int kSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  for (const auto& step : kSteps) {
    const int r = row + step[0], c = col + step[1];
    if (sq.Holds(r, c) && FieldOn(f, r, c)) visit(r, c);
  }
}

// Phase 1 over the square (every cell, or only field cells, to 99) with `first` for the field
// cells at distance 1; then the rings 2..radius in row-major order, each field cell of the ring
// handed to `ring`.
template <typename First, typename Ring>
void FieldRings(TGU_Fight& f, int row0, int col0, int radius, std::uint16_t FightCell::*field, bool fieldOnly, First first,
                Ring ring) {
  const FieldSquare sq = SquareAround(f, row0, col0, radius);
  // Cells has a border of one row and column, so the cell at (r, c) is found at [r + 1][c + 1],
  // while Terrain uses r and c directly.
  for (int r = sq.top; r <= sq.bottom; ++r)
    for (int c = sq.left; c <= sq.right; ++c)
      if (!fieldOnly || FieldOn(f, r, c)) f.Cells[r + 1][c + 1].*field = kFieldUnreached;
  for (int r = sq.top; r <= sq.bottom; ++r)
    for (int c = sq.left; c <= sq.right; ++c)
      if (std::abs(r - row0) + std::abs(c - col0) == 1 && FieldOn(f, r, c)) first(r, c);
  // A neighbour of a ring k cell is in ring k - 1 or k + 1, and only the nearer ring has been
  // worked out by then. Values therefore spread outward in a single pass, and a way that first has
  // to lead back toward the centre or around an obstacle is not followed.
  for (int k = 2; k <= radius; ++k)
    for (int r = sq.top; r <= sq.bottom; ++r)
      for (int c = sq.left; c <= sq.right; ++c)
        if (std::abs(r - row0) + std::abs(c - col0) == k && FieldOn(f, r, c)) ring(sq, r, c, k);
}

// Keeps the low 16 bits, so a sum past 65535 wraps: 65537 becomes 1.
std::uint16_t FieldWord(std::uint32_t value) { return static_cast<std::uint16_t>(value & kFieldWordMax); }

}  // namespace

// Type 0 and blocked ground leave the cell as it is. Type 1 makes a step cost 2, types 2 to 7 and
// 9 make it impassable, and other types mark the cell without touching its cost.
void SetCellType(TGU_Fight& f, std::uint8_t type, std::uint8_t variant, int row, int col) {
  if (type == 0) return;
  TerrainCell& ground = f.Ground(row, col);
  if (ground.Blocked != 0) return;
  FightCell& cell = f.Cell(row, col);
  cell.AreaType[1] = type;
  cell.AreaType[0] = variant;
  if (type == 1) ground.StepCost = 2;
  if ((type >= 2 && type <= 7) || type == 9) ground.StepCost = kImpassableStep;
}

void PlaceCampObstacles(TGU_Fight& f) {
  if (f.BattleKind != 4 || f.ModeDigit == 3) return;
  // Decides whether the band of obstacles runs along rows or columns; across is the coordinate
  // tested for 19 to 29 and lane the one along the band.
  const bool rowsBand = f.SideDigit == 1;
  const auto random = [&](int index, int modulus) { return f.RandomByte(index, modulus); };
  for (int r = 2; r <= f.GridMax; ++r) {
    for (int c = 2; c <= f.GridMax; ++c) {
      const int across = rowsBand ? r : c;  // the coordinate that makes the band
      if (across < 19 || across > 29 || !FieldOn(f, r, c)) continue;
      const int lane = rowsBand ? c : r;
      const int other = rowsBand ? r : c;
      if (random(3 * r + c, 6) != 0) continue;
      if (lane != 19 && lane != 20 && lane != 21 && lane != 28) continue;
      // On row or column 28 only cells with (r + c) % 4 equal to 3 stay: (28, 19) sums to 47 and
      // is kept, (28, 20) sums to 48 and is not.
      if ((r == 28 || c == 28) && (r + c) % 4 != 3) continue;
      // The value picks the type: up to 8 gives type 1, 9 to 11 type 3, 12 and 13 type 9, and
      // higher ones type 2, the last two only on certain lanes.
      const int v = random(2 * r + c, 20) + 1;
      if (v <= 8) {
        SetCellType(f, 1, random(2 * r + c, 4), r, c);
      } else if (v <= 11) {
        SetCellType(f, 3, random(3 * r + c, 4), r, c);
      } else if (v <= 13) {
        if (lane == 20 || lane == 21 || lane == 27) SetCellType(f, 9, random(4 * r + c, 4), r, c);
      } else if (lane == 19 || lane == 20) {
        // With ModeDigit 2 this type is limited to lane 20 and even positions across the band.
        if (f.ModeDigit != 2 || (lane == 20 && other % 2 == 0)) SetCellType(f, 2, random(5 * r + c, 4), r, c);
      }
    }
  }
}

// Adds the foreign weight onto WalkSteps, so it must run once after each fresh write of that
// value; a second run would add it twice. With weights 3, 5 and 2 and camp 1, the sum is 10 and
// the foreign part 5, so WalkSteps of 4 becomes 9.
void SumCampWeights(TGU_Fight& f, int row, int col, std::uint8_t camp) {
  FightCell& cell = f.Cell(row, col);
  std::uint32_t sum = 0;
  for (int k = 0; k <= f.CampCount && k < kCampWeights; ++k) sum = std::min<std::uint32_t>(sum + f.CampWeight(row, col, k), kFieldWordMax);
  cell.WeightSum = static_cast<std::uint16_t>(sum);
  const std::uint32_t own = f.CampWeight(row, col, camp);
  // The comparison keeps the unsigned subtraction from wrapping when the own weight is larger than
  // the sum.
  cell.ForeignWeight = static_cast<std::uint16_t>(sum > own ? sum - own : 0);
  cell.WalkSteps = static_cast<std::uint16_t>(std::min<std::uint32_t>(kFieldWordMax, std::uint32_t{cell.WalkSteps} + cell.ForeignWeight));
}

bool IsDeployCell(const TGU_Fight& f, int row, int col) {
  const std::uint8_t kind = f.BattleKind;
  switch (kind) {
    case 1: case 3: case 6: case 7: case 8: case 10: case 12: case 14: case 29: case 31: case 32: return true;
    default: break;
  }
  if (kind >= 17 && kind <= 27) return true;
  if (kind == 4 && f.ModeDigit == 3) return true;
  if ((kind == 4 || kind == 9) && f.ModeDigit != 3) {
    // A SideDigit other than 0 or 1 gives -1, which matches neither line, so no cell qualifies.
    const int line = f.SideDigit == 0 ? col : f.SideDigit == 1 ? row : -1;
    return line == 17 || line == 31;
  }
  if (FieldFortressKind(kind)) return row == 20 || row == 93;
  return false;
}

void FillMoveCost(TGU_Fight& f, int row0, int col0, std::uint8_t camp, std::uint8_t mode, std::uint8_t radius) {
  const bool leap = mode == 1;
  // The radius argument counts only in the battleground kind. A leap uses the fighter's
  // LightnessRange, and the rest use 13.
  const int rad = leap ? f.Side1[0].LightnessRange : f.BattleKind == kBattlegroundKind ? radius : kFieldDefaultRadius;
  const auto costOf = [&](int r, int c, std::uint32_t best) {
    // A leap costs 1 for a cell at whatever distance, before foreign weights are added.
    return leap ? std::uint16_t{1} : FieldWord(f.Terrain[r][c].StepCost + best);
  };
  FieldRings(
      f, row0, col0, rad, &FightCell::WalkSteps, false,
      [&](int r, int c) {
        f.Cells[r + 1][c + 1].WalkSteps = costOf(r, c, 0);
        SumCampWeights(f, r, c, camp);
      },
      [&](const FieldSquare& sq, int r, int c, int) {
        std::uint32_t best = f.Cells[r + 1][c + 1].WalkSteps;
        ForFieldNeighbours(f, sq, r, c, [&](int nr, int nc) {
          const std::uint16_t n = f.Cells[nr + 1][nc + 1].WalkSteps;
          // The first neighbour is taken whatever its value, since best starts at 99; after that
          // only a smaller one counts. At step cost 1, neighbours of 99 and then 3 give 100 first
          // and 4 in the end, plus foreign weight.
          if (n >= best && best != kFieldUnreached) return;
          best = n;
          f.Cells[r + 1][c + 1].WalkSteps = costOf(r, c, best);
          SumCampWeights(f, r, c, camp);
        });
      });
}

void FillReach(TGU_Fight& f, int row0, int col0, std::uint8_t camp, std::uint8_t shape, std::uint8_t radius) {
  // Shape 3 doubles the radius, so 4 covers 8 rings.
  const int rad = shape == 3 ? 2 * radius : radius;
  const bool fortress = FieldFortressKind(f.BattleKind);
  f.Cell(row0, col0).ReachSteps = 1;
  FieldRings(
      f, row0, col0, rad, &FightCell::ReachSteps, true,
      [&](int r, int c) {
        f.Cells[r + 1][c + 1].ReachSteps =
            fortress && HasOwnObjectAt(f, r, c, camp) ? kFieldBehindOwnObject : f.Terrain[r][c].StepCost;
      },
      [&](const FieldSquare& sq, int r, int c, int k) {
        FightCell& cell = f.Cells[r + 1][c + 1];
        const std::uint32_t terrain = f.Terrain[r][c].StepCost;
        // Holds only on the diagonal from upper left to lower right, where the row and column
        // offsets are equal.
        const bool onDiagonal = row0 - r == col0 - c;
        std::uint32_t best = cell.ReachSteps;
        ForFieldNeighbours(f, sq, r, c, [&](int nr, int nc) {
          if (!(onDiagonal && best > kFieldUnreached)) {
            const std::uint16_t n = f.Cells[nr + 1][nc + 1].ReachSteps;
            if (n < best || best == kFieldUnreached) {
              best = n;
              cell.ReachSteps = FieldWord(terrain + best);
            }
          }
          // A diagonal cell nearer the centre, off its row and column, carries the reach on.
          for (int d : {-1, 1}) {
            const int dr = r + d, dc = c + d;
            if (!FieldOn(f, dr, dc) || dr > f.GridMax || dc > f.GridMax || dr == row0 || dc == col0) continue;
            // Only a cell closer to the centre is used. With the centre at (10, 10), cell (12, 12)
            // takes its value from (11, 11), while (13, 13) lies farther out and is passed over.
            if (std::abs(dr - row0) + std::abs(dc - col0) >= k) continue;
            // Replaces best even when the diagonal value is higher.
            best = f.Cells[dr + 1][dc + 1].ReachSteps;
            cell.ReachSteps = FieldWord(terrain + best);
          }
        });
      });
}

// Counts plain steps and ignores StepCost; the two unnamed parameters are not used. A cell whose
// field neighbours are all unreached ends at 99 + 1 = 100, so a cut-off cell may read above 99 and
// not exactly 99.
void FillStepReach(TGU_Fight& f, int row0, int col0, std::uint8_t, std::uint8_t, std::uint8_t radius) {
  f.Cell(row0, col0).ReachSteps = 1;
  FieldRings(
      f, row0, col0, radius, &FightCell::ReachSteps, true, [&](int r, int c) { f.Cells[r + 1][c + 1].ReachSteps = 1; },
      [&](const FieldSquare& sq, int r, int c, int) {
        std::uint32_t best = f.Cells[r + 1][c + 1].ReachSteps;
        ForFieldNeighbours(f, sq, r, c, [&](int nr, int nc) {
          const std::uint16_t n = f.Cells[nr + 1][nc + 1].ReachSteps;
          if (n >= best && best != kFieldUnreached) return;
          best = n;
          f.Cells[r + 1][c + 1].ReachSteps = FieldWord(best + 1);
        });
      });
}

}  // namespace xv
