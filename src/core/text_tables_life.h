// Constant texts of life skills and crafting: skill names, materials of the three series, fish,
// tools, practice, repair, refining, inner cores, and the pet's errands, work and talk.
#pragma once

#include "core/text_tables.h"

namespace xv {

// Tables with one entry per life skill follow the skill numbers: 0 logging, 1 craftsman,
// 2 weaving, 3 tailoring, 4 hunting, 5 mining, 6 smelting, 7 swordsmithing, 8 farming, 9 fishing,
// 10 cooking. The sun, moon and star tables of one kind are parallel.
extern const TextTable<0, 10> LifeSkillNames;
// Has two entries more than LifeSkillNames, so a loop over the skills should stop at 10, not at
// this table's end.
extern const TextTable<0, 12> LifeSkillWorkNames;
extern const TextTable<0, 5> PetErrandNames;
extern const TextTable<0, 1> PetTiredNotices;
extern const TextTable<0, 5> PetErrandMissing;
extern const TextTable<0, 5> PetErrandSkillNames;
extern const TextTable<0, 6> PetErrandStates;
extern const TextTable<0, 1> PetErrandArrivals;
// Valid numbers are 10 to 18; there is no entry 0 to fall back on.
extern const TextTable<10, 18> PetSoundTexts;
extern const TextTable<0, 1> RepairAgreeReplies;
extern const TextTable<0, 1> RepairCancelReplies;
extern const TextTable<0, 29> SunStoneNames;
extern const TextTable<0, 29> MoonStoneNames;
extern const TextTable<0, 29> StarStoneNames;
extern const TextTable<0, 29> SunWoodNames;
extern const TextTable<0, 29> MoonWoodNames;
extern const TextTable<0, 29> StarWoodNames;
extern const TextTable<0, 29> FishNames;
extern const TextTable<0, 10> AdvancedSkillNames;
// Success is entry 0 and failure entry 1, the same as in ConvertReplies.
extern const TextTable<0, 1> RestoreReplies;
extern const TextTable<0, 1> JewelSlotNames;
extern const TextTable<0, 7> SeriesAttackDefenceNames;
extern const TextTable<0, 29> SunSeedNames;
extern const TextTable<0, 29> MoonSeedNames;
extern const TextTable<0, 29> StarSeedNames;
extern const TextTable<0, 5> VirtualTreasureNames;
extern const TextTable<0, 2> AlchemyHelpLines;
// Two places for each of the 11 skills: cooking, skill 10, has 20 and 21. Test the second place
// for an empty text before showing it.
extern const TextTable<0, 21> LifeToolNames;
extern const TextTable<0, 2> PracticeCraftsmanTexts;
extern const TextTable<0, 2> PracticeWeavingTexts;
extern const TextTable<0, 2> PracticeTailoringTexts;
extern const TextTable<0, 2> PracticeSmithingTexts;
extern const TextTable<0, 2> PracticeSwordsmithTexts;
extern const TextTable<0, 2> SeriesUpgradeMenu;
extern const TextTable<0, 5> ConditionGradeNames;
extern const TextTable<0, 3> RepairColumnLabels;
// Numbered from 1, so a series counted from 0 needs 1 added. The five Practice tables above take
// the series from 0.
extern const TextTable<1, 3> RepairPackNames;
extern const TextTable<1, 6> WeaponCraftMenu;
extern const TextTable<1, 6> AncientWeaponNames;
extern const TextTable<1, 6> AttributeSetReplies;
extern const TextTable<1, 6> PetShopMenu;
extern const TextTable<0, 10> ThirdTierSkillNames;
extern const TextTable<0, 11> RepairCrystalNames;
extern const TextTable<0, 3> ItemClassNames;
extern const TextTable<1, 4> PetCarryRefusals;
extern const TextTable<0, 5> PetErrandGoals;
// Six errands with three outcomes each fill the 18 entries.
extern const TextTable<0, 17> PetErrandReports;
// Holds the same texts as LifeSkillNames3; an edit to one does not reach the other.
extern const TextTable<0, 10> LifeSkillNames2;
extern const TextTable<0, 1> HorseMenu;
extern const TextTable<0, 9> SkillGradeNames;
extern const TextTable<0, 10> LifeSkillNames3;
// Rows 0 to 9 and columns 0 to 10, both ends included, make 110 places. A random choice of column
// can hit an empty text, because the rows are not filled to the same length.
extern const TextTable2D<0, 9, 0, 10> PetWorkTexts;
// A full square of 7 rows by 7 columns, so each pair of numbers from 0 to 6 has a line, unlike
// PetWorkTexts.
extern const TextTable2D<0, 6, 0, 6> PetTalkLines;
extern const TextTable<0, 26> AdvancedToolNames;
extern const TextTable<0, 5> GoldenToolNames;
extern const TextTable<1, 4> InlayKindNames;
// Explains what is still missing before an ancient weapon can be worked on, or that its attribute
// has reached the top level.
extern const TextTable<0, 2> AncientWeaponErrors;
extern const TextTable<0, 3> InnerCoreLabels;
extern const TextTable<0, 5> ElementNames;
extern const TextTable<0, 3> InnerCoreEffectWords;
extern const TextTable<0, 5> InnerCoreMenu;
extern const TextTable<0, 3> InnerCoreErrors;
extern const TextTable<0, 1> InnerCorePrompts;
extern const TextTable<0, 1> ConvertReplies;
// Success is 1 and failure 2, so a result counted from 0 cannot be passed in directly.
extern const TextTable<1, 2> InnerCoreGainReplies;
extern const TextTable<0, 1> InlayMenu;
extern const TextTable<1, 5> BonusKindNames;
extern const TextTable<0, 1> LevelEffectLabels;
extern const TextTable<0, 2> BonusStateWords;
// Not interchangeable with RefineReplies2: the first two entries are swapped, and the item results
// at 2 and 3 exist here alone.
extern const TextTable<0, 3> RefineReplies;
extern const TextTable<0, 1> RefineReplies2;
extern const TextTable<0, 7> GemGradeNames;
extern const TextTable<0, 6> ManualNames7;
extern const TextTable<0, 1> FateWeaponMenu;

}  // namespace xv
