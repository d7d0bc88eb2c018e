/*
 * Supplies the constant tables of martial arts and battle: fighter records, art and condition
 * names, battleground texts, and the labels and refusals of the battle commands. The fighter
 * records are put together at compile time by three consteval builders, which join rows of numbers
 * with names drawn from text_placeholders. Other tables either list their texts in order or hand
 * WithPlaceholders pairs of index and text for chosen entries. The command tables share one
 * numbering, so a command number found in one can be looked up in the others as long as it lies
 * within their bounds.
 */
#include "core/text_tables_martial.h"

#include <array>
#include <cstddef>

#include "core/gbk_text.h"
#include "core/text_tables_placeholders.h"

namespace xv {

using namespace xv::literals;
using text_placeholders::kRun;
using text_placeholders::WithPlaceholders;

namespace {

// The numeric half of a fighter's record; the builder adds the name and the art name. The group, 1
// to 6 in the rows below, is stored as it is and also decides the class value.
struct NpcMartialNumbers {
  std::int32_t artNumber;
  std::uint8_t group;
};

// The group here is a row number of kFamousGroups, counted from 1, and has nothing to do with the
// group in NpcMartialNumbers. Values shared by a group are kept out of this row so that they stand
// in one place.
struct FamousNumbers {
  int group;
  std::int16_t figure;
  std::int32_t artNumber;
};

// What the members of one group have in common. The two ranges are finished texts, so code that
// needs the limits as numbers cannot read them from here. The money field has eight bits: the
// largest value in use is 250, and one above 255 would not fit.
struct FamousGroup {
  std::string_view firstRange;
  std::string_view secondRange;
  std::int32_t hp;
  std::uint8_t spoilsMoney;
};

// The rows below are filled by position, and neighbouring fields of like type can be swapped
// without a compile error. Keep kind before speed and hp before amount when adding a row.
struct EminentNumbers {
  std::int16_t figure;
  std::int32_t artNumber;
  std::uint8_t kind;
  std::uint8_t speed;
  std::int32_t hp;
  std::int32_t amount;
  std::uint8_t attackRange;
};

// Index = fighter number - 1: art number and group.
constexpr NpcMartialNumbers kNpcMartialNumbers[36] = {
    {3858, 1}, {3858, 1}, {3867, 1}, {3869, 1}, {3607, 1}, {2709, 1},
    {3808, 1}, {3810, 1}, {2206, 1}, {3402, 1}, {3828, 1}, {3894, 1},
    {3873, 2}, {2202, 2}, {2708, 2}, {1050, 2}, {3865, 2}, {3800, 2},
    {3880, 2}, {3802, 2}, {3806, 2}, {3860, 2}, {3927, 2}, {3105, 2},
    {3926, 3}, {2107, 3}, {3306, 3}, {2509, 4}, {3833, 4}, {2613, 5},
    {3930, 4}, {3827, 4}, {3957, 5}, {3829, 6}, {3925, 6}, {3928, 6},
};

// Index = entry - 1: group, figure and art number.
constexpr FamousNumbers kFamousNumbers[20] = {
    {1, 10023, 2316}, {1, 10179, 2606}, {1, 10416, 2106}, {1, 10558, 2812}, {1, 10102, 2708},
    {2, 10534, 3867}, {2, 10562, 2709}, {1, 10166, 3869}, {1, 10140, 3967}, {3, 10086, 3865},
    {3, 10216, 2508}, {3, 10217, 3831}, {1, 10070, 3607}, {1, 10532, 3800}, {1, 10221, 3606},
    {2, 10554, 2901}, {1, 10235, 3202}, {1, 10049, 1107}, {4, 10178, 3913}, {5, 10134, 2205},
};

// Index = entry - 1: figure, art, kind, speed, HP, further amount, attack range.
constexpr EminentNumbers kEminentNumbers[23] = {
    {10023, 2316, 1, 4, 30000, 2000, 5},
    {10051, 3858, 1, 4, 30000, 2000, 5},
    {10534, 3867, 1, 4, 30000, 2000, 5},
    {10114, 2206, 1, 4, 30000, 2000, 5},
    {10015, 3402, 1, 4, 30000, 2000, 5},
    {10390, 3873, 1, 4, 30000, 2000, 5},
    {10102, 2708, 1, 4, 30000, 2000, 5},
    {10086, 3865, 2, 5, 30000, 2000, 5},
    {10532, 3800, 2, 5, 30000, 2000, 5},
    {10416, 2107, 5, 6, 15000, 2000, 4},
    {10134, 3829, 6, 3, 30000, 2000, 5},
    {10254, 3925, 6, 3, 30000, 2000, 5},
    {10558, 2808, 1, 4, 30000, 2000, 5},
    {10049, 1107, 1, 4, 30000, 2000, 6},
    {10178, 3873, 1, 4, 30000, 2000, 6},
    {10300, 1703, 1, 4, 30000, 2000, 5},
    {10162, 1518, 1, 4, 30000, 2000, 5},
    {10271, 1210, 2, 5, 30000, 2000, 5},
    {10166, 3869, 1, 4, 30000, 2000, 6},
    {10216, 2509, 4, 6, 15000, 2000, 4},
    {10217, 3833, 4, 6, 15000, 2000, 4},
    {10369, 3858, 1, 6, 90000, 1500, 7},
    {10368, 3862, 1, 6, 90000, 1500, 7},
};

// Index = group - 1.
constexpr FamousGroup kFamousGroups[5] = {
    {"4000~5000"_gbk, "2000~3000"_gbk, 30000, 200}, {"2500~3500"_gbk, "3000~4000"_gbk, 25000, 150},
    {"1500~2500"_gbk, "3500~4500"_gbk, 20000, 120}, {"5500~6500"_gbk, "2000~3000"_gbk, 35000, 250},
    {"0"_gbk, "1500~2500"_gbk, 25000, 150},
};

// Maps groups 1, 2 and 6 to their own class values and sends 3, 4 and 5 to 8. The values do not
// rise with the group: fighter 1 in group 1 gets 4, fighter 30 in group 5 gets 8, and fighter 34
// in group 6 gets 2. A new group would also get 8 unless it is given a case.
constexpr std::uint8_t ClassValueOfGroup(std::uint8_t group) {
  switch (group) {
    case 1: return 4;
    case 2: return 6;
    case 6: return 2;
    default: return 8;
  }
}

// Runs wholly at compile time, so the program starts with a finished table, and an index outside
// kNpcMartialNumbers stops the build instead of reading stray memory.
consteval RecordTable<ROV_NpcMartial, 1, 36> BuildNpcMartials() {
  // A constexpr reference must refer to something that lives for the whole program, so the names
  // are not copied here. The run is asked for with bounds 1 to 36 and is therefore read with the
  // fighter number itself.
  constexpr const auto& names = kRun<text_placeholders::kFighterNames, 1, 36>;
  constexpr const auto& arts = kRun<text_placeholders::kFighterArtNames, 1, 36>;
  // A plain array is filled first and turned into the table at the end; the braces set every
  // record to empty values, which constant evaluation needs before they can be read.
  std::array<ROV_NpcMartial, 36> records{};
  // The loop counts fighter numbers, from 1 to 36. Names take i directly, while the number rows
  // and the records start at 0 and take i - 1.
  for (int i = 1; i <= 36; ++i) {
    const NpcMartialNumbers& n = kNpcMartialNumbers[i - 1];
    // The values go in by position, so their order has to match the members of ROV_NpcMartial. The
    // class value is worked out here from the group and has no column in the number rows.
    records[static_cast<std::size_t>(i - 1)] = {names[i], arts[i], n.artNumber, n.group,
                                                ClassValueOfGroup(n.group)};
  }
  return RecordTable<ROV_NpcMartial, 1, 36>::FromArray(records);
}

// Builds each record from two lookups: the entry gives the figure, the art number and a group, and
// the group gives ranges, HP and money. Changing one kFamousGroups row therefore changes all
// famous fighters of that group.
consteval RecordTable<Famous_NpcMartial, 1, 20> BuildFamousNpcMartials() {
  constexpr const auto& names = kRun<text_placeholders::kFighterNames, 1, 20>;
  constexpr const auto& arts = kRun<text_placeholders::kFighterArtNames, 1, 20>;
  std::array<Famous_NpcMartial, 20> records{};
  for (int i = 1; i <= 20; ++i) {
    const FamousNumbers& n = kFamousNumbers[i - 1];
    // Groups count from 1 and the rows from 0. Entry 6 has group 2 and so takes row 1: 2500~3500,
    // 3000~4000, 25000 HP and 150 money. A group of 0 or 6 would fall outside the five rows and
    // fail to compile.
    const FamousGroup& g = kFamousGroups[n.group - 1];
    // The group's values stand between the two names and the entry's own numbers. Figure comes
    // before art number, as in kFamousNumbers.
    records[static_cast<std::size_t>(i - 1)] = {names[i], arts[i], g.firstRange, g.secondRange,
                                                g.hp,     g.spoilsMoney, n.figure, n.artNumber};
  }
  return RecordTable<Famous_NpcMartial, 1, 20>::FromArray(records);
}

// Uses no group table: HP, speed and the rest stand in each entry's own row. Entry 10, for
// instance, gets kind 5, speed 6, 15000 HP and attack range 4, whatever its neighbours hold.
consteval RecordTable<Eminent_Fight, 1, 23> BuildEminentFights() {
  constexpr const auto& names = kRun<text_placeholders::kFighterNames, 1, 23>;
  constexpr const auto& arts = kRun<text_placeholders::kFighterArtNames, 1, 23>;
  std::array<Eminent_Fight, 23> records{};
  for (int i = 1; i <= 23; ++i) {
    const EminentNumbers& n = kEminentNumbers[i - 1];
    // The figure stands between the name and the art name here, while the famous records put both
    // names first. A line copied from the other builder would put values into the wrong members.
    records[static_cast<std::size_t>(i - 1)] = {names[i], n.figure, arts[i], n.artNumber, n.kind,
                                                n.speed,  n.hp,     n.amount, n.attackRange};
  }
  return RecordTable<Eminent_Fight, 1, 23>::FromArray(records);
}

// The effect word that follows each inner art's name (battle states 70..84); entry 3 has none.
constexpr std::array<std::string_view, 15> kInnerArtEffectWords = {
    "[回复]"_gbk, "[命中]"_gbk, "[命中]"_gbk,     "",           "[倍伤]"_gbk,
    "[吸血]"_gbk, "[狂暴]"_gbk, "[铁甲]"_gbk,     "[无敌]"_gbk, "[化血]"_gbk,
    "[反伤]"_gbk, "[毒气攻心]"_gbk, "[化内]"_gbk, "[吸血]"_gbk, "[奋力一击]"_gbk,
};

}  // namespace

// constinit makes the compiler refuse these tables if they needed work at program start, so other
// static objects may read them during their own construction.
constinit const RecordTable<ROV_NpcMartial, 1, 36> NpcMartials = BuildNpcMartials();
constinit const RecordTable<Famous_NpcMartial, 1, 20> FamousNpcMartials = BuildFamousNpcMartials();
constinit const RecordTable<Eminent_Fight, 1, 23> EminentFights = BuildEminentFights();

// The five MasterNpcNames tables draw on the same source from number 1 and differ in length: 6,
// 12, 13, 13 and 9 entries. A number that is valid in one may lie past the end of another. The
// empty braces mean that no entry is given by hand.
constinit const TextTable<1, 6> MasterNpcNames1 =
    WithPlaceholders<1, 6, text_placeholders::kMasterNpcNames>({});

constinit const TextTable<1, 12> MasterNpcNames2 =
    WithPlaceholders<1, 12, text_placeholders::kMasterNpcNames>({});

constinit const TextTable<1, 13> MasterNpcNames3 =
    WithPlaceholders<1, 13, text_placeholders::kMasterNpcNames>({});

constinit const TextTable<1, 13> MasterNpcNames4 =
    WithPlaceholders<1, 13, text_placeholders::kMasterNpcNames>({});

constinit const TextTable<1, 9> MasterNpcNames5 =
    WithPlaceholders<1, 9, text_placeholders::kMasterNpcNames>({});

// Has seven entries against six in HeroinePlaceholderNames, so number 7 is valid for heroes but
// not for heroines.
constinit const TextTable<1, 7> HeroPlaceholderNames{{
    "男主角1"_gbk, "男主角2"_gbk, "男主角3"_gbk, "男主角4"_gbk, "男主角5"_gbk, "男主角6"_gbk,
    "男主角7"_gbk,
}};

constinit const TextTable<1, 6> HeroinePlaceholderNames{{
    "女主角1"_gbk, "女主角2"_gbk, "女主角3"_gbk, "女主角4"_gbk, "女主角5"_gbk, "女主角6"_gbk,
}};

constinit const TextTable<0, 1> ManualKindNames{{
    "秘本"_gbk, "宝典"_gbk,
}};

// Numbers 3 to 5 are the three hidden-weapon kinds: attack, poison and area. Healing is 6.
constinit const TextTable<1, 6> MercenaryKindNames{{
    "攻击型"_gbk, "防御型"_gbk, "暗器攻击型"_gbk, "暗器含毒型"_gbk, "暗器范围型"_gbk, "医疗型"_gbk,
}};

constinit const TextTable<0, 11> BattleItemNames{{
    "狂暴丹"_gbk, "铁甲丸"_gbk, "鸡精"_gbk, "马力达"_gbk, "活力颂"_gbk, "虎力士"_gbk,
    "续命八丸"_gbk, "不平衡慢跑鞋"_gbk, "普通炸弹"_gbk, "火龙"_gbk, "落石"_gbk, "尖刺"_gbk,
}};

// Has its own numbering: the ordinary bomb is entry 3 here and entry 8 in BattleItemNames.
constinit const TextTable<0, 3> BombNames{{
    "特制炸弹"_gbk, "疯狂炸弹"_gbk, "遥控炸弹"_gbk, "普通炸弹"_gbk,
}};

constinit const TextTable<1, 12> InnerArtNames =
    WithPlaceholders<1, 12, text_placeholders::kInnerArtNames>({});

// Covers 138 to 158, so a status number is used without subtracting, and a smaller one has no
// entry here.
constinit const TextTable<138, 158> ShowStatusNames =
    WithPlaceholders<138, 158, text_placeholders::kConditionNames>({});

// Stand-in names with the given effect words; entry 3 is empty.
constinit const TextTable<0, 14> InnerArtEffectNames =
    WithPlaceholders<0, 14, text_placeholders::kInnerArtNames, kInnerArtEffectWords>({{3, ""}});

constinit const TextTable<0, 2> WoundNames{{
    "重创「轻伤」"_gbk, "重创「重伤」"_gbk, "重创「骨折」"_gbk,
}};

// The 11 characters numbered without gaps; SkillCharHints follows the same numbers. SkillCharSlots
// spreads them over 17 places.
constinit const TextTable<1, 11> SkillCharNames{{
    "视"_gbk, "隐"_gbk, "召"_gbk, "唤"_gbk, "爆"_gbk, "回"_gbk, "吸"_gbk, "补"_gbk, "攻"_gbk,
    "防"_gbk, "反"_gbk,
}};

// The first four characters keep their number, places 5 to 10 are empty, and characters 5 to 11
// move up by 6. 爆 is character 5 and slot 11, 反 is character 11 and slot 17. A slot number must
// not be used on SkillCharNames or SkillCharHints without taking the 6 off again.
constinit const TextTable<1, 17> SkillCharSlots{{
    "视"_gbk, "隐"_gbk, "召"_gbk, "唤"_gbk, "", "", "", "", "", "", "爆"_gbk, "回"_gbk, "吸"_gbk,
    "补"_gbk, "攻"_gbk, "防"_gbk, "反"_gbk,
}};

// Tells where a character works. Number 5 also needs an art to be chosen, number 6 works in and
// out of battle, and 7 and 8 have no effect outside battle.
constinit const TextTable<1, 11> SkillCharHints{{
    "视(战斗中才有效)"_gbk, "隐(战斗中才有效)"_gbk, "召(战斗中才有效)"_gbk, "唤(战斗中才有效)"_gbk,
    "爆(需指定武功)"_gbk, "回(战斗与非战斗皆有效)"_gbk, "吸(非战斗中无效)"_gbk,
    "补(非战斗中无效)"_gbk, "攻(战斗中才有效)"_gbk, "防(战斗中才有效)"_gbk, "反(战斗中才有效)"_gbk,
}};

// Reads the same source as UltimateArtNames19, but is addressed by 48 to 58 instead of 0 to 18.
// The two ranges do not overlap, so a number fits one table at most.
constinit const TextTable<48, 58> UltimateArtNames =
    WithPlaceholders<48, 58, text_placeholders::kUltimateArtNames>({});

// Entry 0 means no debuff. The numbers differ from those of ConditionNames for the same words: 流血
// is 2 here and 8 there, 混乱 is 6 here and 10 there.
constinit const TextTable<0, 6> DebuffNames{{
    "无"_gbk, "无力"_gbk, "流血"_gbk, "内伤"_gbk, "封穴"_gbk, "麻痹"_gbk, "混乱"_gbk,
}};

constinit const TextTable<0, 5> HeroStatLabels{{
    "伤害:"_gbk, "装甲:"_gbk, "力量:"_gbk, "灵活:"_gbk, "智慧:"_gbk, "状态:"_gbk,
}};

// Entry 0 is the random choice; the heroes' names are stand-ins.
constinit const TextTable<0, 51> BattlegroundHeroNames =
    WithPlaceholders<0, 51, text_placeholders::kBattlegroundHeroNames>({{0, "随机英雄"_gbk}});

constinit const TextTable<1, 8> HeroCommandKeys{{
    "S"_gbk, "D"_gbk, "F"_gbk, "G"_gbk, "A"_gbk, "W"_gbk, "B"_gbk, "O"_gbk,
}};

// The names are not in numeric order, and the position links a name to its number. Sorting the
// list would give other pictures to the same numbers.
constinit const TextTable<0, 17> BattlegroundPictureNames{{
    "Dota54"_gbk, "Dota57"_gbk, "Dota58"_gbk, "war19_02"_gbk, "war19_04"_gbk, "war19_03"_gbk,
    "Dota50"_gbk, "Dota114"_gbk, "Dota53"_gbk, "Dota51"_gbk, "Dota55"_gbk, "Dota56"_gbk,
    "Dota52"_gbk, "Dota49"_gbk, "Dota113"_gbk, "war19_05"_gbk, "Dota112"_gbk, "Dota116"_gbk,
}};

// Runs parallel to HeroCommandNames: 0 attack, 1 move, 2 stop, 3 the ability menu.
constinit const TextTable<0, 3> HeroCommandHelp{{
    "普攻。如果你指定攻击一个部队，你的部队会忽视其他敌方部队，并攻击指定部队直到目标摧毁为止。"_gbk,
    "号令你的部队前往指定地区，并忽略敌方部队与攻击。"_gbk,
    "停止目前的命令。不管你的部队先前得到什么命令，都可以让它们停下来。"_gbk,
    "打开能力选单，让你分派尚未使用的点数，到英雄们的能力上面。"_gbk,
}};

constinit const TextTable<0, 3> HeroCommandNames{{
    "攻击"_gbk, "移动"_gbk, "停止"_gbk, "英雄能力"_gbk,
}};

// From entry 1 on, the number in the name equals the index, up to 11; entry 0 is the exception.
constinit const TextTable<0, 11> BattlegroundIconNames{{
    "Dota_Jm"_gbk, "Dota_J1"_gbk, "Dota_J2"_gbk, "Dota_J3"_gbk, "Dota_J4"_gbk, "Dota_J5"_gbk,
    "Dota_J6"_gbk, "Dota_J7"_gbk, "Dota_J8"_gbk, "Dota_J9"_gbk, "Dota_J10"_gbk, "Dota_J11"_gbk,
}};

constinit const TextTable<1, 8> BattleStateNames{{
    "狂暴"_gbk, "超狂暴"_gbk, "铁甲"_gbk, "超铁甲"_gbk, "无敌"_gbk, "无状态"_gbk, "隐身"_gbk,
    "恢复"_gbk,
}};

constinit const TextTable<1, 48> HeroSkillHelp48 =
    WithPlaceholders<1, 48, text_placeholders::kHeroSkillHelp>({
        {1, "范围内友军增加攻击力。"_gbk}, {2, "伤害敌军，或治愈友军。"_gbk},
        {3, "范围内友军增加命中率。"_gbk}, {4, "范围内的友军都无敌。"_gbk},
        {5, "范围内敌军损伤，并中毒。"_gbk},
    });

constinit const TextTable<1, 12> HeroSkillHelp12{{
    "攻击前方三格，并短暂封穴。"_gbk, "瞬间移动到指定的地点。"_gbk,
    "将目标生命力转为自身内力。"_gbk, "攻击范围内全部敌军，并封穴。"_gbk,
    "攻击横向三格，一定机率产生爆击。"_gbk, "攻击横向三格。"_gbk, "提高自身攻击力及命中率。"_gbk,
    "攻击敌军。"_gbk, "攻击身边敌军。"_gbk, "遭受敌方攻击会先扣内力再扣气血。"_gbk,
    "提高自身防御力，回避率。"_gbk, "使敌人中毒并封穴状态。"_gbk,
}};

// The first four texts are the same as in HeroSkillHelp44. From number 5 on the tables part: a
// whip attack here, more defence there.
constinit const TextTable<1, 100> HeroSkillHelp100 =
    WithPlaceholders<1, 100, text_placeholders::kHeroSkillHelp>({
        {1, "攻击时附加毒伤。"_gbk}, {2, "放出一只毒蛇攻击目标使敌人中毒。"_gbk},
        {3, "寄宿者浑身沾满蛊毒使所有靠近的敌人中毒。"_gbk},
        {4, "招唤出一只会自动攻击最为靠近的敌人的巨大毒蜘蛛为主人战斗。"_gbk},
        {5, "将内力灌注在鞭子上，增加攻击力。"_gbk}, {6, "使用鞭子将远方的敌人拉至身边。"_gbk},
    });

constinit const TextTable<1, 44> HeroSkillHelp44 =
    WithPlaceholders<1, 44, text_placeholders::kHeroSkillHelp>({
        {1, "攻击时附加毒伤。"_gbk}, {2, "放出一只毒蛇攻击目标使敌人中毒。"_gbk},
        {3, "寄宿者浑身沾满蛊毒使所有靠近的敌人中毒。"_gbk},
        {4, "招唤出一只会自动攻击最为靠近的敌人的巨大毒蜘蛛为主人战斗。"_gbk},
        {5, "增加防御力。"_gbk}, {6, "攻击范围内敌方阵营的敌人并治疗我方阵营伙伴。"_gbk},
    });

// The given numbers have a gap: 0, 1, 4, 5 and 6 are set here, while 2 and 3 are not, so a text's
// place in this list is not its index.
constinit const TextTable<0, 73> SkillEffectKindNames =
    WithPlaceholders<0, 73, text_placeholders::kSkillEffectKindNames>({
        {0, "攻击力"_gbk}, {1, "防御力"_gbk}, {4, "命中率"_gbk}, {5, "闪躲率"_gbk},
        {6, "无敌"_gbk},
    });

// Entries 1 to 113 rise in order, but 114 to 120 start again from lower codes. A binary search
// over the whole table would miss entries, and sorting it would change the numbers.
constinit const TextTable<1, 120> EffectCodes{{
    "100602A"_gbk, "100603A"_gbk, "100603B"_gbk, "100604A"_gbk, "100604B"_gbk, "100607B"_gbk,
    "100608B"_gbk, "100609B"_gbk, "100701A"_gbk, "100702B"_gbk, "100703B"_gbk, "100705B"_gbk,
    "100708B"_gbk, "100710B"_gbk, "100801B"_gbk, "100802B"_gbk, "100804B"_gbk, "100805B"_gbk,
    "100806B"_gbk, "100807B"_gbk, "100808B"_gbk, "100809B"_gbk, "100810B"_gbk, "100901A"_gbk,
    "100901B"_gbk, "100902B"_gbk, "100903B"_gbk, "100904B"_gbk, "100905B"_gbk, "100906B"_gbk,
    "100907B"_gbk, "100908B"_gbk, "101001A"_gbk, "101003B"_gbk, "101004B"_gbk, "101006B"_gbk,
    "101007B"_gbk, "101008B"_gbk, "101010B"_gbk, "101101B"_gbk, "101102B"_gbk, "101104B"_gbk,
    "101105B"_gbk, "101107B"_gbk, "101108B"_gbk, "101109B"_gbk, "101110B"_gbk, "101201A"_gbk,
    "101201B"_gbk, "101203B"_gbk, "101204B"_gbk, "101205B"_gbk, "101206B"_gbk, "101207B"_gbk,
    "101208B"_gbk, "101209B"_gbk, "101210B"_gbk, "101301A"_gbk, "101301B"_gbk, "101302B"_gbk,
    "101303B"_gbk, "101304B"_gbk, "101305B"_gbk, "101307B"_gbk, "101308B"_gbk, "101309B"_gbk,
    "101310B"_gbk, "120201B"_gbk, "120202B"_gbk, "120203B"_gbk, "120204B"_gbk, "120205B"_gbk,
    "120206B"_gbk, "120207B"_gbk, "120208B"_gbk, "120209B"_gbk, "120210B"_gbk, "120301B"_gbk,
    "120303B"_gbk, "120304B"_gbk, "120305B"_gbk, "120306B"_gbk, "120307B"_gbk, "120309B"_gbk,
    "120402B"_gbk, "120404B"_gbk, "120405B"_gbk, "120406B"_gbk, "120408B"_gbk, "120409B"_gbk,
    "120501B"_gbk, "120502B"_gbk, "120503B"_gbk, "120504B"_gbk, "120505B"_gbk, "120506B"_gbk,
    "120507B"_gbk, "120603B"_gbk, "120605B"_gbk, "120701B"_gbk, "120702B"_gbk, "120703B"_gbk,
    "120704B"_gbk, "120705B"_gbk, "120901B"_gbk, "120903B"_gbk, "120904B"_gbk, "120905B"_gbk,
    "120906B"_gbk, "120907B"_gbk, "120908B"_gbk, "120909B"_gbk, "120910B"_gbk, "100605A"_gbk,
    "100605B"_gbk, "100606B"_gbk, "100609A"_gbk, "100704B"_gbk, "100707B"_gbk, "100709B"_gbk,
}};

constinit const TextTable<0, 18> UltimateArtNames19 =
    WithPlaceholders<0, 18, text_placeholders::kUltimateArtNames>({});

// Entry 0 is empty: no condition.
constinit const TextTable<0, 27> ConditionNames =
    WithPlaceholders<0, 27, text_placeholders::kConditionNames>({
        {0, ""}, {1, "醉"_gbk}, {2, "内伤"_gbk}, {3, "麻痹"_gbk}, {4, "走火入魔"_gbk},
        {5, "中毒"_gbk}, {6, "封穴"_gbk}, {7, "气血失调"_gbk}, {8, "流血"_gbk}, {9, "昏迷"_gbk},
        {10, "混乱"_gbk}, {13, "毒量"_gbk}, {14, "毒等级"_gbk}, {15, "无力"_gbk},
        {19, "寒冰毒"_gbk}, {21, "冻伤"_gbk}, {22, "烧伤"_gbk}, {23, "重创"_gbk}, {24, "呕血"_gbk},
        {25, "血流不止"_gbk}, {26, "毒气攻心"_gbk}, {27, "寒毒"_gbk},
    });

// Some phrases occur twice, such as 平地雷响 at 6 and 72 and 听风辨形 at 74 and 81, so a phrase does not
// lead back to a single number, and a random pick shows these more often.
constinit const TextTable<1, 120> MoveFlourishNames{{
    "行云流水"_gbk, "剑气狂啸"_gbk, "掌如雷鸣"_gbk, "剑如行云"_gbk, "剑如流水"_gbk, "平地雷响"_gbk, "剑风飒飒"_gbk,
    "石破天惊"_gbk, "排山倒海"_gbk, "招中有招"_gbk, "一气呵成"_gbk, "一挥而就"_gbk, "迅如雷电"_gbk, "招无虚发"_gbk,
    "及锋而试"_gbk, "奋力一击"_gbk, "虚虚实实"_gbk, "变化莫测"_gbk, "望风披靡"_gbk, "咄咄逼人"_gbk, "幻化无形"_gbk,
    "风驰电掣"_gbk, "席卷天下"_gbk, "绵绵不绝"_gbk, "致命一击"_gbk, "掌风呼啸"_gbk, "迎面而来"_gbk, "气贯日月"_gbk,
    "惊憾人心"_gbk, "丝丝入扣"_gbk, "连绵不绝"_gbk, "动人心魄"_gbk, "招招致命"_gbk, "肃杀之气"_gbk, "杀气腾腾"_gbk,
    "会心一击"_gbk, "惊天憾地"_gbk, "千变万化"_gbk, "招不虚发"_gbk, "风起云涌"_gbk, "鬼哭神号"_gbk, "疾如电光"_gbk,
    "风云际会"_gbk, "气贯山河"_gbk, "睥睨天下"_gbk, "气吞山河"_gbk, "风云变色"_gbk, "不卑不亢"_gbk, "游目骋怀"_gbk,
    "一针见血"_gbk, "英华发外"_gbk, "剑拔弩张"_gbk, "绵延百里"_gbk, "腾云驾雾"_gbk, "急如星火"_gbk, "踔厉风发"_gbk,
    "掷地有声"_gbk, "一泻千里"_gbk, "闪电凌空"_gbk, "剑气寒森"_gbk, "惊虹掣电"_gbk, "凌空飘飞"_gbk, "风轻夜静"_gbk,
    "开碑裂心"_gbk, "势如破竹"_gbk, "横扫千军"_gbk, "速战速决"_gbk, "憾人心弦"_gbk, "古怪诡奇"_gbk, "所向披靡"_gbk,
    "层见叠出"_gbk, "平地雷响"_gbk, "靡靡之音"_gbk, "听风辨形"_gbk, "龙吟虎啸"_gbk, "火水相济"_gbk, "电光一击"_gbk,
    "雷电一闪"_gbk, "刚猛无俦"_gbk, "激荡冲突"_gbk, "听风辨形"_gbk, "疾风闪电"_gbk, "百步穿杨"_gbk, "直撄其锋"_gbk,
    "虚无缥缈"_gbk, "变化万千"_gbk, "形相观雅"_gbk, "剑气内蕴"_gbk, "烟波浩渺"_gbk, "慈和温存"_gbk, "奥妙莫测"_gbk,
    "寒风扑面"_gbk, "曲直如意"_gbk, "雷震疾风"_gbk, "震天憾地"_gbk, "灵光一现"_gbk, "浑然天成"_gbk, "惊涛骇浪"_gbk,
    "决战天下"_gbk, "独霸一方"_gbk, "挥掌凌空"_gbk, "繁弦急管"_gbk, "长江三叠"_gbk, "直上凌云"_gbk, "朝阳白雾"_gbk,
    "拳藏袖底"_gbk, "闷雷作响"_gbk, "声震屋瓦"_gbk, "天际长虹"_gbk, "白虹贯日"_gbk, "拨云见日"_gbk, "掌力虚飘"_gbk,
    "剑绝风清"_gbk, "随心所欲"_gbk, "星火燎原"_gbk, "攻于无形"_gbk, "急转直下"_gbk, "先发致人"_gbk, "致命一击"_gbk,
    "剑气飞扬"_gbk,
}};

constinit const TextTable<1, 8> PoisonNames =
    WithPlaceholders<1, 8, text_placeholders::kPoisonNames>({
        {1, "物品毒"_gbk},
    });

constinit const TextTable<1, 5> AttributePoisonNames{{
    "断肠散"_gbk, "腐骨毒"_gbk, "噬心蛊"_gbk, "化血毒"_gbk, "迷魂香"_gbk,
}};

constinit const TextTable<0, 137> ArtMoveNames =
    WithPlaceholders<0, 137, text_placeholders::kArtMoveNames>({});

constinit const TextTable<0, 20> SpecialArtNames =
    WithPlaceholders<0, 20, text_placeholders::kSpecialArtNames>({});

// Falls into three parts: traps at 1 to 4, boosts and states at 5 to 12, spells at 13 to 19.
constinit const TextTable<1, 19> TrapAndSpellNames{{
    "陷阱-封穴"_gbk, "陷阱-流血"_gbk, "陷阱-中毒"_gbk, "陷阱-内伤"_gbk, "无敌"_gbk, "超狂暴"_gbk,
    "超铁甲"_gbk, "双倍"_gbk, "恢复"_gbk, "隐身"_gbk, "狂暴"_gbk, "铁甲"_gbk, "集体封穴"_gbk,
    "随机传送"_gbk, "加倍术"_gbk, "强身术"_gbk, "弱甲术"_gbk, "气疗术"_gbk, "定身术"_gbk,
}};

// Repeats some texts of TrapAndSpellNames under other numbers: 0 to 3 are its 5 to 8, and 4 and 5
// are its 11 and 12. Entry 6 announces the end of an effect and is no buff.
constinit const TextTable<0, 6> BattleBuffNames{{
    "无敌"_gbk, "超狂暴"_gbk, "超铁甲"_gbk, "双倍"_gbk, "狂暴"_gbk, "铁甲"_gbk, "效果结束"_gbk,
}};

// The index is the command number and the letter in brackets is part of the label. Places 0, 26
// and 29 are empty and keep the later commands at their numbers; removing one would also break the
// match with SiegeCommandLabels and CommandNotReadyTexts.
constinit const TextTable<0, 34> BattleCommandLabels{{
    "", "移动(W)"_gbk, "一般攻击(A)"_gbk, "特殊攻击(S)"_gbk, "暗器(T)"_gbk, "毒术(P)"_gbk,
    "医疗(M)"_gbk, "防御(G)"_gbk, "闪躲"_gbk, "养精蓄锐(R)"_gbk, "逃跑(E)"_gbk, "自动"_gbk,
    "装备"_gbk, "武功"_gbk, "系统"_gbk, "属性"_gbk, "阵法(D)"_gbk, "内功(I)"_gbk, "轻功(J)"_gbk,
    "封穴(H)"_gbk, "驯服"_gbk, "佣兵"_gbk, "提升攻击力"_gbk, "提升防御力"_gbk, "回复气,内力"_gbk,
    "提升闪避率"_gbk, "", "绝学(F)"_gbk, "『 人斩数 』"_gbk, "", "跌(Z)"_gbk, "留(X)"_gbk,
    "召(C)"_gbk, "唤(V)"_gbk, "和平(L)"_gbk,
}};

// Covers commands 2 to 4 with siege wording and the same key letters as BattleCommandLabels:
// command 2 is the ordinary attack on A there and ramming the wall on A here.
constinit const TextTable<2, 4> SiegeCommandLabels{{
    "撞击城墙(A)"_gbk, "放置炸弹(S)"_gbk, "引爆(T)"_gbk,
}};

constinit const TextTable<0, 1> ContestBattleRefusals{{
    "武林大会中无法交战"_gbk, "武林大会中无法参战"_gbk,
}};

// Texts stand at 5, 11 and 13; the places between are empty and mean that there is no refusal text
// for that number. Check for an empty text as well as for the bounds.
constinit const TextTable<5, 13> AutoFightRefusals{{
    "无法于总坛内使用自动功能"_gbk, "", "", "", "", "", "无法于NPC比武大会中使用自动功能"_gbk, "",
    "无法于此战役中使用自动功能"_gbk,
}};

// Uses the command numbers of BattleCommandLabels, so 16 is the formation command in both and 27
// the ultimate art. Commands that have no such requirement text are empty, for instance 7 to 15.
// Commands below 3 or above 27 lie outside the table and must be sorted out before the lookup.
constinit const TextTable<3, 27> CommandNotReadyTexts{{
    "尚未勾选武功或手上武器不符"_gbk, "尚未勾选暗器武功"_gbk, "尚未学会或未勾选毒术"_gbk,
    "尚未学会或未勾选医术"_gbk, "", "", "", "", "", "", "", "", "", "尚未学会或未勾选阵法"_gbk,
    "尚未学会或未勾选内功"_gbk, "尚未学会或未勾选轻功"_gbk, "尚未勾选武功或手上武器不符"_gbk, "",
    "", "", "", "", "", "", "尚未勾选武功或手上武器不符"_gbk,
}};

}  // namespace xv
