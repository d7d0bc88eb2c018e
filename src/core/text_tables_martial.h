// Constant texts of fighting: the famous fighters (record tables), names of arts and moves,
// battle commands, states, conditions and poisons, and the hero battleground's texts and pictures.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text_tables.h"

namespace xv {

// A famous fighter and his art; the record index is the fighter number of battles of kind 11.
struct ROV_NpcMartial {
  std::string_view name;
  std::string_view artName;
  std::int32_t artNumber;   // in the martial-arts catalogue
  std::uint8_t group;       // 1..6
  std::uint8_t classValue;  // follows the group: 4 for 1, 6 for 2, 8 for 3..5, 2 for 6
};

// A famous fighter that can be challenged.
struct Famous_NpcMartial {
  std::string_view name;
  std::string_view artName;
  std::string_view firstRange;   // as "4000~5000"
  std::string_view secondRange;  // as "2000~3000"
  std::int32_t hp;
  std::uint8_t spoilsMoney;  // shown under "所需战利金:"
  std::int16_t figure;       // the sprite set that draws the fighter
  std::int32_t artNumber;
};

// An eminent fighter; the record index is the fighter number of battles of kind 13.
struct Eminent_Fight {
  std::string_view name;
  std::int16_t figure;
  std::string_view artName;
  std::int32_t artNumber;
  std::uint8_t kind;  // 1..6, an index of MercenaryKindNames
  std::uint8_t speed;
  std::int32_t hp;
  std::int32_t amount;  // a further amount of the fighter
  std::uint8_t attackRange;
};

extern const RecordTable<ROV_NpcMartial, 1, 36> NpcMartials;
extern const RecordTable<Famous_NpcMartial, 1, 20> FamousNpcMartials;
extern const RecordTable<Eminent_Fight, 1, 23> EminentFights;

// Tables indexed by a code use the code itself: UltimateArtNames by art codes 48..58,
// AutoFightRefusals by battle kinds 5..13, CommandNotReadyTexts by command codes 3..27,
// SiegeCommandLabels by command codes 2..4. An empty entry means the code has no text.
extern const TextTable<1, 6> MasterNpcNames1;
extern const TextTable<1, 12> MasterNpcNames2;
extern const TextTable<1, 13> MasterNpcNames3;
extern const TextTable<1, 13> MasterNpcNames4;
extern const TextTable<1, 9> MasterNpcNames5;
extern const TextTable<1, 7> HeroPlaceholderNames;
extern const TextTable<1, 6> HeroinePlaceholderNames;
extern const TextTable<0, 1> ManualKindNames;
extern const TextTable<1, 6> MercenaryKindNames;
extern const TextTable<0, 11> BattleItemNames;
extern const TextTable<0, 3> BombNames;
extern const TextTable<1, 12> InnerArtNames;
// The names the battle's status show gives statuses 17..33 and 59..62.
extern const TextTable<138, 158> ShowStatusNames;
extern const TextTable<0, 14> InnerArtEffectNames;
extern const TextTable<0, 2> WoundNames;
extern const TextTable<1, 11> SkillCharNames;
extern const TextTable<1, 17> SkillCharSlots;
extern const TextTable<1, 11> SkillCharHints;
extern const TextTable<48, 58> UltimateArtNames;
extern const TextTable<0, 6> DebuffNames;
extern const TextTable<0, 5> HeroStatLabels;
extern const TextTable<0, 51> BattlegroundHeroNames;
extern const TextTable<1, 8> HeroCommandKeys;
extern const TextTable<0, 17> BattlegroundPictureNames;
extern const TextTable<0, 3> HeroCommandHelp;
extern const TextTable<0, 3> HeroCommandNames;
extern const TextTable<0, 11> BattlegroundIconNames;
extern const TextTable<1, 8> BattleStateNames;
extern const TextTable<1, 48> HeroSkillHelp48;
extern const TextTable<1, 12> HeroSkillHelp12;
extern const TextTable<1, 100> HeroSkillHelp100;
extern const TextTable<1, 44> HeroSkillHelp44;
extern const TextTable<0, 73> SkillEffectKindNames;
extern const TextTable<1, 120> EffectCodes;
extern const TextTable<0, 18> UltimateArtNames19;
extern const TextTable<0, 27> ConditionNames;
extern const TextTable<1, 120> MoveFlourishNames;
extern const TextTable<1, 8> PoisonNames;
// The five named poisons of the item attribute codes 6211, 6212, 6216, 6218 and 6220, in that
// order; the names are ours.
extern const TextTable<1, 5> AttributePoisonNames;
extern const TextTable<0, 137> ArtMoveNames;
extern const TextTable<0, 20> SpecialArtNames;
extern const TextTable<1, 19> TrapAndSpellNames;
extern const TextTable<0, 6> BattleBuffNames;
extern const TextTable<0, 34> BattleCommandLabels;
extern const TextTable<2, 4> SiegeCommandLabels;
extern const TextTable<0, 1> ContestBattleRefusals;
extern const TextTable<5, 13> AutoFightRefusals;
extern const TextTable<3, 27> CommandNotReadyTexts;

}  // namespace xv
