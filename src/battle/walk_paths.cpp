/*
 * Turns a filled move-cost field into waypoints and then moves a fighter's target along them.
 * BuildWalkPath writes the corners into the fighter's WalkPath from the destination backwards, so
 * AdvanceWalk plays the entries from WalkIndex down to 0. IsLineClear decides whether any corners
 * are needed, and its last clear cell can become the place where the path joins a straight first
 * stretch. The cell searches read whatever costs the field holds at that moment, so FillMoveCost
 * must have run for the right unit before them.
 */
#include "battle/walk_paths.h"

#include <algorithm>
#include <cstdlib>

#include "battle/distance_fields.h"
#include "battle/grid_geometry.h"
#include "battle/gu_fight.h"

namespace xv {
namespace {

constexpr int kWalkLineRounds = 801;
constexpr int kWalkLineNear = 10;
constexpr std::uint16_t kWalkLineCost = 10;
constexpr std::uint16_t kWalkUnreached = 99;
constexpr int kWalkPictureDX = 81, kWalkPictureDY = 91;
// Pixel tolerance on each axis for having reached a waypoint.
constexpr int kWalkArrived = 10;
// BuildWalkPath stops adding corners once Count reaches this number.
constexpr int kWalkPathCut = 7;

bool WalkOnGrid(const TGU_Fight& f, int row, int col) { return row >= 0 && col >= 0 && row <= f.GridMax && col <= f.GridMax; }

// The grid test comes first because a row or column outside it would index Terrain out of range.
bool WalkOnField(const TGU_Fight& f, int row, int col) {
  return WalkOnGrid(f, row, col) && f.Terrain[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].OnField != 0;
}

// Cells carries one extra row and column before cell 0, hence the +1; row -1 still reads index 0.
std::uint16_t WalkCost(const TGU_Fight& f, int row, int col) { return f.Cells[row + 1][col + 1].WalkSteps; }

Human& Walker(TGU_Fight& f, int side, int index) { return side == 1 ? f.Fighter1(index) : f.Fighter2(index); }

// The neighbour of (row, col) in walk direction 1..4.
Cell WalkNeighbour(int row, int col, int direction) {
  switch (direction) {
    case 1: return {col + 1, row};
    case 2: return {col - 1, row};
    case 3: return {col, row + 1};
    default: return {col, row - 1};
  }
}

// The arrival code 5..8 when the goal is next to (row, col), else 0.
int WalkArrival(int row, int col, int goalRow, int goalCol) {
  // Adding 4 keeps the direction in the code, so arriving in direction 3 gives 7 and a caller
  // going in direction 3 can tell that no turn happened.
  for (int direction = 1; direction <= 4; ++direction)
    if (WalkNeighbour(row, col, direction) == Cell{goalCol, goalRow}) return direction + 4;
  return 0;
}

// The next code at (row, col) for a path going in `current` (0 new): an arrival, a direction
// toward a cheaper open cell (the current one tried first), or 0 when stuck.
int WalkChoose(const TGU_Fight& f, int current, int row, int col, int goalRow, int goalCol) {
  if (const int arrival = WalkArrival(row, col, goalRow, goalCol)) return arrival;
  // Row 0 serves a new path; rows 1 to 4 put the current direction first, so that of several
  // cheaper neighbours the one straight ahead wins and the path gets fewer corners.
  static constexpr int kOrders[5][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};
  const std::uint16_t here = WalkCost(f, row, col);
  for (int direction : kOrders[current]) {
    const Cell next = WalkNeighbour(row, col, direction);
    if (!WalkOnField(f, next.row, next.col)) continue;
    const std::uint16_t cost = WalkCost(f, next.row, next.col);
    // The cost must fall strictly, so a path can't circle: each step lands on a cheaper cell than
    // the last.
    if (cost < here && cost < kWalkUnreached) return direction;
  }
  return 0;
}

void WalkAppend(WalkPathRecord& path, int row, int col) {
  // A full record drops further waypoints silently.
  if (path.Count >= WalkPathRecord::kEntries) return;
  path.Entries[path.Count] = {static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
  ++path.Count;
}

}  // namespace

bool IsLineClear(TGU_Fight& f, int row1, int col1, int row0, int col0, int, int& outRow, int& outCol) {
  const FightCell& from = f.Cell(row0, col0);
  const FightCell& to = f.Cell(row1, col1);
  int x = from.ScreenX, y = from.ScreenY;
  const int tx = to.ScreenX, ty = to.ScreenY;
  int lastRow = 0, lastCol = 0;
  for (int round = 0; round < kWalkLineRounds; ++round) {
    const int dx = std::abs(tx - x), dy = std::abs(ty - y);
    // The longer axis gets the larger step, so both run out at about the same time. With dx 300
    // and dy 100, a is 0 and b is 300 / 101 = 2, so sx is 8 and sy is 2, and the point moves 9 and
    // 3 pixels.
    const int a = dx < dy ? dy / (dx + 1) : 0;
    const int b = dy < dx ? dx / (dy + 1) : 0;
    const int sx = 8 / (a + 1), sy = 8 / (b + 1);
    if (x < tx) x += sx + 1;
    // When the step above overshot the target, this one takes it back. The axis then rests less
    // than 9 pixels away, inside kWalkLineNear, so the loop can end.
    if (x > tx) x -= sx + 1;
    if (y < ty) y += sy + 1;
    if (y > ty) y -= sy + 1;
    // Three probes lie on a short diagonal, 8 pixels before, on and after the point, giving the
    // line some width.
    for (int k = 0; k < 3; ++k) {
      // The out cell is set before the probe is judged, so a failure leaves the last clear cell in
      // it, or (0, 0) when none was passed.
      outRow = lastRow;
      outCol = lastCol;
      int row = 0, col = 0;
      TGUGridGeometry::ScreenToCell(row, col, x + 48 + 8 * (k - 1), y + 16 + 8 * (k - 1), f.ViewX, f.ViewY, f.FieldWidth, f.FieldHeight);
      if ((row == row1 && col == col1) || (row == row0 && col == col0)) continue;
      // A probe beyond the grid meets no open cell.
      if (!WalkOnGrid(f, row, col) || WalkCost(f, row, col) > kWalkLineCost) return false;
      lastRow = row;
      lastCol = col;
    }
    if (std::abs(x - tx) <= kWalkLineNear && std::abs(y - ty) <= kWalkLineNear) break;
  }
  // Running out of rounds also counts as a clear line.
  return true;
}

// A code of 1 to 4 continues an existing path in that direction and appends to its entries; it
// also picks the row of kOrders.
void BuildWalkPath(TGU_Fight& f, std::uint8_t code, int row, int col, int goalRow, int goalCol, int side, int index) {
  Human& walker = Walker(f, side, index);
  WalkPathRecord& path = walker.WalkPath;
  int current = code;  // the direction the path goes in; 0 for a new path
  int next = 0;
  if (code == 0) {
    path.Entries[0] = {static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
    path.Count = 1;
    for (int i = 1; i <= 5; ++i) path.Entries[static_cast<std::size_t>(i)] = {};
    int lastRow = 0, lastCol = 0;
    if (IsLineClear(f, row, col, goalRow, goalCol, 0, lastRow, lastCol)) {
      // Any arrival code ends the loop at once. As current is 0, the destination is appended a
      // second time, then the own cell: Count 3, WalkIndex 2.
      next = 5;
    } else if (lastRow != 0 && lastCol != 0) {
      // The line was blocked after some clear cells. The costs are refilled from the last clear
      // one to see whether the destination can be reached from there.
      FillMoveCost(f, lastRow, lastCol, walker.Camp, 0, walker.MovePoints);
      bool nearReached = false;
      for (int direction = 1; direction <= 4 && !nearReached; ++direction) {
        const Cell n = WalkNeighbour(row, col, direction);
        const int r = std::max(0, n.row), c = std::max(0, n.col);
        nearReached = WalkOnField(f, r, c) && WalkCost(f, r, c) < kWalkUnreached;
      }
      if (nearReached) {
        // The path now ends at the last clear cell, which the fighter reaches in a straight line
        // from its own cell.
        goalRow = lastRow;
        goalCol = lastCol;
      } else {
        // The trial fill overwrote the caller's costs, so they are rebuilt from the fighter's cell
        // before the path is traced.
        FillMoveCost(f, goalRow, goalCol, walker.Camp, 0, walker.MovePoints);
      }
    }
  }
  for (;;) {
    if (next == 0) next = WalkChoose(f, current, row, col, goalRow, goalCol);
    if (next >= 5) {
      // A corner is recorded only if the arrival turns: going in direction 2 and arriving with 6
      // adds just the goal.
      if (next != current + 4) WalkAppend(path, row, col);
      WalkAppend(path, goalRow, goalCol);
      path.WalkIndex = static_cast<std::uint8_t>(path.Count - 1);
      return;
    }
    const bool changed = current != 0 && next != current;
    if (changed) WalkAppend(path, row, col);
    // Being stuck or reaching the cut ends the call without touching WalkIndex, which is set only
    // on arrival.
    if (next == 0 || path.Count >= kWalkPathCut) return;
    const Cell step = WalkNeighbour(row, col, next);
    row = step.row;
    col = step.col;
    current = next;
    next = 0;
  }
}

void AdvanceWalk(TGU_Fight& f, int side, int index) {
  Human& h = Walker(f, side, index);
  WalkPathRecord& path = h.WalkPath;
  if (path.WalkIndex >= WalkPathRecord::kEntries) path.WalkIndex = 0;
  const auto& at = path.Entries[path.WalkIndex];
  // Cell (0, 0) counts as an empty entry, since cleared entries hold zeros. Such a waypoint sends
  // the fighter to its own cell.
  if (!WalkOnField(f, at.Row, at.Col) || (at.Row == 0 && at.Col == 0)) {
    path.WalkIndex = 0;
    path.Entries[0] = {h.CellX, h.CellY};
  }
  const auto& reached = path.Entries[path.WalkIndex];
  const FightCell& cell = f.Cell(reached.Row, reached.Col);
  path.TargetX = cell.ScreenX - kWalkPictureDX - f.ViewX;
  path.TargetY = cell.ScreenY - kWalkPictureDY - f.ViewY;
  if (std::abs(h.PixelX - path.TargetX) > kWalkArrived || std::abs(h.PixelY - path.TargetY) > kWalkArrived) return;
  if (path.WalkIndex == 0) return;
  const auto& lower = path.Entries[path.WalkIndex - 1];
  const FightCell& next = f.Cell(lower.Row, lower.Col);
  h.Facing = TGU_Fight::FacingBetween(next.ScreenX, next.ScreenY, cell.ScreenX, cell.ScreenY, h.Facing);
  // The target still belongs to the reached waypoint; the next call computes the new one.
  --path.WalkIndex;
}

void StepInDirection(const TGU_Fight& f, std::uint8_t direction, int& row, int& col) {
  static constexpr int kSteps[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  if (direction > 7) return;
  // Clamping at 0 turns a step over the low edge into a stay: from row 0, direction 3 gives row 0
  // again.
  const int r = std::max(0, row + kSteps[direction][0]), c = std::max(0, col + kSteps[direction][1]);
  if (WalkOnField(f, r, c)) {
    row = r;
    col = c;
    return;
  }
  // At row GridMax, direction 7 leaves the grid, so direction 3 is taken and the row becomes
  // GridMax - 1.
  const auto& back = kSteps[(direction + 4) % 8];
  // The opposite step may pass the field's last row or column (the cell arrays reach that far);
  // only a step out of the arrays keeps the start cell.
  const int br = row + back[0], bc = col + back[1];
  if (br < 0 || bc < 0 || br > kCellHighest || bc > kCellHighest) return;
  row += back[0];
  col += back[1];
}

void FindOpenCellNear(const TGU_Fight& f, int unit, int& row, int& col) {
  const Human& h = f.Side2[BattleIndex(unit, 0, kSideSlots - 1, "side 2")];
  const int reach = h.MovePoints;
  row = col = 0;
  std::uint16_t best = kWalkUnreached + 1;
  static constexpr int kAround[8][2] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 0}, {0, 1}, {1, 1}};
  for (int r = std::max(0, h.CellY - reach); r <= std::min<int>(f.GridMax, h.CellY + reach); ++r) {
    for (int c = std::max(0, h.CellX - reach); c <= std::min<int>(f.GridMax, h.CellX + reach); ++c) {
      if (!WalkOnField(f, r, c)) continue;
      const std::uint16_t cost = WalkCost(f, r, c);
      // An equal cost passes, so among equally cheap cells the one scanned last wins.
      if (cost > kWalkUnreached || cost > best) continue;
      bool open = true;
      for (const auto& step : kAround) {
        const int nr = r + step[0], nc = c + step[1];
        if (nr < 0 || nc < 0 || nr > kCellHighest || nc > kCellHighest) continue;
        open = open && WalkCost(f, nr, nc) < kWalkUnreached;
      }
      if (!open) continue;
      best = cost;
      row = r;
      col = c;
    }
  }
}

}  // namespace xv
