// The server's walks of the fighters (211 for side 1 other than the player's own fighter, 212 for
// side 2), and the supply, escape and gate checks of the player's fighter on each side-1 walk.
#include <cmath>
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/gu_fight.h"
#include "battle/walk_paths.h"
#include "core/gbk_text.h"
#include "core/request_queue.h"

namespace xv {

namespace {

// Turns a walk message into a fighter's new cell and a walk that later steps draw. ReadWalkOrder
// decodes the body, and MoveFighter changes the cell at once, sets the pixel goal and clears
// AtRest, which hands the fighter to the per-step walking. The cell weights must stay balanced:
// MoveFighter removes them at the old cell, and the two handlers add them at the new one.
constexpr std::size_t kWalkBodyWithLightness = 7;
constexpr std::int32_t kWalkMsgFigureX = 81, kWalkMsgFigureY = 91;
constexpr std::int32_t kWalkMsgFormationBase = 4126;

// One decoded walk; lightness has a meaning only while hasLightness is set.
struct WalkOrder {
  std::int32_t id = 0;
  std::uint8_t row = 0, col = 0;
  bool hasLightness = false;
  std::uint8_t lightness = 0;
};

// The id fills bytes 1 to 4, the row is byte 5 and the column byte 6. Byte 7 is read only when the
// length is exactly 7.
WalkOrder ReadWalkOrder(const BattleBody& body) {
  WalkOrder o;
  o.id = body.DWordAt(1);
  o.row = body.Byte(5);
  o.col = body.Byte(6);
  if (body.Length() == kWalkBodyWithLightness) {
    o.hasLightness = true;
    o.lightness = body.Byte(7);
  }
  return o;
}

// Without the id port nobody counts as the own character, so the callers write a note instead of
// sending a request.
bool WalkMsgOwn(std::int32_t kind) {
  const auto& own = BattlePortSet().ownCharacterId;
  return own && own() == kind;
}

void WalkMsgNote(const Human& h, std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(std::string(h.ShortName.View()) + std::string(text));
}

// Steps shared by both sides: the fighter leaves its cell and walks to the new one.
void MoveFighter(TGU_Fight& f, Human& h, const WalkOrder& o, int side, int index) {
  // Side 1 uses shape 0 and side 2 the fighter's size; the handlers must add the weights with the
  // same shape, or the removal would not match.
  const std::uint8_t shape = side == 1 ? 0 : h.Size;
  // This and the steps down to Facing work from the old cell, so they must come before CellY and
  // CellX are overwritten.
  FillMoveCost(f, h.CellY, h.CellX, h.Camp, 0, h.MovePoints);
  f.RemoveCellWeights(1, h.CellY, shape, h.Camp, h.CellX);
  // An order to the cell the fighter already holds keeps its readiness.
  if (o.row != h.CellY || o.col != h.CellX) h.Readiness = 0;
  BuildWalkPath(f, 0, o.row, o.col, h.CellY, h.CellX, side, index);
  const FightCell& from = f.Cell(h.CellY, h.CellX);
  const FightCell& to = f.Cell(o.row, o.col);
  h.Facing = TGU_Fight::FacingBetween(from.ScreenX, from.ScreenY, to.ScreenX, to.ScreenY, h.Facing);
  h.CellY = o.row;
  h.CellX = o.col;
  // The fighter counts as standing on the new cell from now on, while its figure still has to walk
  // to this pixel goal.
  h.WalkDX = to.ScreenX - kWalkMsgFigureX - f.ViewX;
  h.WalkDY = to.ScreenY - kWalkMsgFigureY - f.ViewY;
  if (o.hasLightness) {
    h.LightnessOn = o.lightness;
    h.PathState = 0;
    // The straight length of the jump, against which ArcStep measures its progress: 30 across and
    // 40 down give 50. WalkFromX and WalkFromY date from the last arrival.
    const double dx = h.WalkDX - h.WalkFromX, dy = h.WalkDY - h.WalkFromY;
    h.WalkDistance = static_cast<std::int32_t>(std::lround(std::sqrt(dx * dx + dy * dy)));
  }
  h.Stance = 0;
  h.Performing = 1;
  h.AtRest = 0;
}

// Three separate checks on the cell of side 1's first fighter. Each of the first two sends a
// request if that fighter is the own character and otherwise only writes a note.
void SupplyEscapeAndGate(TGU_Fight& f) {
  const Human& self = f.Side1[0];
  const BattlePorts& ports = BattlePortSet();
  const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
  const std::uint8_t r = self.CellY, c = self.CellX;
  if (map == 1750 || map == 1751) {
    const bool hit = (self.Camp == 1 && r == 117 && c == 113) || (self.Camp == 2 && r == 38 && c == 67) ||
                     (self.Camp > 2 && r == 70 && c == 54);
    if (hit) {
      if (WalkMsgOwn(self.Kind)) {
        QueueRequest(std::string{49, 28, 5});
      } else {
        WalkMsgNote(self, "传送至补给场"_gbk);
      }
    }
  }
  if (f.BattleKind == 13 && f.BattleArg == 9601) {
    // Camp 1 leaves on row 85 and camp 2 on row 27, both within columns 61 to 70: camp 1 at row
    // 85, column 65 hits, column 71 does not.
    const bool hit = c >= 61 && c <= 70 && ((self.Camp == 1 && r == 85) || (self.Camp == 2 && r == 27));
    if (hit) {
      if (WalkMsgOwn(self.Kind)) {
        QueueRequest(std::string{static_cast<char>(155), 27});
      } else {
        WalkMsgNote(self, "逃离战场"_gbk);
      }
    }
  }
  if (f.BattleKind == 11 && WalkMsgOwn(self.Kind)) {
    // Camp, cell and runner must all match, so another fighter of the same camp on the gate cell
    // changes nothing.
    const bool gate1 = self.Camp == 1 && r == f.GateCell1Y && c == f.GateCell1X && self.Kind == f.GateRunnerId;
    const bool gate2 = self.Camp == 2 && r == f.GateCell2Y && c == f.GateCell2X && self.Kind == f.GateRunnerId2;
    if (gate1 || gate2) {
      if (ports.sendContestCommand) ports.sendContestCommand(17);
      f.OutcomeCode = 11;
    }
  }
}

}  // namespace

namespace battle_messages {

void Side1Walk(TGU_Fight& f, const BattleBody& body) {
  const WalkOrder o = ReadWalkOrder(body);
  SupplyEscapeAndGate(f);
  // Slot 0 is left out, so this message never moves the player's own fighter.
  for (int i = 1; i < f.Side1Count && i < kSideSlots; ++i) {
    Human& h = f.Side1[static_cast<std::size_t>(i)];
    if (h.InUse == 0 || h.Id != o.id) continue;
    MoveFighter(f, h, o, 1, i);
    f.SyncBoundUnit(i);
    // The weights go to the new cell, which MoveFighter has already stored; a fallen fighter no
    // longer weighs on any cell.
    if (h.Fallen == 0) f.AddCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
    f.Side1Changed = 1;
    break;
  }
  // Moves a group formation along with its owner, provided the owner is in the player's camp.
  for (int i = 0; i < f.FighterCount && i < kSideSlots; ++i) {
    Human& h = f.Side1[static_cast<std::size_t>(i)];
    if (h.InUse == 0 || h.Id != o.id || h.GroupFormation == 0 || h.Camp != f.Side1[0].Camp) continue;
    // A GroupFormation of 412803 gives 4128 - 4126 = 2.
    const int k = h.GroupFormation / 100 - kWalkMsgFormationBase;
    // A formation number outside 1..4 names no occupancy entry: the follow-up is skipped.
    if (k < 1 || k > 4) return;
    // The old cells are given up before AddGroupFormation runs, and a count stops at 0 instead of
    // going negative.
    for (const GroupFormationCell& cell : h.GroupFormationCells) {
      std::int32_t& n = f.Cell(cell.Row, cell.Col).CampOccupancy[static_cast<std::size_t>(k)];
      if (n > 0) --n;
    }
    f.AddGroupFormation(i, k);
    return;
  }
}

void Side2Walk(TGU_Fight& f, const BattleBody& body) {
  const WalkOrder o = ReadWalkOrder(body);
  const int j = Side2SlotOf(o.id);
  Human& h = f.Fighter2(j);
  // The slot found for the id is checked against the fighter in it, so an order for anyone else is
  // dropped.
  if (h.InUse == 0 || h.Id != o.id) return;
  MoveFighter(f, h, o, 2, j);
  if (h.Fallen == 0) f.AddCellWeights(1, h.CellY, h.Size, h.Camp, h.CellX);
  f.Side2Changed = 1;
}

}  // namespace battle_messages

}  // namespace xv
