/*
 * Prepares a fighter's attack before it is carried out, by writing art, level, shape, reach and
 * spread into its Human record. SetupAttack sends the first fighter of side 1 through SetupPlayer
 * and a side 2 fighter through SetupSide2. The player's path is a chain of overrides in which
 * later steps replace what earlier ones wrote, so their order decides the result. The public
 * functions beside it map levels to reach and held weapons to arts, codes and permissions.
 */
#include <algorithm>
#include <array>

#include "battle/battle_actions.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "battle/skill_tables.h"
#include "core/errors.h"
#include "core/text_tables_martial.h"
#include "messages/rule_checks.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Counted from 1; the equipment array is read at index 5.
constexpr int kSetupWeaponSlot = 6;
constexpr std::int32_t kSetupFirstPuppet = 58603, kSetupLastPuppet = 58635;
// Runs parallel to the reach table below, both indexed by weapon id minus 14901. Weapon 14904 has
// index 3: art 397701 with reach 11.
constexpr std::array<std::int32_t, 11> kSetupFirearmArts = {397401, 397501, 397601, 397701, 397801, 397901,
                                                            398001, 398101, 401301, 401401, 401501};
constexpr std::array<std::uint8_t, 11> kSetupFirearmReach = {2, 5, 8, 11, 5, 12, 2, 12, 11, 11, 11};
// Each art serves three consecutive puppet items, one per level, which covers the 33 ids. Item
// 58610 has offset 7, so 7 / 3 = 2 picks 550401 and 7 % 3 = 1 picks level 250.
constexpr std::array<std::int32_t, 11> kSetupPuppetArts = {550001, 550801, 550401, 550101, 550301, 550501,
                                                           550701, 551001, 552101, 550201, 550901};
constexpr std::array<std::uint16_t, 3> kSetupPuppetLevels = {200, 250, 300};

bool SetupIsFirearm(std::uint16_t weapon) { return weapon >= 14901 && weapon <= 14911; }

std::uint16_t SetupHeldWeapon() {
  const Tqe_Role* role = Role();
  return role ? role->Equipment[kSetupWeaponSlot - 1].ItemId : 0;
}

// The weapon in hand as the list arts see it: the attribute weapons by their own classes.
int SetupHeldClass() {
  const std::uint16_t w = SetupHeldWeapon();
  // Must agree with kAttributeCodes in WeaponCode: 15903 is class 14 here and code 1 there, the
  // code that class 14 gets. Six entries cover 15901 to 15906 only.
  static constexpr std::array<int, 6> kAttributeClasses = {0, 11, 14, 12, 15, 13};
  if (IsAttributeWeaponItem(w)) return kAttributeClasses[static_cast<std::size_t>(w - 15901)];
  return WeaponClass(w);
}

// Classes 11 to 15 are the armed ones; 16 and above count as bare, like 0 to 10.
bool SetupBareClass(int c) { return c <= 10 || c > 15; }

// The port's return value becomes the attack shape. The tag is 0 for the player and 1000 plus the
// index for side 2; without a port the shape is 0.
int SetupEffectKind(std::int32_t art, std::int32_t tag) {
  const auto& port = BattlePortSet().startArtEffect;
  return port ? port(art, tag) : 0;
}

bool SetupInList(std::int32_t v, std::initializer_list<std::int32_t> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

bool SetupOwnFighter(const Human& h) {
  const auto& port = BattlePortSet().ownCharacterId;
  return port && h.Id == port();
}

// Steps 9..: the spread of the player's attack, with no item in use.
void SetupSpread(TGU_Fight& f, Human& h, std::uint8_t r) {
  const int command = f.Current.ActionCode;
  // Dropping the last two digits gives the art's group: 190501 belongs to 1905.
  const std::int32_t group = h.ArtId / 100;
  if (SetupInList(h.ArtId, {101901, 111301, 121201, 190701, 212301, 223301, 230601, 261501, 361101})) {
    h.AttackShape = 5;
    h.Reach = static_cast<std::uint8_t>(std::min(2 * h.Reach, 10));
    h.Spread = 4;
  } else if (group == 1905 || group == 1906 || group == 1322) {
    const auto& special = BattlePortSet().specialBattleOn;
    if (f.BattleKind == kBattlegroundKind || (special && special())) {
      const int l = h.ArtLevel;
      // Level 79 gives 2, 80 gives 3 and 600 gives 4; above 600 the spread falls back to 0.
      h.Spread = l < 10 ? 0 : l < 40 ? 1 : l < 80 ? 2 : l < 120 ? 3 : l <= 600 ? 4 : 0;
    } else if (h.ArtLevel <= 60 || group == 1905) {
      // Outside those battles group 1905 gets no reach at any level, while 1906 and 1322 keep
      // their reach and gain spread 1 above level 60.
      h.Reach = 0;
      h.Spread = 0;
    } else {
      h.Spread = 1;
    }
  } else if (command == kCommandSealing) {
    // Computed from r, not h.Reach, which battle kinds 11 and 13 have set from the troop. An r of
    // 8 gives 5.
    h.Reach = static_cast<std::uint8_t>(r / 2 + 1);
    h.Spread = 0;
  } else if (command == kCommandInnerForce) {
    h.Reach = static_cast<std::uint8_t>(r / 2 + 1);
    h.Spread = 0;
    const int action = f.Current.ActionSub;
    if (action == 1 && SetupInList(group, {1000, 1101, 2202, 2300, 2600, 2702, 2801, 3004, 3200, 3402, 3900, 3909}))
      h.Reach = 0;
    if (action == 2 && SetupInList(group, {1200, 1500, 1900, 1905, 2202, 2300, 2500, 2702, 2801, 2802, 3004, 3402,
                                           3910, 3921}))
      h.Reach = 0;
  } else if ((command == kCommandArtAttack || command == kCommandUltimate) &&
             SetupInList(h.AttackShape, {0, 1, 2, 3, 6, 7, 9})) {
    h.Spread = h.Reach;
  } else if (command == kCommandArt3899) {
    h.Spread = 0;
  } else if (h.ArtLevel >= 9 && command != kCommandHiddenWeapon) {
    h.Spread = 1;
  }
}

// The battleground hero the own player commands: its plain attack, or its chosen skill. Other
// camera modes, and a screen following another player's hero, keep what the art gave.
void SetupHeroCommand(Human& h) {
  const auto view = OpenBattlegroundView();
  const auto& own = BattlePortSet().ownCharacterId;
  if (!view || !own || view->lockedHeroId != own()) return;
  if (view->commandMode == 1) {
    h.AttackShape = 8;
    h.Spread = 1;
    h.Reach = view->heroReach;
  } else if (view->commandMode == 3 && view->chosenSkill >= 1 && view->chosenSkill <= 5) {
    // Builds the art id so that dividing by 100 gives the skill id back. An aiming value outside 0
    // to 3 keeps the shape set earlier.
    h.ArtId = view->skillId * 100 + 1;
    switch (view->skillAiming) {
      case 0:
      case 1: h.AttackShape = 4; break;
      case 2: h.AttackShape = 1; break;
      case 3: h.AttackShape = 8; break;
      default: break;
    }
    h.Reach = view->skillReach;
    h.Spread = view->skillId == 4110 || view->skillId == 4126 ? 0 : view->skillArea;
  }
}

void SetupPlayer(TGU_Fight& f) {
  Human& h = f.Side1[0];
  const std::uint16_t weapon = h.WeaponItem;
  const bool firearmShot =
      SetupOwnFighter(h) && SetupIsFirearm(weapon) && f.Current.SelectedCommand == kCommandArtAttack;
  if (firearmShot) {
    h.ArtId = kSetupFirearmArts[static_cast<std::size_t>(weapon - 14901)];
    h.ArtLevel = 1;
  }
  if (f.PuppetItem >= kSetupFirstPuppet && f.PuppetItem <= kSetupLastPuppet) {
    // Saved before the puppet's art and level overwrite these fields. The shape is asked for the
    // fighter's own art here and again below for the puppet's.
    f.PuppetSavedArt = h.ArtId;
    f.PuppetSavedLevel = h.ArtLevel;
    f.PuppetSavedShape = SetupEffectKind(h.ArtId, 0);
    const std::int32_t n = f.PuppetItem - kSetupFirstPuppet;
    h.ArtId = kSetupPuppetArts[static_cast<std::size_t>(n / 3)];
    h.ArtLevel = kSetupPuppetLevels[static_cast<std::size_t>(n % 3)];
  }
  h.AttackShape = SetupEffectKind(h.ArtId, 0);
  std::uint8_t r = ReachForLevel(h.ArtLevel, false);
  if (f.PuppetItem != 0) {
    r = 8;
    h.AttackShape = 0;
  }
  // Runs after r was taken from the earlier level, so level 10 does not widen r, but it does pass
  // the later tests for level 9.
  if (h.ArtId == 398001) {
    h.AttackShape = 8;
    h.ArtLevel = 10;
  }
  const int troop = h.TroopType;
  if (f.BattleKind == 11) {
    h.AttackShape = troop >= 1 && troop <= 24 ? 10 : (troop == 30 || troop == 33) ? 0 : 4;
    h.ArtLevel = 100;
    h.Reach = troop == 30 || (troop >= 33 && troop <= 36) ? 5 : 7;
  } else if (f.BattleKind == 13) {
    const bool strikes = (troop >= 1 && troop <= 9) || (troop >= 13 && troop <= 19) || troop == 22 || troop == 23;
    h.AttackShape = strikes ? 10 : 4;
    h.ArtLevel = 100;
    // A troop missing from the table gets reach 0 instead of being looked up.
    h.Reach = EminentFights.Contains(troop) ? EminentFights[troop].attackRange : 0;
  } else if (f.BattleKind == kBattlegroundKind) {
    // Reach is not written here: the fighter keeps what it had unless the spread step or the hero
    // command changes it.
    h.AttackShape = 8;
  } else {
    h.Reach = r;
  }
  h.Spread = 0;
  if (h.UseItem == 0) SetupSpread(f, h, r);
  const std::int32_t group = h.ArtId / 100;
  const bool troopKind = f.BattleKind == 11 || f.BattleKind == 13;
  // Follows SetupSpread so that it doubles the final reach and replaces the spread. Reach 3
  // becomes 6, and 5 stops at 8.
  if ((group == 2613 || group == 3306) && h.ArtLevel >= 9 && !troopKind && f.BattleKind != 15) {
    h.Spread = 1;
    h.Reach = static_cast<std::uint8_t>(std::min(2 * h.Reach, 8));
  }
  // A firearm shot was given level 1, whose table reach is 1, so the weapon's own reach has to be
  // put in after the general steps.
  if (firearmShot) h.Reach = kSetupFirearmReach[static_cast<std::size_t>(weapon - 14901)];
  if (troopKind && SetupInList(group, {2107, 2509, 2613, 2930, 3306, 3827, 3833, 3926, 3957})) {
    h.Spread = 1;
    h.Reach = std::min<std::uint8_t>(h.Reach, 8);
  }
  // Replaces all five values, whatever art, puppet or firearm was chosen above.
  if (f.BattleKind == 15) {
    h.AttackShape = 5;
    h.ArtId = 800901;
    h.ArtLevel = 300;
    h.Reach = 1;
    h.Spread = 0;
  }
  if (f.BattleKind == 5 && (h.Kind5Role == 1 || h.Kind5Role == 2)) {
    h.ArtId = 100601;
    h.AttackShape = 1;
    h.Reach = h.Spread = h.Kind5Role == 1 ? 2 : 8;
    h.ArtLevel = h.Kind5Role == 1 ? 10 : 300;
  }
  // Last, so that the commanded hero's values win. The skill branch changes the art but leaves
  // ArtLevel alone.
  if (f.BattleKind == kBattlegroundKind) SetupHeroCommand(h);
}

void SetupSide2(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  // Must come before the shape and reach are worked out, as both depend on the art and level set
  // here.
  if (h.Kind == 44008) {
    h.ArtId = 380601;
    h.ArtLevel = 1;
    h.ShortName.Assign({});
  }
  h.AttackShape = SetupEffectKind(h.ArtId, 1000 + index);
  std::uint8_t r = ReachForLevel(h.ArtLevel, true);
  // 17 lies beyond both level tables, which end at 8.
  if ((h.Kind >= 44003 && h.Kind <= 44999 && h.Kind != 44008) || (h.Kind >= 41391 && h.Kind <= 41399)) r = 17;
  // This kind uses the player's table, where level 10 reaches 4 instead of 2, and its Tactics
  // entry is kept equal.
  if (h.Kind == 38520) {
    r = ReachForLevel(h.ArtLevel, false);
    f.Tactics[static_cast<std::size_t>(index)].Reach = r;
  }
  h.Reach = r;
  h.Spread = 0;
  if (h.UseItem != 0) return;
  // Performing 3 with a shape outside the list falls through to the level test.
  if (h.Performing == 4) h.Spread = 1;
  else if (h.Performing == 3 && SetupInList(h.AttackShape, {0, 1, 2, 3, 6, 7})) h.Spread = h.Reach;
  else if (h.ArtLevel >= 60 || (h.Kind == 38179 && h.ObjectIndex >= 0)) h.Spread = 1;
}

}  // namespace

std::uint8_t ReachForLevel(std::uint16_t level, bool side2Table) {
  if (side2Table) {
    if (level == 0) return 1;
    if (level < 70) return 2;
    if (level < 100) return 3;
    if (level < 130) return 4;
    if (level < 160) return 5;
    if (level < 170) return 6;
    if (level < 180) return 7;
    return 8;
  }
  std::uint8_t reach = 1;
  // Reach grows by one each time the level passes a doubled bound: 2 gives 1, 3 gives 2, 16 gives
  // 4 and 129 gives 8. The cap at 8 also ends the loop before the 16-bit bound could wrap to 0 and
  // run forever.
  for (std::uint16_t bound = 2; bound < level && reach < 8; bound = static_cast<std::uint16_t>(bound * 2)) ++reach;
  return reach;
}

std::int32_t NormalAttackArt(bool byClass, std::int32_t value) {
  // The value is either a class number from 1 to 6, shifted to 11 to 16, or a weapon item id. By
  // class, 3 becomes 13 and gives 800501.
  const int c = byClass ? (value >= 1 && value <= 6 ? 10 + value : 0) : WeaponClass(static_cast<std::uint16_t>(value));
  switch (c) {
    case 11: return 800101;
    case 12: return 800301;
    case 13: return 800501;
    case 14: return 800201;
    case 15: return 800401;
    case 16: return 800701;
    default: return 801201;
  }
}

// Codes do not follow class order: class 12 is 2, 13 is 4 and 14 is 1. Whatever has no class from
// 11 to 16 gets 11.
std::uint8_t WeaponCode(std::uint16_t item) {
  static constexpr std::array<std::uint8_t, 6> kAttributeCodes = {11, 0, 1, 2, 3, 4};
  if (IsAttributeWeaponItem(item)) return kAttributeCodes[static_cast<std::size_t>(item - 15901)];
  switch (WeaponClass(item)) {
    case 11: return 0;
    case 12: return 2;
    case 13: return 4;
    case 14: return 1;
    case 15: return 3;
    case 16: return 6;
    default: return 11;
  }
}

ListArt UsableListArt(int slot) {
  const Tqe_Role* role = Role();
  // The slot is checked even when there is no role, so a bad slot always throws, while a missing
  // role or empty slot returns an empty result.
  if (slot < 0 || slot >= Tqe_Role::kMartialArts) throw RangeError("list art: slot outside 0..49");
  const std::int32_t art = role ? role->MartialArts[static_cast<std::size_t>(slot)].Id : 0;
  if (art == 0) return {};
  // Only arts 5500 to 5529 depend on the held weapon; others are usable as they are.
  if (art < 5500 || art > 5529) return {art, true};
  const int c = SetupHeldClass();
  bool usable = false;
  switch (art) {
    case 5501: case 5503: case 5505: case 5512: case 5514: case 5516: case 5526: usable = c == 12; break;
    case 5507: case 5517: usable = c == 11; break;
    case 5509: case 5519: case 5528: usable = c == 15; break;
    case 5510: case 5520: case 5521: usable = c == 13; break;
    case 5522: usable = c == 14; break;
    case 5506: usable = false; break;
    // Arts of this range without a case of their own need a bare class.
    default: usable = SetupBareClass(c); break;
  }
  return {art, usable};
}

bool PuppetFitsWeapon(std::int32_t item) {
  // Goes by WeaponClass directly, without the attribute weapon table that UsableListArt uses.
  const int c = WeaponClass(SetupHeldWeapon());
  if ((item >= 58603 && item <= 58611) || (item >= 58630 && item <= 58632)) return SetupBareClass(c);
  if (item >= 58612 && item <= 58620) return c == 12;
  if (item >= 58621 && item <= 58623) return c == 11;
  if (item >= 58624 && item <= 58629) return c == 13;
  if (item >= 58633 && item <= 58635) return c == 15;
  return false;
}

// The index matters for side 2 only; the player's path always takes the first fighter of side 1.
void SetupAttack(TGU_Fight& f, bool forSide2, int index) {
  if (forSide2) SetupSide2(f, index);
  else SetupPlayer(f);
}

}  // namespace xv
