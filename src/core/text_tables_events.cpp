/*
 * Holds the fixed wording of events, menus, rankings and confessions, and builds the top-up page
 * addresses at run time. The text tables are constinit, so they are ready before any dynamic
 * initialisation. A table's two bounds are its first and last index, both usable; related tables
 * are tied by position alone. The addresses take another path: BuildTopUpPageAddresses reads the
 * host settings, checks them, joins them to fixed paths and stores the result behind one shared
 * pointer. TopUpPageAddresses works only between that build and ReleaseTopUpPageAddresses, and
 * throws otherwise.
 */
#include "core/text_tables_events.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_placeholders.h"

namespace xv {

using namespace xv::literals;
using text_placeholders::WithPlaceholders;

// Entry i stands for (i + 1) * 10 levels: index 0 reads 10 levels and index 9 reads 100.
constinit const TextTable<0, 9> LevelStepNames{{
    "10个等级"_gbk, "20个等级"_gbk, "30个等级"_gbk, "40个等级"_gbk, "50个等级"_gbk, "60个等级"_gbk,
    "70个等级"_gbk, "80个等级"_gbk, "90个等级"_gbk, "100个等级"_gbk,
}};

constinit const TextTable<0, 3> GunColumnLabels{{
    "枪枝名称"_gbk, "装弹数量"_gbk, "目前弹量"_gbk, "剩余空间"_gbk,
}};

// The order differs from GunColumnLabels, because the attack range is inserted at 1 and the
// remaining ammunition at 2. The current ammunition is therefore entry 3 here but entry 2 there,
// so one index cannot serve both tables.
constinit const TextTable<0, 4> GunFieldLabels{{
    "枪枝名称: "_gbk, "攻击范围: "_gbk, "剩余弹量: "_gbk, "目前弹量: "_gbk, "剩余空间: "_gbk,
}};

// Entries 0 and 1 announce the start for bread and water, 2 and 3 the end, so the end notice of a
// food is its start notice plus 2.
constinit const TextTable<0, 3> FoodTimerNotices{{
    "吃了法国面包 饱食度将维持一天"_gbk, "喝了矿泉水 饮水度度将维持一天"_gbk,
    "法国面包饱食度时效已过"_gbk, "矿泉水饮水度时效已过"_gbk,
}};

constinit const TextTable<0, 3> ItemUseMenu{{
    "1. 雄黄"_gbk, "2. 中华彩晶"_gbk, "3. 暴风石"_gbk, "4. 召回"_gbk,
}};

// The index of an event is also its row in RoadEventChoices and RoadEventOutcomes. Event 7, the
// rider on the white horse, has its four answers and its four results in row 7 of those tables.
constinit const TextTable<0, 10> RoadEventTexts{{
    "有位大胡子路人以不友善的眼神瞟你。"_gbk, "似乎有东西凌空朝你射来。"_gbk,
    "走路突然踢到一个空酒瓶。"_gbk, "路边有个怪异小土堆。"_gbk, "路旁有根破损的铁杖。"_gbk,
    "有只被泥沙覆盖的破鞋。"_gbk, "有影子掠过。"_gbk, "有人骑著一匹雪白的骏马跑过。"_gbk,
    "水边有个大木箱浮浮沉沉。"_gbk, "远方的石头上有个闪闪发亮的东西。"_gbk,
    "芦苇丛里有一根芦苇怎么看就是不对劲。"_gbk,
}};

// The texts form one flat list, four to a row, and the line breaks in the source do not mark the
// rows: entry (r, c) is text 4 * r + c, so (8, 2) is text 34. Leaving one out would shift all
// later rows. The columns do not pair with those of RoadEventOutcomes by wording: in row 1 only
// choice 0 ducks, yet outcomes 0 and 1 both tell of dodging.
constinit const TextTable2D<0, 10, 0, 3> RoadEventChoices{{
    "走过去质问他要做什么。"_gbk, "以更凶狠的眼神瞟回去。"_gbk, "给他一个友善的微笑。"_gbk, "莫名其妙的人真多，懒得理他。"_gbk,
    "小心为妙，低头让东西飞过去就好了。"_gbk, "试我身手吗？我接！"_gbk, "什么小玩意儿？隔著衣袖把东西抄到手中。"_gbk,
    "快用武器把东西敲到地上。"_gbk,
    "味道好浓，捡起来闻。"_gbk, "瓶子看起来挺漂亮的，捡回家当摆饰。"_gbk, "太无聊，把瓶子敲碎。"_gbk,
    "谁乱丢垃圾，真没水准，把它踢远一点。"_gbk,
    "搞不好有什么宝藏，挖开来看看。"_gbk, "是小孩玩家家酒堆的吧，看我用脚踢散土堆。"_gbk, "脚好酸，正好能铺野草当椅子坐下来休息。"_gbk,
    "大概有人埋了死物在这，双手合十拜一下赶快离开。"_gbk,
    "没生锈，应该还可以拿去卖商人赚点小钱。"_gbk, "这也算危险物品，等等通知清洁队来收。"_gbk,
    "我才不要乱捡怪东西，不过不捡又挺可惜的。"_gbk, "整理一下应该还可以用，没有武器时可以应急。"_gbk,
    "我是好奇宝宝，拎起来看看好了。"_gbk, "这里不会是弃尸现场吧，真恐怖，马上离开。"_gbk, "谁的鞋子乱丢，真脏，我才不伸手捡。"_gbk,
    "人要有爱物惜物的美德，能穿的鞋就是好鞋，捡起来穿。"_gbk,
    "看他轻功挺厉害，扰得我一时技痒，我追！"_gbk, "该不会是我眼花看到鬼吧…"_gbk, "拿暗器丢他！"_gbk,
    "今天脚好酸，懒得使轻功，不理他。"_gbk,
    "好漂亮的马欧，快跟上去问问主人哪里买的！"_gbk, "难得一见的好马，找机会把他偷过来。"_gbk, "不就是一匹马吗，没意思。"_gbk,
    "哼，我家的汗血宝马比它美多了，才不稀罕呢！"_gbk,
    "不知道装了什么好东西，捞起来看看。"_gbk, "蹲在旁边观察箱子会漂到哪里去好了。"_gbk, "不知道装了什么怪东西，还是别捡的好。"_gbk,
    "拿石头丢箱子，看里面有没有水怪。"_gbk,
    "搞不好是什么宝石原矿，快去瞧瞧！"_gbk, "可能只是玻璃碎片吧，继续赶路比较重要。"_gbk, "最近用眼过度近视都加深了，不去看了。"_gbk,
    "如果是什么珠宝钻石的，我不就发了，哈哈，快过去看看。"_gbk,
    "要有追根究底的科学精神，拔起来研究！"_gbk, "是风水位置的问题吗？偏偏这一根这么碍眼…"_gbk,
    "拉拉看是不是新品种芦苇，形状比较奇怪。"_gbk, "该不会上面有毛毛虫吧，恶，才不要看。"_gbk,
}};

// Outcomes (8, 2) and (9, 3) name a sect's hall and a named weapon: their wording is ours.
constinit const TextTable2D<0, 10, 0, 3> RoadEventOutcomes{{
    "路人不语，递来一面令牌。"_gbk, "跟路人一言不合打起架来。"_gbk, "两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)"_gbk,
    "路人突然莫名一笑，抛了个媚眼。(是如花吗.....)"_gbk,
    "接招闪躲失败，被有毒暗器所伤，中毒。"_gbk, "接招闪躲成功，东西飞走消失了。(什么事都没发生)"_gbk, "飞来物是一根鸡骨头。"_gbk,
    "飞来物是一块钱。"_gbk,
    "被酒瓶缺口刺伤。"_gbk, "被浓浓酒气冲昏头。"_gbk, "只是一个普通瓶子。(什么事都没发生)"_gbk, "得到一个香气四溢的空酒瓶。"_gbk,
    "被土里的毒物咬伤。"_gbk, "被土里的尖锐物刺伤。"_gbk, "土堆里埋著一个装在布袋里的小蒲团。"_gbk,
    "摸到一颗灵石，精气神内全恢复。"_gbk,
    "得到一根有裂痕的铁杖。"_gbk, "别乱捡东西比较好。(什么事都没发生)"_gbk, "被铁杖破损的地方割伤手。"_gbk, "得到一根普通铁杖。"_gbk,
    "只是一只普通破鞋。(什么事都没发生)"_gbk, "被从鞋子里钻出的蛇咬伤。"_gbk, "土里埋著一双染血的童鞋。"_gbk,
    "把鞋子踢开，捡到一块钱。"_gbk,
    "白衣女鬼啊！被吓昏了。"_gbk, "原来是一只可爱小花猫，喵~~(什么事都没发生)"_gbk, "人影丢下一只钥匙，消失了。"_gbk,
    "那影子消失了。(什么事都没发生)"_gbk,
    "主人很骄傲拍拍马屁股，一溜烟跑远了。(真臭屁.....)"_gbk, "被马儿扬起的泥沙喷满脸。"_gbk, "被马儿扬起的风沙里飘著一张纸。"_gbk,
    "白马主人随手丢下一把剑。"_gbk,
    "箱中传来怪声，原来是一只鱼。"_gbk, "箱子破洞，沉下去了。(什么事都没发生)"_gbk, "一只刻著某派藏经阁字样的大木箱漂上岸来。"_gbk,
    "被箱中的沼气冲昏头。"_gbk,
    "捡到一颗宝石。"_gbk, "捡到一枚暗器。"_gbk, "视而不见，离开。(什么事都没发生)"_gbk, "石上插著一枚刻有名号的飞镖。"_gbk,
    "这根芦苇有被人咬过的痕迹。"_gbk, "只是被虫子啃坏了。(什么事都没发生)"_gbk, "原来是有人丢了稻米杆子在这。"_gbk,
    "只是被路人踩倒了。(什么事都没发生)"_gbk,
}};

// The braces pass no pairs of index and text, so the wording is not set here but comes through the
// helper from kStoryLines. The bounds stand both in the declared type and in the helper's
// arguments, and the two must change together.
constinit const TextTable<0, 4> StoryScene1 =
    WithPlaceholders<0, 4, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 6> StoryScene2 =
    WithPlaceholders<0, 6, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 9> StoryScene3 =
    WithPlaceholders<0, 9, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 8> StoryScene4 =
    WithPlaceholders<0, 8, text_placeholders::kStoryLines>({});

// The three series pill tables share one index: 0 sun, 1 moon, 2 star, 3 ice. A pill added to one
// needs its entry at the same place in the other two.
constinit const TextTable<0, 3> SeriesPillActiveTexts{{
    "烈日丹药效中..."_gbk, "月痕丹药效中..."_gbk, "星梦丹药效中..."_gbk, "寒冰丹药效中..."_gbk,
}};

// The bonus of 200 is part of the wording, not filled in from a value, so a change of the real
// bonus needs an edit here as well.
constinit const TextTable<0, 3> SeriesPillStartTexts{{
    "烈日丹药效开始 日防加200"_gbk, "月痕丹药效开始 月防加200"_gbk, "星梦丹药效开始 星防加200"_gbk,
    "寒冰丹药效开始 冰防加200"_gbk,
}};

constinit const TextTable<0, 3> SeriesPillEndTexts{{
    "烈日丹药效结束"_gbk, "月痕丹药效结束"_gbk, "星梦丹药效结束"_gbk, "寒冰丹药效结束"_gbk,
}};

constinit const TextTable<0, 1> PrizeColumnLabels{{
    "奖品"_gbk, "所需点数"_gbk,
}};

// PillStartTexts and PillEndTexts use the same index as this table, 0 to 16. Entry 13, for
// example, is the same weapon scroll in all three; the scrolls at 13 and 14 speak of use instead
// of a medicine's effect.
constinit const TextTable<0, 16> PillActiveTexts{{
    "自修加倍丹药效中..."_gbk, "海洋之心药效中..."_gbk, "圣洁之心药效中..."_gbk,
    "热血之心药效中..."_gbk, "涌泉之心药效中..."_gbk, "正露丸药效中..."_gbk,
    "战斗狼烟药效中..."_gbk, "朝阳无极丹药效中..."_gbk, "烈阳乾坤丹药效中..."_gbk,
    "炽阳扭转丹药效中..."_gbk, "幸运之星药效中..."_gbk, "无敌幸运之星药效中..."_gbk,
    "自修加倍丹(大)药效中..."_gbk, "无极武卷使用中..."_gbk, "无极铠卷使用中..."_gbk,
    "爆击丹药效中..."_gbk, "闪避丹药效中..."_gbk,
}};

constinit const TextTable<0, 16> PillStartTexts{{
    "自修加倍丹药效开始"_gbk, "海洋之心药效开始"_gbk, "圣洁之心药效开始"_gbk,
    "热血之心药效开始"_gbk, "涌泉之心药效开始"_gbk, "正露丸药效开始"_gbk, "战斗狼烟药效开始"_gbk,
    "朝阳无极丹药效开始"_gbk, "烈阳乾坤丹药效开始"_gbk, "炽阳扭转丹药效开始"_gbk,
    "幸运之星药效开始"_gbk, "无敌幸运之星药效开始"_gbk, "自修加倍丹(大)药效开始"_gbk,
    "无极武卷开始使用"_gbk, "无极铠卷开始使用"_gbk, "", "",
}};

constinit const TextTable<0, 16> PillEndTexts{{
    "自修加倍丹药效结束"_gbk, "海洋之心药效结束"_gbk, "圣洁之心药效结束"_gbk,
    "热血之心药效结束"_gbk, "涌泉之心药效结束"_gbk, "正露丸药效结束"_gbk, "战斗狼烟药效结束"_gbk,
    "朝阳无极丹药效结束"_gbk, "烈阳乾坤丹药效结束"_gbk, "炽阳扭转丹药效结束"_gbk,
    "幸运之星药效结束"_gbk, "无敌幸运之星药效结束"_gbk, "自修加倍丹(大)药效结束"_gbk,
    "无极武卷结束使用"_gbk, "无极铠卷结束使用"_gbk, "", "",
}};

constinit const TextTable<0, 1> TeamQueryMenu{{
    "查询自己团队的比赛成员"_gbk, "查询其他团队的比赛成员"_gbk,
}};

constinit const TextTable<0, 1> WatchMenu{{
    "1.跳到玩家身边"_gbk, "2.观战"_gbk,
}};

constinit const TextTable<0, 1> CareerMenu{{
    "1. 侠客、技能师(江湖之路)"_gbk, "2. 江湖术士、商人(经商致富)"_gbk,
}};

constinit const TextTable<0, 1> QuizPointsMenu{{
    "1.「 查询答对题数与积分 」"_gbk, "2.「 积分兑换奖品 」"_gbk,
}};

// The number in the text is one more than the index, since the table starts at 0: index 2 shows as
// choice 3. Menus that start at 1, such as TaskContinueMenu, have both equal.
constinit const TextTable<0, 4> SmithMenu{{
    "1. 制作武器装备"_gbk, "2. 升级装备"_gbk, "3. 圣兽升级"_gbk, "4. 圣兽养成"_gbk,
    "5. 属性提升"_gbk,
}};

constinit const TextTable<0, 1> ClanBattleMenu{{
    "1.『 开启』名门之战"_gbk, "2.『 加入』已开启战役"_gbk,
}};

constinit const TextTable<0, 2> CampNames{{
    "《阵营一》"_gbk, "《阵营二》"_gbk, "《阵营三》"_gbk,
}};

// HeroBoardPrizeMenu lists the same three ranks in the same order, also from 1. LeaderTitles has
// that order too but starts at 0, so rank 1 here is entry 0 there.
constinit const TextTable<1, 3> HeroBoardQueryMenu{{
    "查询英雄榜《盟主》"_gbk, "查询英雄榜《霸主》"_gbk, "查询英雄榜《少主》"_gbk,
}};

constinit const TextTable<1, 3> HeroBoardPrizeMenu{{
    "兑换《武林盟主》奖项"_gbk, "兑换《武林霸主》奖项"_gbk, "兑换《武林少主》奖项"_gbk,
}};

// Names repeat: 3 and 7 are both the white tiger, 4 and 8 the qilin, 5 and 6 the azure dragon. A
// beast must therefore be told apart by its index, as a search by name cannot decide between two
// of them.
constinit const TextTable<1, 8> HolyBeastNames{{
    "玄武圣兽"_gbk, "朱雀圣兽"_gbk, "白虎圣兽"_gbk, "麒麟圣兽"_gbk, "青龙圣兽"_gbk, "青龙圣兽"_gbk,
    "白虎圣兽"_gbk, "麒麟圣兽"_gbk,
}};

constinit const TextTable<1, 2> TaskContinueMenu{{
    "1. 继续任务"_gbk, "2. 结束任务"_gbk,
}};

// One sentence is cut to fit four lines, and the cut falls inside a word: entry 1 ends with its
// first character and entry 2 begins with its second. The lines make sense only when shown
// together and in this order.
constinit const TextTable<0, 3> TaskContinueLines{{
    "请于时间内决定是否 继续"_gbk, "接受『任务』,若选择『结"_gbk, "束任务』或时间终止,视同"_gbk,
    "任务失败！"_gbk,
}};

constinit const TextTable<1, 3> TreasureBoxNames{{
    "日 光 宝 盒"_gbk, "月 光 宝 盒"_gbk, "星 光 宝 盒"_gbk,
}};

// The tiers rise with the index: 100 thousand, 5 million, 10 million, 50 million, 100 million and
// 150 million.
constinit const TextTable<1, 6> FightExperienceTiers{{
    "适合实战10万玩家"_gbk, "适合实战500万玩家"_gbk, "适合实战1千万玩家"_gbk,
    "适合实战5千万玩家"_gbk, "适合实战1亿玩家"_gbk, "适合实战1亿5千万玩家"_gbk,
}};

constinit const TextTable<0, 2> MapSizeNames{{
    "地图:大"_gbk, "地图:中"_gbk, "地图:小"_gbk,
}};

// Entries 1 and 2 carry the same title, so the title alone does not tell which of the two boards
// is shown.
constinit const TextTable<0, 2> RankBoardTitles{{
    "【武林风云榜】"_gbk, "【个人战绩】"_gbk, "【个人战绩】"_gbk,
}};

constinit const TextTable<1, 5> RankQueryMenu{{
    "查询《武林风云榜》"_gbk, "查询《个人战绩》"_gbk, "查询《比武大会》下一场对手"_gbk,
    "查询《比武大会》前八强"_gbk, "查询《比武大会》历届排行"_gbk,
}};

constinit const TextTable<1, 4> MonsterKindNames{{
    "盗贼"_gbk, "妖物"_gbk, "黄金猪"_gbk, "鬼怪"_gbk,
}};

// The meaning of a choice depends on which of the three siege menus was shown. Choice 2 is the ram
// here and in SiegeEntryMenuRam but the crossbow in SiegeEntryMenuCrossbow, and choice 3 exists
// only here. Code that handles the answer has to know the menu.
constinit const TextTable<1, 3> SiegeEntryMenu3{{
    "A.直接进入总坛"_gbk, "B.使用攻城车"_gbk, "C.使用强弩车"_gbk,
}};

constinit const TextTable<1, 2> SiegeEntryMenuRam{{
    "A.直接进入总坛"_gbk, "B.使用攻城车"_gbk,
}};

constinit const TextTable<1, 2> SiegeEntryMenuCrossbow{{
    "A.直接进入总坛"_gbk, "B.使用强弩车"_gbk,
}};

constinit const TextTable<0, 4> CardTradeColumns{{
    "卖家名称"_gbk, "点数"_gbk, "天数"_gbk, "所需价格"_gbk, "+物品"_gbk,
}};

constinit const TextTable<0, 3> CardTradeMenu{{
    "贩卖储值卡"_gbk, "取消贩卖"_gbk, "购买储值卡"_gbk, "点数兑换宝物"_gbk,
}};

// Entry 1 reports success and 2 to 5 are different failures. CardCancelReplies and CardBuyReplies
// also put success at 1, with a single failure at 2.
constinit const TextTable<1, 5> CardSaleReplies{{
    "储值卡贩卖成功"_gbk, "帐号或密码错误"_gbk, "卡号已用过"_gbk, "储值卡贩卖失败"_gbk,
    "卖卡数量超过1张"_gbk,
}};

constinit const TextTable<1, 2> CardCancelReplies{{
    "取消贩卖储值卡成功"_gbk, "取消贩卖储值卡失败"_gbk,
}};

constinit const TextTable<1, 2> CardBuyReplies{{
    "购买储值卡成功"_gbk, "购买储值卡失败"_gbk,
}};

constinit const TextTable<0, 1> CardFieldLabels{{
    "储值卡卡号"_gbk, "储值卡密码"_gbk,
}};

constinit const TextTable<1, 2> ExchangeConfirmMenu{{
    "1. 确定兑换？"_gbk, "2. 取消"_gbk,
}};

constinit const TextTable<0, 2> PointItemColumns{{
    "物品名称"_gbk, "所需点数"_gbk, "身上数量"_gbk,
}};

// Row = card design, column = line; an empty entry is a blank line of the card.
constinit const TextTable2D<1, 6, 1, 7> GreetingCardLines{{
    "很高兴能与您在岱川中结下缘分"_gbk, "愿您在新的一年中"_gbk, "", "学业进步 身体健康"_gbk, "", "", "",
    "新的一年又将到来"_gbk, "是否许下了对自己未来的期许"_gbk, "要好好期勉自己要努力过日子"_gbk, "精彩过生活喔！"_gbk, "",
    "愿您永远平安快乐"_gbk, "",
    "又是一年的最后"_gbk, "这也意谓著新的一年又要到来了"_gbk, "很高兴能在岱川中"_gbk, "与您共同迎接崭新的一年"_gbk, "",
    "祝福您心想事成 事事顺利！"_gbk, "",
    "虽然常常与您在岱川中相见"_gbk, "但还是想要对您说"_gbk, "玩游戏之外"_gbk, "也要多关心一下身边的家人和朋友喔!"_gbk, "",
    "愿您在未来的每一天"_gbk, "事事都如意 样样都顺心"_gbk,
    "时光飞逝 岁月如梭"_gbk, "新的一年又将到来了"_gbk, "别忘了打个电话或发个mail"_gbk, "给你关心的人，告诉他们你很好"_gbk,
    "也要他们保重自己喔！"_gbk, "", "祝福您 平安幸福快乐顺心"_gbk,
    "时光匆匆 又到了一年的开始"_gbk, "快快为自己许下心愿 订下目标吧!"_gbk, "", "在此先祝福您"_gbk, "新年行大运 发大财"_gbk, "", "",
}};

// Scenes differ in length, from two lines to eleven, so a loop over a scene must take its limits
// from that scene's own bounds.
constinit const TextTable<0, 6> StoryScene5 =
    WithPlaceholders<0, 6, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 8> StoryScene6 =
    WithPlaceholders<0, 8, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 10> StoryScene7 =
    WithPlaceholders<0, 10, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 7> StoryScene8 =
    WithPlaceholders<0, 7, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 3> StoryScene9 =
    WithPlaceholders<0, 3, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 2> StoryScene10 =
    WithPlaceholders<0, 2, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 2> StoryScene11 =
    WithPlaceholders<0, 2, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 3> StoryScene12 =
    WithPlaceholders<0, 3, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 10> StoryScene13 =
    WithPlaceholders<0, 10, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 1> StoryScene14 =
    WithPlaceholders<0, 1, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 3> StoryScene15 =
    WithPlaceholders<0, 3, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 3> StoryScene16 =
    WithPlaceholders<0, 3, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 4> StoryScene17 =
    WithPlaceholders<0, 4, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 5> StoryScene18 =
    WithPlaceholders<0, 5, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 2> StoryScene19 =
    WithPlaceholders<0, 2, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 3> StoryScene20 =
    WithPlaceholders<0, 3, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 3> TourneyQueryMenu{{
    "本身赛程预定时间"_gbk, "玩家下一场比赛对手及时间"_gbk, "玩家比赛成绩"_gbk,
    "晋级前八强名单"_gbk,
}};

// A single text is still kept as a table, with 0 as its only index, so it is read in the same way
// as the longer ones.
constinit const TextTable<0, 0> TourneyHistoryQuery{{
    "查询历届成绩"_gbk,
}};

constinit const TextTable<0, 19> TopTenBoardNames{{
    "十大恶人"_gbk, "十大善人"_gbk, "十大首富"_gbk, "十大名人"_gbk, "十大高手"_gbk, "十大逃犯"_gbk,
    "十大组织"_gbk, "十大历练"_gbk, "十大导师"_gbk, "十大伐木"_gbk, "十大工匠"_gbk, "十大织布"_gbk,
    "十大裁缝"_gbk, "十大猎人"_gbk, "十大采矿"_gbk, "十大打铁"_gbk, "十大铸剑"_gbk, "十大农夫"_gbk,
    "十大捕鱼"_gbk, "十大厨师"_gbk,
}};

// Only entries 0 to 4 are worded here; the other 48, 5 to 52, are left to the helper and
// kLoveLetterLines. The number in each pair is the table index, so it must stay within the bounds.
constinit const TextTable<0, 52> LoveLetterLines =
    WithPlaceholders<0, 52, text_placeholders::kLoveLetterLines>({
        {0, "不管你在天涯海角，我的心都在想著你!"_gbk},
        {1, "我不相信永远的爱情，因为我只会一天比一天更爱你!"_gbk},
        {2, "爱是什么?爱就是在你有需要的时候陪著你!在你不需要的时候，会等你!"_gbk},
        {3, "爱你的心天荒、爱你的人地老，此情不渝..."_gbk},
        {4, "你是我一生最爱的人，只要想著你、牵著你的手，我就回不了头!"_gbk},
    });

constinit const TextTable<0, 25> WishLightTitles{{
    "恭喜"_gbk, "祝福"_gbk, "爱情"_gbk, "友情"_gbk, "亲情"_gbk, "新年快乐"_gbk, "恭贺新禧"_gbk,
    "红包多多"_gbk, "恭喜发财"_gbk, "年年有余"_gbk, "世界和平"_gbk, "国泰民安"_gbk, "永保安康"_gbk,
    "开拓未来"_gbk, "事事如意"_gbk, "爱情顺利"_gbk, "早生贵子"_gbk, "永远幸福"_gbk, "永浴爱河"_gbk,
    "天下无敌"_gbk, "岱川制霸"_gbk, "笑傲天下"_gbk, "学业第一"_gbk, "考试顺利"_gbk, "追分成功"_gbk,
    "金榜题名"_gbk,
}};

// Built like LoveLetterLines: 0 to 4 are given here, and 5 to 101 are left to kWishLightLines.
constinit const TextTable<0, 101> WishLightLines =
    WithPlaceholders<0, 101, text_placeholders::kWishLightLines>({
        {0, "希望新的一年所有快乐幸福的事都围绕在你身旁"_gbk},
        {1, "愿你的未来就像这盏天灯一样的光明灿烂"_gbk}, {2, "祝你心想事成，事事顺利"_gbk},
        {3, "恭喜发财，装备和替身娃娃拿来"_gbk}, {4, "新年新气象，祝你今年平安顺利、心想事成"_gbk},
    });

// All seven indices, 0 to 6, are given explicitly, so no title is left for the helper to supply.
constinit const TextTable<0, 6> MusicTitles =
    WithPlaceholders<0, 6, text_placeholders::kMusicTitles>({
        {0, "《江湖路》"_gbk}, {1, "《勇闯海波浪》"_gbk}, {2, "《群侠聚岱川》"_gbk}, {3, "《月照江湖远》"_gbk},
        {4, "《风起云涌震九州》"_gbk}, {5, "《石破天惊憾武林》"_gbk}, {6, "《预设值》"_gbk},
    });

// The bounds are those of MusicTitles. The names carry neither folder nor extension, so whoever
// opens a file has to add them.
constinit const TextTable<0, 6> MusicFileNames{{
    "scene1"_gbk, "sea"_gbk, "bak001"_gbk, "scene2"_gbk, "fight3"_gbk, "fight"_gbk, "",
}};

constinit const TextTable<0, 1> EffectStateLabels{{
    "效果已启用"_gbk, "效果未启用"_gbk,
}};

constinit const TextTable<0, 3> OfflineStudyLabels{{
    "离线练功"_gbk, "武功名称"_gbk, "等级/熟练度"_gbk, "※请选择一套武功"_gbk,
}};

// Entry 4 (online card purchase from the card-payment service) is our own wording.
constinit const TextTable<1, 5> TopUpMenu{{
    "·ATM购点"_gbk, "·新手看这边"_gbk, "·ATM订单查询"_gbk, "·线上购卡(市话、手机、ADSL)"_gbk,
    "·海外地区购卡"_gbk,
}};

// Entry 2 (the card-payment service's weekly maintenance) is our own wording.
constinit const TextTable<0, 3> TopUpNotes{{
    "注意事项："_gbk, "1.使用ATM机制储值，最多可享8折优惠。"_gbk,
    "2.线上购卡服务每周一8:00至9:30维护，期间无法储值。"_gbk,
    "3.点选购点时，网页视窗可能会盖过游戏画面。"_gbk,
}};

constinit const TextTable<1, 3> PlaceNames3{{
    "冠军"_gbk, "亚军"_gbk, "季军"_gbk,
}};

constinit const TextTable<0, 1> KillNoticeTitles{{
    "被杀公告"_gbk, "杀人公告"_gbk,
}};

constinit const TextTable<0, 1> PlayTimeQueryMenu{{
    "查询防沉迷系统累积时间"_gbk, "查询离线自修剩余时间  "_gbk,
}};

constinit const TextTable<1, 2> TokenNames{{
    "根骨令牌"_gbk, "胆识令牌"_gbk,
}};

constinit const TextTable<0, 3> StoryScene21 =
    WithPlaceholders<0, 3, text_placeholders::kStoryLines>({});

constinit const TextTable<0, 6> StoryScene22 =
    WithPlaceholders<0, 6, text_placeholders::kStoryLines>({});

// Entry 0 is the question above the menu, not a choice; the choices are entries 1 to 4.
constinit const TextTable<0, 4> ConfessionMenu{{
    "您要使用下列哪一项功能"_gbk, "观赏告白功能"_gbk, "我要刊登告白"_gbk, "我要帮人加油"_gbk,
    "我要删除告白"_gbk,
}};

constinit const TextTable<0, 2> ConfessionErrors{{
    "您的条件不符合，请参考月老的刊登告白教学。"_gbk, "您今天已加油过了。"_gbk,
    "身上金钱不足。"_gbk,
}};

constinit const TextTable<0, 0> ConfessionLetterTitle{{
    "情人节告白信"_gbk,
}};

// The fee of 10,000 is written into the text here and again in entry 2 of CheerPromptParts, so
// both need an edit when the fee changes.
constinit const TextTable<0, 0> ConfessionDeletePrompt{{
    "确定要删除告白？ 需要手续费1万两。"_gbk,
}};

// Unlike the card replies, this table mixes two actions: 0 and 1 are success and failure of a
// deletion, 2 and 3 the results of cheering.
constinit const TextTable<0, 3> ConfessionReplies{{
    "删除成功"_gbk, "删除失败"_gbk, "加油成功"_gbk, "您今日已经加油过了。"_gbk,
}};

constinit const TextTable<0, 1> ConfessionListTitles{{
    "告白排行榜"_gbk, "告白名单"_gbk,
}};

constinit const TextTable<0, 2> ConfessionColumns{{
    "告白者"_gbk, "对象"_gbk, "人气"_gbk,
}};

// Entry 4 begins with a space because it reads on from a name, while the others stand in front of
// their value.
constinit const TextTable<0, 4> ConfessionFieldLabels{{
    "告白者："_gbk, "对象 ： "_gbk, "内容："_gbk, "标题："_gbk, " 的回覆："_gbk,
}};

constinit const TextTable<0, 0> MoneyShortText{{
    "身上金钱不足"_gbk,
}};

// Entries 0 and 1 enclose the name of the person to cheer for, and entry 2 is the fee notice.
constinit const TextTable<0, 2> CheerPromptParts{{
    "确定要为"_gbk, "加油？"_gbk, "需要手续费1万两"_gbk,
}};

// Same wording as ConfessionLetterTitle but a separate table, so a new title has to be entered in
// both.
constinit const TextTable<0, 0> ConfessionLetterTitle2{{
    "情人节告白信"_gbk,
}};

constinit const TextTable<0, 0> ConfessionDoneText{{
    "您已经告白过了"_gbk,
}};

constinit const TextTable<0, 0> ConfessionEmptyText{{
    "目前没有任何告白"_gbk,
}};

constinit const TextTable<0, 0> ConfessionFullText{{
    "『告白名额已满，请等待有空的名额，再告白。』"_gbk,
}};

constinit const TextTable<1, 2> DeleteRoleMenu{{
    "1.我已了解角色即将被删除"_gbk, "2.我要取消删角设定"_gbk,
}};

constinit const TextTable<0, 2> LeaderTitles{{
    "武林盟主"_gbk, "武林霸主"_gbk, "武林少主"_gbk,
}};

// The rates are fixed wording: entries 0 and 1 count per single point, 2 to 6 per ten points.
// Nothing is calculated from them, so they must be kept in step with the real effects by hand.
constinit const TextTable<0, 6> PointEffectTexts{{
    "每1点增加角色物理攻1"_gbk, "每1点增加角色物理防1"_gbk, "每10点增加角色爆击率1%"_gbk,
    "每10点增加角色闪避率1%"_gbk, "每10点增加角色反击率1%"_gbk,
    "每10点增加自修所获得的熟练度+1"_gbk, "每10点增加任一属性1点"_gbk,
}};

namespace {

// The pointer is created empty on the first call and handed out by reference, so that building and
// releasing can replace it. Only its creation is guarded by the language; build and release must
// not run while another thread reads the table.
std::unique_ptr<WideTextTable<1, 6>>& TopUpPages() {
  static std::unique_ptr<WideTextTable<1, 6>> pages;
  return pages;
}

// A host name with an optional port, and nothing that could carry an account, a password, a
// path or a query into the address.
bool IsPlainHost(std::string_view host) {
  // The test for empty must come first, because front() is undefined on an empty view. The length
  // limit covers host and port together.
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
  // With no colon, find gives npos and substr(0, npos) takes the whole text as the name. With
  // "host:8443" the name is "host".
  const auto colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  // Catches a text such as ":8443", which is not empty itself but has no name before the colon.
  if (name.empty()) return false;
  for (char c : name) {
    // Listing the allowed characters shuts out '@', '/', '?', '#', '%', spaces and bytes outside
    // ASCII at once. Plain ranges also keep the result independent of the locale. Bracketed IPv6
    // addresses are refused too.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  // This return must precede the next substr: npos + 1 wraps to 0, and the whole host name would
  // then be examined as a port.
  if (colon == std::string_view::npos) return true;
  const std::string_view port = host.substr(colon + 1);
  // Refuses a trailing colon with nothing after it. Five digits are enough for the highest port,
  // 65535.
  if (port.empty() || port.size() > 5) return false;
  // The split was made at the first colon, so a second one ends up in the port and fails here:
  // "a:1:2" gives the port "1:2".
  for (char c : port) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A setting that fails the check is replaced by the fallback without any report. A value with a
// scheme in front fails, for instance: "https" is taken as the name and the rest, starting with
// "//", as the port. The fallback itself is not checked, so callers must pass a plain host.
std::string ConfiguredHost(std::string_view name, std::string_view fallback) {
  std::string host = ConstantText(name, fallback);
  return IsPlainHost(host) ? host : std::string(fallback);
}

// The addresses are plain ASCII (checked hosts, fixed paths), so each byte is one UTF-16 unit.
std::u16string PageAddress(std::string_view host, std::string_view path) {
  // Nothing is put between host and path, so the path must bring its own leading slash.
  const std::string address = "https://" + std::string(host) + std::string(path);
  return std::u16string(address.begin(), address.end());
}

}  // namespace

// The reference points into the table owned by the shared pointer, so it is valid only until the
// next build or release and should not be kept beyond that.
const WideTextTable<1, 6>& TopUpPageAddresses() {
  if (!TopUpPages()) throw GameError("top-up page addresses read before they were built");
  return *TopUpPages();
}

// May be called again: the hosts are read anew and the previous table is destroyed. A changed host
// setting reaches the pages only through such a new build.
void BuildTopUpPageAddresses() {
  const std::string bank = ConfiguredHost("topup.bank_transfer_host", "pay.example.invalid");
  const std::string card = ConfiguredHost("topup.card_service_host", "card.example.invalid");
  const std::string home = ConfiguredHost("topup.home_host", "www.example.invalid");
  // The new table is complete before it is assigned, so an exception on the way leaves the old one
  // in place. Entries 1 to 3 use the bank host, 4 the card host, and 5 and 6 are the same home
  // page. TopUpMenu ends at 5, so index 6 has no line there.
  TopUpPages() = std::make_unique<WideTextTable<1, 6>>(std::array<std::u16string, 6>{
      PageAddress(bank, "/atm/xvqfree/"),
      PageAddress(bank, "/atm/xvqfree/index-06.htm"),
      PageAddress(bank, "/atm/xvqfree/esun_atm4.asp"),
      PageAddress(card, "/agreement?gameid=ul"),
      PageAddress(home, "/"),
      PageAddress(home, "/"),
  });
}

// Calling this twice, or before any build, does nothing, since resetting an empty pointer has no
// effect. Afterwards TopUpPageAddresses throws until the next build.
void ReleaseTopUpPageAddresses() { TopUpPages().reset(); }

// Reads the setting on each call and needs no prior build. It returns the bare host, with its port
// if one is set; scheme and path are left to the caller.
std::string QrPaymentHost() { return ConfiguredHost("topup.qr_payment_host", "qr.example.invalid"); }

}  // namespace xv
