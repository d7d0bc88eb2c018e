// Knock-out, the fighter counts and the battle's outcome: the battle map's win rules and the
// camp rules give a result code, reported to the server after a short delay.
#include <algorithm>
#include <array>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"

namespace xv {
namespace {

constexpr std::int32_t kBoundUnitKind = 38179;
// Added to a code once it has been sent, so 22 becomes 1022. CheckOutcome returns at once for such
// values, which keeps a result from being sent twice.
constexpr std::uint16_t kReportedOffset = 1000;
constexpr std::uint64_t kReportDelayMs = 15000, kVariantReportDelayMs = 1000, kQuietStartMs = 5000;
constexpr std::uint8_t kSoloOutcomeCommand = 229, kGroupOutcomeCommand = 230;
constexpr std::uint8_t kGateContestSub = 17;

bool OutcomeKindIn(std::uint8_t kind, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// CountLiving returns all zeros for these kinds. There a zero means "not counted", not "nobody
// left", so the camp rules must skip them.
bool IsCountlessKind(std::uint8_t kind) { return OutcomeKindIn(kind, {5, 7, 11, 13, 15}); }

bool IsQuietBattlegroundMap(std::int32_t map) {
  return map == 17128 || map == 17129 || (map >= 17164 && map <= 17172) || map == 17174 || map == 17175 ||
         (map >= 17316 && map <= 17333) || (map >= 17339 && map <= 17341);
}

// A missing timer reads as 0 ms, so a delay measured on it has not run out.
std::uint64_t OutcomeElapsed(const std::unique_ptr<TGTime>& timer) { return timer ? timer->ElapsedMs() : 0; }

void RestartOutcomeTimer(std::unique_ptr<TGTime>& timer) {
  if (timer)
    timer->Reset();
  else
    timer = std::make_unique<TGTime>();
}

// Low byte first: the bytes 44 and 1 give 44 + 256 = 300.
std::uint16_t LimitWord(const LimitRecord& r, std::size_t at) {
  return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8));
}
// The bytes are joined as unsigned values, because shifting a high byte of 128 or more into the
// sign bit of an int would overflow.
std::int32_t LimitInt(const LimitRecord& r, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(r[at]) | (static_cast<std::uint32_t>(r[at + 1]) << 8) |
                                   (static_cast<std::uint32_t>(r[at + 2]) << 16) |
                                   (static_cast<std::uint32_t>(r[at + 3]) << 24));
}

// Byte offsets inside a limit record. The kinds and the time limit take two bytes, the Hp limit
// four, the goal cells one each. In the map rules record 0 leads to code 11 and record 1 to code
// 22.
constexpr std::size_t kCampRuleOnAt = 0, kLoseOnFallAt = 1, kKillKindAt = 2, kTimeLimitAt = 5, kGoalXAt = 7,
                      kGoalYAt = 8, kHpKindAt = 10, kHpLimitAt = 12;

}  // namespace

// Acts once per fall: a free slot, a fighter with Hp left or one already marked Fallen is left
// alone. Both branches then ask for a fresh outcome check.
void TGU_Fight::KnockOutFighter(int index, int side) {
  Human& h = side == 1 ? Fighter1(index) : Fighter2(index);
  if (!h.InUse || h.Hp > 0 || h.Fallen) return;
  if (side == 1) {
    RemoveFieldFormation(index);
    if (h.Camp == Side1[0].Camp) RemoveGroupFormation(index);
    h.Hp = 0;
    h.Fallen = 1;
    h.Performing = 0;
    h.Readiness = 0;
    h.ActionCellX = h.ActionCellY = 0;
    h.HurtMark = h.HealMark = 0;
    h.ActionStage = 0;
    h.HoldsTally = h.TallyMark = 0;
    h.TimedCounter1 = h.TimedValue1 = h.TimedCounter2 = h.TimedValue2 = 0;
    h.Kind5Role = 0;
    // Slot 0 is the player's own fighter, so its command panel is closed along with the fall.
    if (index == 0) {
      Current.ActionCode = 0;
      Current.ListDepth = 0;
      Current.Open = 0;
    }
    RemoveCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
    // The bound unit only loses its Hp here. Its Fallen mark stays clear, so a later call for side
    // 2 still passes the guard and does the full clean-up.
    if (h.BoundIndex != -1) {
      Human& unit = Fighter2(h.BoundIndex);
      if (unit.Kind == kBoundUnitKind) unit.Hp = 0;
    }
    Side1Changed = 1;
  } else {
    h.Fallen = 1;
    h.Hp = 0;
    h.Performing = 0;
    h.Readiness = 0;
    h.ActionCellX = h.ActionCellY = 0;
    h.HurtMark = h.HealMark = 0;
    h.ActionStage = 0;
    h.TargetIndex = -1;
    if (BattleKind == 14 && BattleArg == 1736603) h.SizeSub = 2;
    // The Fallen guard above keeps one fighter from lowering this count twice. UpdateFighterCounts
    // rebuilds it from the slots.
    if (BattleKind == 29) {
      --BattleCtrl().TorchCount;
      h.SizeSub = 2;
    }
    if (h.Kind >= 50001 && h.Kind <= 50005) ShakeView = 0;
    h.Status.fill(0);
    RemoveCellWeights(1, h.CellY, h.Size, h.Camp, h.CellX);
    const auto& rank = BattlePortSet().ownRankValue;
    if (h.Camp != Side1[0].Camp && h.OwnerId == 0 && rank && rank() > 500) {
      AddNpc.Value1 = h.Kind;
      AddNpc.Text = std::string(h.ShortName.View());
    }
    // The delay must be started here. CheckOutcome starts it only when the code was 0 on entry,
    // and by then it is already 11.
    if (!OutcomeKindIn(BattleKind, {5, 7, 11, 13, 15}) &&
        ((h.Kind >= 39035 && h.Kind <= 39037) || h.Kind == 42102) && h.OwnerId == Side1[0].Id) {
      OutcomeCode = 11;
      RestartOutcomeTimer(StepTimers[0]);
    }
    Side2Changed = 1;
  }
  OutcomeCheckNow = 1;
  MarksDirty = 1;
  OutcomeCheck = 1;
}

// Mode 0 leaves out fighters marked Fallen; other modes leave out those with Hp of 1 or less.
// Camps from 3 up are split by the player's own: with own camp 4, a camp 4 fighter goes to P and a
// camp 3 fighter to O.
TGU_Fight::LivingCounts TGU_Fight::CountLiving(int ruleMode) {
  LivingCounts c;
  if (IsCountlessKind(BattleKind)) return c;
  const int n = std::min(Side1Count + Side2Count, kAllFighterSlots);
  const std::uint8_t own = Side1[0].Camp;
  for (int i = 0; i < n; ++i) {
    const Human& h = AllFighters[static_cast<std::size_t>(i)];
    if (!h.InUse || (h.Hidden != 0 && h.Hidden != 2)) continue;
    if (ruleMode == 0 ? h.Fallen != 0 : h.Hp <= 1) continue;
    if (h.Camp == 1)
      ++c.A;
    else if (h.Camp == 2)
      ++c.B;
    else if (h.Camp >= 3 && h.Camp == own)
      ++c.P;
    else if (h.Camp >= 3)
      ++c.O;
  }
  return c;
}

// Relies on the totals from CountSides, which include fallen fighters. It is true when the
// player's camp has exactly one member on side 1 and the other groups have none. All camps from 3
// up share one total.
bool TGU_Fight::SoloOnSide() const {
  const std::uint8_t c = Side1[0].Camp;
  if (c == 1) return CampCounts[0] == 1 && CampCounts[1] == 0 && CampCounts[2] == 0;
  if (c == 2) return CampCounts[1] == 1 && CampCounts[0] == 0 && CampCounts[2] == 0;
  if (c >= 3) return CampCounts[2] == 1 && CampCounts[0] == 0 && CampCounts[1] == 0;
  return false;
}

// Sets the code by the rules, waits out the delay, then sends one command and marks the code as
// reported. The code persists between calls, so a rule that held once still counts later unless
// another rule overwrites it.
std::uint16_t TGU_Fight::CheckOutcome() {
  if (OutcomeCode >= kReportedOffset) return OutcomeCode;
  // During the first five seconds the rules run only when a check was asked for, as
  // KnockOutFighter does.
  if (!OutcomeCheckNow && OutcomeElapsed(ClockTimer) <= kQuietStartMs) return OutcomeCode;
  OutcomeCheckNow = 0;
  LivingCounts c = CountLiving(BattleLimits[0][kOutcomeRuleOffset]);
  // Taken before the rules run, so the delay starts only on the step from no result to a result. A
  // change from 11 to 22 keeps the running timer.
  OutcomeSeen = static_cast<std::uint8_t>(OutcomeCode & 0xFF);
  const Human& self = Side1[0];
  const std::uint8_t own = self.Camp;
  const std::uint8_t kind = BattleKind;

  if (!IsCountlessKind(kind) && SelfRole == 6 && c.O == 0 && (c.A == 0 || c.B == 0)) OutcomeCode = 3;

  // Camps 1 and 2 need the opposing camp and O empty. A camp from 3 up needs A, B and O empty and
  // someone of its own alive.
  auto campRule22 = [&] {
    if ((c.O == 0 && c.A == 0 && own == 2) || (c.O == 0 && c.B == 0 && own == 1) ||
        (c.A == 0 && c.B == 0 && c.O == 0 && c.P > 0))
      OutcomeCode = 22;
  };
  // Later rules overwrite earlier ones, and record 1 is read after record 0, so 22 prevails when
  // both records match in one loop. The time limits are the exception: there record 0 is tried
  // first.
  auto mapRules = [&] {
    for (int r = 0; r < 2; ++r) {
      const std::uint16_t killKind = LimitWord(BattleLimits[static_cast<std::size_t>(r)], kKillKindAt);
      if (killKind == 0) continue;
      for (int j = 0; j < Side2Count && j < kSideSlots; ++j) {
        const Human& h = Side2[static_cast<std::size_t>(j)];
        if (h.InUse && h.Fallen && h.Kind == killKind) OutcomeCode = r == 0 ? 11 : 22;
      }
    }
    // Limits are in seconds and 0 means none. A limit of 300 takes effect once the clock has
    // passed 300000 ms.
    const std::uint64_t clock = OutcomeElapsed(ClockTimer);
    const std::uint16_t limit0 = LimitWord(BattleLimits[0], kTimeLimitAt);
    const std::uint16_t limit1 = LimitWord(BattleLimits[1], kTimeLimitAt);
    if (limit0 != 0 && clock > limit0 * 1000ull)
      OutcomeCode = 11;
    else if (limit1 != 0 && clock > limit1 * 1000ull)
      OutcomeCode = 22;
    for (int r = 0; r < 2; ++r) {
      const LimitRecord& rec = BattleLimits[static_cast<std::size_t>(r)];
      // A goal of (0, 0) means no goal. AtRest keeps a fighter from triggering it while merely
      // passing through the cell.
      if ((rec[kGoalXAt] != 0 || rec[kGoalYAt] != 0) && self.AtRest && self.CellX == rec[kGoalXAt] &&
          self.CellY == rec[kGoalYAt])
        OutcomeCode = r == 0 ? 11 : 22;
    }
    for (int r = 0; r < 2; ++r) {
      const LimitRecord& rec = BattleLimits[static_cast<std::size_t>(r)];
      const std::uint16_t hpKind = LimitWord(rec, kHpKindAt);
      if (hpKind == 0) continue;
      for (int j = 0; j < Side2Count && j < kSideSlots; ++j) {
        const Human& h = Side2[static_cast<std::size_t>(j)];
        if (h.InUse && h.HurtMark && h.Kind == hpKind && h.Hp <= LimitInt(rec, kHpLimitAt))
          OutcomeCode = r == 0 ? 11 : 22;
      }
    }
  };
  // 5.6: the camp rule for 11 (never on the counts the big battles do not make).
  auto campRule11 = [&] {
    if (OutcomeKindIn(kind, {5, 7, 11, 13, 15, 28, 29})) return;
    // In these two battles a player who has not fallen counts as one living member, even if
    // CountLiving skipped the fighter as hidden.
    if (BattleArg == 16013 || BattleArg == 16014) {
      if (own == 1 && !self.Fallen) c.A = std::max<std::uint8_t>(c.A, 1);
      if (own == 2 && !self.Fallen) c.B = std::max<std::uint8_t>(c.B, 1);
    }
    if ((c.A == 0 && own == 1) || (c.B == 0 && own == 2) || (self.Fallen && own >= 3)) OutcomeCode = 11;
  };
  // The order matters: kind 29 turns 1 and 11 into 33 before the step that adds 100, so they
  // cannot become 101 or 111 there.
  auto variants = [&] {
    if (OutcomeCode == 22 && ResultVariant) OutcomeCode = 222;
    if (kind == 29 && (OutcomeCode == 1 || OutcomeCode == 11)) OutcomeCode = 33;
    if ((OutcomeCode == 1 || OutcomeCode == 11) && ResultVariant) OutcomeCode = static_cast<std::uint16_t>(OutcomeCode + 100);
  };

  const std::uint8_t rule = BattleLimits[0][kOutcomeRuleOffset];
  // The fall and camp rules come after the map rules, so a 22 found earlier in the same check
  // gives way to 1 or 11.
  if (rule == 0) {
    if (!OutcomeKindIn(kind, {5, 7, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 31}) && BattleLimits[1][kCampRuleOnAt])
      campRule22();
    if (kind == 11 && self.AtRest &&
        ((own == 1 && self.CellX == 66 && self.CellY == 26 && self.Id == GateRunnerId) ||
         (own == 2 && self.CellX == 66 && self.CellY == 83 && self.Id == GateRunnerId2))) {
      if (const auto& contest = BattlePortSet().sendContestCommand) contest(kGateContestSub);
      OutcomeCode = 11;
    }
    if (!OutcomeKindIn(kind, {5, 7, 11, 13, 15, 28, 29})) mapRules();
    if (BattleLimits[0][kLoseOnFallAt] && self.Fallen) OutcomeCode = 1;
    // Set before campRule11, so an 11 first given by that rule becomes 111 at the next check, not
    // in this one.
    if (kind == 25 && (OutcomeCode == 1 || OutcomeCode == 11)) ResultVariant = 1;
    campRule11();
    variants();
  } else if (rule == 1 && !OutcomeKindIn(kind, {5, 7, 11, 13, 15, 19, 22, 23, 24, 25, 26, 31})) {
    campRule22();
    mapRules();
    if (self.Hp <= 1) OutcomeCode = 1;
    campRule11();
    if (OutcomeCode == 22 && ResultVariant) OutcomeCode = 222;
    if ((OutcomeCode == 1 || OutcomeCode == 11) && ResultVariant) OutcomeCode = static_cast<std::uint16_t>(OutcomeCode + 100);
  }

  if (OutcomeSeen == 0 && OutcomeCode != 0) RestartOutcomeTimer(StepTimers[0]);
  if (OutcomeCode == 0) return OutcomeCode;
  // Codes 6 and 33 are sent without the delay.
  const bool atOnce = OutcomeCode == 6 || OutcomeCode == 33;
  if (!atOnce && OutcomeElapsed(StepTimers[0]) <= (ResultVariant ? kVariantReportDelayMs : kReportDelayMs))
    return OutcomeCode;

  const auto& mapPort = BattlePortSet().ownMapId;
  const bool quietMap = kind == kBattlegroundKind && mapPort && IsQuietBattlegroundMap(mapPort());
  const std::uint16_t code = OutcomeCode;
  const bool soloKind = !OutcomeKindIn(kind, {5, 7, 11, 13, 15, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31});
  const bool soloCode = code == 6 || code == 11 || code == 22 || code == 101 || code == 111 || code == 222;
  // A lone player on side 1 sends the solo command, others the group command. Codes 1 and 11 are
  // not in the group list, so no command is sent for them there.
  if (soloKind && SoloOnSide() && soloCode) {
    if (!quietMap) {
      SendBattleCommand(kSoloOutcomeCommand, 0, 0);
      OutcomeCode = static_cast<std::uint16_t>(OutcomeCode + kReportedOffset);
    }
  } else if (code == 3 || code == 6 || code == 22 || code == 33 || code == 101 || code == 111 || code == 222) {
    ResultVariant = 0;
    // In these cases nothing is sent and the code stays below 1000, so later calls still run the
    // rules.
    const bool silent = (code == 222 && kind == 13) || ((code == 22 || code == 222) && OutcomeKindIn(kind, {14, 20, 27})) ||
                        quietMap;
    if (!silent) {
      SendBattleCommand(kGroupOutcomeCommand, 0, 0);
      OutcomeCode = static_cast<std::uint16_t>(OutcomeCode + kReportedOffset);
    }
  }
  return OutcomeCode;
}

// Ignores the player's own camp. It also takes back a code already reported, since the offset is
// wiped with it, and the next result gets its full delay again.
void TGU_Fight::CancelOutcome(std::uint8_t camp) {
  if (OutcomeCode == 0 || camp == Side1[0].Camp) return;
  OutcomeSeen = 0;
  OutcomeCode = 0;
  RestartOutcomeTimer(StepTimers[0]);
}

void TGU_Fight::CountSides() {
  if (OutcomeKindIn(BattleKind, {5, 11, 13, 15})) return;
  CampCounts = {};
  for (int i = 0; i < Side1Count && i < kSideSlots; ++i) {
    const Human& h = Side1[static_cast<std::size_t>(i)];
    if (!h.InUse) continue;
    if (h.Camp == 1)
      ++CampCounts[0];
    else if (h.Camp == 2)
      ++CampCounts[1];
    else if (h.Camp >= 3)
      ++CampCounts[2];
  }
}

// A side's count is its last used slot plus one, so gaps are included: with only slots 0 and 4 in
// use it is 5.
void TGU_Fight::UpdateFighterCounts() {
  auto usedLength = [](const std::array<Human, kSideSlots>& side) {
    for (int i = kSideSlots - 1; i >= 0; --i)
      if (side[static_cast<std::size_t>(i)].InUse) return i + 1;
    return 0;
  };
  const int n1 = usedLength(Side1), n2 = usedLength(Side2);
  // With both sides empty the counts are set to a fixed ceiling instead of 0.
  if (n1 == 0 && n2 == 0) {
    const bool big = OutcomeKindIn(BattleKind, {5, 11, 13, 15, 28}) ||
                     (BattleKind == 12 && BattleArg >= 9601 && BattleArg <= 9603);
    const std::uint8_t all = big ? 250 : 50;
    FighterCount = Side1Count = Side2Count = all;
  } else {
    Side1Count = static_cast<std::uint8_t>(n1);
    Side2Count = static_cast<std::uint8_t>(n2);
    FighterCount = static_cast<std::uint8_t>(std::min(n1 + n2, static_cast<int>(kSideSlots)));
  }
  if (BattleKind == 29) {
    std::int32_t torches = 0;
    for (const Human& h : Side2)
      if (h.InUse && h.Hp > 0) ++torches;
    BattleCtrl().TorchCount = torches;
  }
}

}  // namespace xv
