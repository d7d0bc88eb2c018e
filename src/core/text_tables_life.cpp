/*
 * Holds the wording for life skills, crafting materials, repair, inner cores and pets as constant
 * tables that are read by number. Both bounds of a table count, so TextTable<0, 10> takes 11 texts
 * and TextTable<10, 18> takes 9. A text gets its number from its position in the list, so
 * inserting or dropping one renumbers those behind it. Several tables are laid out in blocks of
 * three for sun, moon and star, and the index is worked out from block and series. The included
 * header must be seen first: without its extern declarations these const objects would be local to
 * this file.
 */
#include "core/text_tables_life.h"

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

// Skill 6 reads 炼铁 here, while LifeSkillNames2 and LifeSkillNames3 call the same skill 打铁. The
// three tables agree in the other ten entries, so which one is used shows on screen for that skill
// alone.
constinit const TextTable<0, 10> LifeSkillNames{{
    "伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk, "猎人"_gbk, "采矿"_gbk, "炼铁"_gbk, "铸剑"_gbk,
    "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk,
}};

// Entries 0 to 10 repeat LifeSkillNames. Entries 11 (carrying loads) and 12 (going out) are kinds
// of work beyond the skills, so a number from this table must not index a table that ends at 10.
constinit const TextTable<0, 12> LifeSkillWorkNames{{
    "伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk, "猎人"_gbk, "采矿"_gbk, "炼铁"_gbk, "铸剑"_gbk,
    "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk, "载重"_gbk, "出游"_gbk,
}};

// This order is the errand number: 0 sell, 1 buy, 2 deposit, 3 repair, 4 deliver, 5 find a person.
// PetErrandMissing, PetErrandSkillNames and PetErrandStates repeat it, and PetErrandReports builds
// its blocks on it, so a change of order has to be made in all of them.
constinit const TextTable<0, 5> PetErrandNames{{
    "贩卖物品"_gbk, "购买物品"_gbk, "寄放物品"_gbk, "修复物品"_gbk, "送东西"_gbk, "寻人"_gbk,
}};

constinit const TextTable<0, 1> PetTiredNotices{{
    "宠物看起来很累的样子"_gbk, "宠物需要休息........  宠物需要休息........"_gbk,
}};

constinit const TextTable<0, 5> PetErrandMissing{{
    "没有贩卖物品的生活技能"_gbk, "没有购买物品的生活技能"_gbk, "没有寄放物品的生活技能"_gbk,
    "没有修复物品的生活技能"_gbk, "没有送东西的生活技能"_gbk, "没有寻人的生活技能"_gbk,
}};

constinit const TextTable<0, 5> PetErrandSkillNames{{
    "贩卖物品技能"_gbk, "购买物品技能"_gbk, "寄放物品技能"_gbk, "修复物品技能"_gbk,
    "送东西技能"_gbk, "寻人技能"_gbk,
}};

// Entries 0 to 5 follow the errand numbers of PetErrandNames. Entry 6, the pet out playing, has no
// errand behind it and no partner in the six-entry errand tables.
constinit const TextTable<0, 6> PetErrandStates{{
    "你的宠物正在贩卖物品"_gbk, "你的宠物正在购买物品"_gbk, "你的宠物正在寄放物品"_gbk,
    "你的宠物正拿物品去修复"_gbk, "你的宠物正在送物品"_gbk, "你的宠物正在寻人"_gbk,
    "你的宠物正在游玩"_gbk,
}};

// Both texts begin with 的, so they read correctly only behind a name: 0 for a delivery, 1 for a
// pet that has found the person it was sent to look for.
constinit const TextTable<0, 1> PetErrandArrivals{{
    "的Q宝托送东西给你"_gbk, "的Q宝已找到你的行踪"_gbk,
}};

// The first text has number 10, so a number is used as it is, without subtracting: 14 gives 嗷！嗷！嗷！
// and 18 the last text. Entries 12 and 13 are alike, so a sound cannot be turned back into one
// number.
constinit const TextTable<10, 18> PetSoundTexts{{
    "呼～呼～呼"_gbk, "呼噜.. 呼噜.."_gbk, "吼！！！"_gbk, "吼！！！"_gbk, "嗷！嗷！嗷！ "_gbk,
    "? ? ?"_gbk, "呦～呦～呦"_gbk, "咩..咩..咩..."_gbk, "沙..沙..沙..."_gbk,
}};

// The two entries address the two sides of a repair: 0 says that the other player agreed to
// repair, 1 that the other player agreed to let you repair. RepairCancelReplies splits the sides
// the same way.
constinit const TextTable<0, 1> RepairAgreeReplies{{
    "对方已同意要修复"_gbk, "对方已同意要你修复"_gbk,
}};

constinit const TextTable<0, 1> RepairCancelReplies{{
    "对方已取消要修复"_gbk, "对方已拒绝要你修复"_gbk,
}};

// Entries 0 to 14 start with the series character and 15 to 29 have it in second place. Moon and
// star stones differ from these names in that one character, so entry 18 is 瑜日石, 瑜月石 and 瑜星石.
// Entries 16 and 17 read the same, so the number, not the name, has to identify a stone.
constinit const TextTable<0, 29> SunStoneNames{{
    "日烁石"_gbk, "日耀石"_gbk, "日辉石"_gbk, "日影石"_gbk, "日彩石"_gbk, "日夕石"_gbk,
    "日雨石"_gbk, "日云石"_gbk, "日露石"_gbk, "日雾石"_gbk, "日冰石"_gbk, "日霜石"_gbk,
    "日雪石"_gbk, "日电石"_gbk, "日雷石"_gbk, "珀日石"_gbk, "□日石"_gbk, "□日石"_gbk, "瑜日石"_gbk,
    "瑶日石"_gbk, "玑日石"_gbk, "璃日石"_gbk, "璀日石"_gbk, "璨日石"_gbk, "璐日石"_gbk,
    "璞日石"_gbk, "珞日石"_gbk, "璇日石"_gbk, "玲日石"_gbk, "珑日石"_gbk,
}};

constinit const TextTable<0, 29> MoonStoneNames{{
    "月烁石"_gbk, "月耀石"_gbk, "月辉石"_gbk, "月影石"_gbk, "月彩石"_gbk, "月夕石"_gbk,
    "月雨石"_gbk, "月云石"_gbk, "月露石"_gbk, "月雾石"_gbk, "月冰石"_gbk, "月霜石"_gbk,
    "月雪石"_gbk, "月电石"_gbk, "月雷石"_gbk, "珀月石"_gbk, "□月石"_gbk, "□月石"_gbk, "瑜月石"_gbk,
    "瑶月石"_gbk, "玑月石"_gbk, "璃月石"_gbk, "璀月石"_gbk, "璨月石"_gbk, "璐月石"_gbk,
    "璞月石"_gbk, "珞月石"_gbk, "璇月石"_gbk, "玲月石"_gbk, "珑月石"_gbk,
}};

constinit const TextTable<0, 29> StarStoneNames{{
    "星烁石"_gbk, "星耀石"_gbk, "星辉石"_gbk, "星影石"_gbk, "星彩石"_gbk, "星夕石"_gbk,
    "星雨石"_gbk, "星云石"_gbk, "星露石"_gbk, "星雾石"_gbk, "星冰石"_gbk, "星霜石"_gbk,
    "星雪石"_gbk, "星电石"_gbk, "星雷石"_gbk, "珀星石"_gbk, "□星石"_gbk, "□星石"_gbk, "瑜星石"_gbk,
    "瑶星石"_gbk, "玑星石"_gbk, "璃星石"_gbk, "璀星石"_gbk, "璨星石"_gbk, "璐星石"_gbk,
    "璞星石"_gbk, "珞星石"_gbk, "璇星石"_gbk, "玲星石"_gbk, "珑星石"_gbk,
}};

// The three wood tables match word for word apart from the series character, which moves about
// within the name: first in entry 0, second in entry 1, fourth in entry 6. A new name has to go to
// the same index in all three.
constinit const TextTable<0, 29> SunWoodNames{{
    "日杨木"_gbk, "垂日木"_gbk, "埠日木"_gbk, "噬日硬木"_gbk, "三出□日木"_gbk, "白日木"_gbk,
    "勾边黑日木"_gbk, "藏日木"_gbk, "日桐木"_gbk, "九节日木"_gbk, "纯白日木"_gbk, "盖日榉木"_gbk,
    "悬日无花木"_gbk, "无日火刺木"_gbk, "黄花岁日木"_gbk, "日澈榆木"_gbk, "揽日桔木"_gbk,
    "接日斑点瑰木"_gbk, "红日桧木"_gbk, "日果变叶木"_gbk, "洋日槐木"_gbk, "刺日木"_gbk,
    "盘日樟木"_gbk, "皱叶日杉木"_gbk, "包花□日木"_gbk, "破日岑木"_gbk, "虚日□木"_gbk,
    "环日□木"_gbk, "狩荚莠日柏木"_gbk, "乌日铁木"_gbk,
}};

constinit const TextTable<0, 29> MoonWoodNames{{
    "月杨木"_gbk, "垂月木"_gbk, "埠月木"_gbk, "噬月硬木"_gbk, "三出□月木"_gbk, "白月木"_gbk,
    "勾边黑月木"_gbk, "藏月木"_gbk, "月桐木"_gbk, "九节月木"_gbk, "纯白月木"_gbk, "盖月榉木"_gbk,
    "悬月无花木"_gbk, "无月火刺木"_gbk, "黄花岁月木"_gbk, "月澈榆木"_gbk, "揽月桔木"_gbk,
    "接月斑点瑰木"_gbk, "红月桧木"_gbk, "月果变叶木"_gbk, "洋月槐木"_gbk, "刺月木"_gbk,
    "盘月樟木"_gbk, "皱叶月杉木"_gbk, "包花□月木"_gbk, "破月岑木"_gbk, "虚月□木"_gbk,
    "环月□木"_gbk, "狩荚莠月柏木"_gbk, "乌月铁木"_gbk,
}};

constinit const TextTable<0, 29> StarWoodNames{{
    "星杨木"_gbk, "垂星木"_gbk, "埠星木"_gbk, "噬星硬木"_gbk, "三出□星木"_gbk, "白星木"_gbk,
    "勾边黑星木"_gbk, "藏星木"_gbk, "星桐木"_gbk, "九节星木"_gbk, "纯白星木"_gbk, "盖星榉木"_gbk,
    "悬星无花木"_gbk, "无星火刺木"_gbk, "黄花岁星木"_gbk, "星澈榆木"_gbk, "揽星桔木"_gbk,
    "接星斑点瑰木"_gbk, "红星桧木"_gbk, "星果变叶木"_gbk, "洋星槐木"_gbk, "刺星木"_gbk,
    "盘星樟木"_gbk, "皱叶星杉木"_gbk, "包花□星木"_gbk, "破星岑木"_gbk, "虚星□木"_gbk,
    "环星□木"_gbk, "狩荚莠星柏木"_gbk, "乌星铁木"_gbk,
}};

// Fish have a single table of 30 with no sun, moon and star versions, unlike stones, woods and
// seeds. Crabs, shellfish and a sea star share the numbering with the fish.
constinit const TextTable<0, 29> FishNames{{
    "巨鳞甲鱼"_gbk, "虎斑曳尾雕"_gbk, "勾尾刺□"_gbk, "短吻食人鱼"_gbk, "细骨鳕鱼"_gbk,
    "彩面鲶鱼"_gbk, "钳嘴鱼"_gbk, "披甲旗鱼"_gbk, "七星电鳗"_gbk, "泪斑吴郭鱼"_gbk, "刺皮海马"_gbk,
    "八脚鱼"_gbk, "咸水河豚"_gbk, "虎爪蟹"_gbk, "棱星牡蛎"_gbk, "毒鳌龙虾"_gbk, "长尾硬皮鲨"_gbk,
    "扇叶螺"_gbk, "刀鳍鲽鱼"_gbk, "食虎鲨"_gbk, "红星狮子鱼"_gbk, "红眼细尾鳟"_gbk, "钜鹊蚵"_gbk,
    "吻刺背海马"_gbk, "石头鱼"_gbk, "叩头梭鱼石"_gbk, "牛角螯蟹"_gbk, "散樱海星"_gbk,
    "坚嘴马林鱼"_gbk, "褐腹鲭鱼"_gbk,
}};

// Each entry is the LifeSkillNames text with 进阶 in front, in the same order, so a skill number
// indexes both tables. ThirdTierSkillNames does the same with 三阶.
constinit const TextTable<0, 10> AdvancedSkillNames{{
    "进阶伐木"_gbk, "进阶工匠"_gbk, "进阶织布"_gbk, "进阶裁缝"_gbk, "进阶猎人"_gbk, "进阶采矿"_gbk,
    "进阶炼铁"_gbk, "进阶铸剑"_gbk, "进阶农夫"_gbk, "进阶捕鱼"_gbk, "进阶厨师"_gbk,
}};

constinit const TextTable<0, 1> RestoreReplies{{
    "还原成功"_gbk, "还原失败"_gbk,
}};

constinit const TextTable<0, 1> JewelSlotNames{{
    "戒子"_gbk, "项炼"_gbk,
}};

// Attack and defence of a series lie three apart: the series (0 sun, 1 moon, 2 star) gives the
// attack name and series + 3 the defence name, so star defence is 2 + 3 = 5. Entries 6 and 7 are
// attack and defence without a series.
constinit const TextTable<0, 7> SeriesAttackDefenceNames{{
    "日攻"_gbk, "月攻"_gbk, "星攻"_gbk, "日防"_gbk, "月防"_gbk, "星防"_gbk, "攻"_gbk, "防"_gbk,
}};

// The seed tables run in parallel by index but, unlike the woods, are not one list with a
// character swapped. Entry 10, for example, is 百日揽仁种子, 六月雪种子 and 繁星武竹种子, so the name in another
// series has to be looked up, not built by replacing a character.
constinit const TextTable<0, 29> SunSeedNames{{
    "拨日草种子"_gbk, "阳日草种子"_gbk, "麝日香花种子"_gbk, "阳紫蕨种子"_gbk, "阳桐树种子"_gbk,
    "烈日芙蓉种子"_gbk, "日果茴香种子"_gbk, "火□桂草种子"_gbk, "艳日蕨种子"_gbk,
    "缺日海棠种子"_gbk, "百日揽仁种子"_gbk, "日苋草种子"_gbk, "红日地茯苓种子"_gbk,
    "吊阳树种子"_gbk, "红日羊蹄甲种子"_gbk, "午日花种子"_gbk, "归日杨柳种子"_gbk,
    "三叶潮日竹荚种子"_gbk, "乌日草种子"_gbk, "烘日荆棘种子"_gbk, "拜日草种子"_gbk,
    "绝日藤种子"_gbk, "枯日刺桐种子"_gbk, "日见毛柿种子"_gbk, "红日火种子"_gbk,
    "噬日决明子种子"_gbk, "千年日杨树种子"_gbk, "中日榄仁种子"_gbk, "盗日草种子"_gbk,
    "捣阳山毛榉种子"_gbk,
}};

constinit const TextTable<0, 29> MoonSeedNames{{
    "拨月草种子"_gbk, "阴月树种子"_gbk, "麝月香花种子"_gbk, "月紫蕨种子"_gbk, "月桐树种子"_gbk,
    "琴月芙蓉种子"_gbk, "月果茴香种子"_gbk, "月芽桂草种子"_gbk, "月型蕨种子"_gbk,
    "缺月海棠种子"_gbk, "六月雪种子"_gbk, "月苋草种子"_gbk, "冷月地茯苓种子"_gbk, "勾月树种子"_gbk,
    "青月羊蹄甲种子"_gbk, "白月花种子"_gbk, "归月杨柳种子"_gbk, "伞叶潮月竹荚种子"_gbk,
    "鬼月草种子"_gbk, "吞月荆棘种子"_gbk, "圆月草种子"_gbk, "绝月藤种子"_gbk, "冷月刺桐种子"_gbk,
    "月见毛柿种子"_gbk, "含月杜仲种子"_gbk, "噬月决明子种子"_gbk, "千年月杨树种子"_gbk,
    "疾月榄仁种子"_gbk, "断月草种子"_gbk, "映月山毛榉种子"_gbk,
}};

constinit const TextTable<0, 29> StarSeedNames{{
    "拨星草种子"_gbk, "灿星花种子"_gbk, "麝星香花种子"_gbk, "星紫荆种子"_gbk, "星桐树种子"_gbk,
    "□星芙蓉种子"_gbk, "星果茴香种子"_gbk, "星芒桂草种子"_gbk, "流星蕨种子"_gbk,
    "缺星海棠种子"_gbk, "繁星武竹种子"_gbk, "星苋草种子"_gbk, "坠星地茯苓种子"_gbk,
    "魁星树种子"_gbk, "星黄羊蹄甲种子"_gbk, "淡星花种子"_gbk, "归星杨柳种子"_gbk,
    "圆叶潮星竹荚种子"_gbk, "圣星草种子"_gbk, "吸星荆棘种子"_gbk, "七星草种子"_gbk,
    "绝星藤种子"_gbk, "星落刺桐种子"_gbk, "星见毛柿种子"_gbk, "星铁苋种子"_gbk,
    "噬星决明子种子"_gbk, "千年星杨树种子"_gbk, "缓星榄仁种子"_gbk, "抽星草种子"_gbk,
    "星枝山毛榉种子"_gbk,
}};

// The level in the text is one more than the index: entry 0 is the first level and entry 5 the
// sixth.
constinit const TextTable<0, 5> VirtualTreasureNames{{
    "第一级虚拟宝物"_gbk, "第二级虚拟宝物"_gbk, "第三级虚拟宝物"_gbk, "第四级虚拟宝物"_gbk,
    "第五级虚拟宝物"_gbk, "第六级虚拟宝物"_gbk,
}};

// The numbers 1 to 3 are part of the texts, one above the index, so code that adds its own
// numbering would show them twice.
constinit const TextTable<0, 2> AlchemyHelpLines{{
    "1.想要学习炼金术，必须要到四座城的出生点附近找炼金术士并向其学习炼金术。"_gbk,
    "2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修炼。"_gbk,
    "3.由于炼制宝物不易，所以每炼制一次需要耗时游戏时间半个时辰，且每次炼制除了有机会炼制出宝物以外还能让熟练度有所增加。"_gbk,
}};

// The tools of skill s at 2s and 2s + 1; the second is empty where a skill has one tool.
constinit const TextTable<0, 21> LifeToolNames{{
    "斧头"_gbk, "烧炭炉"_gbk, "锯子"_gbk, "刨刀"_gbk, "纺纱"_gbk, "织布"_gbk, "针线包"_gbk, "",
    "烤炉"_gbk, "", "十字搞"_gbk, "采砂器"_gbk, "打铁锤"_gbk, "", "打铁锤"_gbk, "", "锄头"_gbk, "",
    "钓竿"_gbk, "渔网"_gbk, "锅子"_gbk, "蒸笼"_gbk,
}};

// The index is the series: 0 sun, 1 moon, 2 star. The weaving, tailoring, smithing and swordsmith
// practice tables below use the same order, so one series number serves the five of them.
constinit const TextTable<0, 2> PracticeCraftsmanTexts{{
    "练习日系进阶工匠"_gbk, "练习月系进阶工匠"_gbk, "练习星系进阶工匠"_gbk,
}};

constinit const TextTable<0, 2> PracticeWeavingTexts{{
    "练习日系进阶织布"_gbk, "练习月系进阶织布"_gbk, "练习星系进阶织布"_gbk,
}};

constinit const TextTable<0, 2> PracticeTailoringTexts{{
    "练习日系进阶裁缝"_gbk, "练习月系进阶裁缝"_gbk, "练习星系进阶裁缝"_gbk,
}};

constinit const TextTable<0, 2> PracticeSmithingTexts{{
    "练习日系进阶打铁"_gbk, "练习月系进阶打铁"_gbk, "练习星系进阶打铁"_gbk,
}};

constinit const TextTable<0, 2> PracticeSwordsmithTexts{{
    "练习日系进阶铸剑"_gbk, "练习月系进阶铸剑"_gbk, "练习星系进阶铸剑"_gbk,
}};

// The shown number is one more than the index: the line that reads 1 is entry 0, the sun series,
// which matches the series order of the practice tables.
constinit const TextTable<0, 2> SeriesUpgradeMenu{{
    "1. 升级为《日系》"_gbk, "2. 升级为《月系》"_gbk, "3. 升级为《星系》"_gbk,
}};

// Runs from best to worst, so a higher index means a more worn item: 0 is 极佳 and 5 is about to
// break.
constinit const TextTable<0, 5> ConditionGradeNames{{
    "极佳"_gbk, "佳"_gbk, "良好"_gbk, "普通"_gbk, "不佳"_gbk, "快坏了"_gbk,
}};

constinit const TextTable<0, 3> RepairColumnLabels{{
    "↓点选"_gbk, "物品"_gbk, "良率"_gbk, "状况"_gbk,
}};

// Counts the series from 1, while the practice tables count from 0: star is entry 3 here and entry
// 2 there. The spaces between the characters belong to the text and are part of what a comparison
// would see.
constinit const TextTable<1, 3> RepairPackNames{{
    "日 光 修 复 包"_gbk, "月 影 修 复 包"_gbk, "星 河 修 复 包"_gbk,
}};

// Weapon kinds are numbered from 1: claw, blade, spear, sword, whip, staff. AncientWeaponNames
// names one weapon of each kind in the same order, so kind 4 is the sword in both.
constinit const TextTable<1, 6> WeaponCraftMenu{{
    "制作『爪』类武器"_gbk, "制作『刀』类武器"_gbk, "制作『枪』类武器"_gbk, "制作『剑』类武器"_gbk,
    "制作『鞭』类武器"_gbk, "制作『棍』类武器"_gbk,
}};

constinit const TextTable<1, 6> AncientWeaponNames{{
    "昊天爪"_gbk, "雪饮刀"_gbk, "湛蓝长矛"_gbk, "天澄剑"_gbk, "冷凝鞭"_gbk, "神木仗"_gbk,
}};

// Number 1 is the success text and 2 to 6 are separate reasons for failure: points full, kinds
// full, too few points, conflicting points, failed synthesis. Number 0 is outside the table.
constinit const TextTable<1, 6> AttributeSetReplies{{
    "设定成功"_gbk, "属性点数已满"_gbk, "属性种类已满"_gbk, "属性点数不足"_gbk, "属性点数相斥"_gbk,
    "合成失败"_gbk,
}};

// The full-width digit in each text equals its index, since the table starts at 1.
constinit const TextTable<1, 6> PetShopMenu{{
    "１.购买Ｑ宝"_gbk, "２.医疗Ｑ宝"_gbk, "３.寄养Ｑ宝"_gbk, "４.提领Ｑ宝"_gbk,
    "５.购买Ｑ宝用品"_gbk, "６.Ｑ宝休息"_gbk,
}};

constinit const TextTable<0, 10> ThirdTierSkillNames{{
    "三阶伐木"_gbk, "三阶工匠"_gbk, "三阶织布"_gbk, "三阶裁缝"_gbk, "三阶猎人"_gbk, "三阶采矿"_gbk,
    "三阶炼铁"_gbk, "三阶铸剑"_gbk, "三阶农夫"_gbk, "三阶捕鱼"_gbk, "三阶厨师"_gbk,
}};

// Entries 0 to 2 are the ice crystals for weapon, armour and jewellery. After them come three
// blocks, one for each of those item kinds, holding sun, moon and star, so the index is 3 + 3 *
// kind + series. Star armour is 3 + 3 * 1 + 2 = 8.
constinit const TextTable<0, 11> RepairCrystalNames{{
    "冰系武器修复晶"_gbk, "冰系防具修复晶"_gbk, "冰系饰品修复晶"_gbk, "日冰武器修复晶"_gbk,
    "月冰武器修复晶"_gbk, "星冰武器修复晶"_gbk, "日冰防具修复晶"_gbk, "月冰防具修复晶"_gbk,
    "星系防具修复晶"_gbk, "日系饰品修复晶"_gbk, "月系饰品修复晶"_gbk, "星系饰品修复晶"_gbk,
}};

constinit const TextTable<0, 3> ItemClassNames{{
    "武器"_gbk, "防具"_gbk, "其他"_gbk, "原料"_gbk,
}};

// Gives one reason for each number: 1 too little carrying capacity, 2 sick, 3 too tired, 4 sad.
constinit const TextTable<1, 4> PetCarryRefusals{{
    "宠物无足够负重！"_gbk, "宠物生病了无法帮你背负物品！"_gbk, "宠物太累了无法帮你背负物品！"_gbk,
    "宠物难过中无法帮你背负物品！"_gbk,
}};

// Starts with buying at 0 and selling at 1, while PetErrandNames has selling at 0 and buying at 1.
// From entry 2 on the two orders agree, so an index for one table is not valid for the other below
// 2.
constinit const TextTable<0, 5> PetErrandGoals{{
    "去城内购买物品"_gbk, "去城内贩卖物品"_gbk, "去钱庄寄放物品"_gbk, "去钱庄修复物品"_gbk,
    "送东西给朋友"_gbk, "找寻朋友"_gbk,
}};

// Holds three texts for each errand of PetErrandNames: under way, done, failed. The index is 3 *
// errand + outcome, so a finished repair is 3 * 3 + 1 = 10. Entry 16, a person found, stops after
// 找到 and needs the person's name behind it, while its neighbours are whole sentences.
constinit const TextTable<0, 17> PetErrandReports{{
    "Q宝帮忙贩卖物品中...."_gbk, "Q宝卖掉物品带回来"_gbk, "Q宝没将物品卖掉！"_gbk,
    "Q宝帮忙购买物品中...."_gbk, "Q宝购买物品回来了。"_gbk, "Q宝没买到你要的物品！"_gbk,
    "Q宝帮忙寄放物品中....."_gbk, "Q宝帮你把物品寄放好了。"_gbk, "Q宝没帮你寄放物品！"_gbk,
    "Q宝帮忙修复物品中...."_gbk, "Q宝帮你把物品修好了。"_gbk, "Q宝没修理物品！"_gbk,
    "Q宝帮忙送东西中...."_gbk, "Q宝帮你把物品送出去了。"_gbk, "Q宝送东西失败！"_gbk,
    "Q宝帮忙寻人中...."_gbk, "Q宝找到"_gbk, "Q宝找不到你想找的人！"_gbk,
}};

constinit const TextTable<0, 10> LifeSkillNames2{{
    "伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk, "猎人"_gbk, "采矿"_gbk, "打铁"_gbk, "铸剑"_gbk,
    "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk,
}};

constinit const TextTable<0, 1> HorseMenu{{
    "更改马匹姓名"_gbk, "丢弃马匹"_gbk,
}};

// Rises from novice at 0 to grand master at 9, so a grade number can be compared as well as shown.
constinit const TextTable<0, 9> SkillGradeNames{{
    "新手"_gbk, "初学者"_gbk, "见习生"_gbk, "学徒"_gbk, "好手"_gbk, "高手"_gbk, "专家"_gbk,
    "名人"_gbk, "大师"_gbk, "宗师"_gbk,
}};

constinit const TextTable<0, 10> LifeSkillNames3{{
    "伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk, "猎人"_gbk, "采矿"_gbk, "打铁"_gbk, "铸剑"_gbk,
    "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk,
}};

// Row = the kind of work, column = the remark; a row holds only as many remarks as its work has,
// the rest are empty (the pet's name is then shown alone).
constinit const TextTable2D<0, 9, 0, 10> PetWorkTexts{{
    "在旁边安静地看着，一脸惹人疼爱的样子"_gbk, "自动自发的帮忙你"_gbk, "很乖巧的替你□背歇一歇"_gbk,
    "很高兴的蹦蹦跳跳，吵的你无法专心"_gbk, "不小心绊倒撞著了你"_gbk, "在一旁用力的打滚，不知道发什么脾气"_gbk,
    "在一旁发出扰人的噪音，你听的心烦意乱"_gbk, "不知道什么时候爬上你的背，好重-_-\"…."_gbk, "", "", "",
    "在树上跳来跳去，竟然折下不少柴火"_gbk, "很贴心的帮你把捆好的木头收好，你觉得工作的效率好多了"_gbk,
    "自动自发的帮忙伐木，竟也有模有样"_gbk, "一个不小心，把你捆好的柴火弄散了"_gbk, "拼命摇著旁边的树，你的心思被打乱了"_gbk,
    "不知道什么时候爬上你的背，好重-_-\"…."_gbk, "", "", "", "", "",
    "自动自发的帮你整理材料，效率变高了"_gbk, "帮你保养了一下锯子"_gbk, "把地上的木屑扫干净，你觉得很贴心"_gbk,
    "把地上剩余的材料打散了，你浪费不少时间整理"_gbk, "", "", "", "", "", "", "",
    "敲了敲某个石块，没想到掉下了一块矿石O_o"_gbk, "很认真的帮你寻找矿块，省了你不少力气"_gbk,
    "在矿区上面跳来跳去，岩石好像产生了些裂痕"_gbk, "拌了你一跤"_gbk,
    "的尾巴卡在石块之间，你看了觉得哭笑不，放下手边的工作去拉他出来"_gbk, "帮你整理矿铁，意外多了一颗？"_gbk, "很认真的帮你传递工具"_gbk,
    "乖巧的帮你拉风箱"_gbk, "很好奇的盯著打铁炉看，不过却妨碍到了你"_gbk, "在你耳边吵闹，有点没办法专心"_gbk,
    "很淘气的往打铁炉里丢了一把泥沙，矿铁全毁了"_gbk,
    "很认真的拿著水桶帮你冷却剑身"_gbk, "不知道从哪里拿来一把铁锤也帮你敲敲打打"_gbk, "一头栽进炉旁的泥堆里"_gbk,
    "被你开锋时兵刃的反光吓到了…"_gbk, "不小心打翻了水桶"_gbk, "", "", "", "", "", "",
    "也学著你插秧、耕种"_gbk, "正努力的施肥，好像很好玩的样子"_gbk, "拿了顶斗笠给你带，你觉得好多了"_gbk,
    "差点被你的锄头锄到，吓了一大跳"_gbk, "在田里面玩耍，踩死了不少农作物…"_gbk, "很鸡婆的帮你施肥，结果洒太多了…."_gbk, "", "", "", "", "",
    "很乖巧的帮你操作织布机"_gbk, "很迅速的帮你找到线头"_gbk, "在织布机底下玩耍，把他拉出来花了你不少时间"_gbk,
    "很顽皮的抓著线头把玩，却打结了…"_gbk, "淘气的把你的线轴藏了起来，害你差点找不到"_gbk, "帮你整理线团，使你能够专心工作"_gbk,
    "被你的针刺到，吓了一跳"_gbk, "跟你抢著布匹，害的你都不能专心"_gbk, "", "", "",
    "帮你保养了一下钓竿"_gbk, "在旁边打著水，竟打了一条鱼上来@_@"_gbk, "很自动的帮你作鱼饵"_gbk,
    "不小心跌进水里，花了你不少精神拉他上来"_gbk, "发出嘈杂的噪音，把鱼都吓跑了"_gbk, "", "", "", "", "", "",
    "七手八脚的想要帮忙你"_gbk, "在一旁帮你整理皮毛，使你可以安心工作"_gbk, "在一旁发出声响干扰你工作"_gbk, "在火炉旁睡着了"_gbk, "", "", "", "",
    "", "", "",
    "丢了一些奇怪的东西到灶里"_gbk, "添了一些柴火到灶里"_gbk, "偷尝了一下味道，顺便帮你调味"_gbk, "不知道丢了什么东西到锅里去？"_gbk,
    "不小心打翻了锅子"_gbk, "", "", "", "", "", "",
}};

// The flat list is read row by row with seven lines to a row, so text 28 opens row 4. The rows are
// moods: 0 happy, 1 calm, 2 sad, 3 angry, 4 sick, 5 hungry, and 6 holds sounds instead of speech.
// Dropping a line would move the first line of each later row into the row before it.
constinit const TextTable2D<0, 6, 0, 6> PetTalkLines{{
    "你好！你好！"_gbk, "来！来！来！我们一起玩！"_gbk, "啦~~啦~~啦~~心情好，唱唱歌。"_gbk, "祝~~世界和平~~~"_gbk,
    "主人！我好喜欢你！"_gbk, "能做你的Q宝，真的好幸福喔！"_gbk, "主人！主人！我爱你唷！"_gbk,
    "我是最Q的Q宝，要多多爱护我喔！"_gbk, "你在看我水汪汪的大眼睛吗？"_gbk, "我看起来可爱吗？"_gbk, "好困喔"_gbk, "好想出去玩！"_gbk,
    "偷偷..睡一下……."_gbk, "有没有刺激的事情发生？"_gbk,
    "呜~~呜~~呜~~主人都欺负我！"_gbk, "今天的天空，看起来特别blue！"_gbk, "为什么要这样伤害我的心？"_gbk,
    "我的主人一点都不了解我。"_gbk, "呜………主人都不让我出去玩！"_gbk, "唉~~我心里的忧郁，主人都不明白。"_gbk, "!@#$%^&*"_gbk,
    "看什么！想PK吗？"_gbk, "不要摸我！我会咬人！"_gbk, "气死我！吼~~吼~~吼~~~~"_gbk, "如果想讨打，你可以再靠近我。"_gbk,
    "做你的Q宝真的有够悲哀的~~~"_gbk, "还吵！小心我咬你喔！"_gbk, "!@#$%^&*"_gbk,
    "我病了！我觉得好难过喔！"_gbk, "我的头晕晕的！不想吃东西！"_gbk, "我觉得好累！主人我们可不可以休息一下？"_gbk,
    "呜~~~都是主人没照顾好我，害我生病了！"_gbk, "不要跟我说话,我不舒服"_gbk, "医生呢? 医生在那里"_gbk, "!@#$%^&*"_gbk,
    "我好饿！我好饿！"_gbk, "我好几餐没吃了！"_gbk, "咕噜~~咕噜~~Q宝饿饿…."_gbk, "主人！我们什么时候可以吃饭？"_gbk,
    "吼~~给我食物，不然咬你！"_gbk, "主人大大，你今天还没喂我喔！"_gbk, "主人，我还不算胖，为什么不给我吃呢？"_gbk,
    "？？？"_gbk, "呀～呀～呀～"_gbk, "汪！汪！汪！"_gbk, "沙..沙..沙..."_gbk, "吼！！！"_gbk, "叽！吱！叽！"_gbk,
    "嘶～嘶～嘶～"_gbk,
}};

// Does not follow the skill numbers. Entries 0 to 2 are the fishing, hunting and cooking sets,
// which have no series. Behind them come blocks of sun, moon and star in the order farming,
// craftsman, tailoring, swordsmithing, smithing, weaving, mining, logging. The index is 3 + 3 *
// block + series, so the moon mining set is 3 + 3 * 6 + 1 = 22.
constinit const TextTable<0, 26> AdvancedToolNames{{
    "进阶渔夫工具组"_gbk, "进阶猎人工具组"_gbk, "进阶厨师工具组"_gbk, "进阶日系农夫工具组"_gbk,
    "进阶月系农夫工具组"_gbk, "进阶星系农夫工具组"_gbk, "进阶日系工匠工具组"_gbk,
    "进阶月系工匠工具组"_gbk, "进阶星系工匠工具组"_gbk, "进阶日系裁缝工具组"_gbk,
    "进阶月系裁缝工具组"_gbk, "进阶星系裁缝工具组"_gbk, "进阶日系铸剑工具组"_gbk,
    "进阶月系铸剑工具组"_gbk, "进阶星系铸剑工具组"_gbk, "进阶日系打铁工具组"_gbk,
    "进阶月系打铁工具组"_gbk, "进阶星系打铁工具组"_gbk, "进阶日系织布工具组"_gbk,
    "进阶月系织布工具组"_gbk, "进阶星系织布工具组"_gbk, "进阶日系采矿工具组"_gbk,
    "进阶月系采矿工具组"_gbk, "进阶星系采矿工具组"_gbk, "进阶日系伐木工具组"_gbk,
    "进阶月系伐木工具组"_gbk, "进阶星系伐木工具组"_gbk,
}};

constinit const TextTable<0, 5> GoldenToolNames{{
    "黄金钓竿"_gbk, "黄金十字镐"_gbk, "黄金斧头"_gbk, "黄金锄头"_gbk, "黄金锅子"_gbk,
    "黄金梭子"_gbk,
}};

// InlayMenu offers the last two of these kinds with numbers from 0, so menu entry 0 has the text
// of kind 3 and menu entry 1 that of kind 4.
constinit const TextTable<1, 4> InlayKindNames{{
    "属性镶嵌"_gbk, "天勤强化"_gbk, "武防镶嵌"_gbk, "石头强化"_gbk,
}};

constinit const TextTable<0, 2> AncientWeaponErrors{{
    "尚未装备上古武器"_gbk, "尚未设定武器属性"_gbk, "该属性等级已达上限"_gbk,
}};

constinit const TextTable<0, 3> InnerCoreLabels{{
    "内丹属性:"_gbk, "内丹等级:"_gbk, "内丹效果:"_gbk, "内丹值:"_gbk,
}};

// Entry 0 means no element. The order after it is metal, wood, earth, water, fire, so an element
// number must be read through this table, not through another customary order of the five.
constinit const TextTable<0, 5> ElementNames{{
    "无"_gbk, "金"_gbk, "木"_gbk, "土"_gbk, "水"_gbk, "火"_gbk,
}};

// These are fragments to be set around a level and a value, not whole messages, so they carry no
// spaces or numbers of their own.
constinit const TextTable<0, 3> InnerCoreEffectWords{{
    "级"_gbk, "增加攻击威力"_gbk, "%"_gbk, "增加攻"_gbk,
}};

constinit const TextTable<0, 5> InnerCoreMenu{{
    "修炼内丹等级"_gbk, "存蓄内丹值"_gbk, "聚集内劲效果"_gbk, "卸除内劲效果"_gbk,
    "使用定性珠强化"_gbk, "使用菩提珠强化"_gbk,
}};

// Two kinds of points have their own shortage text: entry 1 is for 学识点数 and entry 3 for 学点.
// InnerCorePrompts asks for the same two, at 0 and 1.
constinit const TextTable<0, 3> InnerCoreErrors{{
    "等级已达上限"_gbk, "学识点数不足"_gbk, "内丹值已满"_gbk, "学点不足"_gbk,
}};

constinit const TextTable<0, 1> InnerCorePrompts{{
    "请输入要修炼的学识点数"_gbk, "请输入要转换的学点数"_gbk,
}};

constinit const TextTable<0, 1> ConvertReplies{{
    "转换成功"_gbk, "转换失败"_gbk,
}};

constinit const TextTable<1, 2> InnerCoreGainReplies{{
    "获得一颗五行内丹"_gbk, "选择失败"_gbk,
}};

constinit const TextTable<0, 1> InlayMenu{{
    "武防镶嵌"_gbk, "石头强化"_gbk,
}};

// Each text ends in 加, so the amount has to be put behind it.
constinit const TextTable<1, 5> BonusKindNames{{
    "攻加"_gbk, "防加"_gbk, "闪避加"_gbk, "反击加"_gbk, "爆击加"_gbk,
}};

constinit const TextTable<0, 1> LevelEffectLabels{{
    "等级:"_gbk, "效果:"_gbk,
}};

constinit const TextTable<0, 2> BonusStateWords{{
    "已达上限"_gbk, "效果无"_gbk, "级:"_gbk,
}};

// Failure is 0 and success is 1 here; RefineReplies2 has them the other way round, so a result
// code for one table reads as its opposite in the other. Entries 2 and 3 tell that the item was
// destroyed or went up a level.
constinit const TextTable<0, 3> RefineReplies{{
    "强化失败"_gbk, "强化成功"_gbk, "物品损毁"_gbk, "物品升级"_gbk,
}};

constinit const TextTable<0, 1> RefineReplies2{{
    "强化成功"_gbk, "强化失败"_gbk,
}};

// The purple diamond takes three entries, one for each star, so its index is 4 + stars: two stars
// give 6.
constinit const TextTable<0, 7> GemGradeNames{{
    "黄金"_gbk, "白金"_gbk, "翡翠"_gbk, "蓝宝"_gbk, "红宝"_gbk, "紫钻一星"_gbk, "紫钻二星"_gbk,
    "紫钻三星"_gbk,
}};

constinit const TextTable<0, 6> ManualNames7{{
    "破甲霹雳式"_gbk, "玉锁金钟诀"_gbk, "掷象爆击篇"_gbk, "御风闪避经"_gbk, "凌云反击式"_gbk,
    "玄修天勤篇"_gbk, "傲天属性诀"_gbk,
}};

constinit const TextTable<0, 1> FateWeaponMenu{{
    "制作天勤武器"_gbk, "强化天勤武器"_gbk,
}};

}  // namespace xv
