/*
 * Keeps the texts and figure codes of the hero roles, and the name lists of the disguise entries,
 * as constant data built at compile time. A role is spread over three parallel tables that share
 * one numbering, so adding or moving a role means changing the same place in each of them. The
 * disguise names sit in private arrays, one per kind, and DisguiseEntryNames hands out a view of
 * the chosen one without copying.
 */
#include "core/hero_roles.h"

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

// Placeholder texts of our own (see the header).
constinit const TextTable<1, kHeroRoles> HeroRoleNames{{
    "青锋剑客"_gbk, "铁掌镖头"_gbk, "白衣书生"_gbk, "赤发刀客"_gbk, "山野樵夫"_gbk, "渔港老艄"_gbk,
    "飞檐神偷"_gbk, "蒙面游侠"_gbk, "草庐隐士"_gbk, "铁骑校尉"_gbk, "红袖琴师"_gbk, "黑衣刺客"_gbk,
    "云游道长"_gbk, "苦行僧人"_gbk, "塞外猎户"_gbk, "江湖郎中"_gbk, "说书先生"_gbk, "酒肆掌柜"_gbk,
    "关外刀王"_gbk, "南海渔女"_gbk, "少林武僧"_gbk, "峨眉女侠"_gbk, "丐帮长老"_gbk, "武当剑童"_gbk,
    "大漠驼客"_gbk, "苗疆蛊师"_gbk, "东海岛主"_gbk, "西域商旅"_gbk, "北地猎鹰"_gbk, "金枪将军"_gbk,
    "銮铃快马"_gbk, "玄衣判官"_gbk, "紫衫龙女"_gbk, "回春医仙"_gbk, "灵芝药童"_gbk, "妙手神医"_gbk,
}};

// Paired with the names by position alone: the seventh skill, 踏雪无痕, goes with the seventh name,
// 飞檐神偷.
constinit const TextTable<1, kHeroRoles> HeroRoleSkills{{
    "流云剑诀"_gbk, "开碑掌"_gbk, "落笔惊风"_gbk, "烈焰刀"_gbk, "开山斧"_gbk, "翻江桨"_gbk,
    "踏雪无痕"_gbk, "追风剑"_gbk, "松风掌"_gbk, "破阵枪"_gbk, "清音断魂"_gbk, "暗影刺"_gbk,
    "太清剑法"_gbk, "金刚伏魔"_gbk, "连珠箭"_gbk, "银针封穴"_gbk, "醒木惊堂"_gbk, "醉八仙"_gbk,
    "狂风刀法"_gbk, "碧海潮生"_gbk, "罗汉拳"_gbk, "金顶剑法"_gbk, "打狗棍法"_gbk, "两仪剑"_gbk,
    "飞沙走石"_gbk, "万蛊噬心"_gbk, "惊涛掌"_gbk, "幻影步"_gbk, "鹰爪功"_gbk, "霸王枪"_gbk,
    "奔雷腿"_gbk, "判官笔"_gbk, "紫霞功"_gbk, "妙手回春"_gbk, "百草护心"_gbk, "起死回生"_gbk,
}};

// The leading 0 lets role n read element n directly: role 1 gives 10178, role 36 gives 10358. A
// code does not lead back to one role, since 10066 stands for both role 22 and role 24.
constinit const std::array<std::int32_t, kHeroRoles + 1> HeroFigureCodes = {
    0,     10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066, 10140,
    10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358,
};

namespace {

// Placeholders, except the townsfolk by trade and the numbered heroes and heroines.
constexpr std::string_view kElders[] = {"天机老人"_gbk, "白眉神翁"_gbk, "青松道长"_gbk,
                                        "铁笔先生"_gbk, "云海散人"_gbk, "南山樵叟"_gbk};
// Men and women alternate, so names are added or removed in pairs.
constexpr std::string_view kCouples[] = {"凌云剑客"_gbk, "碧水仙子"_gbk, "飞鸿少侠"_gbk, "素心女侠"_gbk,
                                         "逐风刀客"_gbk, "落霞姑娘"_gbk, "寒江公子"_gbk, "听雪佳人"_gbk,
                                         "赤城侠士"_gbk, "紫烟女郎"_gbk, "长歌游子"_gbk, "晓月红妆"_gbk};
constexpr std::string_view kSectElders[] = {"玄慈大师"_gbk, "清虚真人"_gbk, "静云师太"_gbk, "洪七长老"_gbk,
                                            "松风掌门"_gbk, "鹤鸣道人"_gbk, "灵虚宫主"_gbk, "铁剑堂主"_gbk,
                                            "紫霞仙姑"_gbk, "归元禅师"_gbk, "飞燕门主"_gbk, "天工阁主"_gbk,
                                            "百草谷主"_gbk};
constexpr std::string_view kVillains[] = {"血煞－厉无情"_gbk, "鬼王－阎九幽"_gbk, "毒手－苗千蛛"_gbk,
                                          "魔刀－萧断魂"_gbk, "黑风寨主"_gbk, "赤焰教主"_gbk,
                                          "幽冥鬼母"_gbk, "天狼魔君"_gbk, "阴山老怪"_gbk,
                                          "噬心魔姬"_gbk, "血影刀魔"_gbk, "白骨夫人"_gbk,
                                          "断肠书生"_gbk};
constexpr std::string_view kTownsfolk[] = {"王员外"_gbk, "客栈掌柜"_gbk, "药局老板"_gbk, "捕快"_gbk, "驿站长"_gbk,
                                           "工具商"_gbk, "李大户"_gbk, "赵老汉"_gbk, "守卫"_gbk};
constexpr std::string_view kHeroes[] = {"男主角1"_gbk, "男主角2"_gbk, "男主角3"_gbk, "男主角4"_gbk,
                                        "男主角5"_gbk, "男主角6"_gbk, "男主角7"_gbk};
constexpr std::string_view kHeroines[] = {"女主角1"_gbk, "女主角2"_gbk, "女主角3"_gbk,
                                          "女主角4"_gbk, "女主角5"_gbk, "女主角6"_gbk};

}  // namespace

// The lists differ in length (kind 6 has seven names, kind 7 has six), so the caller takes the
// bound from the span. Its elements count from 0, unlike the role numbers, and the view stays
// valid because the arrays are static.
std::span<const std::string_view> DisguiseEntryNames(int kind) {
  switch (kind) {
    case 1: return kElders;
    case 2: return kCouples;
    case 3: return kSectElders;
    case 4: return kVillains;
    case 5: return kTownsfolk;
    case 6: return kHeroes;
    case 7: return kHeroines;
    default: return {};
  }
}

}  // namespace xv
