/*
 * Decides whether an event may run by testing its conditions against the role, the game clock and
 * the ports of the event pack. CheckConditions walks the event's condition indices, copies each
 * record into CurrentCondition and passes it to TVex_Check::Check, which picks the test by Kind.
 * Conditions are joined by "and": the first that fails ends the walk. It also leaves
 * PendingConditions and HasConditions behind, and the firing code reads them to choose between the
 * local and the server path.
 */
#include "world/events/vex_check.h"

#include "core/small_utils.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/events/vex_event_pack.h"

namespace xv {
namespace {

// Condition Equip[i] tests equipment slot kCheckedSlots[i].
constexpr std::array<int, 9> kCheckedSlots = {1, 6, 5, 3, 4, 9, 2, 8, 7};
// A clock bound of 255 is open: ClockHolds skips that side of the range.
constexpr std::uint8_t kNoBound = 255;
constexpr std::int32_t kPracticeFloor = 20000;

// The role's comparisons, numbered 0 (>=), 1 (<), 2 (==), 3 (!=).
bool AttributeHolds(const Tqe_Role& role, const CodeValue& t, int op) {
  return role.CompareAttribute(t.Code, op, t.Value);
}
bool SkillHolds(const Tqe_Role& role, const CodeValueExtra& t, int op) {
  return role.CompareSkillLevel(t.Code, op, t.Value);
}
bool ItemHolds(const Tqe_Role& role, const CodeValue& t, int op) { return role.CompareItemCount(t.Code, op, t.Value); }

// One operator applies to all three lists. Empty lists hold, since nothing contradicts them.
bool AllListsHold(const Tqe_Role& role, const TVex_Condition& c, int op) {
  for (const CodeValue& t : c.AttributeTests)
    if (!AttributeHolds(role, t, op)) return false;
  for (const CodeValueExtra& t : c.SkillTests)
    if (!SkillHolds(role, t, op)) return false;
  for (const CodeValue& t : c.ItemTests)
    if (!ItemHolds(role, t, op)) return false;
  return true;
}

// The counterpart of AllListsHold: one match is enough, so a condition with three empty lists
// fails here.
bool AnyListEntryHolds(const Tqe_Role& role, const TVex_Condition& c, int op) {
  for (const CodeValue& t : c.AttributeTests)
    if (AttributeHolds(role, t, op)) return true;
  for (const CodeValueExtra& t : c.SkillTests)
    if (SkillHolds(role, t, op)) return true;
  for (const CodeValue& t : c.ItemTests)
    if (ItemHolds(role, t, op)) return true;
  return false;
}

// A wanted value of 0 ignores the slot, 1 asks for any item in it, and anything else must equal
// the worn item id. For example, Equip[1] == 1 looks at slot 6, which is Equipment[5], and passes
// if it is not empty.
bool EquipmentHolds(const Tqe_Role& role, const TVex_Condition& c) {
  for (std::size_t i = 0; i < c.Equip.size(); ++i) {
    const std::uint16_t want = c.Equip[i];
    if (want == 0) continue;
    const std::uint16_t worn = role.Equipment[static_cast<std::size_t>(kCheckedSlots[i] - 1)].ItemId;
    if (want == 1 ? worn != 0 : worn != want) return false;
  }
  return true;
}

// Each clock field is tested by itself, not as one combined date, so a day range applies in every
// month that the month range admits.
bool ClockHolds(const TVex_Condition& c) {
  const SceneLink& scene = TheSceneLink();
  // Year, month and day bounds count from 1; the double-hour and its eighth from 0.
  const std::array<std::int64_t, 5> now = {scene.GameYear(), scene.GameMonth(), scene.GameDay(), scene.DoubleHour(),
                                           scene.DoubleHourStep()};
  for (std::size_t i = 0; i < now.size(); ++i) {
    // With month bounds 3 and 5 the shift gives 2 and 4, so GameMonth values 2 to 4 pass. Both
    // ends are included.
    const std::int64_t shift = i < 3 ? 1 : 0;
    if (c.ClockLow[i] != kNoBound && now[i] < c.ClockLow[i] - shift) return false;
    if (c.ClockHigh[i] != kNoBound && now[i] > c.ClockHigh[i] - shift) return false;
  }
  return true;
}

// Calls a port that may be unset. The fallback has the port's own return type, so both branches
// agree.
template <typename F>
auto Ask(const F& port, decltype(port()) otherwise) {
  return port ? port() : otherwise;
}

// Two tests in a row: the faction id against ArgD, skipped when ArgC is not an operator from 1 to
// 4, then the seat held in that faction. A role with faction 0 fails even if the first comparison
// held.
bool FactionHolds(const Tqe_Role& role, const TVex_Condition& c) {
  const std::int64_t f = role.GetFactionId();
  if (c.ArgC >= 1 && c.ArgC <= 4 && !TVex_Check::CompareByOp(f, c.ArgC, c.ArgD)) return false;
  if (f == 0 || c.ArgF < 1 || c.ArgF > 7) return false;
  const auto& head = EventPackPortSet().isHeadOfFaction;
  // An unset port means that no seat is held, so ArgE 4, which asks for the seat not to be held,
  // then passes.
  const auto seat = [&](std::int32_t s) {
    return head && head(static_cast<std::uint16_t>(f), role.OwnId, s);
  };
  // ArgE chooses which seats count. With ArgF 3, case 1 accepts any seat from 3 to 7, case 2 any
  // from 1 to 3, case 3 only seat 3, and case 4 anyone not holding seat 3.
  switch (c.ArgE) {
    case 1:
      for (std::int32_t s = c.ArgF; s <= 7; ++s)
        if (seat(s)) return true;
      return false;
    case 2:
      for (std::int32_t s = 1; s <= c.ArgF; ++s)
        if (seat(s)) return true;
      return false;
    case 3:
      return seat(c.ArgF);
    case 4:
      return !seat(c.ArgF);
    default:
      return true;
  }
}

// ArgD packs a group and a slot: 22004 has 220 hundreds, so group 2, and a remainder of 4, so slot
// 5. Hundreds other than 210, 220 and 230 are passed on as group 0.
bool PracticeHolds(const TVex_Condition& c) {
  if (c.ArgD < kPracticeFloor) return false;
  const std::int32_t hundreds = c.ArgD / 100;
  const std::int32_t group = hundreds == 210 ? 1 : hundreds == 220 ? 2 : hundreds == 230 ? 3 : 0;
  const std::int32_t slot = c.ArgD % 100 + 1;
  // Only remainders 0 to 10 name a slot; 11 and above fail before the port is asked.
  if (slot < 1 || slot > 11) return false;
  const auto& level = EventPackPortSet().practiceSkillLevel;
  return TVex_Check::CompareByOp(level ? level(group, slot) : 0, c.ArgE, c.ArgF);
}

}  // namespace

// These numbers are one higher than the role's own comparisons: "equal" is 3 here but 2 there.
// Callers must not mix the two.
bool TVex_Check::CompareByOp(std::int64_t value, std::int32_t op, std::int64_t reference) {
  switch (op) {
    case 1:
      return value >= reference;
    case 2:
      return value < reference;
    case 3:
      return value == reference;
    case 4:
      return value != reference;
    default:
      return false;
  }
}

bool TVex_Check::Check(const TVex_Condition& c) const {
  // Without an own role the tests run on a default-built one, so no branch below needs a null
  // check.
  static const Tqe_Role kNoRole;
  const Tqe_Role& role = Role() ? *Role() : kNoRole;
  const EventPackPorts& ports = EventPackPortSet();
  const std::uint8_t k = c.Kind;
  // The kind carries the operator: kind 3 becomes operator 2 (==) over all entries, and kind 13
  // the same operator with one match enough.
  if (k >= 1 && k <= 4) return AllListsHold(role, c, k - 1);
  if (k >= 11 && k <= 14) return AnyListEntryHolds(role, c, k - 11);
  // Kinds 23 to 26 become operators 1 to 4 for the pet port. An unset port fails the first entry,
  // while an empty list passes.
  if (k >= 23 && k <= 26) {
    for (const CodeValue& t : c.AttributeTests)
      if (!(ports.compareCurPetValue && ports.compareCurPetValue(t.Code, k - 22, t.Value))) return false;
    return true;
  }
  switch (k) {
    case 5:
      return EquipmentHolds(role, c);
    case 6:
      return ClockHolds(c);
    case 20: {
      const std::int32_t kind = Ask(ports.curPetKind, 0);
      // ArgB 1 accepts any non-zero pet kind; other values must match exactly, so ArgB 0 holds
      // when the kind is 0.
      return c.ArgB == 1 ? kind != 0 : kind == c.ArgB;
    }
    case 21:
      // The range test comes first because ArgD indexes Status directly. ArgF then chooses whether
      // the state must be set or clear.
      if (c.ArgD < 1 || c.ArgD > 20) return false;
      return c.ArgF != 0 ? role.Status[static_cast<std::size_t>(c.ArgD)] != 0
                         : role.Status[static_cast<std::size_t>(c.ArgD)] == 0;
    // ArgB 1 counts the pets of every kind, another value those of that kind only. ArgA holds the
    // operator and ArgD the number to compare with.
    case 22: {
      const std::int32_t n = c.ArgB == 1 ? Ask(ports.petCount, 0)
                                         : (ports.petCountOfKind ? ports.petCountOfKind(c.ArgB) : 0);
      return CompareByOp(n, c.ArgA, c.ArgD);
    }
    case 29:
      return Ask(ports.shipFlag, false);
    case 30:
      return !Ask(ports.shipFlag, false);
    case 31:
      switch (c.ArgB) {
        case 2:
          return Ask(ports.stateEntriesFull, false);
        case 13:
          return Ask(ports.hasRewardStateEntry, false);
        case 14:
          return ports.isFactionHead && ports.isFactionHead(role.GetFactionId(), role.OwnId);
        case 15:
          return Ask(ports.controlBarFlagsSet, false);
        case 16:
          return IsMerchantProfession(role.Profession);
        default:
          return true;
      }
    case 32:
      if (c.ArgB == 1) return FactionHolds(role, c);
      if (c.ArgB == 4) return PracticeHolds(c);
      return true;
    // Kinds with no case, such as 7 or 27, hold and so never block an event.
    default:
      return true;
  }
}

// HasConditions is only set here, not cleared; Happen1 clears it before the call.
bool TVex_EventPack::CheckConditions(const TVex_Event& event) {
  PendingConditions.clear();
  if (!event.Conditions.empty()) {
    CurrentCondition.Reset();
    HasConditions = true;
  }
  // The whole list is stored before any test runs, because FireEvent sends it to the server
  // unchanged.
  PendingConditions = event.Conditions;
  for (const std::int32_t index : event.Conditions) {
    // A bad index fails the whole event instead of being skipped.
    if (index < 0 || index >= ConditionCount) {
      Log("TVex_EventPack.CheckConditions(ConditionID=" + std::to_string(index) + ")");
      return false;
    }
    const TVex_Condition& source = Conditions[static_cast<std::size_t>(index)];
    // Only the fields of the kind are copied; the others keep what the last test left.
    CurrentCondition.Kind = source.Kind;
    // A new kind in Check needs its fields added to this chain too, or the test would read values
    // left by an earlier condition. Kinds 29 and 30 need none, since their test reads only the
    // ship port.
    const std::uint8_t k = source.Kind;
    if ((k >= 1 && k <= 4) || (k >= 11 && k <= 14)) {
      CurrentCondition.ItemTests = source.ItemTests;
      CurrentCondition.SkillTests = source.SkillTests;
      CurrentCondition.AttributeTests = source.AttributeTests;
    } else if (k == 5) {
      CurrentCondition.Equip = source.Equip;
    } else if (k == 6) {
      CurrentCondition.ClockLow = source.ClockLow;
      CurrentCondition.ClockHigh = source.ClockHigh;
    } else if (k == 7 || (k >= 15 && k <= 22) || k == 27 || k == 28 || k == 31 || k == 32) {
      CurrentCondition.ArgA = source.ArgA;
      CurrentCondition.ArgB = source.ArgB;
      CurrentCondition.ArgC = source.ArgC;
      CurrentCondition.ArgD = source.ArgD;
      CurrentCondition.ArgE = source.ArgE;
      CurrentCondition.ArgF = source.ArgF;
    } else if (k >= 23 && k <= 26) {
      CurrentCondition.AttributeTests = source.AttributeTests;
    }
    if (!check_->Check(CurrentCondition)) return false;
  }
  return true;
}

}  // namespace xv
