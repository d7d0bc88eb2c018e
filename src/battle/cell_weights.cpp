// The grid's per-camp weights of the units standing on and beside each cell, the fighters under
// the cursor and inside the current command's area, and small cell operations.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdlib>
#include <utility>

#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"

namespace xv {
namespace {

// A covered cell weighs 99 and the cells beside a one-cell unit 1 each, so the sum tells standing
// on from standing near: four such neighbours add only 4.
constexpr std::uint16_t kUnitWeight = 99;
constexpr std::uint16_t kNeighbourWeight = 1;
constexpr std::uint16_t kWeightCeiling = 65535;
constexpr std::uint8_t kSize3x3 = 3, kSize2x2 = 4, kSize2x3 = 5;
constexpr std::uint16_t kEscortTokenItem = 51323;

using CellStep = std::pair<int, int>;  // dx, dy
// Offsets run from the unit's own cell toward lower x and y, so that cell is the block's highest
// corner. It is not listed because VisitUnitCells visits it first.
constexpr std::array<CellStep, 8> kSize3x3Cells = {{{0, -1}, {-1, 0}, {-1, -1}, {-1, -2}, {0, -2}, {-2, -1}, {-2, 0}, {-2, -2}}};
constexpr std::array<CellStep, 3> kSize2x2Cells = {{{0, -1}, {-1, 0}, {-1, -1}}};
constexpr std::array<CellStep, 5> kSize2x3Cells = {{{0, -1}, {-1, 0}, {-1, -1}, {-1, -2}, {0, -2}}};
constexpr std::array<CellStep, 4> kNeighbourCells = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

// The counter a weight change reaches; none for a cell off the grid's indices or a mode that
// changes nothing.
std::uint16_t* WeightCounter(TGU_Fight& f, std::uint8_t mode, std::uint8_t camp, int x, int y) {
  if (x < 0 || y < 0 || x > kCellHighest || y > kCellHighest) return nullptr;
  if (mode == 0) {
    // Mode 0 leaves blocked ground out and has to check the terrain size before asking Ground;
    // mode 1 counts such cells too.
    if (x >= kTerrainSize || y >= kTerrainSize || f.Ground(y, x).Blocked != 0) return nullptr;
  } else if (mode != 1) {
    return nullptr;
  }
  return &f.CampWeightRef(y, x, camp);
}

template <typename Visit>
void VisitUnitCells(const TGU_Fight& f, std::uint8_t size, int x, int y, Visit visit) {
  visit(x, y, kUnitWeight);
  // Outside big battles a size 5 unit spreads like a one-cell unit: its own cell at 99 and four
  // neighbours at 1, not six cells at 99.
  if (size == kSize2x3 && !f.IsBigBattle()) size = 0;
  const auto each = [&](const auto& cells, std::uint16_t weight) {
    for (const auto& [dx, dy] : cells) visit(x + dx, y + dy, weight);
  };
  if (size == kSize3x3)
    each(kSize3x3Cells, kUnitWeight);
  else if (size == kSize2x2)
    each(kSize2x2Cells, kUnitWeight);
  else if (size == kSize2x3)
    each(kSize2x3Cells, kUnitWeight);
  else
    each(kNeighbourCells, kNeighbourWeight);
}

}  // namespace

// Reading creates nothing: a camp whose plane was never written reads 0, whereas CampWeightRef
// creates the plane on first use.
std::uint16_t TGU_Fight::CampWeight(int y, int x, int camp) const {
  const std::size_t slot = CampWeightSlot(y, x);
  // No weight is ever kept for a camp outside the table.
  if (camp < 0 || camp >= kCampWeights) return 0;
  const auto& plane = campWeights_[static_cast<std::size_t>(camp)];
  return plane ? (*plane)[slot] : std::uint16_t{0};
}

std::uint16_t& TGU_Fight::CampWeightRef(int y, int x, int camp) {
  const std::size_t slot = CampWeightSlot(y, x);
  auto& plane = campWeights_[BattleIndex(camp, 0, kCampWeights - 1, "camp")];
  if (!plane) plane = std::make_unique<CampWeightPlane>();
  return (*plane)[slot];
}

// Adds in 32 bits and stops at the ceiling, since a 16-bit sum would wrap: 65500 + 99 becomes
// 65535, not 63.
void TGU_Fight::AddCellWeight(std::uint8_t mode, std::uint8_t counter, std::uint16_t w, int x, int y) {
  if (std::uint16_t* c = WeightCounter(*this, mode, counter, x, y))
    *c = static_cast<std::uint16_t>(std::min<std::uint32_t>(std::uint32_t{*c} + w, kWeightCeiling));
}

// Stops at 0 instead of wrapping: 50 less 99 is 0. The terrain limits are tested first because
// Ground is indexed right after them.
void TGU_Fight::SubCellWeight(std::uint8_t mode, std::uint8_t counter, std::uint16_t w, int x, int y) {
  if (x < 0 || y < 0 || x >= kTerrainSize || y >= kTerrainSize || Ground(y, x).OnField == 0) return;
  if (std::uint16_t* c = WeightCounter(*this, mode, counter, x, y)) *c = *c > w ? static_cast<std::uint16_t>(*c - w) : 0;
}

void TGU_Fight::AddCellWeights(std::uint8_t mode, std::int32_t y, std::uint8_t size, std::uint8_t camp, std::int32_t x) {
  VisitUnitCells(*this, size, x, y, [&](int cx, int cy, std::uint16_t w) { AddCellWeight(mode, camp, w, cx, cy); });
}

// Matches an earlier AddCellWeights only with the same mode, size, camp and place, and while
// IsBigBattle answers as it did then, because size 5 spreads differently. Mind the argument order:
// y comes early, x last.
void TGU_Fight::RemoveCellWeights(std::uint8_t mode, std::int32_t y, std::uint8_t size, std::uint8_t camp, std::int32_t x) {
  VisitUnitCells(*this, size, x, y, [&](int cx, int cy, std::uint16_t w) { SubCellWeight(mode, camp, w, cx, cy); });
}

bool TGU_Fight::TargetsFriends() const {
  return Current.ActionCode == kCommandMedicine ||
         (Current.ActionCode == kCommandInnerForce && Current.ActionSub >= 1 && Current.ActionSub <= 3);
}

// Camps are compared with the player in Side1[0], whichever side h stands on: friendly commands
// need the same camp, the others a different one.
bool TGU_Fight::ValidTarget(const Human& h) const {
  const bool friends = TargetsFriends();
  return (h.Camp != Side1[0].Camp && !friends) || (h.Camp == Side1[0].Camp && friends);
}

namespace {

// The blocks a siege engine covers in front of it: kind, which side-2 slots (0: any), rows and
// columns from the engine's cell and its swing steps (a bit per step 0..7), all inclusive.
struct EngineCover {
  std::int32_t kind;
  std::uint16_t slots;  // bit i: side-2 slot i; 0 any slot
  int dy1, dy2, dx1, dx2;
  std::uint8_t steps;
};
constexpr std::uint8_t kAnyEngineStep = 0xFF;
// Each step sets its own bit: 2, 3 and 4 give 4 + 8 + 16 = 28. A step above 7 would not fit the
// byte.
constexpr std::uint8_t EngineSteps(std::initializer_list<int> steps) {
  std::uint8_t bits = 0;
  for (int s : steps) bits = static_cast<std::uint8_t>(bits | (1u << s));
  return bits;
}
constexpr std::uint16_t kSlots2467 = (1u << 2) | (1u << 4) | (1u << 6) | (1u << 7);
constexpr std::uint16_t kSlots358 = (1u << 3) | (1u << 5) | (1u << 8);
constexpr std::uint8_t kEngineFromStep2 = 0xFC, kEngineFromStep3 = 0xF8;
// The block of slots 2, 4, 6, 7 at step 3 whose columns were given the wrong way round
// (-11 .. -13) covers columns -13..-11.
constexpr EngineCover kEngineCovers[] = {
    {50001, 0, -20, -14, -11, -8, EngineSteps({2, 3, 4})}, {50001, 0, -21, -17, -12, -10, EngineSteps({2})},
    {50001, 0, -18, -17, -7, -7, EngineSteps({2})},        {50001, 0, -18, -16, -7, -6, EngineSteps({3})},
    {50001, 0, -15, -14, -6, -5, EngineSteps({3})},        {50003, 0, -17, -14, -15, -12, kAnyEngineStep},
    {50003, 0, -18, -14, -7, -5, EngineSteps({0, 1})},     {50003, 0, -18, -17, -13, -12, EngineSteps({0, 1})},
    {50003, 0, -17, -16, -11, -10, EngineSteps({3})},      {50003, 0, -16, -15, -10, -9, EngineSteps({3})},
    {50003, 0, -16, -14, -6, -3, EngineSteps({4, 5, 6})},  {50002, 1u << 0, 8, 8, 5, 9, kAnyEngineStep},
    {50002, 1u << 1, -14, -14, -12, -10, kEngineFromStep2}, {50002, kSlots2467, -17, -15, -15, -13, EngineSteps({0})},
    {50002, kSlots2467, -16, -14, -14, -12, EngineSteps({0})}, {50002, kSlots2467, -15, -14, -11, -11, EngineSteps({0})},
    {50002, kSlots2467, -14, -14, -10, -10, EngineSteps({0})}, {50002, kSlots2467, -17, -14, -12, -9, EngineSteps({3})},
    {50002, kSlots2467, -18, -16, -13, -11, EngineSteps({3})}, {50002, kSlots2467, -16, -15, -8, -7, EngineSteps({3})},
    {50002, kSlots358, 8, 8, 2, 3, kEngineFromStep3},      {50002, kSlots358, 9, 10, 3, 4, kEngineFromStep3},
    {50002, kSlots358, 10, 11, 4, 5, kEngineFromStep3},    {50002, kSlots358, 12, 13, 5, 6, kEngineFromStep3},
};

}  // namespace

// An engine covers a cell when one table row fits its kind, slot, step and offset. Kind 50001 at
// row 100, column 60 with step 2 covers row 85, column 50: the offset -15, -10 lies within -20 to
// -14 and -11 to -8. At step 5 no row of that kind applies, so it covers nothing.
bool TGU_Fight::SiegeEngineCovers(int i, int row, int col) const {
  const Human& h = Side2[BattleIndex(i, 0, kSideSlots - 1, "side 2")];
  // Every other fighter covers its cells.
  if (h.Kind < 50001 || h.Kind > 50003) return true;
  const int dy = row - h.CellY, dx = col - h.CellX;
  // Larger steps count as 7, which keeps the bit inside the eight-bit mask.
  const std::uint8_t step = h.SwingStep > 7 ? 7 : h.SwingStep;
  for (const EngineCover& c : kEngineCovers) {
    // The mask has sixteen bits, so slots past 15 are turned away before the shift and match only
    // rows that take any slot.
    if (c.kind != h.Kind || (c.slots != 0 && (i > 15 || (c.slots & (1u << i)) == 0))) continue;
    if ((c.steps & (1u << step)) == 0) continue;
    if (dy >= c.dy1 && dy <= c.dy2 && dx >= c.dx1 && dx <= c.dx2) return true;
  }
  return false;
}

bool TGU_Fight::SiegeCoversMarkedCell(int i, int row, int col) const {
  if (row > GridMax || col > GridMax || row < kCellLowest || col < kCellLowest) return false;
  return Cell(row, col).AreaMark != 0 && SiegeEngineCovers(i, row, col);
}

// This block grows toward higher rows and columns, opposite to the body block that UpdateCellMarks
// tests first.
bool TGU_Fight::OnSiegeEngine(int i, int row, int col) const {
  const Human& h = Side2[BattleIndex(i, 0, kSideSlots - 1, "side 2")];
  if (h.Kind != 50002 || (i != 0 && i != 3)) return false;
  return row >= h.CellY && row <= h.CellY + h.SizeY && col >= h.CellX && col <= h.CellX + h.SizeX;
}


// SizeX and SizeY count the cells beyond the first, so 2 means three. Offsets are tried toward
// lower and higher rows and columns, and one marked, covered cell is enough.
bool TGU_Fight::UnitInArea(int i) const {
  const Human& h = Side2[BattleIndex(i, 0, kSideSlots - 1, "side 2")];
  for (int dy = 0; dy <= h.SizeY; ++dy) {
    for (int dx = 0; dx <= h.SizeX; ++dx) {
      const int cx = h.CellX - dx, cy = h.CellY - dy;
      if (cx >= 0 && cy >= 0 && cx <= GridMax && cy <= GridMax && Cell(cy, cx).AreaMark != 0 && SiegeEngineCovers(i, cy, cx))
        return true;
      if (SiegeCoversMarkedCell(i, h.CellY + dy, h.CellX + dx)) return true;
    }
  }
  return false;
}

void TGU_Fight::UpdateCellMarks() {
  // Kept so that the end can tell whether the answer changed and the occluding objects need
  // marking again.
  const std::uint8_t before = TargetAvailable;
  TargetAvailable = 0;
  const bool big = IsBigBattle();
  for (int i = 0; i < Side1Count && i < kSideSlots; ++i) {
    Human& h = Side1[static_cast<std::size_t>(i)];
    if (h.InUse == 0 || h.Fallen != 0 || (i == 0 && h.AtRest == 0)) continue;
    const FightCell& cell = Cell(h.CellY, h.CellX);
    if (big && i != 0 && TargetAvailable == 0 && cell.TargetMark != 0 && ValidTarget(h)) TargetAvailable = 1;
    h.OnCursor = h.CellX == CursorCellX && h.CellY == CursorCellY ? 1 : 0;
    h.InArea = cell.AreaMark != 0 && ValidTarget(h) ? 1 : 0;
  }
  for (int i = 0; i < Side2Count && i < kSideSlots; ++i) {
    Human& h = Side2[static_cast<std::size_t>(i)];
    if (h.InUse == 0 || h.Fallen != 0) continue;
    if (big && TargetAvailable == 0 && Cell(h.CellY, h.CellX).TargetMark != 0 && ValidTarget(h)) TargetAvailable = 1;
    const bool inBlock = CursorCellX >= h.CellX - h.SizeX && CursorCellX <= h.CellX && CursorCellY >= h.CellY - h.SizeY &&
                         CursorCellY <= h.CellY;
    const bool covers = SiegeEngineCovers(i, CursorCellY, CursorCellX);
    // Ordinary fighters are covered everywhere and have no engine block, so inBlock alone decides
    // for them. An engine needs a covered cell in either case.
    h.OnCursor = (inBlock ? covers : OnSiegeEngine(i, CursorCellY, CursorCellX) && covers) ? 1 : 0;
    if (big && h.ObjectIndex >= 0 && h.ObjectIndex < kFieldObjectSlots) {
      const FieldObject& object = FieldObjects[static_cast<std::size_t>(h.ObjectIndex)];
      const bool linkedKind = (object.Kind >= 44003 && object.Kind <= 44999 && object.Kind != 44008) ||
                              (object.Kind >= 41391 && object.Kind <= 41399);
      // A fighter tied to a flagged object is in the area without a camp or cell test; continue
      // keeps the general rule below from overwriting that.
      if (linkedKind && object.Flags[0] != 0) {
        h.InArea = 1;
        continue;
      }
    }
    h.InArea = UnitInArea(i) && ValidTarget(h) ? 1 : 0;
  }
  const std::uint8_t code = Current.ActionCode;
  if (big && TargetAvailable != before && ((code >= kCommandAttack && code <= kCommandMedicine) || code == kCommandUltimate))
    MarkOccludingObjects();
}

// Counts row steps plus column steps, no diagonals. Mind the order y1, x1, x2, y2:
// CellDistance(10, 20, 23, 14) is 3 + 4 = 7.
int TGU_Fight::CellDistance(int y1, int x1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

// Reads the stored screen point, so ScreenX and ScreenY have to be set for the current view first,
// as DrawCellMarks does.
bool TGU_Fight::UpdateCellVisible(int y, int x) {
  FightCell& cell = Cell(y, x);
  const bool shown = cell.ScreenX >= -96 && cell.ScreenX <= 899 && cell.ScreenY >= -32 && cell.ScreenY <= 699;
  cell.Visible = shown ? 1 : 0;
  return shown;
}

bool TGU_Fight::IsNearScreen(int x, int y) { return x >= -200 && x < 1000 && y >= -200 && y < 800; }

// Fallen is tested first, so it hides even the own character. For others a set Hidden shows the
// fighter despite Stealth; otherwise both Stealth entries have to be 0.
bool TGU_Fight::IsFighterVisibleToSelf(const Human& h) {
  if (h.Fallen) return false;
  if (IsOwnCharacterId(h.Kind)) return true;
  return h.Hidden || (h.Stealth[0] == 0 && h.Stealth[1] == 0);
}

void TGU_Fight::NoteCamp(std::uint8_t camp) { CampCount = std::max(CampCount, camp); }

// Without the item count port the answer is false, even while EscortRobbery is set.
bool TGU_Fight::IsEscortRobbery() const {
  const auto& count = BattlePortSet().ownItemCount;
  return EscortRobbery != 0 && count && count(kEscortTokenItem) >= 1;
}

}  // namespace xv
