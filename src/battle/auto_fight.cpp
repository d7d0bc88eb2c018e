/*
 * Runs the automatic turn of a side-2 fighter. AutoFightStep checks that the fighter may act, lets
 * it rest if wounded, picks a target and then attacks, approaches or wanders. A target is an index
 * plus TargetMode, which names its table: 3 for field objects, 4 for structures, otherwise the
 * merged fighters, so the two must change together. The index of one step is stored at its end and
 * serves the next step as a fallback. FleeStep and CheckFled deal separately with fighters running
 * for an exit cell.
 */
#include "battle/auto_fight.h"

#include <array>
#include <string>

#include "battle/battle_actions.h"
#include "battle/battle_commands.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/battle_zones.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/special_cells.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

constexpr std::int32_t kAutoBoundUnit = 38179;
constexpr std::uint8_t kAutoActionCommand = 215;
constexpr std::uint8_t kAutoRestCommand = 222;
constexpr std::uint8_t kAutoRestStance = 9;
constexpr int kAutoFigureOffsetX = 81, kAutoFigureOffsetY = 91;

bool AutoIn(std::int32_t v, std::int32_t first, std::int32_t last) { return v >= first && v <= last; }
std::int32_t AutoDraw(std::int32_t n) { return BattleCtrl().Random(n); }

bool AutoActive(const Human& h) { return h.InUse != 0 && h.Fallen == 0 && h.Hidden == 0; }
std::uint8_t AutoOutcomeRule(const TGU_Fight& f) { return f.BattleLimits[0][kOutcomeRuleOffset]; }
int AutoDistance(const Human& a, int row, int col) { return TGU_Fight::CellDistance(a.CellY, a.CellX, col, row); }
int AutoDistance(const Human& a, const Human& b) { return AutoDistance(a, b.CellY, b.CellX); }
bool AutoConfused(const Human& h) { return h.Status[kStatusConfusion] != 0; }
// An OwnerId of 0 means no owner, so it is ruled out before the comparison.
bool AutoOwnedByPlayer(const TGU_Fight& f, const Human& h) { return h.OwnerId != 0 && h.OwnerId == f.Side1[0].Id; }
// 44008 is cut out of the range because AutoWallBreaker claims it; the two groups must not
// overlap, as they get opposite treatment in targeting and attack choice.
bool AutoGuardKind(std::int32_t k) { return (AutoIn(k, 44003, 44999) && k != 44008) || AutoIn(k, 41391, 41399); }
bool AutoWallBreaker(std::int32_t k) { return k == 44001 || k == 44002 || k == 44008; }

// Merged fighters in scan order 0..FighterCount-1.
int AutoFighterScanEnd(const TGU_Fight& f) { return f.FighterCount; }

// Slots reach the test without an InUse check, so a test that needs an occupied slot has to ask
// for it itself. The lowest matching index wins.
template <typename Test>
int AutoFirstFighter(const TGU_Fight& f, Test test) {
  for (int j = 0; j < AutoFighterScanEnd(f); ++j)
    if (test(f.AllFighters[static_cast<std::size_t>(j)])) return j;
  return -1;
}

const NpcRecord* AutoNpcOf(const Human& h) {
  if (h.NpcIndex < 0 || h.NpcIndex >= kNpcTableRoom) return nullptr;
  return &NpcTable[static_cast<std::size_t>(h.NpcIndex)];
}

// --- the gate ---

struct AutoGateRow {
  std::uint8_t battleKind;
  std::int32_t battleArg;  // -1 any
  std::int32_t firstKind, lastKind;
  std::int32_t gate;       // kAutoGateNever, kAutoGateAlways or n
};
// Both values are handled before the draw in MayActThisStep, so neither is passed to Random as a
// range.
constexpr std::int32_t kAutoGateNever = -1, kAutoGateAlways = 0;
constexpr std::int32_t kAutoAnyKind = -1;

constexpr std::array<AutoGateRow, 13> kAutoGateRows = {{
    {14, 1739900, 38779, 38779, kAutoGateNever},
    {14, 1713400, 60735, 60738, 8},
    {14, 1713400, 60725, 60734, 3},
    {19, -1, 60266, 60266, 8},
    {19, -1, 60268, 60268, 8},
    {19, -1, 60272, 60272, 8},
    {19, -1, 60318, 60326, 20},
    {20, -1, 60393, 60399, 8},
    {20, -1, 60979, 60979, 8},
    {27, -1, 60393, 60399, 8},
    {27, -1, 60979, 60979, 8},
    {21, -1, 60450, 60455, 8},
    {29, -1, 60991, 60991, kAutoGateAlways},
}};

// --- the special target rules of ChooseTarget, in order ---

struct AutoPartnerRow {
  std::int32_t battleArg;
  std::int32_t firstKind, lastKind;
  std::int32_t partner;
};
// Rows can form a chain: in battle 127501 kind 58189 goes for 58191, 58191 for 58192, and 58192
// for 58190.
constexpr std::array<AutoPartnerRow, 12> kAutoPartnerRows = {{
    {127501, 58189, 58189, 58191},
    {127501, 58191, 58191, 58192},
    {127501, 58192, 58192, 58190},
    {127502, 58189, 58189, 58197},
    {127502, 58204, 58204, 58197},
    {127502, 58203, 58203, 58198},
    {127505, 58189, 58189, 58198},
    {211600, 60703, 60703, 60696},
    {211600, 60704, 60706, 60698},
    {211600, 60712, 60716, 60701},
    {1739900, 25038, 25038, 34024},
    {1739900, 34024, 34024, 25038},
}};

int AutoPartnerOf(const TGU_Fight& f, const Human& h, bool withArg1739900) {
  if (f.BattleKind != 14) return -1;
  for (const AutoPartnerRow& row : kAutoPartnerRows) {
    if (row.battleArg != f.BattleArg || !AutoIn(h.Kind, row.firstKind, row.lastKind)) continue;
    // AutoStoredTargetRules passes false, so the 1739900 rows affect the choice in ChooseTarget
    // but not the stored target.
    if (!withArg1739900 && row.battleArg == 1739900) continue;
    // The first matching row decides. If its partner is not found, no later row is tried.
    return f.FindLivingByKind(row.partner);
  }
  return -1;
}

bool AutoScoreBattle(const TGU_Fight& f) {
  return f.BattleKind == 14 && (f.BattleArg == 380200 || f.BattleArg == 380300 || f.BattleArg == 380900);
}
bool AutoTallyBattle(const TGU_Fight& f) { return f.BattleKind == 3 && (f.BattleArg == 19002 || f.BattleArg == 19003); }

// A special rule: the fighter it finds (-1 none), or kAutoDropTarget to clear the choice.
constexpr int kAutoDropTarget = -2;
using AutoSpecialRule = int (*)(TGU_Fight& f, int index, Human& h);

// ChooseTarget runs all of these without stopping, so a later rule that finds a fighter overrides
// an earlier one. A result of -1 leaves the current choice alone. The entries are plain function
// pointers, so the lambdas cannot capture and get their state through the parameters.
const std::array<AutoSpecialRule, 9> kAutoSpecialRules = {
    [](TGU_Fight& f, int, Human& h) {
      if (f.BattleKind != 13 || f.BattleArg != 136 || h.Camp == 1 || h.Kind == 58130) return -1;
      const std::int32_t own = f.Side1[0].Kind;
      return AutoFirstFighter(f, [own](const Human& j) { return AutoActive(j) && j.Kind == own; });
    },
    [](TGU_Fight& f, int, Human& h) {
      if ((h.Kind != 60236 && h.Kind != 60237) || h.EscortOff != 0) return -1;
      const std::int32_t owner = h.OwnerId;
      return AutoFirstFighter(f, [owner](const Human& j) { return j.Fallen == 0 && j.Id == owner; });
    },
    [](TGU_Fight& f, int, Human& h) {
      const std::uint8_t k = f.BattleKind;
      if (k != 23 && k != 27 && k != 28 && k != 29 && k != 31) return -1;
      const std::uint8_t camp = h.Camp;
      return AutoFirstFighter(f, [camp](const Human& j) {
        return j.InUse != 0 && j.Fallen == 0 && j.Camp != camp && j.Id <= 99999999;
      });
    },
    [](TGU_Fight& f, int index, Human& h) {
      if (h.Kind == 60444) return f.FindLivingByKind(60442);
      if (h.Kind != 60442 && h.Kind != 60443) return -1;
      const int keeper = f.FindLivingByKind(60445);
      if (keeper < 0) return -1;
      const bool near = AutoDistance(h, f.AllFighters[static_cast<std::size_t>(keeper)]) < 9;
      // This rule also switches attacking on and off. With the 60445 fighter closer than 9,
      // NoAttack is 0 and the ordinary choice stands; from 9 upwards NoAttack is 1 and that
      // fighter becomes the target, so the unit walks back without striking. Both copies of the
      // tactics are written to keep them equal.
      h.TacticsCopy.NoAttack = near ? 0 : 1;
      f.Tactics[static_cast<std::size_t>(index)].NoAttack = h.TacticsCopy.NoAttack;
      return near ? -1 : keeper;
    },
    [](TGU_Fight& f, int, Human& h) { return AutoPartnerOf(f, h, true); },
    [](TGU_Fight& f, int, Human& h) {
      if (!AutoScoreBattle(f) || h.Camp == 1) return -1;
      int last = -1;
      for (int j = 0; j < f.Side1Count && j < AutoFighterScanEnd(f); ++j) {
        const Human& c = f.AllFighters[static_cast<std::size_t>(j)];
        // The scan goes on after a hit, so the highest index with a score is returned, not the
        // highest score.
        if (AutoActive(c) && c.Score > 0) last = j;
      }
      return last;
    },
    [](TGU_Fight& f, int, Human& h) {
      if (f.BattleKind != 14 || h.Camp == 1 || (f.BattleArg != 645500 && f.BattleArg != 645600 && f.BattleArg != 819100))
        return -1;
      if (h.Kind != 58153 && h.Kind != 58158 && h.Kind != 58161) return -1;
      return AutoFirstFighter(f, [](const Human& j) { return AutoActive(j) && j.Kind == 58143; });
    },
    [](TGU_Fight& f, int, Human& h) {
      return f.BattleKind == 14 && f.BattleArg == 1713400 && AutoIn(h.Kind, 60725, 60734) ? kAutoDropTarget : -1;
    },
    [](TGU_Fight& f, int, Human& h) {
      if (!AutoTallyBattle(f) || h.Camp == 1) return -1;
      return AutoFirstFighter(f, [](const Human& j) { return j.InUse != 0 && j.Fallen == 0 && j.HoldsTally != 0; });
    },
};

bool AutoEligible(const TGU_Fight& f, const Human& h, const Human& j) {
  if (!AutoActive(j) || j.Camp == 0 || h.Camp == 0 || j.Camp == h.Camp || InSafeZone(f, j.CellY)) return false;
  const std::uint8_t rule = AutoOutcomeRule(f);
  // Under outcome rule 1 a fighter down to 1 hit point is no longer a target. Under rules other
  // than 0 and 1 nobody is eligible.
  return rule == 0 || (rule == 1 && j.Hp > 1);
}

bool AutoProtectedFromWallBreakers(const Human& j) {
  const std::int32_t k = j.Kind;
  return j.Id > kSide2IdBase && (k == kAutoBoundUnit || k == 38286 || AutoGuardKind(k));
}

// The cell of target `t` in the table TargetMode names; false when it names no record.
bool AutoTargetCell(const TGU_Fight& f, const Human& h, int t, int& row, int& col) {
  // On false, row and col stay untouched, so callers must not use them. The index is checked
  // against the size of the table that TargetMode selects, because the same number may be valid in
  // one table and out of range in another.
  if (t < 0) return false;
  if (h.TargetMode == 3) {
    if (t >= kFieldObjectSlots) return false;
    row = f.FieldObjects[static_cast<std::size_t>(t)].AnchorRow;
    col = f.FieldObjects[static_cast<std::size_t>(t)].AnchorCol;
  } else if (h.TargetMode == 4) {
    if (t >= kStructureSlots) return false;
    row = f.Structures[static_cast<std::size_t>(t)].CellY;
    col = f.Structures[static_cast<std::size_t>(t)].CellX;
  } else {
    if (t >= kAllFighterSlots) return false;
    row = f.AllFighters[static_cast<std::size_t>(t)].CellY;
    col = f.AllFighters[static_cast<std::size_t>(t)].CellX;
  }
  return true;
}

const Human* AutoStoredFighter(const TGU_Fight& f, const Human& h) {
  // Under modes 3 and 4 the stored index belongs to another table and must not be read as a
  // fighter.
  if (h.TargetIndex < 0 || h.TargetIndex >= kAllFighterSlots || (h.TargetMode != 1 && h.TargetMode != 2)) return nullptr;
  return &f.AllFighters[static_cast<std::size_t>(h.TargetIndex)];
}

bool AutoSafeZoneKind(std::uint8_t k) {
  switch (k) {
    case 5: case 11: case 13: case 15: case 19: case 22: case 23: case 24: case 25: case 26: case 31:
      return true;
    default:
      return false;
  }
}

// Step 1 of ActOnTarget: the stored target some battles fix.
void AutoStoredTargetRules(TGU_Fight& f, Human& h) {
  // These rules write the stored target in h and not the target passed to ActOnTarget. Later rules
  // overwrite earlier ones, so their order sets the priority.
  const auto set = [&h](std::uint8_t mode, int index) {
    h.TargetMode = mode;
    h.TargetIndex = index;
  };
  if (f.BattleKind == 13 && f.BattleArg == 136 && h.Camp != 1 && h.Kind != 58130) set(1, 0);
  if ((h.Kind == 60236 || h.Kind == 60237) && h.EscortOff == 0) {
    const std::int32_t owner = h.OwnerId;
    const int j = AutoFirstFighter(f, [owner](const Human& c) { return c.Fallen == 0 && c.Id == owner; });
    if (j >= 0) set(1, j);
  }
  if ((h.Kind == 60442 || h.Kind == 60443) && h.TargetIndex >= 0 && h.TargetIndex < kAllFighterSlots &&
      f.AllFighters[static_cast<std::size_t>(h.TargetIndex)].Kind == 60445)
    h.TargetIndex = -1;
  if (f.BattleKind == 23 || f.BattleKind == 31) {
    const std::uint8_t camp = h.Camp;
    const int j = AutoFirstFighter(f, [camp](const Human& c) { return AutoActive(c) && c.Camp != camp && c.Id < kSide2IdBase; });
    if (j >= 0) set(1, j);
  }
  if (f.BattleKind == 14 && h.Camp != 1) {
    if (AutoScoreBattle(f)) {
      std::int32_t best = 0;
      for (int j = 0; j < AutoFighterScanEnd(f); ++j) {
        const Human& c = f.AllFighters[static_cast<std::size_t>(j)];
        if (!AutoActive(c) || c.Camp != 1) continue;
        // Kinds 56963..56968 are taken only while no score has been seen. With such a fighter
        // first, then scores 3, 3 and 5, the stored target moves to the first 3, stays there on
        // the tie, and ends on the 5.
        if (best == 0 && AutoIn(c.Kind, 56963, 56968)) {
          set(2, j);
        } else if (c.Score > best) {
          set(1, j);
          best = c.Score;
        }
      }
    } else if (f.BattleArg == 1713400) {
      const int j = AutoFirstFighter(f, [](const Human& c) { return AutoActive(c) && c.Camp == 1 && AutoIn(c.Kind, 60725, 60734); });
      // No such fighter: the stored target is none rather than the end of the scan.
      if (j >= 0) set(2, j);
      else set(1, -1);
    }
  }
  if (AutoTallyBattle(f) && h.Camp != 1) {
    const int j = AutoFirstFighter(f, [](const Human& c) { return c.InUse != 0 && c.Fallen == 0 && c.HoldsTally != 0; });
    if (j >= 0) set(1, j);
  }
  if (f.BattleKind == 14) {
    const int partner = AutoPartnerOf(f, h, false);
    if (partner >= 0) set(2, partner);
    if (f.BattleArg == 1713200 && AutoIn(h.Kind, 60720, 60723)) {
      const auto& entry = f.PartnerTable[static_cast<std::size_t>(h.Kind - 60720)];
      // The kind is stored as four bytes, lowest first: 0x34, 0x12, 0, 0 gives 0x1234, or 4660.
      // The top byte is made unsigned before its shift so that it cannot overflow a signed int. A
      // kind of 0 matches nobody because of the test below.
      const std::int32_t kind = static_cast<std::int32_t>(entry[8] | (entry[9] << 8) | (entry[10] << 16) |
                                                          (static_cast<std::uint32_t>(entry[11]) << 24));
      const int j = AutoFirstFighter(f, [kind](const Human& c) {
        return c.InUse != 0 && c.Fallen == 0 && c.Kind != 0 && c.Kind == kind;
      });
      if (j >= 0) set(1, j);
    }
  }
}

bool AutoInReach(TGU_Fight& f, const Human& h, int t, int d) {
  const int reach = h.TacticsCopy.Reach;
  const bool plainShape = h.AttackShape == 0 || h.AttackShape == 5;
  bool zonesClear = true;
  // Safe rows matter only in the listed battle kinds. There, either the attacker or a targeted
  // fighter standing in one blocks a plain attack.
  if (AutoSafeZoneKind(f.BattleKind)) {
    if (InSafeZone(f, h.CellY)) zonesClear = false;
    if (t != -1 && (h.TargetMode == 1 || h.TargetMode == 2) && t < kAllFighterSlots &&
        InSafeZone(f, f.AllFighters[static_cast<std::size_t>(t)].CellY))
      zonesClear = false;
  }
  // Shapes 0 and 5 need a distance from 1 to Reach, so a target in the same cell does not count.
  if (d >= 1 && d <= reach && h.Fleeing == 0 && zonesClear && plainShape) return true;
  // The other shapes also need the stored target to share the fighter's row or column, so being
  // near on a diagonal is not enough.
  if (d > reach || plainShape || h.TargetIndex == -1 || h.TargetIndex < 0 || h.TargetIndex >= kAllFighterSlots) return false;
  const Human& stored = f.AllFighters[static_cast<std::size_t>(h.TargetIndex)];
  return stored.CellX == h.CellX || stored.CellY == h.CellY;
}

std::int32_t AutoArtStageOf(std::int32_t art, int level) {
  const TLF_KFManager* kf = KFManager();
  // Callers build the art code as art * 100 + form, so art 3010 at form 1 becomes 301001. Without
  // a manager the form is 1.
  return kf != nullptr ? kf->SkillFormAtLevel(art, level).Form : 1;
}

// The art's effect started; ArtClass and ArtGroup from its record.
void AutoStartArt(Human& h, int index) {
  if (const auto& start = BattlePortSet().startArtEffect) start(h.ArtId, index + 1000);
  const TLF_KFManager* kf = KFManager();
  if (h.ArtId > 999999) {
    h.ArtClass = 1;
    h.ArtGroup = static_cast<std::uint8_t>(kf != nullptr ? kf->ExtraSkillGroup(h.ArtId) : 0);
    return;
  }
  // Both fields are cleared first, so a missing manager or record leaves 0 and not the values of
  // the previous art. This matters because AutoChooseArt ends its search on ArtClass 1.
  h.ArtClass = h.ArtGroup = 0;
  if (kf == nullptr) return;
  const int record = kf->SkillIndex(h.ArtId);
  if (record < 0 || static_cast<std::size_t>(record) >= kf->Attributes().size()) return;
  const auto& raw = kf->Attributes()[static_cast<std::size_t>(record)].Raw;
  h.ArtClass = raw[4];
  h.ArtGroup = raw[7];
}

bool AutoOnKillCountMaps() {
  const auto& map = BattlePortSet().ownMapId;
  const std::int32_t id = map ? map() : 0;
  return id == 1750 || id == 1751;
}

// Step 4.8: the art of slot 0, 1, 2 until one ends the search; false when none did.
bool AutoChooseArt(TGU_Fight& f, Human& h, int index, const NpcRecord* npc) {
  // Each slot tried overwrites ArtId and starts its effect. If none ends the search, h keeps the
  // art of the last pass and the caller picks another kind of action from the fight values.
  for (int s = 0; s < 3; ++s) {
    h.ArtSlot = static_cast<std::uint8_t>(s);
    bool chosen = false;
    if ((h.Kind == kAutoBoundUnit || h.Kind == 38520) && AutoOwnedByPlayer(f, h)) {
      const TableStructure& list = f.CommandButtons[kCommandArtAttack];
      const int k = AutoDraw(list.Count);
      // The list is read from entry 1, so a draw of 0 to 2 from three arts picks entry 1 to 3. The
      // test keeps the index at 16 or below; past it the NPC's own arts are used.
      if (k + 1 <= 16) {
        const std::int32_t art = list.Arts[static_cast<std::size_t>(k + 1)].ArtId;
        const TLF_KFManager* kf = KFManager();
        h.ArtId = art * 100 + (kf != nullptr ? kf->OwnSkillForm(art) : 1);
        h.ArtLevel = static_cast<std::uint16_t>(kf != nullptr ? kf->OwnSkillLevel(art) : 0);
        chosen = true;
      }
    }
    if (!chosen && npc != nullptr) {
      if (AutoGuardKind(h.Kind)) {
        const NpcArt& a = npc->arts[0];
        h.ArtId = a.artId * 100 + AutoArtStageOf(a.artId, a.level);
        h.ArtLevel = a.level;
      } else {
        // An empty slot falls back to slot 0, so an NPC with one art tries that same art in all
        // three passes.
        if (npc->arts[h.ArtSlot].artId == 0) h.ArtSlot = 0;
        const NpcArt& a = npc->arts[h.ArtSlot];
        const std::int32_t stage = AutoOnKillCountMaps() ? 1 : AutoArtStageOf(a.artId, a.level);
        h.ArtId = a.artId * 100 + stage;
        h.ArtLevel = a.level;
      }
    }
    const std::int32_t code = h.ArtId;
    AutoStartArt(h, index);
    if (code == 301001 || h.ArtClass == 1) return true;
  }
  return false;
}

// Step 4: the attack's kind, art and cells.
void AutoSetUpAutoAttack(TGU_Fight& f, Human& h, int index, int t, int d) {
  h.ActionFrame = 0;
  // Performing goes through a chain of overrides where the later line wins, so their order is the
  // rule. Kind 44005 is set to 3, for example, but an internal injury or an empty first art puts
  // it back to 2. Value 2 is a normal attack, 3 an art, and 4 to 6 have fixed codes below.
  h.Performing = h.TacticsCopy.PreferredAction;
  if (h.Performing == 0) h.Performing = static_cast<std::uint8_t>(2 + AutoDraw(2));
  if (f.Tactics[static_cast<std::size_t>(index)].Reach > 2 && d > 2 && h.TargetMode != 3) h.Performing = 3;
  if (h.Kind == 44001 || h.Kind == 44002) h.Performing = 2;
  Human& player = f.Side1[0];
  const bool ownUnit = h.Kind == kAutoBoundUnit && AutoOwnedByPlayer(f, h);
  if (ownUnit) {
    const bool noMp = h.ObjectIndex >= 0 && h.ObjectIndex < kSideSlots && f.Side1[static_cast<std::size_t>(h.ObjectIndex)].Mp < 1;
    if (f.CommandButtons[kCommandArtAttack].Count == 0 || noMp) h.Performing = 2;
    // For a confused player, three of the four possible draws turn the unit's action into a normal
    // attack.
    if (AutoConfused(player) && AutoDraw(4) <= 2) h.Performing = 2;
  }
  if (AutoIn(h.Kind, 44003, 44999) || AutoIn(h.Kind, 41391, 41399)) h.Performing = 3;
  if (h.Status[kStatusInternalInjury] != 0) h.Performing = 2;
  const NpcRecord* npc = AutoNpcOf(h);
  if (npc == nullptr || npc->arts[0].artId == 0) h.Performing = 2;
  const bool artEnded = h.Performing == 3 && AutoChooseArt(f, h, index, npc);
  if (!artEnded && npc != nullptr) {
    // The largest of three fight values picks the action: 30, 20, 10 gives 5. The comparisons
    // accept ties, so the later test wins: with all three equal the result is 2 for kinds up to
    // 56000 and 4 above. This also replaces a 2 set earlier.
    const int a9 = npc->fightValues[8], a14 = npc->fightValues[13], a15 = npc->fightValues[14];
    if (a9 >= a14 && a9 >= a15) h.Performing = 5;
    if (a15 >= a14 && a15 >= a9) h.Performing = 4;
    if (h.Kind <= 56000 && a14 >= a9 && a14 >= a15) h.Performing = 2;
  }
  switch (h.Performing) {
    case 2:
      h.ArtId = (h.Kind == kAutoBoundUnit || h.Kind == 38520) && AutoOwnedByPlayer(f, h)
                    ? NormalAttackArt(false, player.WeaponItem)
                    : NormalAttackArt(true, npc != nullptr ? npc->byteAttributes79[2] : 0);
      break;
    case 4: h.ArtId = 801401; break;
    case 5: h.ArtId = 800901; break;
    case 6: h.ArtId = 801001; break;
    // Action 3 keeps the ArtId that AutoChooseArt left in h.
    default: break;
  }
  SetupAttack(f, true, index);
  // Spending Readiness makes AutoFightStep return for this fighter until it is back at 43.
  h.Readiness = 0;
  h.ActionStage = 1;
  int row = 0, col = 0;
  if (AutoTargetCell(f, h, t, row, col)) {
    h.ClickCellX = h.AimCellX = static_cast<std::uint8_t>(col);
    h.ClickCellY = h.AimCellY = static_cast<std::uint8_t>(row);
    // An art starts from the fighter's own cell, while the other actions take place at the
    // target's. Click and aim cells name the target in both cases.
    h.ActionCellX = h.Performing == 3 ? h.CellX : static_cast<std::uint8_t>(col);
    h.ActionCellY = h.Performing == 3 ? h.CellY : static_cast<std::uint8_t>(row);
  }
}

void AutoFaceTarget(TGU_Fight& f, Human& h, int t) {
  if (h.TargetMode == 3 || h.TargetMode == 4) {
    int row = 0, col = 0;
    if (!AutoTargetCell(f, h, t, row, col) || row > kCellHighest || col > kCellHighest) return;
    const FightCell& c = f.Cell(row, col);
    // Figure and cell positions have different origins. The offset moves the figure to its cell
    // point and the view is taken off the cell, so PixelX 319 and ScreenX 500 with ViewX 100 both
    // give 400. Two figures share the same offset, so the fighter case below compares them
    // directly.
    h.Facing = TGU_Fight::FacingBetween(h.PixelX + kAutoFigureOffsetX, h.PixelY + kAutoFigureOffsetY, c.ScreenX - f.ViewX,
                                        c.ScreenY - f.ViewY, h.Facing);
    return;
  }
  if (t < 0 || t >= kAllFighterSlots) return;
  const Human& target = f.AllFighters[static_cast<std::size_t>(t)];
  h.Facing = TGU_Fight::FacingBetween(h.PixelX, h.PixelY, target.PixelX, target.PixelY, h.Facing);
}

}  // namespace

void AutoFightStep(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  const Human& player = f.Side1[0];
  if (h.UnderOrders != 0 || h.Kind == 42102 || f.OutcomeCode == 6) return;
  // The bound unit goes through the inner test whatever DrivesNpcs says: it acts only for this
  // player, and only while the player has at least 2 hit points. Other kinds need DrivesNpcs set.
  if (f.DrivesNpcs == 0 || h.Kind == kAutoBoundUnit) {
    if (h.Kind != kAutoBoundUnit || h.OwnerId != player.Id || player.Hp < 2) return;
  }
  const std::uint8_t rule = AutoOutcomeRule(f);
  if (rule != 0) {
    const std::uint16_t o = f.OutcomeCode;
    if (rule != 1 || h.Hp < 2 || o == 11 || o == 22 || o == 111 || o == 222) return;
  }
  // Readiness is tested first, so a fighter that is not ready uses up no random draw.
  if (h.Readiness < 43 || !MayActThisStep(f, index)) return;
  if (OwnUnitWantsRest(f, index) || WantsRest(f, index)) {
    RestFighter(f, index);
    return;
  }
  int d = 0;
  int t = -1;
  // The kind sets the order of search. Wall breakers try objects before fighters, 47001..49999 try
  // fighters before objects, and 50001..50005 try structures before fighters. TargetMode has to be
  // set along with t, since ActOnTarget finds the cell through it.
  if (AutoWallBreaker(h.Kind)) {
    t = FindObjectTarget(f, index, d);
    if (t != -1) {
      h.TargetMode = 3;
      h.TargetObject = t;
    } else {
      t = ChooseTarget(f, index, d);
    }
  } else if (AutoIn(h.Kind, 47001, 49999)) {
    t = ChooseTarget(f, index, d);
    if (t == -1) {
      t = FindObjectTarget(f, index, d);
      if (t != -1) {
        h.TargetMode = 3;
        h.TargetObject = t;
      }
    }
  } else if (AutoIn(h.Kind, 50001, 50005)) {
    t = ChooseStructureTarget(f, index, d);
    if (t == -1) t = ChooseTarget(f, index, d);
  } else {
    t = ChooseTarget(f, index, d);
  }
  // These kinds drop whatever was found, so they always take the WanderStep branch, which moves
  // them along a fixed direction.
  if (AutoIn(h.Kind, 60725, 60734)) t = -1;
  if (t != -1) ActOnTarget(f, index, t, d);
  else WanderStep(f, index);
  // Stored last, because the search and ActOnTarget still need the previous index. It also
  // replaces whatever the stored-target rules wrote during this step.
  h.TargetIndex = t;
}

bool MayActThisStep(const TGU_Fight& f, int index) {
  const Human& h = f.Side2[BattleIndex(index, 0, kSideSlots - 1, "side 2")];
  // The default gate grows with the side: 40 fighters give 9, so each acts less often in a large
  // battle.
  std::int32_t gate = f.Side2Count / 10 + 5;
  bool listed = false;
  for (const AutoGateRow& row : kAutoGateRows) {
    if (row.battleKind != f.BattleKind || (row.battleArg != -1 && row.battleArg != f.BattleArg)) continue;
    if (row.firstKind != kAutoAnyKind && !AutoIn(h.Kind, row.firstKind, row.lastKind)) continue;
    gate = row.gate;
    listed = true;
    break;
  }
  // In battle kind 29 a kind without a row never acts.
  if (!listed && f.BattleKind == 29) gate = kAutoGateNever;
  if (gate == kAutoGateNever) return false;
  if (gate == kAutoGateAlways) return true;
  // Draws 0 and 1 pass, so a gate of 8 lets about one step in four through and a gate of 3 two in
  // three.
  return BattleCtrl().Random(gate) <= 1;
}

namespace {

// The maximum hit points over one more than the present ones, the measure of a wound. The
// server's hit points may be -1 (nothing to divide by: no share) or span the whole 32-bit range.
std::int64_t AutoHpShare(const Human& h) {
  // With 1000 maximum points, 99 left gives 10 and full health gives 0, so a deeper wound gives a
  // larger share. Widening before the addition keeps the largest 32-bit value from overflowing.
  const std::int64_t divisor = std::int64_t{h.Hp} + 1;
  return divisor != 0 ? h.MaxHp / divisor : 0;
}

}  // namespace

bool OwnUnitWantsRest(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  if (h.Kind != kAutoBoundUnit) return false;
  const Human& player = f.Side1[0];
  // With a clear-headed player, an owned unit that has an ObjectIndex rests whenever it gets this
  // far. The draws below apply only while the player is confused.
  if (h.OwnerId == player.Id && h.ObjectIndex != -1 && !AutoConfused(player)) return true;
  if (!AutoConfused(player) || AutoDraw(10) != 0) return false;
  const auto& vigour = BattlePortSet().ownVigourSpirit;
  if (vigour) {
    const BattleVigour v = vigour();
    // A maximum of 0 skips its test and avoids the division. The cast keeps the fraction: 15 of
    // 100 is 0.15 and refuses the rest, where integer division would give 0 for anything below
    // full.
    if (v.maxVigour != 0 && static_cast<double>(v.vigour) / v.maxVigour < 0.2) return false;
    if (v.maxSpirit != 0 && static_cast<double>(v.spirit) / v.maxSpirit < 0.2) return false;
  }
  if (AutoDraw(2) != 0) return false;
  const int roll = AutoDraw(5);
  if (h.ObjectIndex < 0 || h.ObjectIndex >= kAllFighterSlots) return false;
  const Human& owner = f.AllFighters[static_cast<std::size_t>(h.ObjectIndex)];
  // The roll counts as 1 to 5. An owner with 249 of 1000 points has share 4, so three of the five
  // rolls allow the rest.
  return roll + 1 < AutoHpShare(owner);
}

bool WantsRest(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  const std::int32_t k = h.Kind;
  if (k == kAutoBoundUnit || k == 48004 || AutoGuardKind(k) || k / 1000 == 40) return false;
  if (h.Status[kStatusInternalInjury] != 0 || h.Status[kStatusBleeding] != 0) return false;
  // AiMode 3 skips the one-in-six chance, though the draw is still made.
  if (AutoDraw(6) != 0 && h.AiMode != 3) return false;
  const int d = AutoDraw(9);
  // The roll counts as 1 to 9. At 299 of 900 points the share is 3, so two of nine rolls pass; a
  // share of 1 never does.
  return d + 1 < AutoHpShare(h);
}

void RestFighter(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  if (h.Kind == kAutoBoundUnit) {
    Human& player = f.Side1[0];
    player.Stance = kAutoRestStance;
    // The bound unit rests through the player: the command goes out for the player's slot, and
    // both lose their Readiness. The stance is held only around the send.
    SendBattleCommand(kAutoRestCommand, 0, 0);
    player.Stance = 0;
    h.Readiness = 0;
    player.Readiness = 0;
    return;
  }
  if (AutoWallBreaker(h.Kind) || f.BattleKind == kBattlegroundKind) return;
  h.Stance = kAutoRestStance;
  SendBattleCommand(kAutoRestCommand, 1, index);
  h.Stance = 0;
  h.Readiness = 0;
}

int ChooseTarget(TGU_Fight& f, int index, int& distance) {
  Human& h = f.Fighter2(index);
  const FighterTactics& tactics = h.TacticsCopy;
  int best = -1;
  // The search range doubles as the first best distance, so anything farther is rejected from the
  // start.
  int bestDist = tactics.SearchRange;
  const auto take = [&](int j, int d) {
    best = j;
    bestDist = d;
  };
  const int end = AutoFighterScanEnd(f);
  if (AutoWallBreaker(h.Kind)) {
    for (int j = end - 1; j >= 0; --j) {
      const Human& c = f.AllFighters[static_cast<std::size_t>(j)];
      if (!AutoEligible(f, h, c) || AutoProtectedFromWallBreakers(c)) continue;
      const int d = AutoDistance(h, c);
      if (d <= bestDist) take(j, d);
      // The scan runs downwards, so side 2 is compared first. From index Side1Count down it stops
      // as soon as it holds any choice.
      if (j <= f.Side1Count && best != -1) break;
    }
  } else if (h.AiMode != 1 && h.AiMode != 2) {
    for (int j = 0; j < end; ++j) {
      const Human& c = f.AllFighters[static_cast<std::size_t>(j)];
      if (!AutoEligible(f, h, c) || IsBarredCellC(f, c.CellY, c.CellX)) continue;
      int d = AutoDistance(h, c);
      // The reduction makes these kinds look nearer: a 50001 at distance 12 counts as 4 and beats
      // a fighter at 5. It can also bring one inside the search range; the chase limit further
      // down uses the real distance.
      if (c.Kind == 50001 || c.Kind == 50002) d -= 8;
      if (c.Kind == 50003) d -= 3;
      if (d <= bestDist) take(j, d);
    }
  } else {
    const bool weakFirst = h.AiMode == 1;
    std::int32_t bestHp = weakFirst ? 999999999 : 0;
    for (int j = 0; j < end; ++j) {
      const Human& c = f.AllFighters[static_cast<std::size_t>(j)];
      if (!AutoEligible(f, h, c)) continue;
      const int d = AutoDistance(h, c);
      // Mode 1 prefers few hit points and mode 2 many, but each choice also tightens the distance.
      // In mode 1, after one at distance 5 with 300 points, one at distance 7 with 100 is passed
      // over.
      if (d > bestDist || (weakFirst ? c.Hp > bestHp : c.Hp < bestHp)) continue;
      take(j, d);
      bestHp = c.Hp;
    }
  }
  for (AutoSpecialRule rule : kAutoSpecialRules) {
    const int j = rule(f, index, h);
    if (j == kAutoDropTarget) best = -1;
    else if (j >= 0) take(j, AutoDistance(h, f.AllFighters[static_cast<std::size_t>(j)]));
  }
  distance = bestDist;
  const Human* stored = AutoStoredFighter(f, h);
  // The previous target is kept when the search finds nobody. The distance was already handed back
  // and does not describe it; ActOnTarget measures the stored target again.
  if (best == -1 && stored != nullptr && stored->InUse != 0 && stored->Fallen == 0) best = h.TargetIndex;
  // A fallen stored target cancels even a new choice for this step. AutoFightStep then stores -1,
  // so the next step starts fresh.
  if (stored != nullptr && stored->Fallen != 0) {
    h.TargetIndex = -1;
    best = -1;
  }
  if (best != -1 && (tactics.MayTarget == 0 || AutoDistance(h, f.AllFighters[static_cast<std::size_t>(best)]) > tactics.ChaseRange))
    best = -1;
  // The merged list holds side 1 first, so the index alone tells the sides apart.
  if (best != -1) h.TargetMode = best < f.Side1Count ? 1 : 2;
  return best;
}

int ChooseStructureTarget(TGU_Fight& f, int index, int& distance) {
  Human& h = f.Fighter2(index);
  const FighterTactics& tactics = h.TacticsCopy;
  int best = -1;
  int bestDist = tactics.SearchRange;
  const int count = f.StructureCount < kStructureSlots ? f.StructureCount : kStructureSlots;
  for (int s = 0; s < count; ++s) {
    const BattleStructure& b = f.Structures[static_cast<std::size_t>(s)];
    if (b.InUse == 0 || b.State == 2 || b.Camp == h.Camp) continue;
    const int d = AutoDistance(h, b.CellY, b.CellX);
    if (d <= bestDist) {
      best = s;
      bestDist = d;
    }
  }
  distance = bestDist;
  const bool storedStructure = h.TargetMode == 4 && h.TargetIndex >= 0 && h.TargetIndex < kStructureSlots;
  if (storedStructure) {
    const BattleStructure& b = f.Structures[static_cast<std::size_t>(h.TargetIndex)];
    // The draw happens only when the search found nothing, and keeps the stored structure in eight
    // of nine cases.
    if (best == -1 && b.InUse != 0 && b.State != 2 && AutoDraw(9) != 0) best = h.TargetIndex;
    if (b.State == 2) h.TargetIndex = -1;
  }
  if (tactics.MayTarget == 0 || tactics.ChaseRange < distance) best = -1;
  if (best != -1) h.TargetMode = 4;
  return best;
}

void ActOnTarget(TGU_Fight& f, int index, int target, int distance) {
  Human& h = f.Fighter2(index);
  AutoStoredTargetRules(f, h);
  int d = distance;
  if (h.TargetIndex != -1) {
    int row = 0, col = 0;
    // Reach is judged by the distance to the stored target when there is one; aiming, facing and
    // moving use the target parameter.
    if (AutoTargetCell(f, h, h.TargetIndex, row, col)) d = AutoDistance(h, row, col);
  }
  if (AutoInReach(f, h, target, d)) {
    const FighterTactics& tactics = h.TacticsCopy;
    const bool gated = tactics.AttackGate != 0 && !(tactics.AttackGate == 1 && h.HurtMark != 0);
    // AttackGate 0 lets the fighter attack freely, 1 only once HurtMark is set, and other values
    // hold it back. Requiring Performing to be 0 keeps an attack under way from being set up
    // again, while the command below is still sent for it.
    if (tactics.NoAttack == 0 && !gated && h.Performing == 0) AutoSetUpAutoAttack(f, h, index, target, d);
    AutoFaceTarget(f, h, target);
    if (h.Performing >= 2 && h.Performing <= 6) SendBattleCommand(kAutoActionCommand, 1, index);
    return;
  }
  if (h.TacticsCopy.HoldGround != 0 || h.TacticsCopy.Rooted != 0) return;
  int row = 0, col = 0;
  if (!AutoTargetCell(f, h, target, row, col)) return;
  // The walk aims at the target's cell or one next to it: for column 20 it is 19 to 21. The draws
  // are separate statements because C++ does not fix the order in which call arguments are
  // evaluated.
  const int a = AutoDraw(3);
  const int b = AutoDraw(3);
  f.DecideMove(index, col + a - 1, row + b - 1);
}

void WanderStep(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  const FighterTactics& tactics = h.TacticsCopy;
  if (tactics.HoldGround != 0 || tactics.Rooted != 0 || tactics.MayWander == 0) return;
  int y = h.CellY;
  if (AutoIn(h.Kind, 60725, 60734)) {
    // These kinds go straight up by their full MovePoints, while 50001 keeps its row.
    y = h.CellY - h.MovePoints;
  } else if (h.Kind != 50001) {
    const int r = AutoDraw(h.MovePoints);
    const int s = AutoDraw(3);
    // The second draw gives the direction -1, 0 or 1. With 4 MovePoints the step is at most 3
    // cells, and a direction of 0 keeps the row.
    y = h.CellY + r * (s - 1);
  }
  const int r = AutoDraw(h.MovePoints);
  const int s = AutoDraw(3);
  const int x = h.CellX + r * (s - 1);
  f.DecideMove(index, x, y);
}

void FleeStep(TGU_Fight& f, int index, bool& fleeing, int& cellY, int& cellX) {
  Human& h = f.Fighter2(index);
  // The output parameters are untouched on this return, so the caller must have set them
  // beforehand.
  if (h.Fleeing == 0 || h.Fled != 0 || !AutoIn(h.Kind, 40116, 40122)) return;
  cellX = h.FleeCellX;
  cellY = h.FleeCellY;
  h.DestCellX = static_cast<std::uint8_t>(h.FleeCellX);
  h.DestCellY = static_cast<std::uint8_t>(h.FleeCellY);
  const FightCell& c = f.Cell(h.CellY, h.CellX);
  h.WalkDX = c.ScreenX - kAutoFigureOffsetX;
  h.WalkDY = c.ScreenY - kAutoFigureOffsetY;
  h.AiMode = 7;
  // Clearing the target keeps a fleeing fighter from falling back on it in a later search.
  h.TargetIndex = -1;
  fleeing = true;
}

void CheckFled(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  constexpr std::int32_t kFirstHorse = 40116, kLastHorse = 40122;
  if (h.Fleeing == 0 || h.Kind < kFirstHorse || h.Kind > kLastHorse || h.OwnerId != 0) return;
  if (f.Ground(h.CellY, h.CellX).ExitCell != 1) return;
  std::string note(h.ShortName.View());
  note += "逃跑"_gbk;
  // The limit counts bytes, and the two GBK characters added take four, so a name of up to 20
  // bytes keeps the whole note.
  if (note.size() > 24) note.resize(24);
  if (const auto& add = BattlePortSet().addNoteLine) add(note);
  h.Fleeing = 0;
  h.Fled = 1;
  // The slot is freed before the counts are redone, so they no longer include this fighter. Fled
  // makes FleeStep ignore it from now on.
  h.InUse = 0;
  f.UpdateFighterCounts();
  f.CountSides();
  f.Side1Changed = f.OutcomeCheck = f.MarksDirty = 1;
}

}  // namespace xv
