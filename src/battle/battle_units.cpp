// The unit, tactics and formation steps the received battle messages call. The cells a large unit
// covers, the tactics records, the bound units and the formations are kept here in their least
// form until their own rules are built; the placing of a fighter on its cell is complete.
#include "battle/gu_fight.h"

namespace xv {
namespace {

constexpr int kFigureOffsetX = 81, kFigureOffsetY = 91;

}  // namespace

void TGU_Fight::PlaceOnCell(Human& h) const {
  const FightCell& cell = Cell(h.CellY, h.CellX);
  h.PixelX = cell.ScreenX - kFigureOffsetX - ViewX;
  h.PixelY = cell.ScreenY - kFigureOffsetY - ViewY;
  h.WalkDX = h.PixelX;
  h.WalkDY = h.PixelY;
}

void TGU_Fight::LinkUnitToOwner(int side2Index) { (void)Fighter2(side2Index); }

void TGU_Fight::AdoptOwnedUnit(int side2Index) { (void)Fighter2(side2Index); }

void TGU_Fight::RemoveFieldFormation(int side1Index) { (void)Fighter1(side1Index); }

void TGU_Fight::RemoveGroupFormation(int side1Index) { (void)Fighter1(side1Index); }

void TGU_Fight::SyncBoundUnit(int side1Index) { (void)Fighter1(side1Index); }

void TGU_Fight::AddGroupFormation(int side1Index, int k) {
  (void)Fighter1(side1Index);
  (void)k;
}

}  // namespace xv
