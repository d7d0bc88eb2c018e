/*
 * Holds the fixed GBK texts for menus, channels, skills, sects, social actions and commands, plus
 * the lookup from sect code to sect name. Each table is constinit, so it is complete before any
 * code runs and other static initialisers can read it. Position in a list is the index, counted
 * from the table's declared low bound, and the number of entries must equal the declared range or
 * the build fails. Several tables run in parallel and share an index, so a change to one has to be
 * repeated at the same place in its partner. Tables made through WithPlaceholders take pairs of
 * index and text instead of a positional list.
 */
#include "core/text_tables_chat.h"

#include <string>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_placeholders.h"

namespace xv {

using namespace xv::literals;
using text_placeholders::WithPlaceholderGrid;
using text_placeholders::WithPlaceholders;

// The index is the position in the list, so inserting a line in the middle renumbers those after
// it and also requires a higher upper bound.
constinit const TextTable<0, 6> TeacherMenu{{
    "武功传授"_gbk, "武功条件"_gbk, "收徒"_gbk, "寄警告函"_gbk, "取消警告"_gbk, "开除徒弟"_gbk,
    "徒弟查询"_gbk,
}};

// Entries 0 to 14 are the fighting and craft skills in the order of BasicSkillNames; 15 is
// literacy, 16 to 23 are personal traits and 24 and 25 are the two kinds of experience.
// SkillLimitErrors uses the same numbering, so the two tables must change together.
constinit const TextTable<0, 25> BasicSkillNames26{{
    "基本刀法"_gbk, "基本枪法"_gbk, "基本剑法"_gbk, "基本鞭法"_gbk, "基本棍法"_gbk, "基本内功"_gbk,
    "基本刺术"_gbk, "基本身法"_gbk, "基本毒术"_gbk, "基本医术"_gbk, "基本阵法"_gbk, "搏击格斗"_gbk,
    "闪躲踪跃"_gbk, "拆招卸力"_gbk, "基本暗器"_gbk, "读书识字"_gbk, "臂力"_gbk, "胆识"_gbk,
    "悟性"_gbk, "福缘"_gbk, "定力"_gbk, "机敏"_gbk, "根骨"_gbk, "名声"_gbk, "江湖历练"_gbk,
    "实战经验"_gbk,
}};

constinit const TextTable<0, 1> TargetChoiceMenu{{
    "直接点选玩家"_gbk, "输入玩家名字"_gbk,
}};

// The replies are worded from the side of the one who asks to become a disciple. Codes 0 to 2 mean
// the same as in FindMasterReplies (willing, unwilling, relation switched off), but 3 and 4
// differ: here the other player is not yet qualified to teach, or already has the full number of
// disciples.
constinit const TextTable<0, 4> TakeDiscipleReplies{{
    "对方愿意收你为徒"_gbk, "对方不愿意收你为徒"_gbk, "对方师徒关系未打开 不能收徒"_gbk,
    "对方尚未达到收徒资格"_gbk, "对方已经达到收徒上限"_gbk,
}};

// The counterpart for a master who looks for a disciple. Code 3 says that the other player already
// has a sect or master, and code 4 that the asker's own limit is reached, so the two reply tables
// cannot stand in for each other.
constinit const TextTable<0, 4> FindMasterReplies{{
    "对方愿意拜你为师"_gbk, "对方不愿意拜你为师"_gbk, "对方师徒关系未打开 不能拜师"_gbk,
    "对方已经有门派或师承"_gbk, "你已经达到收徒上限"_gbk,
}};

// One full sentence per entry of BasicSkillNames26, at the same index: 16 is 臂力 in both. The name
// is written into the sentence, so renaming a skill there does not change it here. Entry 25 has
// its own wording because experience is compared as an amount and not as a level.
constinit const TextTable<0, 25> SkillLimitErrors{{
    "你设定基本刀法的级数不能大于自己的级数"_gbk, "你设定基本枪法的级数不能大于自己的级数"_gbk,
    "你设定基本剑法的级数不能大于自己的级数"_gbk, "你设定基本鞭法的级数不能大于自己的级数"_gbk,
    "你设定基本棍法的级数不能大于自己的级数"_gbk, "你设定基本内功的级数不能大于自己的级数"_gbk,
    "你设定基本刺术的级数不能大于自己的级数"_gbk, "你设定基本身法的级数不能大于自己的级数"_gbk,
    "你设定基本毒术的级数不能大于自己的级数"_gbk, "你设定基本医术的级数不能大于自己的级数"_gbk,
    "你设定基本阵法的级数不能大于自己的级数"_gbk, "你设定搏击格斗的级数不能大于自己的级数"_gbk,
    "你设定闪躲跳跃的级数不能大于自己的级数"_gbk, "你设定拆招卸力的级数不能大于自己的级数"_gbk,
    "你设定基本暗器的级数不能大于自己的级数"_gbk, "你设定读书识字的级数不能大于自己的级数"_gbk,
    "你设定臂力的级数不能大于自己的级数"_gbk, "你设定胆识的级数不能大于自己的级数"_gbk,
    "你设定悟性的级数不能大于自己的级数"_gbk, "你设定福缘的级数不能大于自己的级数"_gbk,
    "你设定定力的级数不能大于自己的级数"_gbk, "你设定机敏的级数不能大于自己的级数"_gbk,
    "你设定根骨的级数不能大于自己的级数"_gbk, "你设定名声的级数不能大于自己的级数"_gbk,
    "你设定江湖历练的级数不能大于自己的级数"_gbk, "你设定实战经验不能大于自己的实战经验"_gbk,
}};

// This table has an order of its own and must not be read with an ArtKindNames index: 毒 is 0 and 刀
// is 2 here, while there 刀法 is 0 and 毒术 is 8.
constinit const TextTable<0, 9> ArtKindShortNames{{
    "毒"_gbk, "医"_gbk, "刀"_gbk, "剑"_gbk, "拳掌"_gbk, "鞭"_gbk, "棍"_gbk, "刺术"_gbk, "暗器"_gbk,
    "枪"_gbk,
}};

// Numbering starts at 1, so the first text has index 1 and index 0 raises RangeError. Opposite
// commands are not always neighbours: locking an account is 5 and unlocking it is 18.
constinit const TextTable<1, 21> GmCommandNames{{
    "禁言"_gbk, "解言"_gbk, "跳到玩家身边"_gbk, "断线"_gbk, "锁帐号"_gbk, "查玩家IP"_gbk,
    "抓某人到身边"_gbk, "帮玩家改名字"_gbk, "查询玩家被锁状况"_gbk, "关人"_gbk, "放人"_gbk,
    "要物品"_gbk, "删组织"_gbk, "查玩家ID"_gbk, "查玩家属性"_gbk, "查玩家被关状况"_gbk, "观战"_gbk,
    "解锁"_gbk, "地表透明"_gbk, "战斗插槽"_gbk, "查询实战经验"_gbk,
}};

// Entry 0 is the word for "none", a real text and not an empty entry, so a character without a
// rank still gets something to show. The ranks proper are 1 to 10.
constinit const TextTable<0, 10> OfficerRankNames{{
    "无"_gbk, "上将军"_gbk, "大将军"_gbk, "统军"_gbk, "骁卫"_gbk, "都事"_gbk, "参军事"_gbk,
    "典军"_gbk, "中郎将"_gbk, "中郎"_gbk, "百夫长"_gbk,
}};

constinit const TextTable<0, 2> OfficerFieldLabels{{
    "声望值"_gbk, "官衔"_gbk, "学识点数"_gbk,
}};

// The first fifteen kinds follow the order of BasicSkillNames, so an index from 0 to 14 names the
// same discipline in both, although 7 reads 轻功 here and 基本身法 there. Entries 15 and 16 have no
// counterpart in that table, which ends at 14.
constinit const TextTable<0, 16> ArtKindNames{{
    "刀法"_gbk, "枪法"_gbk, "剑法"_gbk, "鞭法"_gbk, "棍法"_gbk, "内功"_gbk, "刺术"_gbk, "轻功"_gbk,
    "毒术"_gbk, "医术"_gbk, "阵法"_gbk, "搏击格斗"_gbk, "闪躲纵跃"_gbk, "拆招卸力"_gbk, "暗器"_gbk,
    "特殊技巧"_gbk, "绝学"_gbk,
}};

// Covers just the first fifteen skills. An index from 15 to 25 is valid in BasicSkillNames26 but
// raises RangeError here.
constinit const TextTable<0, 14> BasicSkillNames{{
    "基本刀法"_gbk, "基本枪法"_gbk, "基本剑法"_gbk, "基本鞭法"_gbk, "基本棍法"_gbk, "基本内功"_gbk,
    "基本刺术"_gbk, "基本身法"_gbk, "基本毒术"_gbk, "基本医术"_gbk, "基本阵法"_gbk, "搏击格斗"_gbk,
    "闪躲纵跃"_gbk, "拆招卸力"_gbk, "基本暗器"_gbk,
}};

// Putting items in is entry 4 and taking them out is entry 10, so the two halves of a pair are not
// next to each other and neither can be found by adding one to the other.
constinit const TextTable<0, 11> ChildMenu{{
    "小孩状况"_gbk, "装备物品"_gbk, "贩卖物品"_gbk, "练习技能"_gbk, "放置物品"_gbk, "更改名字"_gbk,
    "技能列表"_gbk, "购买物品"_gbk, "战斗辅助"_gbk, "保留资源"_gbk, "取出物品"_gbk, "更换保姆"_gbk,
}};

// The three sect menus number their lines separately, even where the labels agree: 门派记事 is 9 in
// this menu and 6 in SectMemberMenu. A choice therefore has to be interpreted together with the
// menu it came from.
constinit const TextTable<0, 12> SectMasterMenu{{
    "开山立派"_gbk, "门派规范"_gbk, "清理门户"_gbk, "掌门让位"_gbk, "权责分配"_gbk, "门派点数"_gbk,
    "门派成员"_gbk, "寄警告函"_gbk, "取消警告"_gbk, "门派记事"_gbk, "门人师承"_gbk, "开除见习"_gbk,
    "确定并派"_gbk,
}};

constinit const TextTable<0, 3> SectOfficerMenu{{
    "位阶封号"_gbk, "门派发信"_gbk, "门派特赦"_gbk, "物品管理"_gbk,
}};

// 门派规范 is entry 1 here and in SectMasterMenu, but that match does not extend to the rest of the
// two lists.
constinit const TextTable<0, 10> SectMemberMenu{{
    "门派状况"_gbk, "门派规范"_gbk, "门派捐款"_gbk, "门派物品"_gbk, "掌门罢免"_gbk, "掌门推举"_gbk,
    "门派记事"_gbk, "查推举票"_gbk, "正式入派"_gbk, "警告名单"_gbk, "并派投票"_gbk,
}};

// Rules count from 1, so a loop over them runs from kLow to kHigh and not from 0.
constinit const TextTable<1, 5> SectRuleNames{{
    "PK 值"_gbk, "同门相残"_gbk, "不准吃荤"_gbk, "煞气"_gbk, "善恶值"_gbk,
}};

// The lines form a sequence from collecting one's mind at 1 to completion at 6. A progress step
// must already be in 1 to 6 when it is used as an index; step 0 raises RangeError.
constinit const TextTable<1, 6> StudyProgressTexts{{
    "收敛心神，研读秘笈..."_gbk, "凝神静气，依法施为..."_gbk, "大道无形，一气流行..."_gbk,
    "心息相依，随心使力..."_gbk, "周而复始，万法自然..."_gbk, "元神归一，大功告成..."_gbk,
}};

// A separate short numbering of four channels. It agrees with ChannelNames at index 0 alone: team
// talk is 2 here and 5 there.
constinit const TextTable<0, 3> ChannelNamesTable{{
    "千里传音"_gbk, "桌频交谈"_gbk, "队伍交谈"_gbk, "点人密频"_gbk,
}};

// The order of these eight channels is repeated by ChannelNamesAuction, ChannelOnLabels and
// ChannelOffLabels, so a channel that moves here has to move in those three as well.
constinit const TextTable<0, 7> ChannelNames{{
    "千里传音"_gbk, "传音入密"_gbk, "轻声细语"_gbk, "门派交谈"_gbk, "组织交谈"_gbk, "队伍交谈"_gbk,
    "好友交谈"_gbk, "客服中心"_gbk,
}};

// Equal to ChannelNames from 0 to 6. Only entry 7 differs, with auction news in the place of the
// service centre.
constinit const TextTable<0, 7> ChannelNamesAuction{{
    "千里传音"_gbk, "传音入密"_gbk, "轻声细语"_gbk, "门派交谈"_gbk, "组织交谈"_gbk, "队伍交谈"_gbk,
    "好友交谈"_gbk, "拍卖资讯"_gbk,
}};

// Each label is the ChannelNames text at the same index, a space and 开. Entry 7 follows
// ChannelNames and not the auction variant.
constinit const TextTable<0, 7> ChannelOnLabels{{
    "千里传音 开"_gbk, "传音入密 开"_gbk, "轻声细语 开"_gbk, "门派交谈 开"_gbk, "组织交谈 开"_gbk,
    "队伍交谈 开"_gbk, "好友交谈 开"_gbk, "客服中心 开"_gbk,
}};

// The off state of ChannelOnLabels, index for index, so a switch can change its caption by
// choosing the table and keeping the index.
constinit const TextTable<0, 7> ChannelOffLabels{{
    "千里传音 关"_gbk, "传音入密 关"_gbk, "轻声细语 关"_gbk, "门派交谈 关"_gbk, "组织交谈 关"_gbk,
    "队伍交谈 关"_gbk, "好友交谈 关"_gbk, "客服中心 关"_gbk,
}};

// Sixteen names of the same kind as SectNames, which has thirty-two; an index from 16 up is valid
// there but raises RangeError here.
constinit const TextTable<0, 15> SectBoardNames =
    WithPlaceholders<0, 15, text_placeholders::kSectNames>({});

constinit const TextTable<0, 13> HelpTopicNames{{
    "注意事项"_gbk, "新手说明"_gbk, "门派介绍"_gbk, "武功介面"_gbk, "装备介面"_gbk, "指令介面"_gbk,
    "系统介面"_gbk, "学习武功"_gbk, "生活技能"_gbk, "安全交易"_gbk, "商店买卖"_gbk, "物品拍卖"_gbk,
    "组织说明"_gbk, "拜师创派"_gbk,
}};

// Entries 0 to 6 are the first seven channels of ChannelNames in the same order. From 7 on the
// numbering parts: 7 is the list of refused speakers, not a channel.
constinit const TextTable<0, 12> ChatCommandNames{{
    "千里传音"_gbk, "传音入密"_gbk, "轻声细语"_gbk, "门派交谈"_gbk, "组织交谈"_gbk, "队伍交谈"_gbk,
    "好友交谈"_gbk, "拒听名单"_gbk, "设定好友名单"_gbk, "查看线上好友"_gbk, "切换频道"_gbk,
    "设定切换频道"_gbk, "天外飞仙"_gbk,
}};

// ActionCommandPictures holds the picture name for the command at the same index, for example 5
// 多方参战 with btn139 and 6 参战 with btn028. Insert or remove a command in both tables at once.
constinit const TextTable<0, 31> ActionCommandNames{{
    "PK战斗"_gbk, "评估"_gbk, "求救"_gbk, "叫战"_gbk, "切磋"_gbk, "多方参战"_gbk, "参战"_gbk,
    "观战"_gbk, "组织队伍"_gbk, "招募队员"_gbk, "逐出队伍"_gbk, "脱离队伍"_gbk, "解散队伍"_gbk,
    "威吓"_gbk, "捉拿公敌"_gbk, "乞讨"_gbk, "小队康乐活动之一"_gbk, "Q宝状态"_gbk, "Q宝交易"_gbk,
    "佣兵属性"_gbk, "化缘"_gbk, "娱乐场"_gbk, "拒收名单"_gbk, "恩爱"_gbk, "雇用脚夫(仆人)"_gbk,
    "取消雇用脚夫(仆人)"_gbk, "雇用书僮"_gbk, "取消雇用书僮"_gbk, "镶嵌"_gbk, "家的状态"_gbk,
    "缴房屋税"_gbk, "出海"_gbk,
}};

// The picture numbers do not rise with the index (12 is btn025, 13 is btn027, 14 is btn138), so
// the name has to be looked up and cannot be computed.
constinit const TextTable<0, 31> ActionCommandPictures{{
    "btn015"_gbk, "btn016"_gbk, "btn017"_gbk, "btn019"_gbk, "btn026"_gbk, "btn139"_gbk,
    "btn028"_gbk, "btn131"_gbk, "btn021"_gbk, "btn022"_gbk, "btn023"_gbk, "btn024"_gbk,
    "btn025"_gbk, "btn027"_gbk, "btn138"_gbk, "btn142"_gbk, "btn137"_gbk, "btn158"_gbk,
    "btn157"_gbk, "btn146"_gbk, "btn159"_gbk, "btn169"_gbk, "btn121"_gbk, "btn179"_gbk,
    "btn185"_gbk, "btn186"_gbk, "btn191"_gbk, "btn192"_gbk, "btn187"_gbk, "btn161"_gbk,
    "btn162"_gbk, "btn188"_gbk,
}};

// The index is also the row in EmoteSentences, whose rows 26 and 27 have no name here. Judging by
// the wording there, columns 0 and 1 serve an action without a target, as told to the actor and to
// onlookers; 2 and 3 enclose the target's name for the actor, 4 and 5 do so for onlookers, 6
// addresses the target, and 7 and 8 serve an action aimed at oneself. Row 1 gives the actor
// "你一看到", the name, then "，就不由自主的脸红。".
constinit const TextTable<0, 25> EmoteNames{{
    "生气"_gbk, "脸红"_gbk, "大家再见"_gbk, "掌声鼓励"_gbk, "哭天喊地"_gbk, "昏倒"_gbk, "安安"_gbk,
    "欢天喜地"_gbk, "照过来"_gbk, "不怀好意"_gbk, "踹一脚"_gbk, "征求男友"_gbk, "征求女友"_gbk,
    "猪头"_gbk, "嘟嘴"_gbk, "想吐"_gbk, "非常痛苦"_gbk, "害羞"_gbk, "叹气"_gbk, "偷笑"_gbk,
    "伤心啜泣"_gbk, "含情脉脉"_gbk, "哈哈大笑"_gbk, "耍狠"_gbk, "想睡觉"_gbk, "恭喜"_gbk,
}};

// Calling for the leader's removal is 17 and withdrawing that call is 18, while nominating a
// leader is 0; the order follows no grouping that code could rely on.
constinit const TextTable<0, 28> OrganisationCommandNames{{
    "推举帮主"_gbk, "创立组织"_gbk, "订立组织规定"_gbk, "让位给其他人"_gbk, "宣战"_gbk, "求援"_gbk,
    "谈和"_gbk, "缔结同盟"_gbk, "解除同盟"_gbk, "指定位阶"_gbk, "提钱"_gbk, "寄信给全组织人员"_gbk,
    "赠与封号"_gbk, "招收帮众"_gbk, "开除帮众"_gbk, "捐钱"_gbk, "脱离组织"_gbk, "罢免现任帮主"_gbk,
    "取消罢免帮主"_gbk, "查看组织上线人员"_gbk, "查询组织所有名单"_gbk, "查看组织干部"_gbk,
    "组织情报"_gbk, "捐献物资"_gbk, "总坛布置"_gbk, "查询总坛物品"_gbk, "组织合并"_gbk,
    "组织解散"_gbk, "设定收购金额"_gbk,
}};

// The twelve-channel set is numbered differently from the eight-channel one: 传音入密 moves from 1 to
// 2, 轻声细语 from 2 to 6 and 好友交谈 from 6 to 10. An index from ChannelNames must not be used here.
constinit const TextTable<0, 11> ChannelOnLabels12{{
    "千里传音 开"_gbk, "天外飞仙 开"_gbk, "传音入密 开"_gbk, "门派交谈 开"_gbk, "组织交谈 开"_gbk,
    "队伍交谈 开"_gbk, "轻声细语 开"_gbk, "拍卖资讯 开"_gbk, "字花频道 开"_gbk, "情话绵绵 开"_gbk,
    "好友交谈 开"_gbk, "祈愿天灯 开"_gbk,
}};

// Pairs with ChannelOnLabels12 index for index; both must keep the same order and length.
constinit const TextTable<0, 11> ChannelOffLabels12{{
    "千里传音 关"_gbk, "天外飞仙 关"_gbk, "传音入密 关"_gbk, "门派交谈 关"_gbk, "组织交谈 关"_gbk,
    "队伍交谈 关"_gbk, "轻声细语 关"_gbk, "拍卖资讯 关"_gbk, "字花频道 关"_gbk, "情话绵绵 关"_gbk,
    "好友交谈 关"_gbk, "祈愿天灯 关"_gbk,
}};

// Most entries are an option's name followed by 开, but 22 and 30 name one of two modes instead:
// full screen here against window mode in OptionOffLabels, and picture against text for the gain
// and loss effect. A caption therefore cannot be made by appending 开 or 关 to a name.
constinit const TextTable<0, 31> OptionOnLabels{{
    "切磋叫战 开"_gbk, "接受参战 开"_gbk, "加入组织 开"_gbk, "加入队伍 开"_gbk, "显示人名 开"_gbk,
    "遗物漂浮 开"_gbk, "情感指令 开"_gbk, "安全交易 开"_gbk, "技能称号 开"_gbk, "战斗快捷 开"_gbk,
    "建立默契 开"_gbk, "武功光影 开"_gbk, "显示天灯 开"_gbk, "组织合并 开"_gbk, "Q 宝交易 开"_gbk,
    "战斗门技 开"_gbk, "Q 宝邮件 开"_gbk, "点人密频 开"_gbk, "Q 宝观摩 开"_gbk, "师徒关系 开"_gbk,
    "自动连线 开"_gbk, "NPC 特技 开"_gbk, "全萤幕模式"_gbk, "自动天书 开"_gbk, "脚夫合成 开"_gbk,
    "原料筛选 开"_gbk, "讯息开关 开"_gbk, "门派并派 开"_gbk, "损血显示 开"_gbk, "人物置中 开"_gbk,
    "损益效果 图"_gbk, "总坛光影 开"_gbk,
}};

// The other state of OptionOnLabels at the same index. For 22 and 30 this is the alternative mode,
// not something switched off.
constinit const TextTable<0, 31> OptionOffLabels{{
    "切磋叫战 关"_gbk, "接受参战 关"_gbk, "加入组织 关"_gbk, "加入队伍 关"_gbk, "显示人名 关"_gbk,
    "遗物漂浮 关"_gbk, "情感指令 关"_gbk, "安全交易 关"_gbk, "技能称号 关"_gbk, "战斗快捷 关"_gbk,
    "建立默契 关"_gbk, "武功光影 关"_gbk, "显示天灯 关"_gbk, "组织合并 关"_gbk, "Q 宝交易 关"_gbk,
    "战斗门技 关"_gbk, "Q 宝邮件 关"_gbk, "点人密频 关"_gbk, "Q 宝观摩 关"_gbk, "师徒关系 关"_gbk,
    "自动连线 关"_gbk, "NPC 特技 关"_gbk, "视窗模式"_gbk, "自动天书 关"_gbk, "脚夫合成 关"_gbk,
    "原料筛选 关"_gbk, "讯息开关 关"_gbk, "门派并派 关"_gbk, "损血显示 关"_gbk, "人物置中 关"_gbk,
    "损益效果 字"_gbk, "总坛光影 关"_gbk,
}};

// The index is the number of tenths, so 3 reads as three tenths of the power and 10 as all of it.
// There is no text for zero; index 0 raises RangeError.
constinit const TextTable<1, 10> PowerShareNames{{
    "一成功力"_gbk, "二成功力"_gbk, "三成功力"_gbk, "四成功力"_gbk, "五成功力"_gbk, "六成功力"_gbk,
    "七成功力"_gbk, "八成功力"_gbk, "九成功力"_gbk, "十成功力"_gbk,
}};

// Indexed from 0, not by sect code. SectName turns a code into this index, so the size of this
// table and the ranges tested there belong together.
constinit const TextTable<0, 31> SectNames =
    WithPlaceholders<0, 31, text_placeholders::kSectNames>({});

// The index is the rank, 1 to 7, and an empty text means that the rank has no title, here 4 to 7.
// The empty entries must stay, because the list has to fill the declared range.
constinit const TextTable<1, 7> SectTitles1{{
    "传人"_gbk, "白衣弟子"_gbk, "黄衫弟子"_gbk, "", "", "", "",
}};

// Three titles a line, as in the other sects' tables: ranks 4 to 7 have none. The third titles
// (entries 3 and 10) are stand-ins.
constinit const TextTable<1, 14> SectTitles2 =
    WithPlaceholders<1, 14, text_placeholders::kSectTitles>({
        {1, "掌门师兄"_gbk}, {2, "飘渺师兄"_gbk}, {4, ""}, {5, ""}, {6, ""}, {7, ""},
        {8, "掌门师姐"_gbk}, {9, "飘渺师姐"_gbk}, {11, ""}, {12, ""}, {13, ""}, {14, ""},
    });

// Fourteen entries are two blocks of seven: 1 to 7 with male forms and 8 to 14 with female ones,
// so the female form of rank r is at r + 7. Rank 2 is 血魔师兄 at 2 and 血魔师姐 at 9.
constinit const TextTable<1, 14> SectTitles3{{
    "少祖"_gbk, "血魔师兄"_gbk, "血海师兄"_gbk, "", "", "", "", "少祖"_gbk, "血魔师姐"_gbk,
    "血海师姐"_gbk, "", "", "", "",
}};

// With seven entries there is one title per rank and no second block; adding 7 to a rank would
// leave the range and raise RangeError.
constinit const TextTable<1, 7> SectTitles4{{
    "帮主"_gbk, "副帮主"_gbk, "护法长老"_gbk, "", "", "", "",
}};

// Two blocks again, so rank 3 is found at 3 and at 10.
constinit const TextTable<1, 14> SectTitles5{{
    "大师兄"_gbk, "二师兄"_gbk, "三师兄"_gbk, "", "", "", "", "大师姐"_gbk, "二师姐"_gbk,
    "三师姐"_gbk, "", "", "", "",
}};

constinit const TextTable<1, 7> SectTitles6{{
    "传人"_gbk, "隐士"_gbk, "居士"_gbk, "", "", "", "",
}};

constinit const TextTable<1, 7> SectTitles7{{
    "教主"_gbk, "光明使"_gbk, "护法"_gbk, "", "", "", "",
}};

// A single block although the titles use the male form, so the wording does not tell whether a
// table has seven or fourteen entries; its kHigh does.
constinit const TextTable<1, 7> SectTitles8{{
    "掌门师兄"_gbk, "达摩师兄"_gbk, "罗汉师兄"_gbk, "", "", "", "",
}};

constinit const TextTable<1, 7> SectTitles9{{
    "代理掌门"_gbk, "代理副掌门"_gbk, "少侠"_gbk, "", "", "", "",
}};

constinit const TextTable<1, 7> SectTitles10{{
    "豪情侠士"_gbk, "金顶侠士"_gbk, "佛光侠士"_gbk, "", "", "", "",
}};

constinit const TextTable<1, 7> SectTitles11{{
    "武圣"_gbk, "武尊"_gbk, "武神"_gbk, "", "", "", "",
}};

// Ranks 2 and 3 read the same in both blocks (entries 2 and 9, 3 and 10); rank 1 alone has a
// different female form. The second block is still written out in full so that r + 7 works as in
// the other tables of fourteen.
constinit const TextTable<1, 14> SectTitles12{{
    "掌门师兄"_gbk, "首席弟子"_gbk, "次席弟子"_gbk, "", "", "", "", "掌门师姐"_gbk, "首席弟子"_gbk,
    "次席弟子"_gbk, "", "", "", "",
}};

// The one title table here with a text for all seven ranks, named after the stars of the Big
// Dipper in their usual order. Code that expects ranks 4 to 7 to be empty does not hold for it.
constinit const TextTable<1, 7> SectTitles13{{
    "天枢真人"_gbk, "天璇真人"_gbk, "天玑真人"_gbk, "天权真人"_gbk, "玉衡真人"_gbk, "开阳真人"_gbk,
    "摇光真人"_gbk,
}};

constinit const TextTable<0, 15> SectSkillNames{{
    "佛法"_gbk, "侠义"_gbk, "断恶"_gbk, "养生"_gbk, "清心"_gbk, "儒风"_gbk, "慈悲"_gbk, "威吓"_gbk,
    "定性"_gbk, "谄媚"_gbk, "乞讨"_gbk, "奇门"_gbk, "教义"_gbk, "尚武"_gbk, "三圣"_gbk, "博学"_gbk,
}};

// The social actions' lines by action and column; an empty text is an entry of its own.
constinit const TextTable2D<0, 27, 0, 8> EmoteSentences =
    WithPlaceholderGrid<0, 27, 0, 8, text_placeholders::kEmoteSentences>({
        {0, 0, "你气的满脸通红，一副怒发冲冠的模样。"_gbk},
        {0, 1, "气的满脸通红，一副怒发冲冠的模样。"_gbk},
        {0, 2, "你气愤的注视著"_gbk},
        {0, 4, "气愤的注视著"_gbk},
        {0, 6, "似乎对你非常的生气，你最好小心一点罗！"_gbk},
        {0, 7, "你因为自己的愚蠢而气的直跺脚。"_gbk},
        {0, 8, "不知道为了什么在生自己的气。"_gbk},
        {1, 0, "你的脸忽然红了起来，不知道是想到什么？"_gbk},
        {1, 1, "的脸忽然红了起来，不知道是想到什么？"_gbk},
        {1, 2, "你一看到"_gbk},
        {1, 3, "，就不由自主的脸红。"_gbk},
        {1, 4, "一看到"_gbk},
        {1, 5, "，就不由自主的脸红了起来，关系很暧昧喔！"_gbk},
        {1, 6, "一看到你，就不由自主的脸红，你做过什么让人脸红的事吗？"_gbk},
        {1, 7, "你为自己的愚蠢感到脸红。"_gbk},
        {1, 8, "为了自己的愚蠢感到脸红。"_gbk},
        {2, 0, "你双手向四面一拱，说道：『大家再见！』"_gbk},
        {2, 1, "双手向四面一拱，对大家说道：『大家再见！』"_gbk},
        {2, 2, "你双手一拱，对"_gbk},
        {2, 3, "说道：『后会有期！』"_gbk},
        {2, 4, "双手一拱，对"_gbk},
        {2, 5, "说道：『后会有期！』"_gbk},
        {2, 6, "双手一拱，对你说道：『后会有期！』"_gbk},
        {2, 7, "对自己说再见？你确定吗？"_gbk},
        {2, 8, "对著自己说再见，难道他想抹脖子自刎？"_gbk},
        {3, 0, "霸霸霸霸霸霸霸..."_gbk},
        {3, 1, "忽然间拍起手来，有什么热闹可瞧吗？"_gbk},
        {3, 2, "你很用力的为"_gbk},
        {3, 3, "鼓掌。"_gbk},
        {3, 4, "很用力的为"_gbk},
        {3, 5, "鼓掌，手都拍红了。"_gbk},
        {3, 6, "很用力的为你鼓掌，好感动喔！"_gbk},
        {3, 7, "你对著自己拍拍手，看来你很满意自己的表现。"_gbk},
        {3, 8, "对著自己拍拍手，不过那姿势好像猩猩..."_gbk},
        {4, 0, "你感到十分委屈，不由得放声大哭。"_gbk},
        {4, 1, "一个人坐在路旁嚎啕大哭，好可怜喔！"_gbk},
        {4, 2, "你趴在"_gbk},
        {4, 3, "的肩膀上嚎啕大哭"_gbk},
        {4, 4, "趴在"_gbk},
        {4, 5, "肩膀上嚎啕大哭，把"_gbk},
        {4, 6, "趴在你的肩膀上痛哭失声，害你好想抱抱他安慰他。"_gbk},
        {4, 7, "老天爷呀！为什么！为什么！为什么！！"_gbk},
        {4, 8, "忽然间对著上天捶胸顿足，看来是遇到什么悲惨遭遇了..."_gbk},
        {5, 0, "你翻了翻白眼，『咚！』的一声倒在地上，真是被打败了。"_gbk},
        {5, 1, "翻了翻白眼，『咚！』的一声倒在地上晕了过去。"_gbk},
        {5, 2, "你昏倒在"_gbk},
        {5, 3, "的怀里。"_gbk},
        {5, 4, "昏倒在"_gbk},
        {5, 5, "的怀里，真甜蜜呀！"_gbk},
        {5, 6, "好死不死的昏倒在你的怀里，好... 重... 呀！！"_gbk},
        {5, 7, "你感到一阵晕眩，直挺挺的倒在地上。"_gbk},
        {5, 8, "忽然间昏死在地上，快帮他急救吧！"_gbk},
        {6, 0, "你高兴的对著大家说：『安～ 安～～ 呀～』"_gbk},
        {6, 1, "高兴的对著大家说：『安～ 安～ 呀～』"_gbk},
        {6, 2, "你高兴的对著"_gbk},
        {6, 3, "说：『安～ 安～ 呀～』"_gbk},
        {6, 4, "高兴的对著"_gbk},
        {6, 5, "说：『安～ 安～ 呀～』"_gbk},
        {6, 6, "高兴的对著你说：『安～ 安～ 呀～』"_gbk},
        {6, 7, "你好像从来没看过自己的对自己说：『安～ 安～ 呀～』"_gbk},
        {6, 8, "大概太久没上来了，连自己都不认识，对著自己高兴的说：『安～ 安～ 呀～』"_gbk},
        {7, 0, "你快乐的跳起来大叫：『哦～ 耶～～ 』"_gbk},
        {7, 1, "快乐的跳起来大叫：『哦～ 耶～～ 』"_gbk},
        {7, 2, "你快乐的拉起"_gbk},
        {7, 3, "的手一起手舞足蹈。"_gbk},
        {7, 4, "拉著"_gbk},
        {7, 5, "的手快乐的一起手舞足蹈。"_gbk},
        {7, 6, "快乐的拉著你的手兴奋的手舞足蹈。"_gbk},
        {7, 7, "你兴奋的手舞足蹈，连路过的行人也感染了你的快乐。"_gbk},
        {7, 8, "兴高采烈的手舞足蹈，连你看了也跟着高兴起来。"_gbk},
        {8, 0, "你勾勾你的手指头。"_gbk},
        {8, 1, "勾勾他的手指头，是在叫你吗？"_gbk},
        {8, 2, "你对著"_gbk},
        {8, 3, "勾勾你的手指头，说：『过来～ 过来～』"_gbk},
        {8, 4, "边对"_gbk},
        {8, 5, "勾勾手指头，边说：『过来～ 过来～』"_gbk},
        {8, 6, "边对著你勾勾手指头，边说：『过来～ 过来～』"_gbk},
        {8, 7, "你不是已经在这里了吗？"_gbk},
        {8, 8, "看起来一副要跟他自己打架的样子。"_gbk},
        {9, 0, "你不怀好意的看着四周，谁是你的下一个猎物呢？"_gbk},
        {9, 1, "不怀好意的打量著四周，还不时发出『嘿嘿嘿...』的笑声。"_gbk},
        {9, 2, "你上下打量著"_gbk},
        {9, 3, "，并露出邪恶而神秘的奸笑。"_gbk},
        {9, 4, "带著邪恶而神秘的奸笑上下打量著"_gbk},
        {9, 5, "_"_gbk},
        {9, 6, "带著邪恶而神秘的奸笑上下打量著你。"_gbk},
        {9, 7, "你忽然露出邪恶而神秘的奸笑，想到什么好主意了吗？"_gbk},
        {9, 8, "忽然露出邪恶而神秘的奸笑，谁是下一个倒楣鬼呢？"_gbk},
        {10, 0, "你抬起腿来在空中虚踢了几脚，忽然间鞋子跟着飞了出去。"_gbk},
        {10, 1, "抬起腿在空中踢了几脚，忽然间鞋子跟着飞了出去。"_gbk},
        {10, 2, "你抬起你的臭脚丫瞄准"_gbk},
        {10, 3, "的屁屁，用力的踹了几脚。"_gbk},
        {10, 4, "抬起他的臭脚丫把"_gbk},
        {10, 5, "踹的死去活来。"_gbk},
        {10, 6, "抬起他的臭脚丫朝你的屁屁用力的踹了下去，呜～ 好痛..."_gbk},
        {10, 7, "你试着想要... 踹你自己？... 好吧, 小心别扭到了..."_gbk},
        {10, 8, "想试著把脚抬到屁股上，最好还是先去练练瑜珈吧。"_gbk},
        {11, 0, "你寂寞的望着天空，暗自祈求：『神啊～请赐给我一个知心的男朋友吧！！』"_gbk},
        {11, 1, "寂寞的望着天空，暗自祈求：『神啊～请赐给我一个知心的男朋友吧！！』"_gbk},
        {11, 2, "你对著"_gbk},
        {11, 3, "用力的点头，大喊：『我～愿～～意～～～』"_gbk},
        {11, 4, "忽然间对著"_gbk},
        {11, 5, "大喊：『我～愿～～意～～～』"_gbk},
        {11, 6, "忽然冲到你面前，大喊：『我～愿～～意～～～』"_gbk},
        {11, 7, "你不屑的哼了一声，说道：『哼！男人算什么！！』"_gbk},
        {11, 8, "不屑的哼了一声，说道：『哼！男人算什么！！』"_gbk},
        {12, 0, "你对著老天爷大喊：『神啊～请赐给我一个女朋友吧！！』"_gbk},
        {12, 1, "对著老天爷大喊：『神啊～请赐给我一个女朋友吧！！』"_gbk},
        {12, 2, "你鼓起勇气对"_gbk},
        {12, 3, "大声的说：『请做我的女朋友！！』"_gbk},
        {12, 4, "鼓起勇气对"_gbk},
        {12, 5, "大声的说：『请做我的女朋友！！』"_gbk},
        {12, 6, "鼓起勇气对你大声的说：『请做我的女朋友！！』"_gbk},
        {12, 7, "你自我介绍的说：『嗨！我是帅哥，目前还没有女朋友。』"_gbk},
        {12, 8, "自我介绍的说：『嗨！我是帅哥，目前还没有女朋友。』"_gbk},
        {13, 0, "你大声喊叫著：『猪头！猪头！猪头！！！』"_gbk},
        {13, 1, "大声喊叫著：『猪头！猪头！猪头！！！』"_gbk},
        {13, 2, "你对"_gbk},
        {13, 3, "大吼著：『猪头！猪头！猪头！！！』"_gbk},
        {13, 4, "对"_gbk},
        {13, 5, "大吼著：『猪头！猪头！猪头！！！』"_gbk},
        {13, 6, "对你大吼著：『猪头！猪头！猪头！！！』"_gbk},
        {13, 7, "你用力敲打著自己的头，还不时喃喃自语：『猪头！猪头！猪头！！！』"_gbk},
        {13, 8, "用力敲打著自己的头，还不时喃喃自语：『猪头！猪头！猪头！！！』"_gbk},
        {14, 0, "你不高兴的嘟起了嘴。"_gbk},
        {14, 1, "不高兴的嘟起了嘴。"_gbk},
        {14, 2, "你不高兴的对"_gbk},
        {14, 3, "嘟起了嘴。"_gbk},
        {14, 4, "不高兴的对"_gbk},
        {14, 5, "嘟起了嘴。"_gbk},
        {14, 6, "不高兴的对你嘟起了嘴。"_gbk},
        {14, 7, "你嘟起嘴巴，想试试看可以吊几斤猪肉。"_gbk},
        {14, 8, "嘟起嘴巴，想试试看可以吊几斤猪肉。"_gbk},
        {15, 0, "你的脸色一阵发青，『哇』的一声吐出一条蜥□。"_gbk},
        {15, 1, "的脸色一阵发青，『哇』的一声吐出一条蜥□。"_gbk},
        {15, 2, "你『哇』的一声将胃里的东西一股脑儿的全吐在"_gbk},
        {15, 3, "的身上。"_gbk},
        {15, 4, "『哇』的一声将胃里的东西一股脑儿的全吐在"_gbk},
        {15, 5, "的身上。"_gbk},
        {15, 6, "『哇』的一声将胃里的东西一股脑儿的全吐在你的身上，真恶心。"_gbk},
        {15, 7, "你『哇』的一声吐的自己满身都是。"_gbk},
        {15, 8, "『哇』的一声吐的自己满身都是。"_gbk},
        {16, 0, "你感到非常痛苦，整个表情都扭曲了。"_gbk},
        {16, 1, "似乎十分痛苦，整个表情都扭曲了。"_gbk},
        {16, 2, "你对著"_gbk},
        {16, 3, "露出了十分痛苦的神色。"_gbk},
        {16, 4, "对"_gbk},
        {16, 5, "露出了十分痛苦的神色。"_gbk},
        {16, 6, "对你露出了十分痛苦的神色。"_gbk},
        {16, 7, "你十分痛苦的扭曲著脸孔，把路过的行人都吓了一跳。"_gbk},
        {16, 8, "十分痛苦的扭曲著脸孔，把你吓了好大一跳。"_gbk},
        {17, 0, "你脸上一红，害羞的低下头。"_gbk},
        {17, 1, "脸上一红，害羞的低下头。"_gbk},
        {17, 2, "你偷偷的瞄了"_gbk},
        {17, 3, "一眼，立刻又害羞的低下头。"_gbk},
        {17, 4, "偷偷的瞄了"_gbk},
        {17, 5, "一眼，立刻又害羞的低下头。"_gbk},
        {17, 6, "偷偷的瞄了你一眼，立刻又害羞的低下头。"_gbk},
        {17, 7, "你羞得满脸通红，几乎要滴出血来。"_gbk},
        {17, 8, "羞得满脸通红，几乎要滴出血来。"_gbk},
        {18, 0, "唉......"_gbk},
        {18, 1, "叹了一口气。"_gbk},
        {18, 2, "你为了"_gbk},
        {18, 3, "的愚蠢而深深的叹了一口气。"_gbk},
        {18, 4, "为了"_gbk},
        {18, 5, "的愚蠢而深深的叹了一口气。"_gbk},
        {18, 6, "为了你的愚蠢而深深的叹了一口气。"_gbk},
        {18, 7, "你十分懊悔的哀声叹气。"_gbk},
        {18, 8, "十分懊悔的哀声叹气。"_gbk},
        {19, 0, "嘻嘻嘻..."_gbk},
        {19, 1, "偷偷的暗自窃笑。"_gbk},
        {19, 2, "你对"_gbk},
        {19, 3, "的愚蠢偷偷的笑着。"_gbk},
        {19, 4, "对"_gbk},
        {19, 5, "的愚蠢暗自窃笑。"_gbk},
        {19, 6, "对你的遭遇偷偷的暗自窃笑。"_gbk},
        {19, 7, "你拼命的想忍住你的笑，小心别得内伤了。"_gbk},
        {19, 8, "拼命的想忍住笑，脸涨成猪肝红色，几乎快得内伤了。"_gbk},
        {20, 0, "你感到一阵伤心，呜呜哀哀的低声啜泣。"_gbk},
        {20, 1, "伤心的泪如雨下，似乎十分难过。"_gbk},
        {20, 2, "你有感于"_gbk},
        {20, 3, "对你的态度，伤心的啜泣起来。"_gbk},
        {20, 4, "对著"_gbk},
        {20, 5, "伤心的哭泣。"_gbk},
        {20, 6, "对你的态度感到十分难过，哀哀的伤心哭泣。"_gbk},
        {20, 7, "你无声的啜泣，默默的流著泪。"_gbk},
        {20, 8, "在一旁默默的垂泪，不知道发生什么事了。"_gbk},
        {21, 0, "你若有所思的仰望天际。"_gbk},
        {21, 1, "若有所思的仰望天际。"_gbk},
        {21, 2, "你含情脉脉的凝视著"_gbk},
        {21, 3, "，希望他能感受到你的爱意。"_gbk},
        {21, 4, "含情脉脉的凝视著"_gbk},
        {21, 5, "，多罗曼蒂克呀！"_gbk},
        {21, 6, "含情脉脉的凝视著你，你不禁被他深邃的眼神所吸引。"_gbk},
        {21, 7, "啊！... 我... 真... 美......"_gbk},
        {21, 8, "自恋的搔首弄姿，对自己摆出各种姿势。"_gbk},
        {22, 0, "你笑得前俯后仰，只差没在地上打滚。"_gbk},
        {22, 1, "笑得前俯后仰，只差没在地上打滚。"_gbk},
        {22, 2, "你对著"_gbk},
        {22, 3, "哈哈大笑。"_gbk},
        {22, 4, "对著"_gbk},
        {22, 5, "哈哈大笑，到底什么事那么好笑呢？"_gbk},
        {22, 6, "对著你哈哈大笑，你不禁摸摸自己的脸，有什么不对吗？"_gbk},
        {22, 7, "你嘻嘻哈哈的傻笑个不停，不晓得是发生了什么好笑的事。"_gbk},
        {22, 8, "嘻嘻哈哈的笑个不停，你真担心他的肚子会笑破。"_gbk},
        {23, 0, "你恶狠狠的瞪著四周的空气... 看到鬼了吗？"_gbk},
        {23, 1, "用想咬人的眼神四处张望，是不是有狂犬病呀？"_gbk},
        {23, 2, "你恶狠狠的瞪著"_gbk},
        {23, 3, "，给我小心一点..."_gbk},
        {23, 4, "恶狠狠的瞪著"_gbk},
        {23, 5, "，好像想扑过去把他撕裂一般。"_gbk},
        {23, 6, "恶狠狠的瞪著你，你最好小心一点。"_gbk},
        {23, 7, "你恶狠狠的瞪著... 自己？"_gbk},
        {23, 8, "恶狠狠的挤眉弄眼，看起来很滑稽，你不禁被他的鬼脸逗笑了。"_gbk},
        {24, 0, "你打了个哈欠伸伸懒腰，懒洋洋的说：『大家晚安！』"_gbk},
        {24, 1, "看起来一副快睡着的样子，懒洋洋的说：『大家晚安！』"_gbk},
        {24, 2, "你靠在"_gbk},
        {24, 3, "的肩上舒服的呼呼大睡。"_gbk},
        {24, 4, "靠在"_gbk},
        {24, 5, "的肩上呼呼大睡，口水还很恶心的从微张的嘴角流下。"_gbk},
        {24, 6, "靠在你的身上呼呼大睡，口水还很恶心的流到你身上。"_gbk},
        {24, 7, "你一个不小心就打起瞌睡。"_gbk},
        {24, 8, "忽然间打起瞌睡，口水还滴答滴答的滴在地上。"_gbk},
        {25, 0, "你大声的唱著：『恭喜～恭喜～恭喜你！！』"_gbk},
        {25, 1, "大声的唱著：『恭喜～恭喜～恭喜你！！』"_gbk},
        {25, 2, "你拍拍"_gbk},
        {25, 3, "的背，高兴的说：『恭喜～恭喜～』"_gbk},
        {25, 4, "拍拍"_gbk},
        {25, 5, "的背，高兴的说：『恭喜～恭喜～』"_gbk},
        {25, 6, "拍拍你的背，高兴的说：『恭喜～恭喜～』"_gbk},
        {25, 7, "你得意的为自己鼓掌，边说：『我真是太厉害了～』"_gbk},
        {25, 8, "骄傲的为自己鼓掌，边说：『我真是太厉害了～』"_gbk},
        {27, 2, "你用崇拜的眼神注视著师父"_gbk},
        {27, 3, "说：『师父好！！』"_gbk},
        {27, 6, "用崇拜的眼神注视著您说：『师父好！！』"_gbk},
        {0, 3, ""},
        {0, 5, ""},
        {26, 0, ""},
        {26, 1, ""},
        {26, 2, ""},
        {26, 3, ""},
        {26, 4, ""},
        {26, 5, ""},
        {26, 6, ""},
        {26, 7, ""},
        {26, 8, ""},
        {27, 0, ""},
        {27, 1, ""},
        {27, 4, ""},
        {27, 5, ""},
        {27, 7, ""},
        {27, 8, ""},
    });

// The scale runs from a hopelessly weak opponent at 1 over an even match at 6 to a hopelessly
// strong one at 9. Entries 1 to 6 begin with a space, which separates them from a name put in
// front; 7 to 9 are sentences of their own and have none. Trimming the texts would lose that
// difference.
constinit const TextTable<1, 9> OpponentRatings{{
    " 简直就是不堪一击!"_gbk, " 这种对手"_gbk, " 要往哪里跑?"_gbk, " 看起来好像很好欺负的样子"_gbk,
    " 看起来比你弱小一些"_gbk, " 看起来跟你旗鼓相当"_gbk, "你需要些运气才能打败这样的敌人..."_gbk,
    "看来你可能需要很多的运气跟一些超级装备!"_gbk, "你为什么不干脆先帮自己挖好坟墓呢?"_gbk,
}};

// Each pair carries its own index, so the gap between 4 and 6 is deliberate input and does not
// shift the later entry. The first entries alternate maximum and current value: 0 and 1 for 精, 2
// and 3 for 气.
constinit const TextTable<0, 108> AttributeNames =
    WithPlaceholders<0, 108, text_placeholders::kAttributeNames>({
        {0, "Max精"_gbk}, {1, "精"_gbk}, {2, "Max气"_gbk}, {3, "气"_gbk}, {4, "Max神"_gbk},
        {6, "内力"_gbk},
    });

// MercenaryStyleHelp explains the style at the same index, for example 5, protecting the employer,
// with the line about standing in front of the employer.
constinit const TextTable<0, 7> MercenaryStyleNames{{
    "主动攻击型"_gbk, "弱点攻击型"_gbk, "台柱攻击型"_gbk, "回避攻击型"_gbk, "完全防御型"_gbk,
    "保护雇主型"_gbk, "退后防御型"_gbk, "走为上策型"_gbk,
}};

// Must keep the order of MercenaryStyleNames; a line out of place would describe another style
// without any error, since the two tables have equal length.
constinit const TextTable<0, 7> MercenaryStyleHelp{{
    "不顾后果的攻击,先攻击最靠近的敌人,完全不管防御"_gbk, "先攻击最弱的敌人,不考虑防御"_gbk,
    "先攻击最强的敌人,不考虑防御"_gbk, "挑落单的敌人攻击,不敌时会退后防御"_gbk,
    "战斗从始至终都在防御..."_gbk, "会挡在雇主面前战斗,同时承受雇主所受的攻击"_gbk,
    "退到战线最后方战斗,通常是为了逃跑时先采取的战略"_gbk, "逃跑,逃跑,逃跑,三十六计走为上策"_gbk,
}};

constinit const TextTable<0, 9> MercenaryOrigins =
    WithPlaceholders<0, 9, text_placeholders::kMercenaryOrigins>({});

// The list skips from 6 to 11, which works because the index is given with the text.
// SelfCommandPictures has the same range and supplies the picture for each index.
constinit const TextTable<0, 11> SelfCommandNames =
    WithPlaceholders<0, 11, text_placeholders::kSelfCommandNames>({
        {0, "修炼内力1"_gbk}, {1, "练习武功"_gbk}, {2, "设定内力成数"_gbk}, {3, "施展内功"_gbk},
        {4, "建立默契"_gbk}, {5, "取消默契"_gbk}, {6, "培养感情"_gbk}, {11, "自宫"_gbk},
    });

// btn155 stands at 7 and 9 and btn156 at 8 and 10, so a picture name does not identify a command;
// go from index to picture and never back.
constinit const TextTable<0, 11> SelfCommandPictures{{
    "btn030"_gbk, "btn031"_gbk, "btn032"_gbk, "btn033"_gbk, "btn133"_gbk, "btn134"_gbk,
    "btn135"_gbk, "btn155"_gbk, "btn156"_gbk, "btn155"_gbk, "btn156"_gbk, "btn166"_gbk,
}};

// Runs in parallel with SystemCommandPictures over 0 to 25, so a new command needs an entry in
// both and a higher upper bound on both.
constinit const TextTable<0, 25> SystemCommandNames{{
    "背叛师门"_gbk, "更改外号"_gbk, "拍卖"_gbk, "删除角色"_gbk, "安全交易"_gbk,
    "授权捡取遗物物品"_gbk, "新手说明"_gbk, "充值"_gbk, "查询剩余点数"_gbk, "寄喜帖"_gbk,
    "查询死亡公告"_gbk, "查询拍卖物品"_gbk, "寄信给客服中心"_gbk, "音乐选单"_gbk, "商城交易"_gbk,
    "娱乐币兑换"_gbk, "每日登入好礼"_gbk, "兑换选单"_gbk, "贴心提醒"_gbk, "积分兑奖"_gbk,
    "简/繁转换"_gbk, "光影信息"_gbk, "系统背包"_gbk, "内挂"_gbk, "丹药时效显示"_gbk,
    "为人师表"_gbk,
}};

// Not every name has the form btn plus number (14, 15, 17 and 20 differ), so treat each as a
// whole. Three names occur twice: btn122 at 8 and 23, btn145 at 16 and 22, btn167 at 21 and 24.
constinit const TextTable<0, 25> SystemCommandPictures{{
    "btn067"_gbk, "btn090"_gbk, "btn091"_gbk, "btn092"_gbk, "btn114"_gbk, "btn110"_gbk,
    "btn112"_gbk, "btn117"_gbk, "btn122"_gbk, "btn140"_gbk, "btn168"_gbk, "btn079"_gbk,
    "btn178"_gbk, "btn184"_gbk, "kbtn001"_gbk, "ExBonus"_gbk, "btn145"_gbk, "outfort"_gbk,
    "btn190"_gbk, "btn193"_gbk, "move457"_gbk, "btn167"_gbk, "btn145"_gbk, "btn122"_gbk,
    "btn167"_gbk, "btn189"_gbk,
}};

// Two code ranges lead into SectNames. Codes 10 to 41 cover the whole table, and codes outside
// both ranges, such as 9, 42 or 55, raise RangeError with the code itself in the message. The
// returned view points at static text and stays valid.
std::string_view SectName(int code) {
  // Subtracting 10 maps 10 to entry 0 and 41 to entry 31, the last one.
  if (code >= 10 && code <= 41) return SectNames[code - 10];
  // Codes 52 to 54 map to entries 28 to 30, the same names that codes 38 to 40 reach above, so a
  // name does not lead back to a single code.
  if (code >= 52 && code <= 54) return SectNames[code - 24];
  throw RangeError("sect code " + std::to_string(code) + " has no sect name");
}

}  // namespace xv
