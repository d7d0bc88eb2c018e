/*
 * Turns mouse moves, presses and releases on the battle screen into commands, targets and walks
 * for the player's fighter in Side1[0]. MouseMove keeps the mouse position, the hovered button and
 * the range marks current, and a press builds on them. HandleClick passes a left press of a ready
 * fighter to the open list, to the selected command or, with nothing open, to ConfirmTarget; that
 * sends the prepared command at a target-marked cell or lets MoveTo walk to a walk-marked one. A
 * right press cancels and can start dragging a button. All steps share the one TGU_Fight state and
 * reach the rest of the program through the battle ports.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/battle_actions.h"
#include "battle/battle_commands.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/battle_zones.h"
#include "battle/distance_fields.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "battle/special_cells.h"
#include "battle/walk_paths.h"
#include "core/gbk_text.h"
#include "core/request_queue.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Also the distance from a button's top left corner to its centre, so a round button spans 48
// pixels.
constexpr int kMouseButtonRadius = 24;
constexpr int kMouseBarWidth = 302, kMouseBarHeight = 26;
// A command code, not a pixel size, though it has the same value as the bar's height. This one
// button is tested as a rectangle.
constexpr int kMouseBarButton = 26;
constexpr int kMousePickSlack = 15;
// A dragged button follows the mouse only while the mouse is above this screen row.
constexpr int kMouseDragFloor = 500;
constexpr std::uint8_t kMouseSpectator = 6;
constexpr std::int32_t kMouseFigureX = 81, kMouseFigureY = 91;
constexpr std::int32_t kMouseSide2Base = 100000000;
constexpr std::size_t kMouseLightnessSlot = 7;
constexpr std::uint16_t kMouseLeapArt = 1005;
constexpr std::int32_t kMouseSiegeBombArt = 800901;
// The battleground screen's mini-map, 60 x 150 pixels from this corner.
constexpr int kMouseMiniMapX = 729, kMouseMiniMapY = 19;

using namespace xv::literals;

// The tested value stands in the middle of the arguments, and both ends count as inside.
bool MouseBetween(int low, int v, int high) { return v >= low && v <= high; }


// Without the port no fighter counts as the own one.
bool MouseOwnFighter(const Human& h) {
  const auto& own = BattlePortSet().ownCharacterId;
  return own && h.Id == own();
}

// The own character holding a firearm with its state (the shot's timer).
bool MouseGunner(const TGU_Fight& f) {
  const Human& h = f.Side1[0];
  return MouseOwnFighter(h) && h.Id < kMouseSide2Base && h.WeaponItem >= 14901 && h.WeaponItem <= 14911 &&
         f.GunStates1[0] != nullptr;
}

void MouseMarkTarget(TGU_Fight& f, int y, int x) {
  FightCell& cell = f.Cell(y, x);
  cell.TargetMark = 1;
  cell.AreaMark = 1;
}

// Battle kind 15's siege gate rows.
bool MouseOnGate(int y, int x) { return MouseBetween(30, y, 32) && MouseBetween(63, x, 64); }

// Presses on these cells are not targets (fixed ground of the hero battles and the two maps of
// battle kind 26, where one row asks for the way out).
bool MouseCellRefused(TGU_Fight& f, int y, int x) {
  const Human& self = f.Side1[0];
  if (f.BattleKind == 5 && MouseBetween(9606, f.BattleArg, 9613) && IsGuardedCell(f, y, x)) return true;
  const auto& mapPort = BattlePortSet().ownMapId;
  const std::int32_t map = mapPort ? mapPort() : 0;
  if (f.BattleKind == kBattlegroundKind) {
    if (map == 17128 && y == 27 && MouseBetween(59, x, 63)) return true;
    if (map == 17129 && y == 88 && MouseBetween(54, x, 58)) return true;
    // One-way barrier: a fighter on a row below 98 cannot press on row 98 or beyond, while one
    // already there is not held by this test.
    if (map == 17339 && self.CellY < 98 && y >= 98) return true;
  }
  if (f.BattleKind == 26) {
    const std::string leave{0x31, static_cast<char>(0x98)};
    if (map == 17334) {
      if (y == 81 && MouseBetween(36, x, 86)) {
        // The press only queues the two-byte request; returning true then keeps it from also
        // becoming an attack or a walk.
        QueueRequest(leave);
        return true;
      }
      if ((y == 80 || y == 79) && MouseBetween(36, x, 87)) return true;
    } else if (map == 17336) {
      if (y == 20 && MouseBetween(38, x, 69)) {
        QueueRequest(leave);
        return true;
      }
      if ((y == 22 && MouseBetween(36, x, 71)) || (y == 21 && MouseBetween(37, x, 70))) return true;
    }
  }
  return false;
}

// Writes the chosen command onto the own fighter: the performing code, the pressed cell and the
// stage the action starts in. It reads Current, so it has to run while the command is still
// selected. Nothing is sent from here.
void MouseStage(TGU_Fight& f, int y, int x) {
  Human& self = f.Side1[0];
  const std::uint8_t command = f.Current.ActionCode;
  // The performing code equals the command code with two exceptions: the ultimate runs as 3, and
  // inner force as 170 plus its sub-choice, so sub-choice 2 gives 172.
  std::uint8_t performing = command == kCommandUltimate ? std::uint8_t{3} : command;
  if (command == kCommandInnerForce) performing = static_cast<std::uint8_t>(170 + f.Current.ActionSub);
  self.Performing = performing;
  self.ClickCellX = self.AimCellX = static_cast<std::uint8_t>(x);
  self.ClickCellY = self.AimCellY = static_cast<std::uint8_t>(y);
  const auto actAt = [&self](int row, int col) {
    self.ActionCellY = static_cast<std::uint8_t>(row);
    self.ActionCellX = static_cast<std::uint8_t>(col);
    self.Stance = 0;
  };
  // A plain attack starts in stage 2 at the pressed cell. Arts and the ultimate start in stage 1
  // at the fighter's own cell, with the target kept in the aim cell. The others start in stage 1
  // at the pressed cell, and an unlisted code leaves stage and action cell alone.
  switch (command) {
    case kCommandAttack:
      self.ActionStage = 2;
      actAt(y, x);
      f.MoveRequested[1] = f.MoveRequested[2] = 1;
      break;
    case kCommandArtAttack:
    case kCommandUltimate:
      self.ActionStage = 1;
      actAt(self.CellY, self.CellX);
      f.MoveRequested[1] = f.MoveRequested[2] = 1;
      break;
    case kCommandHiddenWeapon:
    case kCommandPoison:
    case kCommandMedicine:
    case kCommandInnerForce:
    case 19:
    case 20:
      self.ActionStage = 1;
      actAt(y, x);
      break;
    default:
      break;
  }
  if (f.BattleKind == 15 && command == kCommandAttack) {
    // Each gate cell stands for the same target: a press on row 30, column 63 acts at row 32,
    // column 64.
    if (MouseOnGate(y, x)) {
      actAt(32, 64);
    } else if (f.NearPlayer(y, x)) {
      f.FindObjectAt(y, x);
    }
  }
}

// The prepared command goes out: the sealed items as 151/45, everything else as 215.
void MouseSendCommand(TGU_Fight& f, int y, int x) {
  Human& self = f.Side1[0];
  BattlePorts& ports = BattlePortSet();
  const std::uint16_t item = self.UseItem;
  if (item >= 58027 && item <= 58030) {
    // Five bytes: item id and item value, each low byte first, then the slot. Item 58027 is 0xE2AB
    // and goes out as AB E2.
    std::string body{static_cast<char>(item & 0xFF), static_cast<char>(item >> 8),
                     static_cast<char>(self.UseItemValue & 0xFF), static_cast<char>(self.UseItemValue >> 8),
                     static_cast<char>(self.UseItemSlot)};
    f.SpecialItemSent = 1;
    if (ports.clearCursorHotKey) ports.clearCursorHotKey(item);
    f.PendingItemId = 0;
    if (ports.sendCmd151) ports.sendCmd151(45, body, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x));
    // This path returns before AdvanceActionFrames, which only the 215 commands reach.
    return;
  }
  if (item == 58031 || item == 58179) {
    f.PendingItemId = 0;
    // The command goes out before the ports clear the hot key and remove the item; keep that
    // order, since the send may depend on either.
    SendBattleCommand(215, 0, 0);
    if (ports.clearCursorHotKey) ports.clearCursorHotKey(item);
    if (ports.removeOwnBattleItem) ports.removeOwnBattleItem(item);
  } else {
    SendBattleCommand(215, 0, 0);
  }
  f.AdvanceActionFrames(true);
}

// Carries out the command on a cell already found to be a target: stage it, end the previous
// action, turn the fighter, send, then empty the used item. The item fields must last until the
// send, which chooses its message by UseItem.
void MouseConfirmMarked(TGU_Fight& f, int y, int x) {
  Human& self = f.Side1[0];
  // The first confirmed target after arming switches continuous mode on and records the choices
  // and the cell. From then on ConfirmTarget goes ahead without a new press. A readied gun does
  // not start it.
  if (self.GunReady == 0 && f.ContinuousArmed == 1 && f.ContinuousMode == 0) {
    f.ContinuousArmed = 0;
    f.ContinuousDepth = f.Current.ListDepth;
    const std::uint8_t choices[2] = {f.Current.ActionCode, f.Current.ActionSub};
    // At most two choices are kept: with a list depth of 1 only the command code is stored, with 2
    // the sub-choice as well.
    for (int i = 0; i < f.Current.ListDepth && i < 2; ++i) f.ContinuousTrail[static_cast<std::size_t>(i)] = choices[i];
    f.ContinuousMode = 1;
    f.ContinuousCellY = static_cast<std::uint8_t>(y);
    f.ContinuousCellX = static_cast<std::uint8_t>(x);
    if (const auto& note = BattlePortSet().addNoteLine) note("连续动作开启"_gbk);
  }
  MouseStage(f, y, x);
  self.ActionFrame = 0;
  f.EndAction(true);
  const FightCell& from = f.Cell(self.CellY, self.CellX);
  const FightCell& to = f.Cell(y, x);
  // Facing is worked out from screen positions, not from rows and columns, with the present facing
  // handed in as the last argument.
  self.Facing = TGU_Fight::FacingBetween(from.ScreenX, from.ScreenY, to.ScreenX, to.ScreenY, self.Facing);
  // Saved here because UseItem is set to 0 at the end of this function.
  self.LastUseItem = self.UseItem;
  if (self.UseItem != 0) f.ActionStarted[2] = 1;
  MouseSendCommand(f, y, x);
  const std::uint8_t k = f.BattleKind;
  if (k == 11 || k == 13 || k == 15 || (k == 12 && MouseBetween(9601, f.BattleArg, 9603))) f.BlowReportOff = 0;
  self.UseItem = 0;
  self.UseItemIndex = 0;
  self.UseItemValue = 0;
  self.UseItemSlot = 0;
  self.UseItemClass = 0;
  self.UseItemCount = 0;
}

// Turns the cell's map position into a screen point for the figure's corner: with ScreenX 500 and
// ViewX 100, WalkDX becomes 319.
void MouseWalkScreenPoint(const TGU_Fight& f, Human& self, int y, int x) {
  const FightCell& to = f.Cell(y, x);
  self.WalkDX = to.ScreenX - f.ViewX - kMouseFigureX;
  self.WalkDY = to.ScreenY - f.ViewY - kMouseFigureY;
}

// Command codes whose area marks are redrawn when the cursor reaches another cell; 7, 18, 21 and
// 26, for example, have none.
bool MouseMarksArea(int command) {
  return (command >= 2 && command <= 6) || command == 17 || command == 19 || command == 20 ||
         (command >= 22 && command <= 25) || command == 27;
}

std::int32_t MouseOwnId() {
  const auto& own = BattlePortSet().ownCharacterId;
  return own ? own() : 0;
}

// The battleground screen's part of a left press: following another player's hero, a hero's
// mini-map skill, and the item that waits for a press on the mini-map.
void MouseHeroScreenLeft(TGU_Fight& f, int x, int y) {
  const auto view = OpenBattlegroundView();
  if (!view) return;
  BattlePorts& ports = BattlePortSet();
  const std::int32_t own = MouseOwnId();
  const std::int32_t art = f.Side1[0].ArtId;
  // Mini-map coordinates count from its corner: a press at (739, 39) becomes (10, 20).
  const int mapX = x - kMouseMiniMapX, mapY = y - kMouseMiniMapY;
  if (view->commandMode == 2) {
    for (int i = 0; i < f.FighterCount; ++i) {
      const Human& h = f.Merged(i);
      // Side-2 units are passed over, and the break below ends the search at the first character
      // on the cursor's cell, whether or not the lock succeeds.
      if (h.InUse == 0 || h.Id >= kMouseSide2Base || h.CellY != f.CursorCellY || h.CellX != f.CursorCellX) continue;
      if (ports.lockBattlegroundHero && ports.lockBattlegroundHero(h.Id) && h.Id != own && ports.addNoteLine)
        ports.addNoteLine(std::string("锁定观看"_gbk) + std::string(h.ShortName.View()));
      break;
    }
  } else if (view->commandMode == 3 && view->lockedHeroId == own && (view->lockedHero == 3 || view->lockedHero == 4) &&
             (art == 408901 || art == 409101) && MouseBetween(kMouseMiniMapX, x, kMouseMiniMapX + 60) &&
             MouseBetween(kMouseMiniMapY, y, kMouseMiniMapY + 150)) {
    // Dividing by 100 drops the last two digits of the art id: 408901 is reported as 4089.
    f.ReportMinimapClick(mapX, mapY, art / 100);
  }
  // Tested apart from the modes above, so a waiting item takes the press in whatever mode the
  // screen is, and the wait is then cleared.
  if (view->miniMapPending) {
    f.ReportMinimapClick(mapX, mapY, art / 100);
    RunBattlePort(ports.clearBattlegroundMiniMap);
  }
}

// A right press puts the screen's camera back on the own hero, or ends the hero's command.
void MouseHeroScreenRight(TGU_Fight& f) {
  const auto view = OpenBattlegroundView();
  if (!view) return;
  BattlePorts& ports = BattlePortSet();
  RunBattlePort(ports.clearBattlegroundMiniMap);
  // In mode 2 a right press only brings the camera back to the own hero. In any other mode it
  // wipes the walk, target and area marks of the whole grid and returns to mode 2.
  if (view->commandMode == 2) {
    if (view->lockedHeroId != MouseOwnId()) RunBattlePort(ports.lockOwnBattlegroundHero);
    return;
  }
  for (int r = 0; r <= f.GridMax; ++r)
    for (int c = 0; c <= f.GridMax; ++c) {
      FightCell& cell = f.Cell(r, c);
      cell.WalkMark = cell.TargetMark = cell.AreaMark = 0;
    }
  if (ports.setBattlegroundCommandMode) ports.setBattlegroundCommandMode(2);
}

void MouseMoveButton(TGU_Fight& f, int x, int y) {
  TableStructure& b = f.Button(f.DraggedButton);
  // Subtracting the radius centres the button on the mouse: at (300, 200) its corner lands on
  // (276, 176).
  b.X = x - kMouseButtonRadius;
  b.Y = y - kMouseButtonRadius;
}

}  // namespace

// Round buttons use the squared distance to their centre, with the edge itself outside. For a
// corner at (100, 100) the mouse at (140, 140) gives 512, below 576 and inside; at (141, 141) it
// gives 578 and is outside.
bool IsOverButton(const TGU_Fight& f, int code) {
  const TableStructure& b = f.CommandButtons[static_cast<std::size_t>(BattleIndex(code, 0, kCommandCodes - 1, "command"))];
  if (code == kMouseBarButton)
    return b.X < f.MouseX && f.MouseX < b.X + kMouseBarWidth && b.Y < f.MouseY && f.MouseY < b.Y + kMouseBarHeight;
  const long dx = f.MouseX - (b.X + kMouseButtonRadius), dy = f.MouseY - (b.Y + kMouseButtonRadius);
  return dx * dx + dy * dy < kMouseButtonRadius * kMouseButtonRadius;
}

// Code 0 is skipped because 0 is the answer for no button. Where open buttons overlap, the lowest
// code wins.
int ButtonUnderMouse(const TGU_Fight& f) {
  for (int code = 1; code < kCommandCodes; ++code)
    if (f.CommandButtons[static_cast<std::size_t>(code)].Open && IsOverButton(f, code)) return code;
  return 0;
}

// Entries count from 1, and 0 means none. Rows are 20 pixels apart with both edges excluded: with
// top at 100, entry 1 covers 116 to 134 and entry 2 covers 136 to 154, so 135 hits neither.
int ListEntryUnderMouse(TGU_Fight& f) {
  const TableStructure& b = f.Button(f.Current.ActionCode);
  const int left = b.X + f.Current.ListX, top = b.Y + f.Current.ListY;
  int found = 0;
  for (int i = 1; i < kArtEntries && i <= b.Count; ++i) {
    const bool inX = left + 15 < f.MouseX && f.MouseX < left + 150;
    const bool inY = top + 20 * i - 5 < f.MouseY && f.MouseY < top + 20 * i + 15;
    if (inX && inY) found = i;
  }
  return found;
}

void TopBarClick(TGU_Fight& f, int x, int y) {
  if (f.SelfRole == kMouseSpectator && MouseBetween(316, f.MouseX, 452) && MouseBetween(6, f.MouseY, 21)) {
    f.OutcomeCode = 33;
    f.OutcomeCheckNow = 1;
    f.CheckOutcome();
  }
  // The closing press counts only once an outcome is set, and then only with no command selected
  // or with the own fighter fallen.
  if (f.OutcomeCode != 0 && MouseBetween(301, x, 499) && MouseBetween(6, y, 21) &&
      (f.Current.SelectedCommand == 0 || f.Side1[0].Fallen)) {
    f.CloseClicked = 1;
    f.CheckOutcome();
  }
}

void MouseMove(TGU_Fight& f, int x, int y) {
  if (x == f.MouseX && y == f.MouseY) return;
  f.MouseX = x;
  f.MouseY = y;
  // Hovering selects a command only at the first list level; at the second the selection has to
  // stay while the mouse travels over the entries.
  if (f.Current.ListDepth == 1) f.Current.SelectedCommand = static_cast<std::uint8_t>(ButtonUnderMouse(f));
  // Small moves are ignored to save work: with the last pick at (400, 300), x = 415 changes
  // nothing while x = 416 picks again.
  if (std::abs(x - f.PickX) > kMousePickSlack || std::abs(y - f.PickY) > kMousePickSlack) {
    MarkCommandRange(f, 0, 0);
    if (f.CursorCellY != f.PickCellY || f.CursorCellX != f.PickCellX) {
      const FightCell& c = f.Cell(f.CursorCellY, f.CursorCellX);
      // The pick point is set from the new cell's own position, not from the mouse, so the slack
      // is measured from a fixed point in each cell.
      f.PickX = c.BaseX + f.ViewX + 48;
      f.PickY = c.BaseY + f.ViewY + 16;
      if (MouseMarksArea(f.Current.ActionCode)) MarkCommandRange(f, 5, 0);
      f.UpdateCellMarks();
      MarkObjectsUnderCursor(f);
      RunBattlePort(BattlePortSet().updateStructureCursor);
    }
  }
  if (f.ButtonDragging && y < kMouseDragFloor) MouseMoveButton(f, x, y);
}

void MouseUp(TGU_Fight& f) {
  f.ClickDown = 0;
  if (f.ButtonDragging) {
    f.ButtonDragging = 0;
    // The layout is saved once, on release, rather than at each step of the drag.
    RunBattlePort(BattlePortSet().saveButtonLayout);
  }
  const std::uint8_t k = f.BattleKind;
  if (k != 5 && k != 7 && k != 11 && k != 13 && k != 15) f.OutcomeCheck = 1;
}

// A drag needs the command buttons open at the first level with one selected. The button is looked
// up afresh, and none under the mouse means no drag.
void StartButtonDrag(TGU_Fight& f, int, int y) {
  if (!f.Current.Open || f.Current.ListDepth != 1 || f.Current.SelectedCommand == 0) return;
  f.DraggedButton = static_cast<std::uint8_t>(ButtonUnderMouse(f));
  if (f.DraggedButton == 0) return;
  f.ButtonDragging = 1;
  if (y < kMouseDragFloor) MouseMoveButton(f, f.MouseX, f.MouseY);
}

// Button 0 is the left one and 1 the right; any other value only records the press. ClickDown and
// ClickButton are set first because ConfirmTarget reads them to tell a press from a continuous
// repeat.
void HandleClick(TGU_Fight& f, int x, int y, int button) {
  f.ClickDown = 1;
  f.ClickButton = static_cast<std::uint8_t>(button);
  BattlePorts& ports = BattlePortSet();
  Human& self = f.Side1[0];
  if (button == 0) {
    MarkCommandRange(f, 0, 0);
    TopBarClick(f, x, y);
    // When the fighter is not ready, a left press can still reach the top bar and the battleground
    // screen, but no command or target.
    if (f.SelfReady()) {
      if (f.Current.Open != 0) {
        if (f.Current.ListDepth == 2) {
          if (const int entry = ListEntryUnderMouse(f); entry != 0) {
            f.Current.SelectedEntry = static_cast<std::uint8_t>(entry);
            ChooseListEntry(f);
          }
        } else if (f.Current.ListDepth == 1 && f.Current.SelectedCommand != 0) {
          DoAction(f, true);
        }
      } else {
        ConfirmTarget(f);
      }
    }
    // The screen follows heroes whether or not the own one is ready.
    if (f.BattleKind == kBattlegroundKind) MouseHeroScreenLeft(f, x, y);
    return;
  }
  if (button != 1) return;
  f.CenterViewOnSelf(self.PixelX, self.PixelY);
  RunBattlePort(ports.cancelAutoForBoundUnit);
  f.CancelContinuous();
  StartButtonDrag(f, x, y);
  ReleaseUsedItem(f);
  f.UpdateCellMarks();
  f.MarkOccludingObjects();
  f.ItemTargeting = 0;
  f.Current.RepeatArmed = 0;
  // MouseGunner has already checked that the gun state exists, so it must stay the first test. The
  // attack is set up again, but with GunReady at 0.
  if (MouseGunner(f) && f.GunStates1[0]->Idle) {
    ClearAttackMarks(f);
    SetupAttack(f, false, 0);
    MarkCommandRange(f, 2, 0);
    MarkCommandRange(f, 5, 0);
    self.GunReady = 0;
  }
  if (f.BattleKind == kBattlegroundKind) MouseHeroScreenRight(f);
}

void ConfirmTarget(TGU_Fight& f) {
  Human& self = f.Side1[0];
  const int y = f.CursorCellY, x = f.CursorCellX;
  const bool pressed = f.ClickDown != 0 && f.ClickButton == 0;
  // Goes on only for a held left press or in continuous mode, and a confused fighter can confirm
  // nothing.
  if (!(pressed || f.ContinuousMode != 0) || self.Status[kStatusConfusion] != 0) return;
  if (MouseCellRefused(f, y, x)) return;
  // A fighter already performing skips the whole target part but still reaches the walk test
  // further down.
  if (self.Performing == 0) {
    NoteZoneAttack(f, y);
    if (MouseGunner(f) && f.Current.ActionCode == kCommandArtAttack) {
      // With an idle gun the press only clears the marks and the readiness; otherwise the gun is
      // readied and its ranges are marked anew before the target test below.
      if (f.GunStates1[0]->Idle) {
        ClearAttackMarks(f);
        self.GunReady = 0;
        return;
      }
      self.GunReady = 1;
      SetupAttack(f, false, 0);
      MarkCommandRange(f, 2, 0);
      MarkCommandRange(f, 5, 0);
      // The fourth cell is written as (x, y + 1) where the diagonal (x + 1, y + 1) may be meant;
      // kept as the firearm's rules state it.
      const int cx = self.CellX, cy = self.CellY;
      if ((x == cx - 1 && y == cy - 1) || (x == cx + 1 && y == cy - 1) || (x == cx - 1 && y == cy + 1) ||
          (x == cx && y == cy + 1))
        MouseMarkTarget(f, y, x);
    }
    if (f.BattleKind == 15 && f.Current.ActionCode == kCommandAttack) {
      // The gate is tested first, so an object is searched for only on other cells near the
      // fighter. Either one becomes a target with the fixed art, even if the range marking had
      // left the cell out.
      if (MouseOnGate(y, x) || (f.NearPlayer(y, x) && f.FindObjectAt(y, x))) {
        self.ArtId = kMouseSiegeBombArt;
        f.Cell(y, x).TargetMark = 1;
      }
    }
    // Target marks are tested before walk marks, so a cell carrying both is attacked, not walked
    // to.
    if (f.Cell(y, x).TargetMark != 0) {
      if (f.BattleKind == kBattlegroundKind) {
        const auto view = OpenBattlegroundView();
        // In mode 3 the own hero may use the command only on cells the state allows; a refused
        // cell ends the press without a walk.
        if (view && view->commandMode == 3 && view->lockedHeroId == MouseOwnId() && !f.BattlegroundTargetAllowed(y, x))
          return;
      }
      MouseConfirmMarked(f, y, x);
      return;
    }
  }
  if (f.Cell(y, x).WalkMark == 0) return;
  if (f.BattleKind == kBattlegroundKind) {
    if (IsPlayerBarredCell(f, y, x)) return;
    // Only the screen's move command walks the hero.
    const auto view = OpenBattlegroundView();
    if (view && view->commandMode != 0) return;
  }
  if (f.BattleKind == 15) {
    // In kind 15 a cell reported by this port is not walked to; without the port there is no such
    // limit.
    const auto& eventCell = BattlePortSet().ownEventCellSet;
    if (eventCell && eventCell(y, x)) return;
  }
  if (y == self.CellY && x == self.CellX) return;
  MoveTo(f, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x));
}

// 0 is a plain walk, 1 a lightness walk and 2 a lightness walk with art 1005 in its slot. A
// missing role gives 1 when lightness is in use.
std::uint8_t WalkMode(const TGU_Fight& f) {
  if (f.Current.ActionCode != kCommandLightness && f.Side1[0].LightnessOn == 0) return 0;
  const Tqe_Role* role = Role();
  return role && role->EquippedArts[kMouseLightnessSlot] == kMouseLeapArt ? 2 : 1;
}

void MoveTo(TGU_Fight& f, std::uint8_t y, std::uint8_t x) {
  f.MoveRequested[1] = f.MoveRequested[2] = 1;
  f.MoveSent = 1;
  // The mode is taken before the walk starts (the walk sets the lightness byte it reads); the
  // 211 body carries the same value.
  f.WalkMode = WalkMode(f);
  // The walk starts locally at once, and the message follows without waiting for an answer.
  StartWalk(f, y, x, f.WalkMode);
  SendBattleCommand(211, y, x);
}

// Sets up the walk's path, screen target and state, and moves the fighter's cell only at the end.
// It does not send anything; MoveTo does.
void StartWalk(TGU_Fight& f, std::uint8_t y, std::uint8_t x, std::uint8_t mode) {
  Human& self = f.Side1[0];
  f.MoveRequested[1] = f.MoveRequested[2] = 1;
  NoteZoneMove(f, y, x);
  // The costs are filled before the path is built, and both start from the fighter's present cell,
  // so they must stay ahead of EnterCell, which overwrites it.
  FillMoveCost(f, self.CellY, self.CellX, self.Camp, 0, self.MovePoints);
  BuildWalkPath(f, 0, y, x, self.CellY, self.CellX, 1, 0);
  MouseWalkScreenPoint(f, self, y, x);
  self.LightnessOn = mode;
  if (mode != 0) {
    self.PathState = 0;
    const double dx = self.WalkDX - self.WalkFromX, dy = self.WalkDY - self.WalkFromY;
    // A lightness walk measures the straight line on the screen: 30 across and 40 down give a
    // distance of 50.
    self.WalkDistance = static_cast<std::int32_t>(std::lround(std::sqrt(dx * dx + dy * dy)));
  }
  RunBattlePort(BattlePortSet().liftPlayerFormation);
  self.Stance = 0;
  f.EndAction(true);
  // Set after EndAction, so that the walk's own code is the one left standing.
  self.Performing = 1;
  EnterCell(f, y, x);
}

// Moves the fighter's cell to the walk's end at once, before the figure arrives. A fighter not at
// rest is left unchanged, so a second call during a walk does nothing.
void EnterCell(TGU_Fight& f, std::uint8_t y, std::uint8_t x) {
  Human& self = f.Side1[0];
  if (self.AtRest == 0) return;
  const FightCell& from = f.Cell(self.CellY, self.CellX);
  const FightCell& to = f.Cell(y, x);
  self.Facing = TGU_Fight::FacingBetween(from.ScreenX, from.ScreenY, to.ScreenX, to.ScreenY, self.Facing);
  MouseWalkScreenPoint(f, self, y, x);
  // Weights are taken off with the old cell and added with the new one further down. Both calls
  // must enclose the change of cell, or the old cell would keep its weight.
  f.RemoveCellWeights(1, self.CellY, 0, self.Camp, self.CellX);
  MarkCommandRange(f, 1, 0);
  // The previous cell has to be saved before the next two assignments replace it.
  self.PrevCellY = self.CellY;
  self.PrevCellX = self.CellX;
  self.CellX = x;
  self.CellY = y;
  f.AddCellWeights(1, y, 0, self.Camp, x);
  self.AtRest = 0;
  f.Side1Changed = 1;
}

}  // namespace xv
