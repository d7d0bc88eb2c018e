/*
 * Turns the own role's equipped arts, weapon and battle kind into the numbered lists behind the
 * battle commands. RebuildSkillTables empties the lists, walks the slots in order, lets the weapon
 * decide which slots count and which unique arts change command, and appends the survivors.
 * Entries are numbered from 1 and Count is the last one in use. Attacks left pending start at the
 * end, once the lists are filled. The other public functions are predicates that read the role,
 * the equipped weapon, the ports and the fight state without changing the fight.
 */
#include "battle/skill_tables.h"

#include <string>

#include "battle/battle_actions.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "client/qe_stage.h"
#include "core/constants_config.h"
#include "core/item_table.h"
#include "core/text_tables_martial.h"
#include "messages/attribute_weapons.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

constexpr int kSkillSlots = 15;
constexpr int kSkillSearchedArts = 50;
constexpr std::int32_t kFirstUniqueArt = 5500, kLastUniqueArt = 5529;
// Counted from 1, so reads of Equipment take one off: slot 6 is Equipment[5].
constexpr int kWeaponEquipSlot = 6;
constexpr std::uint8_t kSkillSpectator = 6;
constexpr std::uint8_t kInnerForceEntries = 7, kInnerForceEntriesNamed = 9;
constexpr std::uint8_t kMercenaryEntries = 10;
constexpr std::uint16_t kTroopEntryLevel = 100;
constexpr int kAttributeOwnRecords = 2, kAncientOwnRecords = 20;

// The command whose list an equipped slot feeds; 0 for the slots no command lists.
int SkillCommandOfSlot(int slot) {
  switch (slot) {
    case 0: case 1: case 2: case 3: case 4: case 11: return kCommandArtAttack;
    case 5: return kCommandInnerForce;
    case 6: return kCommandSealing;
    case 7: return kCommandLightness;
    case 8: return kCommandPoison;
    case 9: return kCommandMedicine;
    case 10: return kCommandFormation;
    case 14: return kCommandHiddenWeapon;
    default: return kCommandNone;
  }
}

// Weapon 15901 counts as bare hands whatever its class, and so does class 0, which WeaponClass
// gives for an empty hand.
bool SkillBareHanded(int c, int w) { return c == 0 || c == 18 || w == 15901; }

// A unique art moves to command 27 while the weapon in hand suits it.
bool SkillGoesUnique(std::int32_t art, int c, int w) {
  // An art whose weapon test fails gets false and stays with its slot's own command, where the
  // ordinary slot rules decide.
  switch (art) {
    case 5501: case 5503: case 5505: case 5512: case 5514: case 5516: case 5526:
      return c == 12 || w == 15904;
    case 5500: case 5502: case 5504: case 5508: case 5511: case 5513: case 5515: case 5518:
    case 5523: case 5524: case 5525: case 5527: case 5529:
      return SkillBareHanded(c, w);
    case 5507: case 5517:
      return c == 11 || w == 15902;
    case 5509: case 5519: case 5528:
      // Class 15 alone is not enough: of the attribute weapons only 15905 can pass here, as the
      // other five are ruled out by number.
      return c == 15 && w != 15901 && w != 15902 && w != 15903 && w != 15904 && w != 15906;
    case 5510: case 5520: case 5521:
      return c == 13 || c == 17 || w == 15906;
    case 5522:
      return c == 14 || w == 15903;
    default:
      return false;
  }
}

// The slot an attribute weapon brings into use, -1 for any other weapon.
int SkillWeaponOwnSlot(int w) {
  switch (w) {
    case 15901: return 11;
    case 15902: return 0;
    case 15903: return 1;
    case 15904: return 2;
    case 15905: return 3;
    case 15906: return 4;
    default: return -1;
  }
}

bool SkillSlotFitsWeapon(int slot, int c, int w) {
  switch (slot) {
    case 0: return c == 11;
    case 1: return c == 14;
    case 2: return c == 12;
    // Slot 3 takes class 15 except 15901..15904 and 15906, which SkillWeaponOwnSlot sends to other
    // slots.
    case 3: return c == 15 && !(w >= 15901 && w <= 15904) && w != 15906;
    case 4: return c == 13;
    default: return false;
  }
}

// These slots count with any weapon. Slot 6 is missing because it needs bare hands, which
// RebuildSkillTables tests itself.
bool SkillSlotAlwaysCounts(int slot) {
  return slot == 5 || slot == 7 || slot == 8 || slot == 9 || slot == 10 || slot == 14;
}

bool SkillListHolds(TableStructure& button, std::int32_t art) {
  for (int i = 1; i <= button.Count; ++i)
    if (button.Art(i).ArtId == art) return true;
  return false;
}

std::string SkillArtName(std::int32_t art) {
  const TLF_KFManager* kf = KFManager();
  return kf != nullptr ? kf->SkillName(art) : std::string();
}

// An unknown troop type gives an empty name, so a table is read only after Contains has confirmed
// the key.
std::string_view SkillTroopName(std::uint8_t kind, std::uint8_t type) {
  if (kind == 11 && NpcMartials.Contains(type)) return NpcMartials[type].name;
  if (kind == 13 && EminentFights.Contains(type)) return EminentFights[type].name;
  return {};
}

int SkillContestType() {
  const auto& port = BattlePortSet().ownContestType;
  return port ? port() : 0;
}

// The player gets the longer inner-force list when the configured character id is his.
std::uint8_t SkillInnerForceEntries(const Tqe_Role& role) {
  return IsNineForceCharacter(role.OwnId) ? kInnerForceEntriesNamed : kInnerForceEntries;
}

bool SkillItemCommandIn(std::uint16_t value, int slot, int records,
                        WeaponRecordView (*record)(const Tqe_StageCtrl&, int)) {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return false;
  for (int r = 1; r <= records; ++r) {
    const WeaponRecordView v = record(*stage, r);
    // The weapon's Value must equal the record's serial, and either of the record's two kinds may
    // name the slot.
    if (v.Serial() == value && (v.Kind1() == slot || v.Kind2() == slot)) return true;
  }
  return false;
}

// A special or unique attack asked for before the lists were ready starts now.
void SkillStartPending(TGU_Fight& f, std::uint8_t& pending, std::uint8_t command) {
  if (!pending) return;
  f.MoveMarksShown = 0;
  f.AttackMarksShown = {};
  f.Current.ActionCode = 0;
  f.Current.ListDepth = 0;
  MarkCommandRange(f, 3, 0);
  f.Current.ListDepth = 1;
  f.Current.ActionCode = f.Current.SelectedCommand = command;
  DoAction(f, true);
  pending = 0;
}

}  // namespace

bool IsAttributeWeaponItem(std::uint16_t w) { return w >= 15901 && w <= 15906; }

bool IsAncientWeaponItem(std::uint16_t w) {
  return (w >= 11180 && w <= 11184) || (w >= 12181 && w <= 12185) || (w >= 13105 && w <= 13109) ||
         (w >= 14095 && w <= 14099) || (w >= 15119 && w <= 15123) || (w >= 18120 && w <= 18124);
}

std::uint8_t WeaponClass(std::uint16_t item) {
  if (item >= 101 && item <= 105) item = 0;
  const std::uint8_t category = ItemRecord(item).kind;
  // Category 3 becomes class 13; a category outside 1..5 becomes 0, the same as an empty hand.
  return category >= 1 && category <= 5 ? static_cast<std::uint8_t>(10 + category) : 0;
}

bool ArtForbiddenInContest(const TGU_Fight& f, std::int32_t art, int contestType) {
  if (f.BattleKind != 10) return false;
  // Contest type 19 works the other way round from the mask: arts 1900..1999 are allowed and the
  // rest forbidden.
  if (contestType == 19) return art / 100 != 19;
  // Each mask bit covers a hundred arts, starting at 800. Art 1234 gives 12 - 8 = bit 4. Arts
  // outside bits 0..31 are allowed, and the range test keeps the shift valid.
  const std::int32_t b = art / 100 - 8;
  if (b < 0 || b > 31) return false;
  return ((ContestArtMask(contestType) >> b) & 1u) != 0;
}

bool HasSpecialArt(const TGU_Fight& f) {
  if (f.Side1[0].Kind5Role == 1 || f.Side1[0].Kind5Role == 2) return false;
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  // Searches the arts the role has learned, not the equipped slots, so an unequipped unique art
  // also opens the command.
  for (int i = 0; i < kSkillSearchedArts; ++i) {
    const std::int32_t id = role->MartialArts[static_cast<std::size_t>(i)].Id;
    if (id >= kFirstUniqueArt && id <= kLastUniqueArt) return true;
  }
  return false;
}

bool OnKillCountMap() {
  const auto& port = BattlePortSet().ownMapId;
  const std::int32_t map = port ? port() : 0;
  return map == 1750 || map == 1751;
}

bool HasBattleItem(const TGU_Fight& f, int slot) {
  if (f.BattleKind == 5 && (f.Side1[0].Kind5Role == 1 || f.Side1[0].Kind5Role == 2)) return false;
  // The slot range is tested first because it keeps the EffectActive index in bounds. A non-zero
  // entry for the slot's command closes it.
  if (slot < 1 || slot > 4 || f.EffectActive[static_cast<std::size_t>(kCommandItemFirst - 1 + slot)] != 0) return false;
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const RoleEquipmentSlot& weapon = role->Equipment[kWeaponEquipSlot - 1];
  if (IsAttributeWeaponItem(weapon.ItemId))
    return SkillItemCommandIn(weapon.Value, slot, kAttributeOwnRecords, &AttributeWeaponRecord);
  if (IsAncientWeaponItem(weapon.ItemId))
    return SkillItemCommandIn(weapon.Value, slot, kAncientOwnRecords, &AncientWeaponRecord);
  return false;
}

bool BuffCommandsOpen() { return false; }

bool IsNineForceCharacter(std::int64_t id) {
  const std::int64_t named = ConstantInt("battle.nine_force_character_id", 0);
  // Zero means that nobody is named, so a role whose id is 0 does not match by accident.
  return named != 0 && named == id;
}

void RebuildSkillTables(TGU_Fight& f) {
  // Only the counts are reset; old entries stay in memory but lie beyond Count. This happens
  // before the role test, so without a role the art lists end up empty.
  for (int k = 1; k < kCommandCodes; ++k) f.Button(k).Count = 0;
  if (const Tqe_Role* role = Role()) {
    const std::uint16_t w = role->Equipment[kWeaponEquipSlot - 1].ItemId;
    const int c = WeaponClass(w);
    const int contest = SkillContestType();
    const int ownSlot = SkillWeaponOwnSlot(w);
    const TLF_KFManager* kf = KFManager();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
      const std::int32_t a = role->EquippedArts[static_cast<std::size_t>(slot)];
      int k = SkillCommandOfSlot(slot);
      if (a == 0 || k == kCommandNone) continue;
      if (kf != nullptr) (void)kf->SkillIndex(static_cast<std::int64_t>(a) * 100 + 1);
      const bool unique = a >= kFirstUniqueArt && a <= kLastUniqueArt && SkillGoesUnique(a, c, w);
      if (unique) k = kCommandUltimate;
      // A slot counts if it ignores the weapon, fits its class, is the attribute weapon's own
      // slot, holds a moved unique art, or is slot 6 or 11 with bare hands. With a class 14 weapon
      // slot 1 counts, while slot 0 needs weapon 15902.
      const bool skipped = !SkillSlotAlwaysCounts(slot) && !SkillSlotFitsWeapon(slot, c, w) && slot != ownSlot &&
                           !unique && !((slot == 6 || slot == 11) && SkillBareHanded(c, w));
      if (skipped) continue;
      TableStructure& button = f.Button(k);
      // Several slots feed the same command, so an art equipped twice is listed once.
      if (!SkillListHolds(button, a) && !ArtForbiddenInContest(f, a, contest)) {
        WugonRd& entry = button.Art(button.Count + 1);
        entry.Name.Assign(SkillArtName(a));
        entry.ArtId = a;
        entry.Level = static_cast<std::uint16_t>(role->SkillLevel(static_cast<std::uint16_t>(a)));
        ++button.Count;
      }
      // Replaces the running count with the fixed length, even when the art itself was forbidden.
      // It is skipped when slot 5 is empty or its art moved to command 27.
      if (k == kCommandInnerForce) button.Count = SkillInnerForceEntries(*role);
    }
  }
  f.Button(kCommandMercenary).Count = kMercenaryEntries;
  f.CommandsChanged = 1;
  if ((f.BattleKind == 11 || f.BattleKind == 13) && f.SelfRole != kSkillSpectator) {
    const std::string_view troop = SkillTroopName(f.BattleKind, f.Side1[0].TroopType);
    for (int k = 1; k < kCommandCodes; ++k) {
      TableStructure& button = f.Button(k);
      // The troop entry goes just past the counted ones, at entry 1 for an empty list, and Count
      // is not raised.
      WugonRd& entry = button.Art(button.Count + 1);
      entry.Name.Assign(troop);
      entry.Level = kTroopEntryLevel;
    }
  }
  // Runs after the lists are complete, because the attack is started as a choice from them. The
  // special attack goes before the unique one.
  SkillStartPending(f, f.PendingSpecialAttack, kCommandArtAttack);
  SkillStartPending(f, f.PendingUniqueArt, kCommandUltimate);
}

}  // namespace xv
