/*
 * Works out the tactics bytes of one side-2 fighter when it is set up. InitFighterTactics lays
 * rules over each other: defaults, the NPC record, the battle's rules, the first matching kind
 * row, the preset of the behaviour mode and a last override for battle kind 29. Each layer writes
 * only the bytes it names, so a later layer wins where two overlap. Some layers also change the
 * fighter itself, above all AiMode, which a later layer reads.
 */
#include "battle/fighter_tactics.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_actions.h"
#include "battle/gu_fight.h"
#include "core/npc_table.h"
#include "core/xv_log.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

// A preset: the bytes it names (0..12) get their values, the others keep theirs.
struct TacticsTacticsByte {
  // Position of the byte within FighterTactics, counted from 0. It is used as an array index
  // without a check, so a preset must keep it within 0..12.
  std::uint8_t index;
  std::uint8_t value;
};
using TacticsPreset = std::vector<TacticsTacticsByte>;

// Views the struct as raw bytes so that presets can address fields by number. Reordering or
// resizing the fields of FighterTactics would silently change what each preset writes.
std::uint8_t* TacticsTacticsBytes(FighterTactics& t) { return reinterpret_cast<std::uint8_t*>(&t); }

// Takes presets written in braces at the call; the overload below takes the stored ones. Pairs are
// applied in order, so a repeated index would keep its last value.
void TacticsApply(FighterTactics& t, std::initializer_list<TacticsTacticsByte> preset) {
  for (const TacticsTacticsByte& b : preset) TacticsTacticsBytes(t)[b.index] = b.value;
}
void TacticsApply(FighterTactics& t, const TacticsPreset& preset) {
  for (const TacticsTacticsByte& b : preset) TacticsTacticsBytes(t)[b.index] = b.value;
}

// Replaces all 13 bytes, so nothing that an earlier layer put there remains.
void TacticsApplyAll(FighterTactics& t, const std::array<std::uint8_t, 13>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) TacticsTacticsBytes(t)[i] = bytes[i];
}

// The starting values for every fighter; the element's position is the byte index, so byte 0
// starts at 20, byte 2 at 2 and byte 12 at 100.
constexpr std::array<std::uint8_t, 13> kTacticsDefaults = {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
constexpr std::array<std::uint8_t, 13> kTacticsKind13Elite = {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100};
constexpr std::array<std::uint8_t, 13> kTacticsKind13Post = {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100};
// Stand still, never attack, never target (the decoy and statue kinds).
const TacticsPreset kTacticsStill = {{0, 1}, {1, 0}, {2, 0}, {5, 1}, {8, 0}, {4, 1}, {10, 1}};

// Both ends belong to the range.
bool TacticsIn(std::int32_t v, std::int32_t first, std::int32_t last) { return v >= first && v <= last; }

// The kind rows, tried in order; the first whose test holds ends the search (its action may do
// nothing).
struct TacticsKindRow {
  // Plain function pointers, so the lambdas in the table must not capture anything. The test sees
  // the fighter as const, while the action may change the fighter as well as its tactics.
  bool (*matches)(const TGU_Fight& f, const Human& h);
  void (*apply)(TGU_Fight& f, Human& h, FighterTactics& t);
};

std::uint8_t TacticsLastOwnArtReach(const TGU_Fight& f) {
  const TableStructure& list = f.CommandButtons[kCommandArtAttack];
  // Entries are read from index 1, with the last one at Count: a count of 3 reads Arts[3]. The cap
  // at kArtEntries - 1 keeps that index inside the array, and an empty list gives art 0.
  const int count = list.Count < kArtEntries ? list.Count : kArtEntries - 1;
  const std::int32_t art = count >= 1 ? list.Arts[static_cast<std::size_t>(count)].ArtId : 0;
  const TLF_KFManager* kf = KFManager();
  const int level = kf != nullptr && art != 0 ? kf->OwnSkillLevel(art) : 0;
  // A negative level becomes 0 before the cast, because -1 as a 16-bit unsigned value would be
  // 65535. With no manager or no art the reach is that of level 0.
  return ReachForLevel(static_cast<std::uint16_t>(level < 0 ? 0 : level), false);
}

// Writes the search value to bytes 0 and 10 alike. For kind 50001, battle 990200 gives reach 25
// and search 25, and battle 990300 gives 20 and 22; in other battles the bytes stay as they were.
void TacticsSiegeEnginePreset(TGU_Fight& f, FighterTactics& t, std::uint8_t reach990200, std::uint8_t search990200,
                       std::uint8_t reach990300, std::uint8_t search990300) {
  if (f.BattleArg == 990200) TacticsApply(t, {{2, reach990200}, {0, search990200}, {1, 1}, {10, search990200}});
  if (f.BattleArg == 990300) TacticsApply(t, {{2, reach990300}, {0, search990300}, {1, 1}, {10, search990300}});
}

// The kinds covered by these rows do not overlap at present, so their order matters only once a
// new row shares a kind with an existing one. Kind 44008 is cut out of the 44003..44999 range
// because it has its own row further down.
const TacticsKindRow kTacticsKindRows[] = {
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 39035, 39037); },
     [](TGU_Fight&, Human& h, FighterTactics& t) {
       TacticsApply(t, {{8, 0}, {9, 1}});
       // This row also changes the fighter, not just its tactics.
       h.MovePoints = 2;
     }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 42102 || h.Kind == 60882; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{4, 1}, {5, 1}}); }},
    {[](const TGU_Fight&, const Human& h) { return (TacticsIn(h.Kind, 44003, 44999) && h.Kind != 44008) || TacticsIn(h.Kind, 41391, 41399); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{4, 1}, {2, 17}}); }},
    {[](const TGU_Fight&, const Human& h) {
       return h.Kind == 60272 || h.Kind == 60318 || h.Kind == 60319 || TacticsIn(h.Kind, 60324, 60326);
     },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{1, 1}, {0, 60}, {2, 5}, {10, 30}, {12, 100}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 60450, 60455); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 5}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 60328, 60332) || h.Kind == 60445 || TacticsIn(h.Kind, 60677, 60680); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, kTacticsStill); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 40117, 40122); },
     [](TGU_Fight&, Human& h, FighterTactics& t) {
       // An unowned fighter of these kinds still matches the row, so the search ends with its
       // bytes unchanged.
       if (h.OwnerId != 0) TacticsApply(t, {{4, 1}, {2, 2}, {9, 1}});
     }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 38520; },
     [](TGU_Fight& f, Human&, FighterTactics& t) { t.Reach = TacticsLastOwnArtReach(f); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 38179; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 1}, {0, 30}}); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 38286; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 2}, {0, 30}}); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 39783; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 6}, {0, 30}, {4, 1}}); }},
    {[](const TGU_Fight&, const Human& h) { return (h.Kind == 60236 || h.Kind == 60237) && h.EscortOff == 0; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 1}, {0, 30}, {5, 1}}); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 60444; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 1}, {0, 30}, {5, 1}}); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 60442 || h.Kind == 60443; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 8}, {0, 10}}); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 44001 || h.Kind == 44002; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 3}, {0, 60}, {10, 10}}); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 44008; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 6}, {0, 60}, {10, 10}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 47001, 49999); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 1}, {0, 40}, {10, 10}}); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 50001 || h.Kind == 50003; },
     [](TGU_Fight& f, Human&, FighterTactics& t) { TacticsSiegeEnginePreset(f, t, 25, 25, 20, 22); }},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 50002; },
     [](TGU_Fight& f, Human&, FighterTactics& t) { TacticsSiegeEnginePreset(f, t, 23, 23, 20, 20); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 50004, 50999); },
     [](TGU_Fight&, Human&, FighterTactics&) {}},
    {[](const TGU_Fight&, const Human& h) { return h.Kind == 22074; },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 12}, {0, 13}, {1, 0}, {10, 30}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 22075, 22076); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 12}, {0, 15}, {1, 0}, {10, 30}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 22077, 22081); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 10}, {0, 15}, {1, 0}, {10, 30}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 22082, 22085); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 12}, {0, 14}, {1, 0}, {10, 30}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 22086, 22090); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{2, 10}, {0, 15}, {1, 0}, {10, 30}}); }},
    {[](const TGU_Fight&, const Human& h) { return TacticsIn(h.Kind, 22091, 22108); },
     [](TGU_Fight&, Human&, FighterTactics& t) { TacticsApply(t, {{0, 40}, {10, 20}}); }},
};

// Behaviour modes 2..8 (0, 1 and above 8 have none).
const std::array<TacticsPreset, 9> kTacticsModePresets = {{
    {},
    {},
    {{0, 30}, {1, 1}, {2, 2}, {8, 1}, {10, 30}},
    {{0, 5}, {1, 1}, {2, 1}, {8, 1}, {10, 8}},
    {{2, 0}, {5, 1}},
    {{0, 4}, {2, 1}, {10, 4}},
    {{0, 2}, {1, 1}, {2, 1}, {4, 0}, {9, 1}, {10, 2}},
    {{0, 20}, {1, 1}, {2, 0}, {5, 1}, {8, 0}, {10, 20}},
    {{0, 20}, {1, 0}, {2, 0}, {5, 1}, {8, 0}, {10, 1}},
}};

// Derives Reach from the fighter's NPC record. An index outside the table is logged and leaves the
// default Reach in place, while the later layers still run.
void TacticsNpcRule(const Human& h, FighterTactics& t) {
  if (h.NpcIndex < 0 || h.NpcIndex >= kNpcTableRoom) {
    LogInfo("InitFighterTactics: NPC index " + std::to_string(h.NpcIndex) + " of kind " + std::to_string(h.Kind) +
             " is outside the NPC table; its record's rule is skipped");
    return;
  }
  const NpcRecord& npc = NpcTable[static_cast<std::size_t>(h.NpcIndex)];
  t.Reach = npc.attribute73 >= 10000 ? 2 : 1;
  int attributes = 0;
  for (std::uint16_t v : npc.fightValues) attributes += v;
  const int levels = npc.arts[0].level + npc.arts[1].level + npc.arts[2].level;
  // Both averages must pass, in integer division: the fight values must sum to at least 450 and
  // the three art levels to at least 390. Levels of 130, 130 and 130 give 390 / 3 = 130, and
  // ReachForLevel(130, true) then replaces the 1 or 2 set above.
  if (attributes / 15 > 29 && levels / 3 > 129) t.Reach = ReachForLevel(static_cast<std::uint16_t>(levels / 3), true);
}

void TacticsBattleRules(TGU_Fight& f, Human& h, FighterTactics& t) {
  const std::int32_t k = h.Kind;
  // Only the mode is set here; its bytes come from the mode 8 preset that InitFighterTactics
  // applies later.
  if (f.BattleKind == 14 && k == 58120) h.AiMode = 8;
  if (f.BattleKind == 13) {
    if (TacticsIn(k, 58066, 58072) || TacticsIn(k, 58058, 58059) || TacticsIn(k, 58088, 58097)) {
      TacticsApplyAll(t, kTacticsKind13Elite);
      // Mode 1 has an empty preset, so the elite bytes just written are not overlaid by the mode
      // layer.
      h.AiMode = 1;
    }
    // AiMode is left alone for these kinds, so a mode from 2 to 8 still overlays the bytes set
    // here.
    if (k == 57015 || k == 57017 || k == 57020) TacticsApplyAll(t, kTacticsKind13Post);
  }
  if (f.BattleKind == 14) {
    if (k == 60701 && f.BattleArg == 211600) TacticsApply(t, {{4, 1}, {5, 1}});
    if (TacticsIn(k, 60725, 60734) && f.BattleArg == 1713400) TacticsApply(t, {{5, 1}});
    if (TacticsIn(k, 60735, 60738) && f.BattleArg == 1713400) TacticsApply(t, {{2, 5}, {0, 40}, {10, 30}});
    if (TacticsIn(k, 58136, 58143)) {
      // Mode 0 has an empty preset too; another mode could overwrite bytes 0, 2 and 4, which are
      // set on the next line.
      h.AiMode = 0;
      TacticsApply(t, {{4, 1}, {0, 20}, {2, 8}});
    }
  }
  if (f.BattleKind == kBattlegroundKind) {
    if (TacticsIn(k, 60852, 60853)) TacticsApply(t, {{4, 1}, {5, 1}});
    if (TacticsIn(k, 60880, 60881)) TacticsApply(t, kTacticsStill);
  }
}

}  // namespace

// The order of the calls is the order of precedence. A fighter of kind 44008 gets 60 in byte 0
// from its row, mode 3 lowers that to 5, and battle kind 29 ends with 40.
void InitFighterTactics(TGU_Fight& f, int unit) {
  // The unit goes through BattleIndex with the range 0..kSideSlots - 1 before the same number
  // indexes Side2.
  FighterTactics& t = f.Tactics[BattleIndex(unit, 0, kSideSlots - 1, "side 2")];
  Human& h = f.Side2[static_cast<std::size_t>(unit)];
  TacticsApplyAll(t, kTacticsDefaults);
  TacticsNpcRule(h, t);
  // Must run before the mode preset is chosen, since it may set h.AiMode.
  TacticsBattleRules(f, h, t);
  for (const TacticsKindRow& row : kTacticsKindRows) {
    if (!row.matches(f, h)) continue;
    row.apply(f, h, t);
    // Ends the search at the first match, so a row with an empty action also keeps later rows from
    // applying.
    break;
  }
  // The size check keeps modes above 8 from indexing past the nine presets; modes 0 and 1 reach
  // empty ones and change nothing.
  if (h.AiMode < kTacticsModePresets.size()) TacticsApply(t, kTacticsModePresets[h.AiMode]);
  // Comes last so that bytes 0 and 10 are 40 for every fighter in this battle kind, whatever its
  // kind or mode set. The other bytes keep their values.
  if (f.BattleKind == 29) TacticsApply(t, {{0, 40}, {10, 40}});
}

}  // namespace xv
