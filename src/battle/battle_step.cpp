/*
 * Runs one frame of a battle, or does nothing but report the pause value when the battle is
 * paused. BattleStep first lets UpdateAllFighters age the display counters, walk the fighters and
 * refresh what the change flags ask for; it then grows readiness and ends with the action frames,
 * talk, scrolling and cell snapping. The delay helpers turn statuses into extra milliseconds per
 * readiness point, which StepGrow adds to a fighter's Speed. The order matters: the flags are
 * cleared at the end of UpdateAllFighters, and snapping uses the view that scrolling has just set.
 */
#include "battle/battle_step.h"

#include <cstdlib>

#include "battle/battle_actions.h"
#include "battle/battle_ports.h"
#include "battle/battle_objects.h"
#include "battle/formations.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"

namespace xv {

namespace {

constexpr std::int32_t kStepBoundUnitKind = 38179;
constexpr std::uint8_t kStepReady = 43;
// One below kStepReady: StepGrow parks a performing fighter here so that it cannot count as ready
// before its action ends.
constexpr std::uint8_t kStepHeld = 42;
constexpr std::uint32_t kStepOutcomeRecheckMs = 15000;

// An unset port counts as false, so without a connectionUp port no readiness grows.
bool StepPort(const std::function<bool()>& port) { return port && port(); }

bool StepPerforming(const Human& h) { return h.Performing >= 2 && h.Performing <= 6; }

// |status 5 / 10| + base, at most 200 (the division truncates toward zero).
std::int32_t StepStatusFiveDelay(std::int16_t s5, std::int32_t base) {
  const std::int32_t d = std::abs(s5 / 10) + base;
  return d > 200 ? 200 : d;
}

// The first matching test sets the delay and later ones are ignored: with both s[6] and s[3] set
// the result is 1400, not 1600. A larger delay means slower readiness.
std::int32_t StepOwnDelay(const TGU_Fight& f, Human& h) {
  std::int32_t d = 10;
  const auto& s = h.Status;
  if (f.BattleKind == 11 || f.BattleKind == 13 || f.BattleKind == 15) {
    const std::int32_t v = h.ArenaValue;
    // Clamped before the cast, which would otherwise wrap: 40000 is stored as 32767.
    h.Status[5] = static_cast<std::int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
    d = v != 0 ? 40 : 0;
  } else if (f.BattleKind == kBattlegroundKind) {
    d = 0;
  } else if (s[6] != 0) {
    d = 1400;
  } else if (s[9] != 0) {
    d = 800;
  } else if (s[21] >= 51) {
    // Status 21 is tested twice: 51 and above is settled here, while 1 to 50 is reached only after
    // statuses 3, 19, 5 and 23 have had their turn.
    d = s[21] <= 100 ? 210 : s[21] <= 150 ? 300 : 450;
  } else if (s[3] != 0) {
    d = 200;
  } else if (s[19] != 0) {
    d = 200;
  } else if (s[5] != 0) {
    d = StepStatusFiveDelay(s[5], 100);
  } else if (s[23] >= 151) {
    d = 150;
  } else if (s[21] >= 1) {
    d = s[21] <= 25 ? 90 : 150;
  } else if (s[11] != 0 || s[12] != 0 || s[13] != 0 || s[16] != 0 || s[17] != 0 || s[18] != 0 || s[20] != 0 ||
             s[26] != 0) {
    d = 90;
  } else if (h.Stance == 9) {
    d = 40;
  } else if (StepPerforming(h)) {
    d = 20;
  }
  const BattlePorts& ports = BattlePortSet();
  // Comes last, so it replaces whatever the tests above chose.
  if (ports.ownCharacterId && h.Id == ports.ownCharacterId() && StepPort(ports.ownFastAction)) d = 1;
  return d;
}

std::int32_t StepSide2Delay(const TGU_Fight& f, const Human& h) {
  const auto& s = h.Status;
  if (h.Kind == kStepBoundUnitKind && h.Hidden == 0) {
    // A unit without an owner takes an owner without delays.
    static const Human kNoOwner{};
    const Human& o = h.ObjectIndex >= 0 && h.ObjectIndex < kSideSlots ? f.Side1[static_cast<std::size_t>(h.ObjectIndex)] : kNoOwner;
    const auto& os = o.Status;
    if (os[6] != 0) return 1400;
    if (os[9] != 0) return 800;
    if (os[3] != 0) return 200;
    if (os[5] != 0) return StepStatusFiveDelay(os[5], 100);
    if (s[11] != 0 || s[12] != 0 || s[13] != 0 || s[16] != 0 || s[17] != 0 || s[18] != 0 || s[20] != 0) return 90;
    if (o.Stance == 9) return 40;
    return StepPerforming(h) ? 20 : 0;
  }
  if (s[6] != 0) return 1000;
  if (s[9] != 0) return 400;
  if (s[3] != 0) return 600;
  if (s[5] != 0) return StepStatusFiveDelay(s[5], 90);
  if (h.Stance == 9) return 40;
  return StepPerforming(h) ? 20 : 0;
}

// Counters that show 1..n: past n they fall back to 0.
template <typename T>
bool StepCount(T& counter, std::int32_t n) {
  // The test below uses the value before the increment: with n = 29, a counter at 28 moves to 29
  // and stays on, and one at 29 is reset and reports true.
  const std::int32_t prev = counter;
  counter = static_cast<T>(counter + 1);
  if (prev > n - 1 && prev < 255) {
    counter = 0;
    return true;
  }
  return false;
}

// Step 0 means no text is up. With n = 54 the text stands still after step 35, because
// BounceOffset moves nothing beyond that.
void StepFloating(Human::FloatingText& t, std::int32_t n, bool moves) {
  if (t.Step == 0) return;
  if (moves) t.Y = BounceOffset(t.Y, t.Step);
  if (StepCount(t.Step, n)) t.Text.Assign({});
}

void StepDamageTrail(Human& h) {
  if (h.DamageStep == 0) return;
  // Shifts from the far end so that no entry is overwritten before it is copied. The new damage
  // then goes in front and is cleared, so it enters the trail once.
  for (std::size_t i = h.DamageTrail.size() - 1; i > 0; --i) h.DamageTrail[i] = h.DamageTrail[i - 1];
  h.DamageTrail[0] = h.Fallen != 0 ? 0 : h.DamageValue;
  h.DamageValue = 0;
  if (++h.DamageStep >= 30) {
    h.DamageStep = 0;
    h.StateMarks[20] = 0;
  }
}

void StepCastText(Human& h) {
  if (h.CastTextStep == 0) return;
  if (++h.CastTextStep >= 30) {
    h.CastTextStep = 0;
    h.CastText.Assign({});
  }
}

void StepSideOneCounters(Human& h) {
  if (h.EffectCounterA != 0) StepCount(h.EffectCounterA, 29);
  if (h.EffectCounterB != 0) StepCount(h.EffectCounterB, 29);
  if (h.EffectCounterC != 0) StepCount(h.EffectCounterC, 29);
  // The order of the && chain matters: the counter advances only while its gate is open, and the
  // value is cleared only by the call that ends the count.
  if (h.TimedCounter1 != 0 && h.TimedGate != 0 && h.TimedGateValue > 0 && StepCount(h.TimedCounter1, 29)) h.TimedValue1 = 0;
  if (h.TimedCounter2 != 0 && StepCount(h.TimedCounter2, 29)) h.TimedValue2 = 0;
  if (h.EffectCounterD != 0) StepCount(h.EffectCounterD, 29);
  if (h.LongCounter != 0 && h.LongCounterMode != 6 && ++h.LongCounter >= 30) h.LongCounter = 0;
}

void StepDisplayCounters(TGU_Fight& f) {
  const auto side1 = [&f](auto&& fn) {
    for (int i = 0; i < f.Side1Count && i < kSideSlots; ++i)
      if (f.Side1[static_cast<std::size_t>(i)].InUse != 0) fn(f.Side1[static_cast<std::size_t>(i)]);
  };
  const auto side2 = [&f](auto&& fn) {
    for (int i = 0; i < f.Side2Count && i < kSideSlots; ++i)
      if (f.Side2[static_cast<std::size_t>(i)].InUse != 0) fn(f.Side2[static_cast<std::size_t>(i)]);
  };
  side1(StepDamageTrail);
  side2(StepDamageTrail);
  side1(StepSideOneCounters);
  side1(StepCastText);
  side2(StepCastText);
  const auto result = [](Human& h) { StepFloating(h.ResultText, 35, true); };
  side1(result);
  side2(result);
  side1([](Human& h) {
    StepFloating(h.StateText, 54, true);
    StepFloating(h.ArtText, 35, true);
    StepFloating(h.EffectText, 35, false);
    StepFloating(h.ExtraText, 35, true);
  });
}

// Speed plus d is the cost of one readiness point in milliseconds: Speed 50, d 10 and 130 ms give
// 130 / 60 = 2 points. Until more than one cost has passed it returns without ticking the timer,
// so short frames add up.
void StepGrow(Human& h, TGTime* timer, std::int32_t d, bool carry) {
  const std::int64_t t = static_cast<std::int64_t>(timer ? timer->ElapsedMs() : 0) + (carry ? h.SpeedCarry : 0);
  if (static_cast<std::int64_t>(h.Speed) + d >= t) return;
  if (h.Fallen == 0 && h.Speed != 0) {
    const std::int64_t n = t / (static_cast<std::int64_t>(h.Speed) + d);
    // Compared before narrowing, so a long gap saturates at 255 instead of wrapping the byte.
    if (h.Readiness + n >= 255) {
      h.Readiness = 255;
    } else {
      h.Readiness = static_cast<std::uint8_t>(h.Readiness + n);
      if (carry) h.SpeedCarry = static_cast<std::int32_t>(t % h.Speed);
    }
    if (h.Performing != 0 && h.Readiness >= kStepReady) h.Readiness = kStepHeld;
  }
  // Reached for a fallen or zero-speed fighter too, so that time is used up and not saved for
  // later.
  if (timer) timer->Tick();
}

}  // namespace

std::int32_t BounceOffset(std::int32_t y, std::int32_t c) {
  // The divisions shape the curve: steps 1 to 12 rise 22 pixels in all, 13 to 22 fall 21, 23 to 30
  // rise 9 and 31 to 35 fall 5, so a full run ends 5 pixels above its start.
  if (c >= 1 && c <= 12) return y - (13 - c) / 3;
  if (c >= 13 && c <= 22) return y + c / 7;
  if (c >= 23 && c <= 30) return y - (31 - c) / 3;
  if (c >= 31 && c <= 35) return y + 1;
  return y;
}

bool TGU_Fight::SelfReady() const { return Side1[0].Readiness >= kStepReady; }

void TGU_Fight::GrowReadiness() {
  if (!StepPort(BattlePortSet().connectionUp) || BattleCtrl().TalkActive != 0) return;
  Human& self = Side1[0];
  // Of side 1 only slot 0 grows here, and it alone uses SpeedCarry.
  if (self.InUse != 0) StepGrow(self, FighterTimer(1, 0), StepOwnDelay(*this, self), true);
  for (int j = 0; j < Side2Count && j < kSideSlots; ++j) {
    Human& h = Side2[static_cast<std::size_t>(j)];
    if (h.InUse != 0) StepGrow(h, FighterTimer(2, j), StepSide2Delay(*this, h), false);
  }
}

void TGU_Fight::SnapFightersToCells() {
  if (SnapCounter == 0) return;
  // A counter started at 1 waits two calls, snaps on the next four (3 to 6) and then switches
  // itself off.
  if (SnapCounter < 3) {
    ++SnapCounter;
    return;
  }
  const auto snap = [this](Human& h) {
    if (h.InUse == 0) return;
    const FightCell& c = Cell(h.CellY, h.CellX);
    h.PixelX = c.ScreenX - ViewX - 81;
    h.PixelY = c.ScreenY - ViewY - 91;
    // Walk start and target both become the new pixel, which leaves no distance to walk.
    h.WalkDX = h.WalkFromX = h.PixelX;
    h.WalkDY = h.WalkFromY = h.PixelY;
  };
  for (int i = 0; i < Side1Count && i < kSideSlots; ++i) snap(Side1[static_cast<std::size_t>(i)]);
  for (int j = 0; j < Side2Count && j < kSideSlots; ++j) snap(Side2[static_cast<std::size_t>(j)]);
  MergeSides();
  const std::uint8_t before = SnapCounter++;
  if (before >= 6) SnapCounter = 0;
}

void TGU_Fight::UpdateAllFighters() {
  if (MergePending != 0) MergeSides();
  StepDisplayCounters(*this);
  WalkPlayerFighters();
  UpdateComputerFighters();
  // The walking range follows the fighters that moved (it marks only for commands 1 and 18).
  if (Side1Changed != 0 || Side2Changed != 0) ShowMoveRange(*this);
  TowersChooseShots(*this);
  ItemCountdownStep(*this);
  // A placed formation's cells count their members again after a move or a new command set.
  if (CellEffectsOn != 0 && (Side1Changed != 0 || CommandsChanged != 0)) CountFormationMembers(*this);
  if (MarksDirty != 0 || Side1Changed != 0 || Side2Changed != 0) UpdateCellMarks();
  // Once an outcome code is set, it is checked again when timer 0 has run past 15 seconds, even if
  // no flag asks for it.
  const bool recheck = OutcomeCode != 0 && StepTimers[0] && StepTimers[0]->ElapsedMs() > kStepOutcomeRecheckMs;
  if (OutcomeCheck != 0 || OutcomeCheckNow != 0 || recheck) CheckOutcome();
  MergeSides();
  // Must stay last: the steps above read these flags, including the changes made by this frame's
  // walking.
  MergePending = MarksDirty = OutcomeCheck = CommandsChanged = Side1Changed = Side2Changed = 0;
}

std::uint8_t BattleStep(TGU_Fight& f) {
  if (f.Paused != 0) return f.Paused;
  f.UpdateAllFighters();
  f.GrowReadiness();
  if (f.StepTimers[2]) f.StepTimers[2]->Tick();
  if (BattleCtrl().TalkActive == 0) MarkObjectsNearCore(f);
  f.AdvanceActionFrames(false);
  f.PlayBattleTalk();
  // Follows the talk, whose centring deltas it applies and clears in the same frame.
  f.ScrollView();
  f.SnapFightersToCells();
  return 0;
}

}  // namespace xv
