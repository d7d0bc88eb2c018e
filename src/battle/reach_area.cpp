/*
 * Answers by grid geometry alone whether a cell is within an attack's reach or its area, without
 * changing the fight. CellInReach and CellInArea both fold the command code, collect the fighter's
 * numbers through ReachValuesOf, and try the distance rule first. The two art commands then add
 * the rules of their shape. Rules only add cells: once a cell is in, no later rule takes it out.
 */
#include "battle/reach_area.h"

#include <cstdlib>

#include "battle/gu_fight.h"

namespace xv {
namespace {

constexpr std::int32_t kReachBoundUnitKind = 38179;
constexpr std::int32_t kReachSiegeFirst = 50001, kReachSiegeLast = 50005;

// 175 becomes 17, while 100 and below stay as they are. Callers fold before calling AttackReachOf,
// which folds again; codes up to 1009 are unaffected by the second fold.
int ReachCommandKind(int command) { return command > 100 ? command / 10 : command; }

// The commands whose reach and spread come from the fighter.
bool ReachFromFighter(int k) {
  switch (k) {
    case 3: case 4: case 5: case 6: case 17: case 19: case 20: case 27: return true;
    default: return false;
  }
}

// The commands measured by plain distance (no area shape).
bool ReachByDistance(int k) {
  switch (k) {
    case 2: case 4: case 5: case 6: case 17: case 19: case 20: return true;
    default: return false;
  }
}

bool ReachArtCommand(int k) { return k == 3 || k == 27; }

// Steps along rows and columns, so a diagonal neighbour is at distance 2.
int ReachDistance(Cell p, Cell q) { return std::abs(p.col - q.col) + std::abs(p.row - q.row); }

bool ReachOnLine(Cell p, Cell a) { return p.col == a.col || p.row == a.row; }

bool ReachInSquare(Cell p, Cell c, int half) { return std::abs(p.col - c.col) <= half && std::abs(p.row - c.row) <= half; }

// The eight cells around a.
bool ReachAround(Cell p, Cell a) {
  // Offset (1, 1) passes, while (2, 0) has distance 2 but no offset of 1, and the centre has
  // neither.
  return ReachDistance(p, a) <= 2 && (std::abs(p.col - a.col) == 1 || std::abs(p.row - a.row) == 1);
}

// An odd negative sum leaves remainder -1 in C++, so the test is against 0 and not against 1.
bool ReachSameParity(Cell p, Cell m) { return ((p.col + p.row) - (m.col + m.row)) % 2 == 0; }

struct ReachValues {
  int r = 0, rOdd = 0, half = 0;  // r, r' and h
  int spread = 0, shape = 0;      // s and t
  std::int32_t kind = 0;          // the fighter's kind when read
};

ReachValues ReachValuesOf(const TGU_Fight& f, int side, int k, int index, bool side4Reads) {
  ReachValues v;
  v.r = AttackReachOf(f, side, k, index);
  // Odd reaches above 1 drop to the even number below: reach 5 gives rOdd 4 and half 2, reach 1
  // stays 1 with half 0.
  v.rOdd = v.r > 1 && v.r % 2 == 1 ? v.r - 1 : v.r;
  v.half = v.r / 2;
  if (!ReachArtCommand(k)) return v;
  const Human* h = nullptr;
  if (side == 1) h = &f.Side1[BattleIndex(index, 0, kSideSlots - 1, "side 1")];
  // Side 4 takes its shape from Side2 only when the caller asks for it. CellInArea does not, so
  // there side 4 keeps shape 0, which is plain distance.
  if (side == 2 || (side == 4 && side4Reads)) h = &f.Side2[BattleIndex(index, 0, kSideSlots - 1, "side 2")];
  if (h != nullptr) {
    v.spread = h->Spread;
    v.shape = h->AttackShape;
    v.kind = h->Kind;
  }
  return v;
}

// The side-2 art's adjacency rule: a spreading art reaches the eight cells around its fighter.
bool ReachAdjacencyRule(const ReachValues& v, int side, Cell p, Cell a) {
  // No reach is tested, so diagonal neighbours count even for reach 1.
  return side == 2 && v.kind != kReachBoundUnitKind && v.spread != 0 && v.shape != 4 && v.shape != 5 && ReachAround(p, a);
}

// The shapes 3, 6, 7 and 9, common to reach and area.
bool ReachShapeRule(const ReachValues& v, Cell p, Cell a) {
  const int d = ReachDistance(p, a);
  switch (v.shape) {
    case 3: return (ReachOnLine(p, a) && d <= v.r) || OnDiagonal(v.r, p, a);
    case 6:
      // With reach 4, offset (2, 1) is in because one axis is exactly half away; (0, 3) is out,
      // being neither on such a line nor adjacent.
      return d <= v.rOdd && (p.col == a.col - v.half || p.row == a.row - v.half || p.col == a.col + v.half ||
                             p.row == a.row + v.half || ReachAround(p, a));
    // Reach 1 has half 0, and the square would shrink to the centre; the exception keeps the four
    // straight neighbours.
    case 7: return d <= v.rOdd && (v.r == 1 || ReachInSquare(p, a, v.half));
    case 9: return (ReachOnLine(p, a) && d <= v.r) || OnDiagonal(v.r, p, a) || OnAntiDiagonal(v.r, p, a);
    default: return false;
  }
}

}  // namespace

// The fixed answers return before the index is used, so for them the index does not matter.
std::uint8_t AttackReachOf(const TGU_Fight& f, int side, int command, int index) {
  const int k = ReachCommandKind(command);
  if (side != 1 && side != 2 && side != 4) return 0;
  if (k == 2) return 2;
  if (!ReachFromFighter(k)) return 0;
  return side == 1 ? f.Side1[BattleIndex(index, 0, kSideSlots - 1, "side 1")].Reach
                   : f.Side2[BattleIndex(index, 0, kSideSlots - 1, "side 2")].Reach;
}

std::uint8_t AttackSpreadOf(const TGU_Fight& f, int side, int command, int index) {
  const int k = ReachCommandKind(command);
  if (!ReachFromFighter(k)) return 0;
  if (side == 1) return f.Side1[BattleIndex(index, 0, kSideSlots - 1, "side 1")].Spread;
  if (side == 2) return f.Side2[BattleIndex(index, 0, kSideSlots - 1, "side 2")].Spread;
  return 0;
}

// The centre itself is excluded. With n 3 and centre (5, 5), (8, 8) is on it and (9, 9) is not.
bool OnDiagonal(int n, Cell p, Cell c) {
  const int i = p.col - c.col;
  return i == p.row - c.row && i != 0 && std::abs(i) <= n;
}

bool OnAntiDiagonal(int n, Cell p, Cell c) {
  const int i = p.col - c.col;
  return i == c.row - p.row && i != 0 && std::abs(i) <= n / 2 + 1;
}

bool OnRayThrough(Cell p, Cell a, Cell m) {
  const auto sameWay = [](int pv, int av, int mv) { return (pv > av && mv > av) || (pv < av && mv < av); };
  if (p.row == a.row && m.row == a.row) return sameWay(p.col, a.col, m.col);
  if (p.col == a.col && m.col == a.col) return sameWay(p.row, a.row, m.row);
  return false;
}

bool CellInReach(const TGU_Fight& f, Cell p, Cell a, int command, int side, int index) {
  const int k = ReachCommandKind(command);
  const ReachValues v = ReachValuesOf(f, side, k, index, true);
  const int d = ReachDistance(p, a);
  bool in = false;
  // The plain attack has reach 2 and half 1, so the square trims it to the fighter's cell and the
  // eight around it.
  if (ReachByDistance(k)) in = d <= v.r && (k != 2 || ReachInSquare(p, a, v.half));
  if (!ReachArtCommand(k)) return in;
  if (ReachAdjacencyRule(v, side, p, a)) in = true;
  switch (v.shape) {
    case 1: case 2: if (d <= v.r && ReachOnLine(p, a)) in = true; break;
    case 3: case 6: case 7: case 9: if (ReachShapeRule(v, p, a)) in = true; break;
    // For these shapes reach is plain distance; most of them differ only in CellInArea, where the
    // aim cell counts.
    case 0: case 4: case 5: case 8: case 10: case 11: case 12: if (d <= v.r) in = true; break;
    default: break;
  }
  return in;
}

bool CellInArea(const TGU_Fight& f, Cell p, Cell a, Cell m, int command, int side, int index) {
  const int k = ReachCommandKind(command);
  const ReachValues v = ReachValuesOf(f, side, k, index, false);
  const int d = ReachDistance(p, a);
  const int dm = ReachDistance(p, m);
  // Measured from the centre, not the aim. The plain attack has spread 0 and covers the centre
  // cell alone.
  bool in = ReachByDistance(k) && d <= AttackSpreadOf(f, side, k, index);
  if (side == 2) {
    const Human& h = f.Side2[BattleIndex(index, 0, kSideSlots - 1, "side 2")];
    // For these kinds the cells within 2 steps of the clicked cell are added, whatever the
    // command.
    if (h.Kind >= kReachSiegeFirst && h.Kind <= kReachSiegeLast && ReachDistance(p, Cell{h.ClickCellX, h.ClickCellY}) < 3)
      in = true;
  }
  if (!ReachArtCommand(k)) return in;
  if (ReachAdjacencyRule(v, side, p, a)) in = true;
  switch (v.shape) {
    case 0: if (d <= v.r) in = true; break;
    // The ray leaves the centre toward the aim; an aim on the centre or off its row and column
    // gives no cells.
    case 1: if (d <= v.r && OnRayThrough(p, a, m)) in = true; break;
    case 2: if (d <= v.r && ReachOnLine(p, a)) in = true; break;
    case 3: case 6: case 7: case 9: if (ReachShapeRule(v, p, a)) in = true; break;
    // A spread of 2 or more counts as 1, so the area is at most the 3 by 3 square around the aim;
    // spread 0 leaves the aim cell.
    case 8: if (dm <= 2 && ReachInSquare(p, m, v.spread < 2 ? v.spread : 1)) in = true; break;
    case 10: if (d <= v.r && dm <= 2) in = true; break;
    // Equal parity inside the 3 by 3 square leaves the aim cell and its four diagonal neighbours.
    case 11: if (dm <= 2 && ReachInSquare(p, m, 1) && ReachSameParity(p, m)) in = true; break;
    case 12: if (d <= v.r && dm <= 2 && ReachSameParity(p, m)) in = true; break;
    case 4: case 5: if (d <= v.r && dm <= v.spread) in = true; break;
    default: break;
  }
  return in;
}

}  // namespace xv
