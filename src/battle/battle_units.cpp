// The units bound to an owner: a side-2 fighter of kind 38179 shares its owner's cell; when the
// owner is the player, the player's fighter is hidden and the unit stands in for it, else the
// unit is hidden and follows its owner. Also the placing of a fighter on its cell.
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr int kUnitFigureOffsetX = 81, kUnitFigureOffsetY = 91;
constexpr std::int32_t kUnitBoundUnit = 38179;

// The figure's pixel position on a cell: its screen point less the figure's offset and the view.
void UnitCellPixel(const TGU_Fight& f, int row, int col, std::int32_t& x, std::int32_t& y) {
  const FightCell& cell = f.Cell(row, col);
  x = cell.ScreenX - kUnitFigureOffsetX - f.ViewX;
  y = cell.ScreenY - kUnitFigureOffsetY - f.ViewY;
}

}  // namespace

void TGU_Fight::PlaceOnCell(Human& h) const {
  UnitCellPixel(*this, h.CellY, h.CellX, h.PixelX, h.PixelY);
  h.WalkDX = h.PixelX;
  h.WalkDY = h.PixelY;
}

void TGU_Fight::LinkUnitToOwner(int side2Index) {
  Human& u = Fighter2(side2Index);
  if (u.Kind != kUnitBoundUnit) return;
  Human& player = Side1[0];
  const int n = Side1Count < kSideSlots ? Side1Count : kSideSlots;
  for (int o = 0; o < n; ++o) {
    Human& owner = Side1[static_cast<std::size_t>(o)];
    if (owner.Kind != u.OwnerId) continue;
    u.ObjectIndex = o;
    owner.BoundIndex = side2Index;
    u.CellY = owner.CellY;
    u.CellX = owner.CellX;
    break;
  }
  const bool players = u.OwnerId == player.Id;
  if (players) {
    u.Speed = player.Speed;
    u.MovePoints = player.MovePoints;
    player.Hidden = 1;
  } else {
    u.Hidden = 1;
  }
}

void TGU_Fight::SyncBoundUnit(int side1Index) {
  const Human& owner = Fighter1(side1Index);
  if (owner.BoundIndex < 0 || owner.BoundIndex >= kSideSlots) return;
  Human& u = Side2[static_cast<std::size_t>(owner.BoundIndex)];
  if (u.Kind != kUnitBoundUnit) return;
  u.CellY = owner.CellY;
  u.CellX = owner.CellX;
  u.Facing = owner.Facing;
  UnitCellPixel(*this, u.CellY, u.CellX, u.WalkDX, u.WalkDY);
  u.Performing = 1;
  u.AtRest = 0;
}

void TGU_Fight::AdoptOwnedUnit(int side2Index) {
  Human& u = Fighter2(side2Index);
  Human& player = Side1[0];
  if (u.OwnerId == player.Id) {
    u.Hidden = 1;
    player.Hidden = 0;
    player.Readiness = u.Readiness;
    player.CellY = u.CellY;
    player.CellX = u.CellX;
    player.Facing = u.Facing;
    player.PixelX = u.PixelX;
    player.PixelY = u.PixelY;
    UnitCellPixel(*this, u.CellY, u.CellX, player.WalkDX, player.WalkDY);
    AddCellWeights(1, u.CellY, 0, player.Camp, u.CellX);
  }
  if (u.ObjectIndex >= 0 && u.ObjectIndex < kSideSlots) Side1[static_cast<std::size_t>(u.ObjectIndex)].BoundIndex = -1;
  u.ObjectIndex = -1;
  u.OwnerId = 0;
}

void TGU_Fight::PlacePlayerOnUnit(int side2Index) {
  const Human& u = Fighter2(side2Index);
  Human& player = Side1[0];
  UnitCellPixel(*this, u.CellY, u.CellX, player.PixelX, player.PixelY);
  player.WalkDX = player.PixelX;
  player.WalkDY = player.PixelY;
  player.CellY = u.CellY;
  player.CellX = u.CellX;
  player.Facing = u.Facing;
}

void TGU_Fight::CancelAutoForBoundUnit() {
  const Human& player = Side1[0];
  if (player.Status[kStatusConfusion] != 0 || AutoMode == 0) return;
  if (player.BoundIndex < 0 || player.BoundIndex >= kSideSlots) return;
  if (Side2[static_cast<std::size_t>(player.BoundIndex)].Kind != kUnitBoundUnit) return;
  AutoMode = 0;
  if (const auto& note = BattlePortSet().addNoteLine) note("自动功能取消"_gbk);
}

}  // namespace xv
