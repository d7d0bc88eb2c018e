// Walking, arrival and facing of the fighters within one battle step.
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/auto_fight.h"
#include "battle/battle_commands.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "battle/walk_paths.h"
#include "core/gbk_text.h"
#include "core/request_queue.h"

namespace xv {

namespace {

// Moves both sides' fighters across the battle field one small step per call and settles them on
// their cells. The two update routines, one for side 1 and one for side 2, share the same path
// through WalkMove, WalkArrived and WalkArrive, with AtRest telling a walking fighter from a
// standing one. The player's own fighter has extra work: picking up what lies on the cell, the
// opening phases, and repeating commands. Standing fighters of side 2 go on to decide and turn.
// Pixel positions are relative to the view, so they are rebuilt from the cell on arrival.
constexpr std::int32_t kWalkArrivalPixels = 10;
// Subtracted, with the view offset, from a cell's screen position to get the PixelX and PixelY of
// a figure standing on that cell.
constexpr std::int32_t kWalkFigureX = 81, kWalkFigureY = 91;
constexpr std::int32_t kWalkBoundUnit = 38179;
constexpr std::uint8_t kWalkFormCode = 0xD1;
constexpr std::uint8_t kWalkSpectator = 6;
constexpr int kWalkDeciders = 40;

// A port that is not set counts as false.
bool WalkPort(const std::function<bool()>& port) { return port && port(); }

void WalkNote(std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

// Low byte first: 300 is 0x012C and gives the bytes 2C 01.
std::string WalkU16(std::uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

bool WalkTally(std::uint16_t item) { return (item >= 40421 && item <= 40425) || (item >= 33731 && item <= 33733); }
bool WalkSealedItem(std::uint16_t item) { return item >= 58027 && item <= 58030; }
bool WalkEventGround(const TGU_Fight& f) { return f.BattleKind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603; }

// The player's fighter arrives on a cell where something lies.
void WalkPickUp(TGU_Fight& f, const FightCell& cell) {
  // The battle kind picks the rule, and each early return keeps its kind away from the weight
  // check at the end. Kind 5 returns early just for tally items, so its other items do reach that
  // check.
  const std::uint8_t kind = f.BattleKind;
  const std::uint16_t item = cell.ObjectKind;
  const BattlePorts& ports = BattlePortSet();
  if (kind == 23 || kind == 28 || kind == 31) {
    SendBattleCommand(228, 0, 0);
    return;
  }
  if (kind == 11 || kind == 13 || kind == 15) {
    if (WalkTally(item)) SendBattleCommand(228, 0, 0);
    return;
  }
  if (kind == kBattlegroundKind) {
    if (WalkPort(ports.battlegroundPlaceFree)) {
      // The body is the form code, 4, the item, the row and the column as 16-bit words, then one
      // byte of the object's class.
      const Human& self = f.Side1[0];
      QueueRequest(std::string{static_cast<char>(kWalkFormCode), 0x04} + WalkU16(item) + WalkU16(self.CellY) +
                   WalkU16(self.CellX) + std::string(1, static_cast<char>(cell.ObjectClass)));
    }
    return;
  }
  if (kind == 5 && WalkTally(item)) {
    // The order decides which note appears: a locked outcome is reported before a lack of room.
    // Without the count port the held items count as 0, so the command is sent.
    if (f.OutcomeLocked != 0) {
      WalkNote("胜败已定,无法捡拾虎符"_gbk);
    } else if ((ports.ownHeldItemCount ? ports.ownHeldItemCount() : 0) >= 300) {
      WalkNote("空间不足"_gbk);
    } else {
      SendBattleCommand(228, 0, 0);
    }
    return;
  }
  // Without the port nothing can be carried, and an ordinary item then gives the weight note.
  const bool fits = ports.ownCanCarry && ports.ownCanCarry(item);
  // A sealed item sends no command here whatever its weight, and outside the event ground it is
  // passed over without a note.
  if (fits && !WalkSealedItem(item)) {
    SendBattleCommand(228, 0, 0);
  } else if (!WalkSealedItem(item) || WalkEventGround(f)) {
    WalkNote("负重不足,无法捡拾"_gbk);
  }
}

// Both sides: standing on the cell again.
void WalkArrive(TGU_Fight& f, Human& h) {
  h.AtRest = 1;
  h.LightnessOn = 0;
  // Other Performing values are left alone, since they do not stand for a walk.
  if (h.Performing == 1) h.Performing = 0;
  const FightCell& c = f.Cell(h.CellY, h.CellX);
  // Puts the figure exactly on the cell, taking away the up to 10 pixels that WalkArrived
  // tolerates. WalkFromX and WalkFromY keep this spot as the start from which the next jump's
  // length is measured.
  h.PixelX = c.ScreenX - kWalkFigureX - f.ViewX;
  h.PixelY = c.ScreenY - kWalkFigureY - f.ViewY;
  h.WalkFromX = h.PixelX;
  h.WalkFromY = h.PixelY;
  // Comes last, so the traps meet a fighter already at rest on its final position.
  TriggerTraps(f, h.CellY, h.CellX, h.Camp);
}

// Compares with the walk's end, not the current waypoint. The tolerance is needed because WalkAxis
// takes back an overshoot and can leave a figure up to 8 pixels short for good.
bool WalkArrived(const Human& h) {
  return std::abs(h.PixelX - h.WalkDX) <= kWalkArrivalPixels && std::abs(h.PixelY - h.WalkDY) <= kWalkArrivalPixels;
}

void WalkMove(TGU_Fight& f, int side, int index) {
  AdvanceWalk(f, side, index);
  // The path keeps the spot of its current waypoint; the step walks toward it.
  Human& h = side == 1 ? f.Fighter1(index) : f.Fighter2(index);
  h.WaypointX = h.WalkPath.TargetX;
  h.WaypointY = h.WalkPath.TargetY;
  f.WalkStep(side, index);
  // Must follow WalkStep, as the height is worked out from the position just reached.
  f.ArcStep(side, index);
}

// The three item timers of the contest battles: the user's name, "使用", the item, "结束".
void WalkItemTimers(TGU_Fight& f) {
  static constexpr std::string_view kItems[3] = {"狂暴丹"_gbk, "铁甲丸"_gbk, "不平衡慢跑鞋"_gbk};
  const bool longer = f.BattleKind == 13 && !WalkEventGround(f) && !(f.BattleArg >= 9601 && f.BattleArg <= 9603);
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<TGTime>& timer = f.ExtraTimers[static_cast<std::size_t>(i)];
    if (!timer) continue;
    // In kind 13 with BattleArg 9600 the first two items last 60 seconds and the third 120. In
    // kind 11, or in kind 13 with BattleArg 9601, all three last 30 seconds.
    const std::uint32_t limit = !longer ? 30000u : i < 2 ? 60000u : 120000u;
    if (timer->ElapsedMs() < limit) continue;
    WalkNote(timer->Text + std::string("使用"_gbk) + std::string(kItems[i]) + std::string("结束"_gbk));
    // Released after the note, which still reads the timer's text; an empty slot is skipped on
    // later calls, so the end is told once.
    timer.reset();
    if (i == 2 && f.BattleKind == 13) RunBattlePort(BattlePortSet().restoreOwnMovePoints);
  }
}

// One axis of a step toward the waypoint; an overshoot is taken back.
void WalkAxis(std::int32_t& pos, std::int32_t target, std::int32_t step) {
  if (target > pos) {
    pos += step;
    // From 100 toward 105 with a step of 9 the position reaches 109 and goes back to 100, so the
    // axis rests there instead of swinging around the target.
    if (pos > target) pos -= step;
  } else if (target < pos) {
    pos -= step;
    if (pos < target) pos += step;
  }
}

}  // namespace

// Slows the shorter axis so that both run out at about the same time. With dx 100 and dy 20, ky is
// 100 / 21 = 4 and sy is 8 / 5 = 1, so the figure moves 9 pixels across and 2 down. The added 1 in
// the divisors prevents a division by zero, and the one in the steps keeps an axis from standing
// still.
void TGU_Fight::WalkStep(int side, int index) {
  Human& h = side == 1 ? Fighter1(index) : Fighter2(index);
  const std::int32_t dx = std::abs(h.WaypointX - h.PixelX), dy = std::abs(h.WaypointY - h.PixelY);
  const std::int32_t kx = dx < dy ? dy / (dx + 1) : 0;
  const std::int32_t ky = dy < dx ? dx / (dy + 1) : 0;
  const std::int32_t sx = 8 / (kx + 1), sy = 8 / (ky + 1);
  WalkAxis(h.PixelX, h.WaypointX, sx + 1);
  WalkAxis(h.PixelY, h.WaypointY, sy + 1);
}

// Gives a jump its height from the share of the way still to go; JumpTravelled holds the remaining
// distance, not the covered one. The base curve rises to the middle and falls again. With
// WalkDistance 200 and 100 left, hh is 170, and mode 1 makes it 170 - 72 + 130 = 228.
void TGU_Fight::ArcStep(int side, int index) {
  Human& h = side == 1 ? Fighter1(index) : Fighter2(index);
  if (h.LightnessOn != 1 && h.LightnessOn != 2) return;
  const double ddx = h.WalkDX - h.PixelX, ddy = h.WalkDY - h.PixelY;
  h.JumpTravelled = static_cast<std::int32_t>(std::lround(std::sqrt(ddx * ddx + ddy * ddy)));
  // The small addend keeps a jump of distance 0 from dividing by zero.
  const double part = static_cast<double>(h.JumpTravelled) / (h.WalkDistance + 0.001);
  auto hh = static_cast<std::int64_t>(std::llround((0.5 - std::abs(part - 0.5)) * h.WalkDistance * 1.7));
  // A negative value becomes huge as unsigned, so this one test sets both negative heights and
  // those from 256 up to 0. The powers below therefore never get a negative base.
  if (static_cast<std::uint64_t>(hh) >= 256) hh = 0;
  const double x = static_cast<double>(hh);
  if (h.LightnessOn == 1) {
    hh = hh - std::llround(std::pow(x, 1.8) * 0.007) + 130;
  } else {
    hh = hh - std::llround(std::pow(x, 2.3) * 0.003) + 150;
  }
  h.JumpHeight = static_cast<std::int32_t>(hh < -10 ? -10 : hh);
}

// Runs the own fighter first, then the rest of side 1, then the timed effects. FollowDX and
// FollowDY start as the old position and end as old minus new: a move from 400 to 409 leaves -9.
void TGU_Fight::WalkPlayerFighters() {
  Human& self = Side1[0];
  const BattlePorts& ports = BattlePortSet();
  const bool spectator = SelfRole == kWalkSpectator;
  if (self.InUse != 0 && self.Fallen == 0) {
    FollowDX = self.PixelX;
    FollowDY = self.PixelY;
    if (self.AtRest == 0) {
      WalkMove(*this, 1, 0);
      if (WalkArrived(self)) {
        if (BattleKind == kBattlegroundKind)
          QueueRequest(std::string{static_cast<char>(kWalkFormCode), 0x0C} + WalkU16(self.CellY) + WalkU16(self.CellX));
        const FightCell& cell = Cell(self.CellY, self.CellX);
        if (cell.ObjectKind != 0) WalkPickUp(*this, cell);
        WalkArrive(*this, self);
        self.JumpTravelled = 0;
        MarkOccludingObjects();
        Side1Changed = 1;
        if (BattleKind != 5 && BattleKind != 11 && BattleKind != 13 && BattleKind != 15 && BattleKind != kBattlegroundKind)
          OutcomeCheck = 1;
      }
    }
    // A separate test rather than an else, so a fighter that arrived just above is handled as
    // standing in the same call.
    if (self.AtRest != 0) {
      // The opening takes two calls: the first centres the view, the second marks the range and
      // fills the move costs from the own cell.
      if (StartPhase == 0) {
        if (!spectator) {
          MouseX = 400;
          MouseY = 300;
        }
        CenterViewOnSelf(self.PixelX, self.PixelY);
        StartPhase = 1;
      } else if (StartPhase == 1) {
        MarkCommandRange(*this, 0, 0);
        FillMoveCost(*this, self.CellY, self.CellX, self.Camp, 0, self.MovePoints);
        StartPhase = 2;
      }
      const bool bigKind = BattleKind == 5 || BattleKind == 11 || BattleKind == 13 || BattleKind == 15 || WalkEventGround(*this);
      if (bigKind && spectator && SpectatorCentred == 0) {
        // A spectator's view is held on the fighter for the first 3 seconds; without a clock timer
        // the hold ends at once.
        if (ClockTimer && ClockTimer->ElapsedMs() < 3000) {
          CenterViewOnSelf(self.PixelX, self.PixelY);
        } else {
          SpectatorCentred = 1;
        }
      }
      if (StatusDirty != 0) {
        // Cleared before the syncs because SyncRoleStatus may set it again to ask for another try.
        StatusDirty = 0;
        SyncRoleValues();
        SyncRoleStatus();
      }
      if (SelfReady() && Current.Open == 0 && Current.ActionCode == 0 && !spectator && BattleCtrl().TalkActive == 0)
        ActionEnded = 1;
      // Must follow the test above, since it takes back the ActionEnded that may just have been
      // set while the player is bound to this unit.
      if (self.BoundIndex >= 0 && self.BoundIndex < kSideSlots && Side2[static_cast<std::size_t>(self.BoundIndex)].Kind == kWalkBoundUnit) {
        ActionEnded = 0;
        if (AutoMode == 0 && Side2[static_cast<std::size_t>(self.BoundIndex)].Performing == 0) SendBattleCommand(226, 0, 0);
      }
      if (SelfReady() && Current.Open != 0) {
        // Depth 1 means a command from the bar itself, run directly; a deeper one restores the
        // command with its list choice and goes through the list.
        if (Current.RepeatArmed != 0) {
          Current.ListDepth = Current.RepeatDepth;
          if (Current.ListDepth == 1) {
            Current.SelectedCommand = Current.RepeatCode;
            RunBattlePort(ports.doAction);
          } else {
            Current.ActionCode = Current.RepeatCode;
            Current.ActionSub = Current.RepeatChoice;
            if (ports.chooseListEntry) ports.chooseListEntry();
          }
          MarkCommandRange(*this, 0, 0);
        }
        if (ContinuousMode != 0) {
          Current.ListDepth = ContinuousDepth;
          // The command and its list choice come back (the finished action cleared them).
          const std::uint8_t restored = ContinuousDepth < 2 ? ContinuousDepth : 2;
          if (restored >= 1) Current.ActionCode = ContinuousTrail[0];
          if (restored >= 2) Current.ActionSub = ContinuousTrail[1];
          // Set before the confirmation, because the wired confirmTarget passes on the fight but
          // not its two cell arguments.
          CursorCellY = ContinuousCellY;
          CursorCellX = ContinuousCellX;
          if (Current.ListDepth == 1) {
            RunBattlePort(ports.doAction);
          } else if (ports.chooseListEntry) {
            ports.chooseListEntry();
          }
          MarkCommandRange(*this, 3, 0);
          if (ports.confirmTarget) ports.confirmTarget(ContinuousCellY, ContinuousCellX);
        }
      }
    }
    FollowDX -= self.PixelX;
    FollowDY -= self.PixelY;
  }
  // Slot 0 is the own fighter, already handled above.
  for (int i = 1; i < Side1Count && i < kSideSlots; ++i) {
    Human& h = Side1[static_cast<std::size_t>(i)];
    if (h.InUse == 0 || h.Fallen != 0 || h.AtRest != 0) continue;
    h.Performing = 1;
    WalkMove(*this, 1, i);
    if (WalkArrived(h)) {
      WalkArrive(*this, h);
      Side1Changed = 1;
    }
  }
  if (BattleKind == 15 && ports.ownSlowStateExpired && ports.ownSlowStateExpired()) self.MovePoints = 4;
  if (BattleKind == 11 || BattleKind == 13) WalkItemTimers(*this);
}

// Takes the role's values over into the own fighter, except in the battle kinds that return at
// once. Hit points follow in both directions. Mp falls at once but rises only while HealMark is 0:
// from 50 to 80 is taken and sets the mark, and a further rise to 90 waits until the mark is
// cleared.
void TGU_Fight::SyncRoleValues() {
  if (BattleKind == 11 || BattleKind == 13 || BattleKind == 15 || BattleKind == kBattlegroundKind) return;
  const BattlePorts& ports = BattlePortSet();
  Human& self = Side1[0];
  if (ports.ownRoleHp) {
    const std::int32_t hp = ports.ownRoleHp();
    if (hp != self.Hp) self.Hp = hp;
  }
  if (ports.ownRoleMp) {
    const std::int32_t mp = ports.ownRoleMp();
    if (mp < self.Mp) {
      self.Mp = mp;
    } else if (mp > self.Mp && self.HealMark == 0) {
      self.HealMark = 1;
      self.Mp = mp;
    }
  }
}

// Copies the status counters from 1 up, then hands a confused fighter over to automatic fighting.
// Entry 0 is not copied.
void TGU_Fight::SyncRoleStatus() {
  const BattlePorts& ports = BattlePortSet();
  Human& self = Side1[0];
  if (ports.ownRoleStatus)
    for (int i = 1; i < kStatusCounters; ++i) {
      const std::int16_t v = ports.ownRoleStatus(i);
      if (self.Status[static_cast<std::size_t>(i)] != v) self.Status[static_cast<std::size_t>(i)] = v;
    }
  if (self.Status[kStatusConfusion] == 0 || AutoMode != 0) return;
  // Confusion cannot take over in the middle of an action, so the flag brings the sync back on a
  // later call.
  if (!SelfReady()) {
    StatusDirty = 1;
    return;
  }
  // The camp is saved before 3 replaces it. AutoMode, set below, makes later calls return early,
  // so HomeCamp is not overwritten with 3.
  self.HomeCamp = self.Camp;
  self.Camp = 3;
  SendBattleCommand(214, 0, 0);
  self.Stance = 11;
  AutoMode = 1;
  SendBattleCommand(222, 0, 0);
  RunBattlePort(ports.cancelAction);
  EndAction(1);
}

// A running talk stops everything here, walks included. A walking fighter only walks, and even on
// arrival it waits for the next call before it decides.
void TGU_Fight::UpdateComputerFighters() {
  if (BattleCtrl().TalkActive != 0) return;
  const BattlePorts& ports = BattlePortSet();
  for (int j = 0; j < Side2Count && j < kSideSlots; ++j) {
    Human& h = Side2[static_cast<std::size_t>(j)];
    if (h.InUse == 0 || h.Fallen != 0) continue;
    if (h.AtRest == 0) {
      WalkMove(*this, 2, j);
      if (WalkArrived(h)) {
        WalkArrive(*this, h);
        const auto goal = [](const LimitRecord& r) { return r[kLimitGoalX] != 0 && r[kLimitGoalY] != 0; };
        // The outcome depends on arrivals only where one of the two limit records names a goal
        // cell with both coordinates set.
        if (goal(BattleLimits[0]) || goal(BattleLimits[1])) CheckOutcome();
        Side2Changed = 1;
      }
      continue;
    }
    CheckFled(*this, j);
    // A missing connection port counts as no connection and stops all decisions, while a missing
    // busy port counts as not busy.
    if (!WalkPort(ports.connectionUp) || WalkPort(ports.stageBusy) || DebugView != 0 || EndCountdown != 0) continue;
    // Limits the deciding fighters in large battles: with 80 on side 2 and an even draw from 0 to
    // 79, about half go on in one call.
    if (BattleCtrl().Random(Side2Count) >= kWalkDeciders) continue;
    if (h.Status[3] != 0 || h.Status[6] != 0 || h.Status[9] != 0) continue;
    if ((h.Kind >= 44009 && h.Kind <= 44013) || (h.Kind >= 44019 && h.Kind <= 44021)) continue;
    if ((h.Kind == 60236 || h.Kind == 60237) && h.Hp < 2) continue;
    AutoFightStep(*this, j);
    FaceNearestEnemy(j);
  }
}

// Turns a side-2 fighter toward its target, or toward a nearer enemy. Only Facing changes; the
// nearer enemy is not stored as the new target.
void TGU_Fight::FaceNearestEnemy(int index) {
  Human& h = Fighter2(index);
  if (DrivesNpcs == 0 || h.Camp == 0 || h.HurtMark != 0 || h.Performing == 1 || !MayActThisStep(*this, index)) return;
  const std::int32_t k = h.Kind;
  if (k == 42102 || k == kWalkBoundUnit || k == 44001 || k == 44002 || k == 44008 || (k >= 47001 && k <= 49999)) return;
  // A field object or structure target: turn toward its cell.
  if (h.TargetMode == 3 || h.TargetMode == 4) {
    if (h.TargetIndex < 0) return;
    int row = -1, col = -1;
    if (h.TargetMode == 3 && h.TargetIndex < kFieldObjectSlots) {
      row = FieldObjects[static_cast<std::size_t>(h.TargetIndex)].AnchorRow;
      col = FieldObjects[static_cast<std::size_t>(h.TargetIndex)].AnchorCol;
    } else if (h.TargetMode == 4 && h.TargetIndex < kStructureSlots) {
      row = Structures[static_cast<std::size_t>(h.TargetIndex)].CellY;
      col = Structures[static_cast<std::size_t>(h.TargetIndex)].CellX;
    }
    // The -1 start values end here too when the index lies beyond its table, so Cell is never
    // asked for a place off the field.
    if (row < 0 || row > kCellHighest || col < 0 || col > kCellHighest) return;
    const FightCell& c = Cell(row, col);
    // The cell is converted to a figure position as in WalkArrive, so both points are measured
    // alike.
    h.Facing = FacingBetween(h.PixelX, h.PixelY, c.ScreenX - kWalkFigureX - ViewX, c.ScreenY - kWalkFigureY - ViewY, h.Facing);
    return;
  }
  int best = h.TargetIndex;
  const int count = Side1Count + Side2Count;
  // The search for a nearer enemy waits until this timer passes 1.5 seconds; before that the
  // fighter keeps looking at its current target.
  if ((h.TargetMode == 1 || h.TargetMode == 2) && StepTimers[1] && StepTimers[1]->ElapsedMs() > 1500 &&
      BattleCtrl().TalkActive == 0) {
    int bestDistance = best >= 0 && best < kAllFighterSlots
                           ? std::abs(AllFighters[static_cast<std::size_t>(best)].CellX - h.CellX) +
                                 std::abs(AllFighters[static_cast<std::size_t>(best)].CellY - h.CellY)
                           : 0;
    for (int i = 0; i < count && i < kAllFighterSlots; ++i) {
      const Human& o = AllFighters[static_cast<std::size_t>(i)];
      if (o.InUse == 0 || o.Fallen != 0 || o.Camp == h.Camp) continue;
      const int d = std::abs(o.CellX - h.CellX) + std::abs(o.CellY - h.CellY);
      if (d > 10) continue;
      // Distance is rows plus columns. An enemy 4 away replaces a target 6 away, but a second one
      // at 4 does not, as ties keep the earlier choice. Without a target (-1) the first enemy
      // within 10 is taken.
      if (best == -1 || d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
  }
  if (best < 0 || best >= kAllFighterSlots) return;
  const Human& t = AllFighters[static_cast<std::size_t>(best)];
  h.Facing = FacingBetween(h.PixelX, h.PixelY, t.PixelX, t.PixelY, h.Facing);
}

}  // namespace xv
