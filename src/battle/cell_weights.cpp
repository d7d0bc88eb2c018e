// The grid's per-camp weights of the units standing on and beside each cell, the fighters under
// the cursor and inside the current command's area, and small cell operations.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"

namespace xv {
namespace {

constexpr std::uint16_t kUnitWeight = 99;
constexpr std::uint16_t kNeighbourWeight = 1;
constexpr std::uint16_t kWeightCeiling = 65535;
constexpr std::uint8_t kSize3x3 = 3, kSize2x2 = 4, kSize2x3 = 5;
constexpr std::uint16_t kEscortTokenItem = 51323;

using CellStep = std::pair<int, int>;  // dx, dy
constexpr std::array<CellStep, 8> kSize3x3Cells = {{{0, -1}, {-1, 0}, {-1, -1}, {-1, -2}, {0, -2}, {-2, -1}, {-2, 0}, {-2, -2}}};
constexpr std::array<CellStep, 3> kSize2x2Cells = {{{0, -1}, {-1, 0}, {-1, -1}}};
constexpr std::array<CellStep, 5> kSize2x3Cells = {{{0, -1}, {-1, 0}, {-1, -1}, {-1, -2}, {0, -2}}};
constexpr std::array<CellStep, 4> kNeighbourCells = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

// The counter a weight change reaches; none for a cell off the grid's indices or a mode that
// changes nothing.
std::uint16_t* WeightCounter(TGU_Fight& f, std::uint8_t mode, std::uint8_t camp, int x, int y) {
  if (x < 0 || y < 0 || x > kCellHighest || y > kCellHighest) return nullptr;
  if (mode == 0) {
    if (x >= kTerrainSize || y >= kTerrainSize || f.Ground(y, x).Blocked != 0) return nullptr;
  } else if (mode != 1) {
    return nullptr;
  }
  return &f.CampWeightRef(y, x, camp);
}

template <typename Visit>
void VisitUnitCells(const TGU_Fight& f, std::uint8_t size, int x, int y, Visit visit) {
  visit(x, y, kUnitWeight);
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

void TGU_Fight::AddCellWeight(std::uint8_t mode, std::uint8_t counter, std::uint16_t w, int x, int y) {
  if (std::uint16_t* c = WeightCounter(*this, mode, counter, x, y))
    *c = static_cast<std::uint16_t>(std::min<std::uint32_t>(std::uint32_t{*c} + w, kWeightCeiling));
}

void TGU_Fight::SubCellWeight(std::uint8_t mode, std::uint8_t counter, std::uint16_t w, int x, int y) {
  if (x < 0 || y < 0 || x >= kTerrainSize || y >= kTerrainSize || Ground(y, x).OnField == 0) return;
  if (std::uint16_t* c = WeightCounter(*this, mode, counter, x, y)) *c = *c > w ? static_cast<std::uint16_t>(*c - w) : 0;
}

void TGU_Fight::AddCellWeights(std::uint8_t mode, std::int32_t y, std::uint8_t size, std::uint8_t camp, std::int32_t x) {
  VisitUnitCells(*this, size, x, y, [&](int cx, int cy, std::uint16_t w) { AddCellWeight(mode, camp, w, cx, cy); });
}

void TGU_Fight::RemoveCellWeights(std::uint8_t mode, std::int32_t y, std::uint8_t size, std::uint8_t camp, std::int32_t x) {
  VisitUnitCells(*this, size, x, y, [&](int cx, int cy, std::uint16_t w) { SubCellWeight(mode, camp, w, cx, cy); });
}

bool TGU_Fight::TargetsFriends() const {
  return Current.ActionCode == kCommandMedicine ||
         (Current.ActionCode == kCommandInnerForce && Current.ActionSub >= 1 && Current.ActionSub <= 3);
}

bool TGU_Fight::ValidTarget(const Human& h) const {
  const bool friends = TargetsFriends();
  return (h.Camp != Side1[0].Camp && !friends) || (h.Camp == Side1[0].Camp && friends);
}

bool TGU_Fight::SiegeEngineCovers(int i, int /*row*/, int /*col*/) const {
  const std::int32_t kind = Side2[BattleIndex(i, 0, kSideSlots - 1, "side 2")].Kind;
  // The coverage tables of the siege engines come with the siege battles; every other fighter
  // covers its cells.
  return kind < 50001 || kind > 50003;
}

bool TGU_Fight::SiegeCoversMarkedCell(int i, int row, int col) const {
  if (row > GridMax || col > GridMax || row < kCellLowest || col < kCellLowest) return false;
  return Cell(row, col).AreaMark != 0 && SiegeEngineCovers(i, row, col);
}

bool TGU_Fight::OnSiegeEngine(int /*i*/, int /*row*/, int /*col*/) const { return false; }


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
    h.OnCursor = (inBlock ? covers : OnSiegeEngine(i, CursorCellY, CursorCellX) && covers) ? 1 : 0;
    if (big && h.ObjectIndex >= 0 && h.ObjectIndex < kFieldObjectSlots) {
      const FieldObject& object = FieldObjects[static_cast<std::size_t>(h.ObjectIndex)];
      const bool linkedKind = (object.Kind >= 44003 && object.Kind <= 44999 && object.Kind != 44008) ||
                              (object.Kind >= 41391 && object.Kind <= 41399);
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

int TGU_Fight::CellDistance(int y1, int x1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

bool TGU_Fight::UpdateCellVisible(int y, int x) {
  FightCell& cell = Cell(y, x);
  const bool shown = cell.ScreenX >= -96 && cell.ScreenX <= 899 && cell.ScreenY >= -32 && cell.ScreenY <= 699;
  cell.Visible = shown ? 1 : 0;
  return shown;
}

bool TGU_Fight::IsNearScreen(int x, int y) { return x >= -200 && x < 1000 && y >= -200 && y < 800; }

bool TGU_Fight::IsFighterVisibleToSelf(const Human& h) {
  if (h.Fallen) return false;
  if (IsOwnCharacterId(h.Kind)) return true;
  return h.Hidden || (h.Stealth[0] == 0 && h.Stealth[1] == 0);
}

void TGU_Fight::NoteCamp(std::uint8_t camp) { CampCount = std::max(CampCount, camp); }

bool TGU_Fight::IsEscortRobbery() const {
  const auto& count = BattlePortSet().ownItemCount;
  return EscortRobbery != 0 && count && count(kEscortTokenItem) >= 1;
}

}  // namespace xv
