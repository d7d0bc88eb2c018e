/*
 * Defines the wording of the games as tables filled while compiling. Because of constinit the
 * build fails if a table would need start-up code, so other start-up code can already read them.
 * The two template numbers are the first and last index: <0, 3> and <1, 4> both hold four entries,
 * and a caller must know the base. Position carries the meaning, so inserting or reordering
 * entries changes what callers get. In the mini-game list the skipped numbers shift the index:
 * game 9 is entry 8, game 11 entry 9, game 18 entry 15 and game 32 entry 29.
 */
#include "core/text_tables_games.h"

#include "core/gbk_text.h"
#include "core/text_tables_placeholders.h"

namespace xv {

using namespace xv::literals;
using text_placeholders::WithPlaceholderGrid;
using text_placeholders::WithPlaceholders;

// The games are numbered 1 to 32 without 10 and 17.
// The names after " 8. ", " 9. " and "22. " (a ride on a giant bird, an engraving game in a valley,
// a search for a token of the stories) are ours.
constinit const TextTable<0, 29> MiniGameNames{{
    " 1. 喝酒"_gbk,     " 2. 点穴"_gbk,       " 3. 闪身"_gbk,     " 4. 下楼梯"_gbk,   " 5. 抓麻雀"_gbk,
    " 6. 切纸"_gbk,     " 7. 抓毒物"_gbk,     " 8. 乘鸟飞"_gbk,   " 9. 绝情谷刺字"_gbk, "11. 气功打鱼"_gbk,
    "12. 采水果"_gbk,   "13. 捉蜜蜂"_gbk,     "14. 接人"_gbk,     "15. 游标逃跑"_gbk, "16. 医病人"_gbk,
    "18. 打穴"_gbk,     "19. 电流急急棒"_gbk, "20. 对战方块"_gbk, "21. 赌单双"_gbk,   "22. 找玄铁令"_gbk,
    "23. 找小泥偶"_gbk, "24. 拼图"_gbk,       "25. 抓麻雀2代"_gbk, "26. 切纸2代"_gbk, "27. 刺苍蝇"_gbk,
    "28. 比快刀"_gbk,   "29. 比内力"_gbk,     "30. 杀刺客"_gbk,   "31. 过河"_gbk,     "32. 找错误"_gbk,
}};

constinit const TextTable<0, 1> DrawOfferReplies{{
    "对方愿意和局 是否愿意继续下一局"_gbk, "对方拒绝和局"_gbk,
}};

// Entries 0 to 3 speak of the player, 4 to 7 of the opponent, with the reasons in the same order:
// illegal move, leaving, resigning, time out. The opponent's text is the player's index plus 4, so
// time out is 3 or 7.
constinit const TextTable<0, 7> BoardGameEndTexts{{
    "你不合法移动将被认定输了这盘棋"_gbk, "你不愿意继续 即将离开游戏"_gbk,
    "你已认输 被认定输了这盘棋"_gbk, "你时间到未完成出手数 被认定输了这盘棋"_gbk,
    "对方不合法移动将被认定输了这盘棋"_gbk, "对方不愿意继续 即将离开游戏"_gbk,
    "对方已认输 这盘棋你赢了喔!"_gbk, "对方时间到未完成出手数 这盘棋你赢了喔!"_gbk,
}};

// Entry 3 serves both the fourth and the ordinary prize.
constinit const TextTable<0, 3> LotteryPrizeNames{{
    "头奖"_gbk, "二奖"_gbk, "三奖"_gbk, "四奖,普奖"_gbk,
}};

constinit const TextTable<1, 4> LuckyDrawResults{{
    "", "铭谢惠顾.."_gbk, "安慰奖.."_gbk, "头奖.."_gbk,
}};

// The limits are text, so code that counts with one must convert it first. From entry 1 to entry 3
// they fall by 360 each.
constinit const TextTable<0, 3> VerseTimeLimits{{
    "0"_gbk, "1260"_gbk, "900"_gbk, "540"_gbk,
}};

// Each item is row, column, text, with both positions counted from 1. Only columns 1 to 5 of row 1
// are written out; the other cells are left to the helper.
constinit const TextTable2D<1, 20, 1, 8> SwordVerseCharacters =
    WithPlaceholderGrid<1, 20, 1, 8, text_placeholders::kSwordVerseCharacters>({
        {1, 1, "夫"_gbk}, {1, 2, "为"_gbk}, {1, 3, "剑"_gbk}, {1, 4, "者"_gbk}, {1, 5, "示"_gbk},
    });

constinit const TextTable<0, 2> AllianceNames =
    WithPlaceholders<0, 2, text_placeholders::kAllianceNames>({});

constinit const TextTable<0, 3> TeamMenu{{
    "成立队伍"_gbk, "加入队伍"_gbk, "脱离队伍"_gbk, "队员查询"_gbk,
}};

// Names count from 1 but the effects below count from 0: the third name is entry 3, the third
// effect entry 2. The inner spaces pad two-character names to the width of three.
constinit const TextTable<1, 6> GuardianGodNames{{
    "二郎神"_gbk, "水  神"_gbk, "哪  咤"_gbk, "雷震子"_gbk, "花  神"_gbk, "土地公"_gbk,
}};

constinit const TextTable<0, 5> GuardianGodEffects{{
    "增加物理攻击力"_gbk, "增加物理防御力"_gbk, "增加反击率"_gbk, "增加爆击率"_gbk,
    "提高合成率"_gbk, "合成物品变２倍"_gbk,
}};

// The value is part of the text, and the padding keeps the values in one column. Entries 0 to 9
// are worth 1, 10 to 17 worth 2, 18 to 21 worth 4, 22 and 23 worth 8, and 24 to 36 worth 13. The
// last two break that order: 37 is a drawn game without a value and 38 is worth 1 again.
constinit const TextTable<0, 38> MahjongHandNames{{
    "庄  家    1台"_gbk, "自  摸    1台"_gbk, "风  牌    1台"_gbk, "花  牌    1台"_gbk,
    "三元牌    1台"_gbk, "海底捞月  1台"_gbk, "杠上开花  1台"_gbk, "断么九    1台"_gbk,
    "一杯口    1台"_gbk, "三色同顺  1台"_gbk, "平  胡    2台"_gbk, "一条龙    2台"_gbk,
    "三暗刻    2台"_gbk, "七对子    2台"_gbk, "混全带么  2台"_gbk, "双杯口    2台"_gbk,
    "全求      2台"_gbk, "三色同刻  2台"_gbk, "碰碰胡    4台"_gbk, "小三元    4台"_gbk,
    "混一色    4台"_gbk, "纯全带么  4台"_gbk, "混老头    8台"_gbk, "清一色    8台"_gbk,
    "大三元   13台"_gbk, "小四喜   13台"_gbk, "大花胡   13台"_gbk, "四暗刻   13台"_gbk,
    "字一色   13台"_gbk, "国士无双 13台"_gbk, "绿一色   13台"_gbk, "九莲宝灯 13台"_gbk,
    "清老头   13台"_gbk, "大车轮   13台"_gbk, "地  胡   13台"_gbk, "天  胡   13台"_gbk,
    "大四喜   13台"_gbk, "流  局       "_gbk, "门  清    1台"_gbk,
}};

constinit const TextTable<1, 2> MazeItemNamesA{{
    "无敌落跑鞋"_gbk, "避晕药"_gbk,
}};

// The running shoes are entry 2 here but entry 1 in MazeItemNamesA, so an index for one table must
// not be used with the other.
constinit const TextTable<1, 2> MazeItemNamesB{{
    "迷宫记录仪"_gbk, "无敌落跑鞋"_gbk,
}};

constinit const TextTable<0, 5> AcupointNames{{
    "委中"_gbk, "列缺"_gbk, "合谷"_gbk, "箕门"_gbk, "冲门"_gbk, "血海"_gbk,
}};

// Entries 0 to 13 come from the helper, 14 to 21 are the single characters that win a prize alone.
constinit const TextTable<0, 21> LottoCharacters =
    WithPlaceholders<0, 21, text_placeholders::kLottoCharacters>({
        {14, "刀"_gbk}, {15, "剑"_gbk}, {16, "爪"_gbk}, {17, "枪"_gbk}, {18, "鞭"_gbk},
        {19, "杖"_gbk}, {20, "隐"_gbk}, {21, "千"_gbk},
    });

// Runs parallel to LottoRuleTexts: entry k is the prize for meeting rule k. For 11 to 18 the
// character needed is entry k + 3 of LottoCharacters, so prize 11 needs character 14 and prize 18
// needs character 21.
constinit const TextTable<0, 18> LottoPrizeNames{{
    "《易筋洗髓丹》"_gbk, "《脱胎换骨丹》"_gbk, "《负重袋》"_gbk, "《黄金工具组》"_gbk,
    "《头极明符x5》"_gbk, "《腊八粥x3》"_gbk, "《生生造化丹x3》"_gbk, "《典藏百宝卷》"_gbk,
    "《大狂暴丹x3》"_gbk, "《vezx5》"_gbk, "《zovx5》"_gbk, "《游龙刀》"_gbk, "《游龙剑》"_gbk,
    "《游龙爪》"_gbk, "《游龙枪》"_gbk, "《游龙鞭》"_gbk, "《游龙杖》"_gbk, "《隐身丹》"_gbk,
    "《千里定位仪》"_gbk,
}};

// Rules 2 to 9 are left to the helper. A rule moved here must move in LottoPrizeNames too.
constinit const TextTable<0, 18> LottoRuleTexts =
    WithPlaceholders<0, 18, text_placeholders::kLottoRuleTexts>({
        {0, "收集乐透字14种各一个加不限顺序、种类(可重复)六个字"_gbk}, {1, "收集乐透字14种各一个"_gbk},
        {10, "收集不限顺序、种类(可重复)四个字"_gbk}, {11, "收集一个「刀」字"_gbk},
        {12, "收集一个「剑」字"_gbk}, {13, "收集一个「爪」字"_gbk}, {14, "收集一个「枪」字"_gbk},
        {15, "收集一个「鞭」字"_gbk}, {16, "收集一个「杖」字"_gbk}, {17, "收集一个「隐」字"_gbk},
        {18, "收集一个「千」字"_gbk},
    });

constinit const TextTable<0, 5> LottoExchangeMenu{{
    "仅兑换自选号码"_gbk, "仅兑换电脑选号"_gbk, "仅兑换连碰包牌"_gbk, "仅兑换聪明包牌"_gbk,
    "仅兑换组合包牌"_gbk, "全部兑换"_gbk,
}};

// Each amount is 1000 times the one at the same index in MahjongStakesPoints, and the base is five
// times the value per point.
constinit const TextTable<0, 3> MahjongStakesCoins{{
    "底   5000 - 台  1000"_gbk, "底  10000 - 台  2000"_gbk, "底  50000 - 台 10000"_gbk,
    "底 100000 - 台 20000"_gbk,
}};

constinit const TextTable<0, 6> ChessMahjongHands{{
    "将帅同国 2台"_gbk, "清 一 色 1台"_gbk, "五卒连锁 5台"_gbk, "五兵连锁 5台"_gbk,
    "海底捞月 1台"_gbk, "天    胡 2台"_gbk, "自    摸 1台"_gbk,
}};

constinit const TextTable<1, 8> TableTaunts{{
    "好冷"_gbk, "动作好慢"_gbk, "神啊！救救我"_gbk, "哈哈  舍我其谁"_gbk, "牌是你养的喔"_gbk,
    "拿去买药"_gbk, "山水有相逢啦"_gbk, "骗吃骗吃"_gbk,
}};

constinit const TextTable<0, 3> MahjongStakesPoints{{
    "底   5 - 台  1"_gbk, "底  10 - 台  2"_gbk, "底  50 - 台 10"_gbk, "底 100 - 台 20"_gbk,
}};

constinit const TextTable<0, 3> CardStakesCoins{{
    "一张牌 2000"_gbk, "一张牌 4000"_gbk, "一张牌 6000"_gbk, "一张牌 8000"_gbk,
}};

constinit const TextTable<0, 3> CardStakesPoints{{
    "一张牌 2"_gbk, "一张牌 4"_gbk, "一张牌 6"_gbk, "一张牌 8"_gbk,
}};

// The two words enclose a number, as in 剩余5张.
constinit const TextTable<0, 1> CardsLeftWords{{
    "剩余"_gbk, "张"_gbk,
}};

// Entry 0 means no particular hand; from 1 on the hands grow stronger.
constinit const TextTable<0, 6> PokerHandNames{{
    "随意"_gbk, "单张"_gbk, "一对"_gbk, "顺子"_gbk, "葫芦"_gbk, "四条"_gbk, "同花顺"_gbk,
}};

constinit const TextTable<0, 4> PokerSuitNames{{
    "无"_gbk, "梅花"_gbk, "方块"_gbk, "红心"_gbk, "黑桃"_gbk,
}};

constinit const TextTable<0, 6> SharkStatLabels{{
    "力量:"_gbk, "速度:"_gbk, "体力:"_gbk, "爆发力:"_gbk, "训练度:"_gbk, "饱食度:"_gbk,
    "点数:"_gbk,
}};

constinit const TextTable<0, 1> GameResultNames{{
    "游戏胜利"_gbk, "游戏失败"_gbk,
}};

constinit const TextTable<0, 1> ScoreWords{{
    "得到"_gbk, "分"_gbk,
}};

constinit const TextTable<0, 3> RoomColumnLabels{{
    "场次"_gbk, "桌长"_gbk, "赌注大小"_gbk, "目前人数/人数上限"_gbk,
}};

// Entry 0 is the prompt, so the coins at 1 and 2 keep the indices they have in CoinNames.
constinit const TextTable<0, 2> CoinChoiceItems{{
    "选择筹码类型"_gbk, "岱川币"_gbk, "娱乐币"_gbk,
}};

constinit const TextTable<0, 2> SharkPillMenu{{
    "调整属性"_gbk, "鲨鱼乾坤丹"_gbk, "属性重整丹"_gbk,
}};

// Entries 3 and 4 belong to one pill, 5 and 6 to the other: first the text for a pill already
// taken, then the one for a clash with the other pill.
constinit const TextTable<1, 6> SharkFeedRefusals{{
    "目前鲨鱼还不饿"_gbk, "已经有强化丹的药效"_gbk, "已有服用大补丸"_gbk,
    "不可与敏捷丹同时使用"_gbk, "已有服用敏捷丹"_gbk, "不可与大补丸同时使用"_gbk,
}};

constinit const TextTable<0, 1> RaceStatusLabels{{
    "目前名次："_gbk, "距离终点："_gbk,
}};

// Entry 0 goes between two names, victim first, and entry 1 follows the biter's name.
constinit const TextTable<0, 1> BiteTexts{{
    " 遭 "_gbk, "咬伤速度减慢"_gbk,
}};

// Entry 4 fills a place that nobody holds.
constinit const TextTable<0, 4> ScoreBoardLabels{{
    "第1名:"_gbk, "第2名:"_gbk, "第3名:"_gbk, "自 己:"_gbk, "从缺"_gbk,
}};

// In the traditional order, rat 1 to pig 12. EarthlyBranches has the same order but starts at 0,
// one lower.
constinit const TextTable<1, 12> ZodiacBlessings{{
    "『鼠』来珍宝"_gbk, "『牛』转乾坤"_gbk, "『虎』虎生风"_gbk, "玉『兔』呈祥"_gbk,
    "祥『龙』献瑞"_gbk, "灵『蛇』引财"_gbk, "『马』到成功"_gbk, "『羊』羊得意"_gbk,
    "封『猴』晋爵"_gbk, "金『鸡』报喜"_gbk, "『狗』来富贵"_gbk, "『猪』事大吉"_gbk,
}};

// Entry 0 opens the bracket that entry 1 closes, so they are used as a pair.
constinit const TextTable<0, 1> ZodiacGuessWords{{
    "元宵生肖猜猜乐:【"_gbk, "】！"_gbk,
}};

// Entries 6 to 12 follow the order of AttributeLabels 1 to 7, and 19 to 23 that of ResistanceNames
// 1 to 5.
constinit const TextTable<1, 23> CardAttributeNames{{
    "最大精"_gbk, "最大气"_gbk, "最大神"_gbk, "最大内"_gbk, "最大负重"_gbk, "臂力"_gbk, "胆识"_gbk,
    "悟性"_gbk, "福缘"_gbk, "定力"_gbk, "机敏"_gbk, "根骨"_gbk, "名声"_gbk, "江湖历练"_gbk,
    "物理攻击"_gbk, "物理防御"_gbk, "爆击"_gbk, "闪避"_gbk, "抗流血"_gbk, "抗混乱"_gbk,
    "抗麻痹"_gbk, "抗内伤"_gbk, "抗一般毒"_gbk,
}};

constinit const TextTable<0, 11> CardPictureNames{{
    "Card_BG"_gbk, "Card_Br1"_gbk, "Card_F1"_gbk, "Card_F2"_gbk, "Card_F3"_gbk, "Card_br3"_gbk,
    "Box001"_gbk, "Card_R1"_gbk, "Card_R2"_gbk, "Card_ic1"_gbk, "Card_Tk"_gbk, "Card_R3"_gbk,
}};

constinit const TextTable<0, 6> ExchangeClassNames{{
    "丹药"_gbk, "道具"_gbk, "原料"_gbk, "秘笈"_gbk, "活动"_gbk, "其他"_gbk, "装备"_gbk,
}};

// Entries 0 to 3 are printf patterns that take one int; entry 4 takes no argument.
constinit const TextTable<0, 4> ExchangeConditionFormats{{
    "上线时数%d"_gbk, "实战经验%d"_gbk, "名声%d"_gbk, "江湖历练%d"_gbk, "完成某特定任务"_gbk,
}};

constinit const TextTable<0, 2> ExchangeReplies{{
    "兑换成功"_gbk, "条件不符，无法兑换"_gbk, "空间或负重不足，无法兑换"_gbk,
}};

}  // namespace xv
